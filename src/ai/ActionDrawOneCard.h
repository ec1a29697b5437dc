#pragma once
// Draws one card of a rank the side can pay for, the rank picked by the bandwidth costs in its draw pile. Fails when nothing is drawn.
#include "ai/AIActionBase.h"

class ActionDrawOneCard : public AIActionBase {
public:
    platform::Routine Co_Thinking() override;
};
