#pragma once
// Drives the particle lines of a railgun streak through one progress value from 0 to 1.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

class RailgunLine;

class RailgunController : public platform::Component {
public:
    // Set in the template.
    std::vector<RailgunLine*> RailgunLineList;

    void SetLength(float len);
    // Lays the lines out again, then runs the progress from 0 to 1 over the duration.
    void Init(float duration, platform::Ease easyType);
    void SetProgress(float timer);
    // Stops a running progress (the streak was removed).
    void Stop();

protected:
    bool WantsFrameCalls() const override { return false; }
    void OnDestroy() override { Stop(); }

private:
    float m_timer = 0;
};
