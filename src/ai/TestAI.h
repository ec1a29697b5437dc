#pragma once
// An agent kind with nothing of its own to do at boot and shutdown.
#include "ai/AIBase.h"

class TestAI : public AIBase {
public:
    void OnBoot() override {}
    void OnShutdown() override {}
};
