#pragma once
// Shuffles the discard pile back under the draw pile.
#include "ai/AIActionBase.h"

class ActionRecyclePile : public AIActionBase {
public:
    platform::Routine Co_Thinking() override;
};
