#pragma once
// Whether the side's current phase lets it play cards. Decides at once, then waits one frame.
#include "ai/AIConditionalBase.h"

class IsPlayingCardPhase : public AIConditionalBase {
public:
    platform::Routine Co_Thinking() override;
};
