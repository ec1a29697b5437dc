/*
 * Plays the turn banners of the main scene by fading a canvas group in, holding it and fading it
 * out, with times from the global settings. The enemy banner only fades, while the player banner
 * also shrinks into place and throws off two growing, fading copies of its picture, drawn from an
 * object pool. Banner tweens are tagged with the banner's object, so a new show or a hide can
 * cancel them before changing it. Banners are looked up on each call, and a missing one ends the
 * call quietly.
 */
#include <string>

#include "core/Factory.h"
#include "core/TimerManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "ui/UIManager.h"
#include "ui/UINonRaycastTargetImage.h"

namespace {
// Serves as both the registration name and the spawn name of the pool template, so the two cannot
// drift apart.
constexpr const char* EchoTemplate = "NonRaycastTargetImage";

// A pointer to member lets one helper serve both banners. The weak reference turns a destroyed
// banner into null, which callers treat like a missing scene.
platform::GameObject* Banner(platform::Weak<platform::GameObject> MainScene::*title) {
    MainScene* scene = MainScene::Instance();
    return scene ? (scene->*title).Get() : nullptr;
}

template <class P, class Row>
float Setting(P Row::*field) {
    return ConfigGlobalSetting::ValueOf(field);
}

// Kills the banner's fades and scales, which target its object.
platform::CanvasGroup* Restart(platform::GameObject* banner) {
    // Must come first: a fade-out left from the last show would otherwise keep pulling the alpha
    // down against the new fade-in.
    platform::Tween::Kill(banner);
    auto* group = banner->GetOrAddComponent<platform::CanvasGroup>();
    banner->SetActive(true);
    group->SetAlpha(0);
    return group;
}

void Hide(platform::GameObject* banner) {
    platform::Tween::Kill(banner);
    banner->SetActive(false);
}

// Takes the first child's image; an image on the banner object itself is not considered.
platform::Image* Picture(platform::GameObject* banner) {
    platform::Transform* t = banner->transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<platform::Image>() : nullptr;
}
}  // namespace

void UIManager::ShowEnemyTurnTitle(bool isShow) {
    platform::GameObject* banner = Banner(&MainScene::EnemyTurnTitle);
    if (!banner) return;
    if (!isShow) return Hide(banner);
    float in = Setting(&ItemConfigGlobalSetting::EnemyTitleFadeInTime);
    float stay = Setting(&ItemConfigGlobalSetting::EnemyTitlePersistentTime);
    float out = Setting(&ItemConfigGlobalSetting::EnemyTitleFadeOutTime);
    platform::CanvasGroup* group = Restart(banner);
    platform::Tween::Fade(group, 1.0f, in).SetTarget(banner);
    // Both fades are created now, so the delay has to include the fade-in: with in 0.5 and stay 1,
    // the fade-out starts after 1.5 seconds.
    platform::Tween::Fade(group, 0.0f, out).SetDelay(in + stay).SetEase(platform::Ease::InQuad).SetTarget(banner);
}

void UIManager::ShowPlayerTurnTitle(bool isShow) {
    platform::GameObject* banner = Banner(&MainScene::PlayerTurnTitle);
    if (!banner) return;
    if (!isShow) return Hide(banner);
    // The player's banner runs at twice the enemy banner's pace.
    float in = Setting(&ItemConfigGlobalSetting::EnemyTitleFadeInTime) / 2;
    float stay = Setting(&ItemConfigGlobalSetting::EnemyTitlePersistentTime) / 2;
    float out = Setting(&ItemConfigGlobalSetting::EnemyTitleFadeOutTime) / 2;
    platform::CanvasGroup* group = Restart(banner);
    platform::Tween::Fade(group, 1.0f, in).SetTarget(banner);
    // Set after Restart has killed any earlier scale tween, which could otherwise overwrite the
    // 1.5 start size.
    banner->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    // The first copy appears when the banner reaches its normal size, the second when the fade-out
    // is due. Settings of 0.4 and 2 are halved to 0.2 and 1, which puts the copies at 0.2 and 1.2
    // seconds.
    platform::Tween::Scale(banner->transform(), 1.0f, in).SetTarget(banner).OnComplete([this, stay] {
        OnShowPlayerTurnTitleOnce();
        TimerManager::Instance().SetTimerAndForget(stay, [this] { OnShowPlayerTurnTitleOnce(); });
    });
    // The banner may be destroyed with its scene before the fade-out completes, so the completion
    // step holds it weakly.
    platform::Weak<platform::GameObject> weak(banner);
    platform::Tween::Fade(group, 0.0f, out)
        .SetDelay(in + stay)
        .SetEase(platform::Ease::InQuad)
        .SetTarget(banner)
        .OnComplete([weak] {
            if (platform::GameObject* go = weak.Get()) go->SetActive(false);
        });
}

void UIManager::OnShowPlayerTurnTitleOnce() {
    platform::GameObject* banner = Banner(&MainScene::PlayerTurnTitle);
    platform::Image* picture = banner ? Picture(banner) : nullptr;
    if (!picture) return;
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(EchoTemplate))
        pools.RegisterTemplate(std::string(EchoTemplate), platform::PoolFiller(UINonRaycastTargetImage::BuildTemplate));
    auto* echo = pools.Spawn<UINonRaycastTargetImage>(Factory::MainPool, EchoTemplate, {}, platform::Quaternion::identity(),
                                                     banner->transform());
    if (!echo || !echo->Icon) return;
    echo->transform()->SetParent(picture->transform()->parent(), false);
    echo->Icon->SetSprite(picture->sprite());
    echo->Icon->SetColor(picture->color());
    // Size and position are set afresh because a reused copy may still carry those of its last
    // use; OnDespawned resets scale, rotation and colour but neither of these.
    auto* rect = platform::RectTransform::GetOrAdd(echo->gameObject());
    rect->SetSizeDelta(platform::RectTransform::GetOrAdd(picture->gameObject())->sizeDelta());
    rect->SetAnchoredPosition({0, 0});
    echo->transform()->SetLocalScale({1, 1, 1});
    platform::Tween::Kill(echo->gameObject());
    float duration = Setting(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration);
    platform::Tween::Fade(echo->Icon, 0.0f, duration).SetTarget(echo->gameObject());
    platform::Weak<platform::GameObject> weak(echo->gameObject());
    // Growth to double size and the fade share one duration, so the copy is clear by the time it
    // goes back to the pool.
    platform::Tween::Scale(echo->transform(), 2.0f, duration)
        .SetEase(platform::Ease::InQuad)
        .SetTarget(echo->gameObject())
        .OnComplete([weak] {
            if (platform::GameObject* go = weak.Get()) platform::PoolManager::Get().Despawn(go);
        });
}
