#pragma once
// Slides an interface element along a direction, Speed units every Period seconds, and wraps it
// back to its start so the slide repeats.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {
class RectTransform;
}

class AutoTranslateLoop : public platform::Component {
public:
    float Period = 1;
    platform::Vector2 Direction{1, 0};
    float Speed = 60;
    platform::Weak<platform::RectTransform> ThisTran;
    platform::Vector2 OriginalPos{};

protected:
    void Awake() override;
    void Update() override;
};
