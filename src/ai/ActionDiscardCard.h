#pragma once
// Discards random hand cards down to the hand limit, then waits the phase's delay after a discard.
#include "ai/AIActionBase.h"

class ActionDiscardCard : public AIActionBase {
public:
    platform::Routine Co_Thinking() override;
};
