#pragma once
// A row of dots whose look walks along the row: dot i takes setting (Counter + i) in turn, one
// step every RepeatRate seconds.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Image;
}

struct ScrollDotsSetting {
    platform::Vector2 Scale{1, 1};
    platform::Color Color = platform::Color::white();
};

class UIScrollDots : public platform::Component {
public:
    std::vector<platform::Image*> Dots;
    std::vector<ScrollDotsSetting> DotsSettings;
    float RepeatRate = 0.34f;
    int Counter = 0;
    float Timer = 0;

    void Refresh();

protected:
    void Start() override { Refresh(); }
    void Update() override;
};
