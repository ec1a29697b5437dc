/*
 * Builds a camera rig as a chain of four transforms and moves it by tweening each link separately,
 * so one flight is several tweens running side by side. Start() records the overview pose, and
 * Restore() returns to that record, so the pose set in Build() has to be in place before Start()
 * runs. A flight also leaves a timer behind for the arrival effect, which Restore() cancels. The
 * second component scales a ring by a node's distance from the origin.
 */
#include "starmap/StrategyCamera.h"

#include "core/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "presentation/MainScene.h"
#include "starmap/StarNode.h"

using platform::Quaternion;
using platform::Transform;
using platform::Tween;
using platform::Vector3;

namespace {
platform::ParticleSystem* AppearVFX() {
    MainScene* scene = MainScene::Instance();
    return scene ? scene->StrategyStarNodeAppearVFX : nullptr;
}
}  // namespace

StrategyCamera* StrategyCamera::Build(Transform* rig, Transform* camera) {
    auto child = [](const char* name, Transform* parent) {
        return platform::GameObject::Create(name, parent)->transform();
    };
    auto* self = rig->gameObject()->AddComponent<StrategyCamera>();
    self->FocusNode = child("FocusNode", rig);
    self->SeeCenterNode = child("SeeCenterNode", self->FocusNode);
    self->RotateNode = child("RotateNode", self->SeeCenterNode);
    self->OffsetNode = child("OffsetNode", self->RotateNode);
    // The overview looks down on the galaxy's plane from high above its lower edge.
    self->RotateNode->SetLocalEulerAngles({60, 0, 0});
    // With the pitch of 60 degrees this puts the camera about 9000 * sin 60 = 7794 above the focus
    // point and 9000 * cos 60 = 4500 back from it.
    self->OffsetNode->SetLocalPosition({0, 0, -9000});
    if (camera) {
        camera->SetParent(self->OffsetNode, false);
        camera->SetLocalPosition({0, 0, 0});
        camera->SetLocalRotation(Quaternion::identity());
    }
    return self;
}

void StrategyCamera::Start() {
    if (RotateNode) OriginalRot = RotateNode->localRotation();
    if (OffsetNode) OriginalOffset = OffsetNode->localPosition();
}

void StrategyCamera::StopTweens() {
    for (Transform* t : {FocusNode, SeeCenterNode, RotateNode, OffsetNode})
        if (t) Tween::Kill(t, false);
}

void StrategyCamera::FocusStarNode(StarNode* starNode, float time) {
    if (!starNode || !FocusNode || !SeeCenterNode || !RotateNode || !OffsetNode) return;
    StopTweens();
    const Vector3 target = starNode->transform()->position();
    Tween::Move(FocusNode, target, time);
    // The LookAt tween is created while SeeCenterNode stands at the target. The node then goes
    // back to its parent's origin, so it travels with FocusNode during the flight.
    SeeCenterNode->SetPosition(target);
    Tween::LookAt(SeeCenterNode, Vector3{0, 0, 0}, time);
    SeeCenterNode->SetLocalPosition({0, 0, 0});
    Tween::LocalRotate(RotateNode, OrbitalViewRotation, time);
    Tween::LocalMove(OffsetNode, OrbitalViewOffset, time);
    // The star node may be destroyed before the timer fires, so the callback holds a weak handle
    // and tests it first.
    platform::Weak<platform::GameObject> node(starNode->gameObject());
    Timer = TimerManager::Instance().SetTimer(
        time,
        [node] {
            platform::ParticleSystem* vfx = AppearVFX();
            if (!vfx || !node) return;
            vfx->transform()->SetPosition(node->transform()->position());
            vfx->Play(true);
        },
        false, false);
}

void StrategyCamera::Restore(float time, bool isInstantly) {
    if (!FocusNode || !SeeCenterNode || !RotateNode || !OffsetNode) return;
    // Flight tweens still running would overwrite the pose set below, so they are stopped in the
    // instant case too.
    StopTweens();
    if (isInstantly) {
        FocusNode->SetPosition({0, 0, 0});
        SeeCenterNode->SetLocalRotation(Quaternion::identity());
        RotateNode->SetLocalRotation(OriginalRot);
        OffsetNode->SetLocalPosition(OriginalOffset);
    } else {
        Tween::Move(FocusNode, {0, 0, 0}, time);
        Tween::LocalRotate(SeeCenterNode, {0, 0, 0}, time);
        Tween::LocalRotateQuaternion(RotateNode, OriginalRot, time);
        Tween::LocalMove(OffsetNode, OriginalOffset, time);
    }
    TimerManager::Instance().StopTimer(Timer);
    Timer = 0;
    if (platform::ParticleSystem* vfx = AppearVFX())
        vfx->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void StrategyOrbitalViewRay::Show(StarNode* starNode, float time) {
    if (!starNode || !Orbital) return;
    const float d = starNode->transform()->position().Magnitude();
    Orbital->gameObject()->SetActive(true);
    Orbital->SetLocalScale({0.01f, 0.01f, 0.01f});
    // The ring grows from almost nothing to d / MaxDist: with MaxDist 2500, a node 1250 away gives
    // 0.5 and one 5000 away gives 2, as there is no upper limit. A MaxDist of 0 or less gives 0
    // instead of a division.
    const float scale = MaxDist > 0 ? d / MaxDist : 0;
    Tween::Scale(Orbital, Vector3{scale, scale, scale}, time);
}

void StrategyOrbitalViewRay::Hide() {
    if (Orbital) Orbital->gameObject()->SetActive(false);
}
