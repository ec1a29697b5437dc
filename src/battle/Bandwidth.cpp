/*
 * Shows one pip as a frame and a fill whose alpha tells filled from empty. BuildTemplate makes the
 * parts once, Init dresses a pip for its side, and Blink, StartShowAnim and Hide then change the
 * fill, the particles and the one blink tween they share. Because pips are pooled, animations are
 * cleared both on Init and on despawn.
 */
#include "battle/Bandwidth.h"

#include "battle/BandwidthManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

void Bandwidth::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({24, 40});
    auto* self = go.AddComponent<Bandwidth>();
    self->Frame = UIPieces::AddImage(go.transform(), "Frame", {24, 40});
    self->Frame->SetSprite("ui/bandwidth_frame.png");
    self->Fill = UIPieces::AddImage(go.transform(), "Fill", {18, 34});
    self->Fill->SetSprite("ui/bandwidth_fill.png");
    for (const char* name : {"AppearVFX", "Symbols"}) {
        auto* fx = platform::GameObject::Create(name, go.transform());
        auto* ps = fx->AddComponent<platform::ParticleSystem>();
        // Both effects stay quiet until StartShowAnim or Blink plays them.
        ps->playOnAwake = false;
        (std::string(name) == "Symbols" ? self->Symbols : self->AppearVFX) = ps;
    }
    self->AppearVFX->loop = false;
}

void Bandwidth::Init(Player* side, const std::string& id, bool isShort, bool isEmpty) {
    Owner = side;
    ClearAllAnim();
    IsShortBandWidth = isShort;
    IsEmpty = isEmpty;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigBandwidth>()->GetItem(id);
    if (ConfigLine) {
        Frame->SetColor(isShort ? ConfigLine->ShortFrameColor : ConfigLine->LongFrameColor);
        Fill->SetColor(isShort ? ConfigLine->ShortFillColor : ConfigLine->LongFillColor);
    }
    // Comes after SetColor, whose colour may bring its own alpha.
    if (isEmpty) Fill->SetAlpha(0);
}

void Bandwidth::Blink(bool isBlink) {
    // A paused blink could leave the fill half faded, so it is made opaque first, even when
    // stopping.
    Fill->SetAlpha(1);
    if (!isBlink) {
        if (Symbols) Symbols->Stop();
        if (BlinkTweener.IsActive()) BlinkTweener.Pause();
        return;
    }
    if (Symbols) Symbols->Play();
    // A tween paused by an earlier Blink(false) is still active and is reused.
    if (BlinkTweener.IsActive()) {
        BlinkTweener.Restart();
        return;
    }
    // Yoyo fades out and back in two loops, so a BlinkDuration of 1 gives 0.5 each way.
    float half = ConfigLine ? ValueOr(ConfigLine->BlinkDuration) / 2 : 0;
    BlinkTweener = platform::Tween::Fade(Fill, 0.0f, half)
                       .SetEase(platform::Ease::Linear)
                       .SetLoops(-1, platform::LoopType::Yoyo)
                       .SetTarget(Fill)
                       .SetKeepAlive(true);
}

bool Bandwidth::IsBlinking() const {
    return BlinkTweener.IsPlaying();
}

void Bandwidth::StartShowAnim() {
    Blink(false);
    ClearAllAnim();
    IsEmpty = false;
    Fill->SetAlpha(1);
    if (AppearVFX) AppearVFX->Play();
}

void Bandwidth::Hide(bool isAutoRemove) {
    // Blink(false) makes the fill opaque, so it must run before the alpha is set to 0.
    Blink(false);
    ClearAllAnim();
    IsEmpty = true;
    Fill->SetAlpha(0);
    if (isAutoRemove) BandwidthManager::Instance().RemoveBandwidth(Owner, this);
    if (AppearVFX) AppearVFX->Stop();
}

void Bandwidth::ClearAllAnim() {
    BlinkTweener.Kill(false);
    BlinkTweener = {};
    // Also ends tweens on the fill that the handle does not hold.
    if (Fill) platform::Tween::Kill(Fill);
    if (AppearVFX) AppearVFX->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (Symbols) Symbols->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void Bandwidth::OnDespawned() {
    ClearAllAnim();
    BaseUI::OnDespawned();
}
