#include "presentation/CameraController.h"

#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/vfx/CameraShake.h"
#include "presentation/MainScene.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
// High enough above the pylons' middle that a field of the shipped size fits the view.
constexpr float BattleCameraHeight = 10.0f;

platform::Camera* BattleCamera() {
    MainScene* scene = MainScene::Instance();
    platform::CameraShake* rig = scene ? scene->BattleCameraShake : nullptr;
    if (!rig) return nullptr;
    for (auto& camera : rig->cameras)
        if (camera) return camera.Get();
    return nullptr;
}

platform::Vector3 PylonsMiddle() {
    platform::Vector3 sum{0, 0, 0};
    int count = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && !unit->IsDead() && unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon)) {
            sum = sum + unit->transform()->position();
            ++count;
        }
    return count ? sum * (1.0f / static_cast<float>(count)) : sum;
}
}  // namespace

void CameraController::StartBattle() {
    CanControlCount = 0;
    platform::Camera* camera = BattleCamera();
    if (!camera) return;
    // The pointer reaches the cells and the billboards follow units through the main camera.
    camera->gameObject()->SetTag("MainCamera");
    camera->SetEnabled(true);
    platform::Transform* rig = MainScene::Instance()->BattleCameraShake->transform();
    rig->SetPosition(PylonsMiddle() + platform::Vector3{0, BattleCameraHeight, 0});
    rig->SetEulerAngles({90, 0, 0});
}

void CameraController::FadeOutBattleCamera(const std::function<void()>& completion) {
    ++FadeOutBattleCameraCount;
    if (platform::Camera* camera = BattleCamera()) camera->SetEnabled(false);
    if (completion) completion();
}
