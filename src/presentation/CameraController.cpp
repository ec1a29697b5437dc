#include "presentation/CameraController.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr float LowestCameraHeight = 6.0f;
// Half a cell beyond the centres of the outermost cells.
constexpr float CellMargin = 0.6f;
// The screen the interface leaves to the field, in interface units (the interface scales with the
// window's height, 1080 units tall): over the hand band at the bottom, under the top band (round
// label, countdown, intention box, objectives) less the room a top row unit's bars take, inside the
// draw piles and bandwidth at the left and the discard pile and buttons at the right.
constexpr float InterfaceHeight = 1080.0f;
constexpr float FreeBottom = 300.0f;
constexpr float FreeTop = 720.0f;
constexpr float FreeLeft = 450.0f;
constexpr float FreeRightInset = 320.0f;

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

struct FieldBounds {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0, y = 0;
};

std::optional<FieldBounds> CellBounds() {
    std::optional<FieldBounds> b;
    if (auto& cells = CellManager::Instance().AllCells)
        for (auto& [coordinates, cell] : *cells) {
            if (!cell) continue;
            platform::Vector3 p = cell->transform()->position();
            if (!b) b = FieldBounds{p.x, p.x, p.z, p.z, p.y};
            b->minX = std::min(b->minX, p.x), b->maxX = std::max(b->maxX, p.x);
            b->minZ = std::min(b->minZ, p.z), b->maxZ = std::max(b->maxZ, p.z);
        }
    return b;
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
    std::optional<FieldBounds> field = CellBounds();
    if (!field) {
        platform::Vector3 centre = PylonsMiddle();
        rig->SetPosition(centre + platform::Vector3{0, LowestCameraHeight, 0});
        rig->SetEulerAngles({90, 0, 0});
        return;
    }
    // The free area as a share of the view around its middle (-1..1 on each axis).
    const float aspect = std::max(camera->aspect(), 0.1f);
    const float width = InterfaceHeight * aspect;
    const float left = 2 * FreeLeft / width - 1, right = 2 * std::max(FreeLeft + 1, width - FreeRightInset) / width - 1;
    const float bottom = 2 * FreeBottom / InterfaceHeight - 1, top = 2 * FreeTop / InterfaceHeight - 1;
    const float halfX = (field->maxX - field->minX) * 0.5f + CellMargin;
    const float halfZ = (field->maxZ - field->minZ) * 0.5f + CellMargin;
    // Looking straight down, a point's offset from the view's middle grows with the height.
    const float tanHalf = std::tan(camera->fieldOfView() * platform::Mathf::Deg2Rad * 0.5f);
    const float height = std::max({LowestCameraHeight, halfZ / (tanHalf * (top - bottom) * 0.5f),
                                   halfX / (tanHalf * aspect * (right - left) * 0.5f)});
    // Shift the camera so the field's own middle lands in the middle of the free area.
    const float midX = (field->minX + field->maxX) * 0.5f, midZ = (field->minZ + field->maxZ) * 0.5f;
    const float shiftX = (left + right) * 0.5f * height * tanHalf * aspect;
    const float shiftZ = (bottom + top) * 0.5f * height * tanHalf;
    rig->SetPosition({midX - shiftX, field->y + height, midZ - shiftZ});
    rig->SetEulerAngles({90, 0, 0});
}

void CameraController::FadeOutBattleCamera(const std::function<void()>& completion) {
    ++FadeOutBattleCameraCount;
    if (platform::Camera* camera = BattleCamera()) camera->SetEnabled(false);
    if (completion) completion();
}
