/*
 * Start sets up an endless two-way colour tween on the object's image, and Pause and Play act on
 * the handle it leaves in BlinkTweener.
 */
#include "ui/AutoBlinkImageColor.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"

void AutoBlinkImageColor::Start() {
    auto* image = gameObject()->GetComponent<platform::Image>();
    if (!image) return;
    // The tween reads its start from the image, so FromColor must be in place before it. Period 2
    // means one second each way.
    image->SetColor(FromColor);
    BlinkTweener =
        platform::Tween::To([image] { return image->color(); },
                            [image](platform::Color c) { image->SetColor(c); }, ToColor, Period / 2)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::Linear)
            .SetTarget(image)
            .SetKeepAlive(true);
}

void AutoBlinkImageColor::Pause() {
    if (BlinkTweener.IsActive()) BlinkTweener.Pause();
    if (auto* image = gameObject()->GetComponent<platform::Image>()) image->SetColor(FromColor);
}

void AutoBlinkImageColor::Play() {
    // Restarting begins again at FromColor, the colour Pause left showing.
    if (BlinkTweener.IsActive()) BlinkTweener.Restart();
}
