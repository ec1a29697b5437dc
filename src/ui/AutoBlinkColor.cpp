/*
 * Start creates one endless tween on the graphic found on the same object, and Pause and Play then
 * steer it through BlinkTweener. Without a graphic no tween exists, and both calls leave the blink
 * alone.
 */
#include "ui/AutoBlinkColor.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

template <class TGraphic, bool RestartOnPlay>
void AutoBlinkColor<TGraphic, RestartOnPlay>::Start() {
    auto* graphic = gameObject()->template GetComponent<TGraphic>();
    if (!graphic) return;
    // Set first because the tween takes its starting colour from the graphic. Each leg lasts half
    // of Period: with Period 1, 0.5 seconds to ToColor and 0.5 back.
    graphic->SetColor(FromColor);
    BlinkTweener =
        platform::Tween::To([graphic] { return graphic->color(); },
                            [graphic](platform::Color c) { graphic->SetColor(c); }, ToColor, Period / 2)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::Linear)
            .SetTarget(graphic)
            .SetKeepAlive(true);
}

template <class TGraphic, bool RestartOnPlay>
void AutoBlinkColor<TGraphic, RestartOnPlay>::Pause() {
    // The tween is held before the colour is reset, so it does not write over FromColor.
    if (BlinkTweener.IsActive()) BlinkTweener.Pause();
    if (auto* graphic = gameObject()->template GetComponent<TGraphic>()) graphic->SetColor(FromColor);
}

template <class TGraphic, bool RestartOnPlay>
void AutoBlinkColor<TGraphic, RestartOnPlay>::Play() {
    if (!BlinkTweener.IsActive()) return;
    if constexpr (RestartOnPlay)
        BlinkTweener.Restart();
    else
        BlinkTweener.Play();
}

// The method bodies exist only in this source, so another graphic type needs its own instantiation
// here.
template class AutoBlinkColor<platform::Image, true>;
template class AutoBlinkColor<platform::Label, false>;
