#pragma once
// Whether the side's current phase checks its hand for discards. Decides at once, then waits one frame.
#include "ai/AIConditionalBase.h"

class IsDiscardingCardPhase : public AIConditionalBase {
public:
    platform::Routine Co_Thinking() override;
};
