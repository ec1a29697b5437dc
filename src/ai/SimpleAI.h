#pragma once
// The agent kind the shipped trees use; nothing of its own to do at boot and shutdown.
#include "ai/AIBase.h"

class SimpleAI : public AIBase {
public:
    void OnBoot() override {}
    void OnShutdown() override {}
};
