#pragma once
// Key bindings and keyboard tests the game reads instead of the engine.
#include "core/Singleton.h"

class InputManager : public Singleton<InputManager> {
public:
    void Update();

private:
    friend class Singleton<InputManager>;
    InputManager() = default;
};
