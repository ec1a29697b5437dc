#pragma once
// Discards the whole hand and waits for it to be done.
#include "ai/AIActionBase.h"

class ActionDiscardHand : public AIActionBase {
public:
    platform::Routine Co_Thinking() override;
};
