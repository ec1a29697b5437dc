/*
 * Start sets up an endless two-way colour tween on the object's label, and Pause and Play act on
 * the handle it leaves in BlinkTweener.
 */
#include "ui/AutoBlinkTextColor.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"

void AutoBlinkTextColor::Start() {
    auto* label = gameObject()->GetComponent<platform::Label>();
    if (!label) return;
    // Gives the tween its starting colour, which it reads from the label. One leg takes half of
    // Period.
    label->SetColor(FromColor);
    BlinkTweener =
        platform::Tween::To([label] { return label->color(); },
                            [label](platform::Color c) { label->SetColor(c); }, ToColor, Period / 2)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::Linear)
            .SetTarget(label)
            .SetKeepAlive(true);
}

void AutoBlinkTextColor::Pause() {
    if (BlinkTweener.IsActive()) BlinkTweener.Pause();
    if (auto* label = gameObject()->GetComponent<platform::Label>()) label->SetColor(FromColor);
}

void AutoBlinkTextColor::Play() {
    // Continues from the held position, so the colour can jump from FromColor to a point
    // mid-blink.
    if (BlinkTweener.IsActive()) BlinkTweener.Play();
}
