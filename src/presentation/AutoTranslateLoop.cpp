/*
 * Remembers the starting position in Awake, then moves the element each frame.
 */
#include "presentation/AutoTranslateLoop.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/RectTransform.h"

void AutoTranslateLoop::Awake() {
    ThisTran = gameObject()->GetComponent<platform::RectTransform>();
    if (platform::RectTransform* rect = ThisTran.Get()) OriginalPos = rect->anchoredPosition();
}

void AutoTranslateLoop::Update() {
    platform::RectTransform* rect = ThisTran.Get();
    // A zero Period would divide by zero below.
    if (!rect || Period == 0) return;
    platform::Vector2 pos = rect->anchoredPosition() + Direction.Normalized() * (Speed / Period) * platform::Time::deltaTime();
    platform::Vector2 d = pos - OriginalPos;
    // Keeps the overshoot: with Speed 60, a distance of 61 becomes 1, so no movement is lost.
    if (d.Magnitude() > Speed) pos = OriginalPos + d.Normalized() * (d.Magnitude() - Speed);
    rect->SetAnchoredPosition(pos);
}
