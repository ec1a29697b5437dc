/*
 * Passes one tweened progress value to the lines in RailgunLineList; SetLength belongs before
 * Init, whose new layout reads each line's maxLength.
 */
#include "units/RailgunController.h"

#include "platform/tween/Tween.h"
#include "units/RailgunLine.h"

void RailgunController::SetLength(float len) {
    for (RailgunLine* line : RailgunLineList) line->maxLength = len;
}

void RailgunController::Init(float duration, platform::Ease easyType) {
    // A line whose Start has not run yet lays itself out there.
    for (RailgunLine* line : RailgunLineList)
        if (line->tempFix) line->Init();
    // Ends an earlier tween, or two would write m_timer.
    Stop();
    m_timer = 0;
    SetProgress(0);
    platform::Tween::To([this] { return m_timer; },
                        [this](float t) {
                            m_timer = t;
                            SetProgress(t);
                        },
                        1.0f, duration)
        .SetEase(easyType)
        .SetTarget(this);
}

void RailgunController::SetProgress(float timer) {
    for (RailgunLine* line : RailgunLineList) line->SetGlobalProgress(timer);
}

void RailgunController::Stop() {
    platform::Tween::Kill(this);
}
