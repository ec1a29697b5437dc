#pragma once
// Whether the side holds a card; answered by every update, without a thinking step.
#include "ai/AIConditionalBase.h"

class IsHandNotEmpty : public AIConditionalBase {
public:
    TaskStatus OnUpdate() override;
    platform::Routine Co_Thinking() override;
};
