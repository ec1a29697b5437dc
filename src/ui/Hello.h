#pragma once
// A test component for a reduced start of the main menu: greets the platform, gives the player the
// initial items and shows the main menu. No screen carries it.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class Hello : public platform::Component {
public:
    platform::Routine Co_Start();

protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }
};
