#pragma once
// Whether the side holds more cards than its hand limit. Decides at once, then waits one frame.
#include "ai/AIConditionalBase.h"

class IsNeedDiscardCard : public AIConditionalBase {
public:
    platform::Routine Co_Thinking() override;
};
