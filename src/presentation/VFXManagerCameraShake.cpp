/*
 * Shakes the cameras of whichever scene is showing, battle or strategy, from a table row or from
 * plain numbers. The row overload only converts its cells, so the on/off switch and the scene and
 * liveness checks sit in the other one. Once no shake is running any more, the cameras return to
 * their rest pose.
 */
#include "battle/StageManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/vfx/CameraShake.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"

void VFXManager::ShakeCamera(const ItemConfigVFX& row) {
    ShakeCamera(MyInt::ToInt(row.ShakeNum), row.ShakeXYZAmount, row.ShakeXYZRotation, MyFloat::ToFloat(row.ShakeDistance),
                MyFloat::ToFloat(row.ShakeSpeed), MyFloat::ToFloat(row.ShakeDecay));
}

void VFXManager::ShakeCamera(int shakeNum, platform::Vector3 amount, platform::Vector3 rotation,
                             float distance, float speed, float decay) {
    if (!IsOpenCameraShake) return;
    MainScene* scene = MainScene::Instance();
    if (!scene) return;
    platform::CameraShake* shake =
        StageManager::Instance().IsInStage ? scene->BattleCameraShake : scene->StrategyCameraShake;
    if (!platform::IsAlive(shake)) return;
    // The end callback can outlive the scene, so it keeps a weak handle and looks the shake up
    // again.
    platform::Weak<platform::CameraShake> weak(shake);
    shake->Shake(platform::ShakeType::LocalPosition, shakeNum, amount, rotation, distance, speed, decay, 1,
                 true, [weak] {
                     platform::CameraShake* ended = weak.Get();
                     // A later shake still runs: it puts the cameras back when it ends.
                     if (!ended || ended->IsShaking()) return;
                     // Any local offset a camera had before the shake is lost here; its placement
                     // has to come from a parent.
                     for (const auto& camera : ended->cameras)
                         if (platform::Camera* c = camera.Get()) {
                             c->transform()->SetLocalPosition(platform::Vector3::zero());
                             c->transform()->SetLocalRotation(platform::Quaternion::identity());
                         }
                 });
}
