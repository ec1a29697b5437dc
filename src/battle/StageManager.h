#pragma once
// The current battle stage.
#include "core/Singleton.h"

class StageManager : public Singleton<StageManager> {
public:
    bool IsInStage = false;

private:
    friend class Singleton<StageManager>;
    StageManager() = default;
};
