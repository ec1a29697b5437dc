#pragma once
// The current battle stage.
#include <memory>

#include "core/Singleton.h"

class ItemConfigStage;
class ItemConfigStageMapPack;

class StageManager : public Singleton<StageManager> {
public:
    bool IsInStage = false;
    // The rows of the running stage; none outside a stage.
    std::shared_ptr<ItemConfigStage> ConfigLine;
    std::shared_ptr<ItemConfigStageMapPack> StageMapPackConfigLine;

private:
    friend class Singleton<StageManager>;
    StageManager() = default;
};
