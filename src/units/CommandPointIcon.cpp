/*
 * Shows and hides the particle glow of one icon. The glow object starts inactive, StartNotify
 * activates it before playing, and StopNotify either hides it at once or leaves it to die out.
 */
#include "units/CommandPointIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void CommandPointIcon::StartNotify() {
    if (!Notify) return;
    Notify->gameObject()->SetActive(true);
    Notify->Play(true);
}

void CommandPointIcon::StopNotify(bool isInstant) {
    if (!Notify) return;
    // Without isInstant the object has to stay active, or the remaining particles would vanish
    // with it.
    Notify->gameObject()->SetActive(!isInstant);
    Notify->Stop(true);
}

void CommandPointIcon::OnDespawned() {
    // Matches the fades the bar starts with this game object as their target.
    platform::Tween::Kill(gameObject());
}

void CommandPointIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({32, 32});
    auto* icon = go.AddComponent<CommandPointIcon>();
    icon->Icon = go.AddComponent<platform::Image>();
    icon->Icon->SetRaycastTarget(false);
    auto* notify = platform::GameObject::Create("Notify", go.transform());
    icon->Notify = notify->AddComponent<platform::ParticleSystem>();
    notify->SetActive(false);
}
