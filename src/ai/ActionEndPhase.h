#pragma once
// Ends the side's current phase. For a computer side this stops the tree running it.
#include "ai/AIActionBase.h"

class ActionEndPhase : public AIActionBase {
public:
    platform::Routine Co_Thinking() override;
};
