#pragma once
// The mouse state the game reads instead of the engine (frame and after-frame steps).
#include "core/Singleton.h"

class MouseManager : public Singleton<MouseManager> {
public:
    void Update();
    void LateUpdate();

private:
    friend class Singleton<MouseManager>;
    MouseManager() = default;
};
