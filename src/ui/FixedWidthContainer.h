#pragma once
// A row that keeps its children within its width: at least MinSpacing apart when they fit, closer
// (even overlapping) when they do not.
#include "platform/engine/Component.h"

namespace platform {
class HorizontalLayoutGroup;
}

class FixedWidthContainer : public platform::Component {
public:
    platform::HorizontalLayoutGroup* Group = nullptr;
    float MinSpacing = 0;

    void Refresh();
    void TweenSpacing(float spacing);

protected:
    void Awake() override;
    void Update() override { Fit(); }

private:
    void Fit();
};
