// What a row does to an effect once it starts: fog handling, its turn, and its options in order.
#include <fmt/format.h>

#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/FOWObject.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/cells/RandomColor.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/PresentationTables.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "presentation/AutoFollowTarget.h"
#include "presentation/CameraController.h"
#include "presentation/ChangeParticleTexture.h"
#include "presentation/ColorfulParticle.h"
#include "presentation/MainScene.h"
#include "presentation/ParticleDensity.h"
#include "presentation/VFXManager.h"
#include "units/MyDistortion.h"

using platform::Vector3;

namespace {
// A row may leave a random cell unset, which counts as 0.
float Draw(const std::shared_ptr<RandomFloat>& value) {
    return value ? value->GetValue() : 0;
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as unset.
bool IsZero(Vector3 v) {
    return v.SqrMagnitude() < 1e-10f;
}

// The ease a row names; an unknown name is linear, reported with the row.
platform::Ease EaseOf(const ItemConfigVFX& row) {
    // An empty name is an accepted way to ask for linear and logs nothing; only a non-empty name
    // that fails to parse is reported.
    std::string name = MyString::ToText(row.ShockwaveEaseType);
    platform::Ease ease = platform::Ease::Linear;
    if (!name.empty() && !platform::Easing::TryFromName(name, ease))
        Logger::LogError(fmt::format("ConfigVFX row \"{}\": unknown ShockwaveEaseType \"{}\", using Linear", row.ID, name));
    return ease;
}
}  // namespace

// Sets up how an effect stands towards the fog of war. The follow target and the layer are stored
// on the component first, and UpdateLayer comes last so that it runs with both in place.
void VFXManager::HandleFog(const ItemConfigVFX& row, platform::ParticleSystem& effect, platform::GameObject* target) {
    std::string layer = MyString::ToText(row.Layer);
    platform::GameObject* go = effect.gameObject();
    auto* fog = go->GetOrAddComponent<FOWObject>();
    if (target) fog->SetFollowTarget(target);
    if (layer == "Fore") fog->AfterFOWLayer = CommonValue::Layer_AfterFOWFore;
    // UI effects take no part in the fog: the component goes again, whether it was just added or
    // came with the template, and UpdateLayer is skipped.
    if (layer == "UI") {
        go->RemoveComponent(fog);
        return;
    }
    fog->UpdateLayer();
}

// Turns the effect in world space. Syncing with the cast axis wins over the fixed rotation, even
// when no round or participant exists; the effect then keeps the rotation it had.
void VFXManager::TurnLikeRow(const ItemConfigVFX& row, platform::ParticleSystem& effect) {
    if (MyBool::ToBool(row.IsRotationSyncWithPlayerCastAxis)) {
        Round* round = TurnManager::Instance().CurrentRound;
        if (Player* side = round ? round->GetCurrentParticipant() : nullptr)
            effect.transform()->SetRotation(Selector::GetPlayerAxisRotation(side));
        return;
    }
    // A zero rotation means the row sets none, so a row cannot use it to force an effect upright.
    if (!IsZero(row.FixedRotationIfBindToUnit))
        effect.transform()->SetRotation(platform::Quaternion::Euler(row.FixedRotationIfBindToUnit));
}

// Applies the row's options in a fixed order. The sound plays at the spawn point, before the
// offset; the shockwave and the camera focus come after it and use the shifted position.
void VFXManager::SetVFX(const ItemConfigVFX& row, platform::ParticleSystem& effect) {
    platform::GameObject* go = effect.gameObject();
    // The flag includes inactive children, so parts of the effect that are switched on later get
    // the same settings.
    auto systems = go->GetComponentsInChildren<platform::ParticleSystem>(true);
    for (platform::ParticleSystem* ps : systems) {
        ps->cullingMode = platform::ParticleSystemCullingMode::Automatic;
        ps->stopAction = platform::ParticleSystemStopAction::None;
    }
    platform::Transform* t = effect.transform();
    if (row.PlaySFX) row.PlaySFX->Play(t->position());
    // The object's scale then scales the particles.
    for (platform::ParticleSystem* ps : systems) ps->scalingMode = platform::ParticleSystemScalingMode::Hierarchy;
    t->SetLocalScale(row.Scale);
    // The offset is added in world space: an effect at (1, 0, 2) with offset (0, 3, 0) stands at
    // (1, 3, 2). A follower gets the same offset, or its next update could pull the effect back
    // onto the target.
    if (!IsZero(row.Offset)) {
        t->SetPosition(t->position() + row.Offset);
        if (auto* follow = go->GetComponent<AutoFollowTarget>()) follow->SetOffset(row.Offset);
    }
    float density = MyFloat::ToFloat(row.DensityMultiplier);
    // A multiplier of 1 changes nothing, so the component is not added for it. The small tolerance
    // absorbs float rounding.
    if (std::abs(density - 1) > 1e-6f) go->GetOrAddComponent<ParticleDensity>()->ChangeDensity(density);
    std::string layer = MyString::ToText(row.Layer);
    if (!layer.empty()) ExtendFunc::ChangeLayer(&effect, layer);
    // 0 means the row names no order and each renderer keeps its own. Any other number is given to
    // all of them, which removes order differences between the parts.
    if (int order = MyInt::ToInt(row.SortingOrder))
        for (auto* renderer : go->GetComponentsInChildren<platform::ParticleSystemRenderer>(true))
            renderer->SetSortingOrder(order);
    if (MyBool::ToBool(row.IsShakeCamera)) ShakeCamera(row);
    if (MyBool::ToBool(row.IsShockwave)) PlayShockwave(row, t->position());
    if (MyBool::ToBool(row.IsRotateBackground)) {
        MainScene* scene = MainScene::Instance();
        if (platform::GameObject* background = scene ? scene->BackgroundRoot.Get() : nullptr) {
            // The running turn is stopped first, otherwise two tweens would write the same
            // rotation. The new one starts from wherever the background stands.
            RotateBackgroundTweener.Kill();
            RotateBackgroundTweener = platform::Tween::Rotate(background->transform(), row.RotateBackgroundTo,
                                                              MyFloat::ToFloat(row.RotateBackgroundDuration),
                                                              platform::RotateMode::FastBeyond360)
                                          .SetEase(platform::Ease::Linear);
        }
    }
    // Unset colour and texture cells leave the template's look alone and add no component.
    if (row.MainColor) go->GetOrAddComponent<ColorfulParticle>()->ChangeColor(*row.MainColor);
    if (row.MainTexture) go->GetOrAddComponent<ChangeParticleTexture>()->ChangeTexture(*row.MainTexture);
    CameraController* camera = CameraController::Instance();
    if (camera && MyBool::ToBool(row.IsFocusCamera))
        camera->FocusCamera(t->position(), MyFloat::ToFloat(row.FocusDuration), MyFloat::ToFloat(row.FocusCameraHeight),
                            nullptr, true);
    if (camera && MyBool::ToBool(row.IsSlowMotion))
        camera->SlowMotion(MyFloat::ToFloat(row.SlowMotionDuration), MyFloat::ToFloat(row.SlowMotionTimeScale));
}

// Spawns a distortion ring, turned 90 degrees about x, and sets it from the row. Returns null when
// the row asks for no shockwave or nothing could be created.
platform::Transform* VFXManager::PlayShockwave(const ItemConfigVFX& row, Vector3 pos) {
    if (!MyBool::ToBool(row.IsShockwave)) return nullptr;
    platform::Transform* ring =
        Factory::Instance().Create("ShockDistortion", pos, platform::Quaternion::Euler(90, 0, 0), GetParent());
    auto* distortion = ring ? ring->gameObject()->GetComponent<MyDistortion>() : nullptr;
    // Without its distortion the ring has nothing to animate, so it is removed after 0.1 seconds.
    // The caller still receives it and must not keep it.
    if (!distortion) {
        if (ring) Factory::Instance().Destroy(ring, 0.1f);
        return ring;
    }
    // Drawn once and used for all three axes; a draw per axis would stretch the ring.
    float radius = Draw(row.ShockwaveRadius);
    ring->SetLocalScale({radius, radius, radius});
    // These values are set before StartAnim so that the animation begins with them.
    distortion->Time = Draw(row.ShockwaveTime);
    distortion->StartStrength = Draw(row.ShockwaveStartStrength);
    distortion->FinalStrength = Draw(row.ShockwaveEndStrength);
    distortion->EaseType = EaseOf(row);
    distortion->StartAnim();
    // Uses the time already drawn, since a second draw could differ: an animation of 0.5 seconds
    // is removed after 0.6, just after it ends.
    Factory::Instance().Destroy(ring, distortion->Time + 0.1f);
    return ring;
}
