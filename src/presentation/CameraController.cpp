#include "presentation/CameraController.h"

#include <algorithm>
#include <cmath>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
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
// The least height over the field, and the share of the view the field may take: the interface
// covers a band at the top and the hand at the bottom, the piles at the left and the buttons at the
// right.
constexpr float LowestCameraHeight = 6.0f;
constexpr float FieldShareOfHeight = 0.62f;
constexpr float FieldShareOfWidth = 0.5f;
// Half a cell beyond the centres of the outermost cells.
constexpr float CellMargin = 0.6f;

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

// High enough over the centre that every cell fits the view at the camera's aspect.
float FieldHeight(const platform::Camera& camera, platform::Vector3 centre) {
    float halfX = 0, halfZ = 0;
    if (auto& cells = CellManager::Instance().AllCells)
        for (auto& [coordinates, cell] : *cells) {
            if (!cell) continue;
            platform::Vector3 p = cell->transform()->position();
            halfX = std::max(halfX, std::fabs(p.x - centre.x) + CellMargin);
            halfZ = std::max(halfZ, std::fabs(p.z - centre.z) + CellMargin);
        }
    float tanHalf = std::tan(camera.fieldOfView() * platform::Mathf::Deg2Rad * 0.5f);
    float aspect = std::max(camera.aspect(), 0.1f);
    return std::max({LowestCameraHeight, halfZ / (tanHalf * FieldShareOfHeight),
                     halfX / (tanHalf * aspect * FieldShareOfWidth)});
}
}  // namespace

void CameraController::StartBattle() {
    CanControlCount = 0;
    platform::Camera* camera = BattleCamera();
    if (!camera) return;
    // The pointer reaches the cells and the billboards follow units through the main camera.
    camera->gameObject()->SetTag("MainCamera");
    camera->SetEnabled(true);
    FrameField();
}

void CameraController::FrameField() {
    platform::Camera* camera = BattleCamera();
    if (!camera) return;
    platform::Transform* rig = MainScene::Instance()->BattleCameraShake->transform();
    platform::Vector3 centre = PylonsMiddle();
    rig->SetPosition(centre + platform::Vector3{0, FieldHeight(*camera, centre), 0});
    rig->SetEulerAngles({90, 0, 0});
}

void CameraController::FadeOutBattleCamera(const std::function<void()>& completion) {
    ++FadeOutBattleCameraCount;
    if (platform::Camera* camera = BattleCamera()) camera->SetEnabled(false);
    if (completion) completion();
}
