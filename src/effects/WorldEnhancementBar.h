#pragma once
// The battle bar of world enhancements. Until its icons come it has none to give.
#include <string>

#include "platform/engine/WorldState.h"

class Player;
class WorldEnhancementIcon;

class WorldEnhancementBar {
public:
    static inline WorldEnhancementBar*& Instance = platform::WorldState::Static<WorldEnhancementBar*>(nullptr);

    WorldEnhancementIcon* GetIcon(const std::string&, const Player*) const { return nullptr; }
};
