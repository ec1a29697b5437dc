#pragma once
// Role creation, "PanelCreateRole". Only the hand-over from the new-game menus is here so far: the
// difficulty rows to apply to the next run, in order, and the chapter galaxy (empty for a custom
// game).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

class ItemConfigDifficulty;

class UIPanelCreateRole : public UIPanelBase<UIPanelCreateRole> {
public:
    static inline std::vector<std::shared_ptr<ItemConfigDifficulty>>& SelectedDifficultyList =
        platform::WorldState::Static(std::vector<std::shared_ptr<ItemConfigDifficulty>>{});
    static inline std::string& ChapterGalaxy = platform::WorldState::Static(std::string{});
};
