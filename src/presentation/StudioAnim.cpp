/*
 * Plays a timed show on one overlay: StartAnim resets the images, then queues the steps on a
 * single sequence linked to this component. At the end of the drop the sequence starts the shock
 * wave and the shake, which run on tweens and a coroutine of their own while it waits out
 * ShakeTime. Both the sequence and the coroutine put the node back at NodeAnchorPos, the position
 * taken at the start. An image that is not set drops its own steps, and the rest moves up.
 */
#include "presentation/StudioAnim.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

using platform::Color;
using platform::Tween;

namespace {
void SetWhite(platform::Image* image, float alpha) {
    if (image) image->SetColor(Color(1, 1, 1, alpha));
}
}  // namespace

void StudioAnim::StartAnim(std::function<void()> finishCall) {
    gameObject()->SetActive(true);
    // Taken before any shake moves the node; every later offset and reset is measured from it.
    if (platform::RectTransform* node = Node.Get()) NodeAnchorPos = node->anchoredPosition();
    platform::Image* s1 = S1.Get();
    platform::Image* s2 = S2.Get();
    platform::Image* st = ST.Get();
    SetWhite(s1, 0);
    SetWhite(s2, 0);
    SetWhite(SS.Get(), 0);
    if (st) st->SetFillAmount(0);
    if (s1) s1->transform()->SetLocalScale(platform::Vector3::one() * S1DropScale);
    if (s2) s2->transform()->SetLocalEulerAngles({0, 0, 180});

    // Runs beside the sequence, with the same delay, and ends with the drop. With the defaults it
    // turns 1800 degrees, five full turns, in 1 + 0.6 + 0.2 = 1.8 s, so the image lands at the
    // angle it started from.
    if (s1)
        Tween::LocalRotate(s1->transform(), {0, 0, S1RotSpeed}, S1FadeInTime + S1WaitTime + S1DropTime,
                           platform::RotateMode::FastBeyond360)
            .SetRelative()
            .SetDelay(DelayTime)
            .SetEase(platform::Ease::Linear);

    auto seq = Tween::Sequence().SetLink(this);
    seq.AppendInterval(DelayTime);
    if (s1) seq.Append(Tween::Fade(s1, 1.0f, S1FadeInTime).SetEase(platform::Ease::Linear));
    seq.AppendInterval(S1WaitTime);
    if (s1) seq.Append(Tween::Scale(s1->transform(), platform::Vector3::one(), S1DropTime).SetEase(platform::Ease::Linear));
    seq.AppendCallback([this] {
        ShowShockWave();
        Shake();
    });
    // Holds the sequence for the length of the shake. With the defaults and all images set, the
    // shake starts at 2.8 s, the text at 3.3 s and the final fade at 5.8 s, and the end comes at
    // 6.3 s.
    seq.AppendInterval(ShakeTime);
    seq.AppendCallback([this] { ResetNodePos(); });
    if (st)
        seq.Append(Tween::To([st] { return st->fillAmount(); }, [st](float f) { st->SetFillAmount(f); }, 1.0f,
                             TextShowTime)
                       .SetEase(platform::Ease::Linear));
    seq.AppendInterval(S2WaitTime);
    if (s2) {
        seq.AppendCallback([s2] { SetWhite(s2, 1); });
        seq.Append(Tween::LocalRotate(s2->transform(), {0, 0, 360}, S2RotTime, platform::RotateMode::FastBeyond360)
                       .SetEase(platform::Ease::Linear));
    }
    seq.AppendInterval(AllWaitTime);
    if (platform::CanvasGroup* group = CanvasGroup.Get())
        seq.Append(Tween::Fade(group, 0.0f, FadeOutTime).SetEase(platform::Ease::Linear));
    // The object is switched off first, so the callback already finds the overlay inactive.
    seq.OnComplete([this, finishCall = std::move(finishCall)] {
        FinishAnim();
        if (finishCall) finishCall();
    });
}

void StudioAnim::ShowShockWave() {
    platform::Image* ss = SS.Get();
    if (!ss) return;
    SetWhite(ss, 1);
    ss->transform()->SetLocalScale(platform::Vector3::zero());
    Tween::Scale(ss->transform(), platform::Vector3::one() * SSScale, SSFadeOutTime).SetEase(platform::Ease::Linear);
    Tween::Fade(ss, 0.0f, SSFadeOutTime).SetEase(platform::Ease::Linear).SetLink(ss);
}

void StudioAnim::Shake() {
    ShakeFactor = 1;
    Tween::To([this] { return ShakeFactor; }, [this](float f) { ShakeFactor = f; }, 0.5f, ShakeTime)
        .SetEase(platform::Ease::Linear)
        .SetLink(this);
    StartCoroutine(Co_Shake());
}

platform::Routine StudioAnim::Co_Shake() {
    // By default 0.5 s / 5 gives a jolt every 0.1 s. The check avoids a division by zero; a count
    // of 0 only resets the node.
    const float step = ShakeCount > 0 ? ShakeTime / static_cast<float>(ShakeCount) : 0;
    for (int i = 0; i < ShakeCount; ++i) {
        ShakeOnce();
        co_await platform::WaitForSeconds{step};
    }
    ResetNodePos();
}

void StudioAnim::ShakeOnce() {
    platform::RectTransform* node = Node.Get();
    if (!node) return;
    // Normalizing keeps just the direction, so the distance comes from ShakeFactor alone: 50 units
    // at factor 1, 25 at 0.5.
    platform::Vector2 direction = platform::Random::insideUnitCircle().Normalized();
    node->SetAnchoredPosition(NodeAnchorPos + direction * (ShakeFactor * ShakeMaxDist));
}

void StudioAnim::ResetNodePos() {
    if (platform::RectTransform* node = Node.Get()) node->SetAnchoredPosition(NodeAnchorPos);
}

void StudioAnim::FinishAnim() {
    gameObject()->SetActive(false);
}
