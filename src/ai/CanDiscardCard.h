#pragma once
// Whether the side's current state lets it discard. Decides at once, then waits one frame.
#include "ai/AIConditionalBase.h"

class CanDiscardCard : public AIConditionalBase {
public:
    platform::Routine Co_Thinking() override;
};
