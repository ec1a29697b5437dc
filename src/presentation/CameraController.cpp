/*
 * Drives the battle camera through a chain of nested transforms, each carrying one part of the
 * pose. Player input and focus moves write the targets CameraMovePos and CameraZoomPos, and
 * LateUpdate eases the transforms towards them, while the battle fades tween the transforms
 * directly. Update reads edges, keys and wheel; mouse drags arrive as events.
 * IsBattleCameraPlaying, IsFocusingCamera, IsCannotMove and IsCannotZoom hold the player's input
 * back during scripted sequences. Awake has to run first, as it builds the rig the other methods
 * use.
 */
#include "presentation/CameraController.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/GameHooks.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/InputManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/UserData.h"
#include "ui/UIManager.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

namespace {
// World units the look-at point moves per pixel of drag.
constexpr float DragUnitsPerPixel = 0.0233f;
// A drag beyond this many pixels (squared) is no click.
constexpr float ClickDragSqrPixels = 100;
constexpr float FirstInputEventDelay = 0.2f;

std::shared_ptr<ItemConfigGlobalSetting> Settings() {
    return ConfigGlobalSetting::GetConfig();
}
// Takes a pointer to member, so one helper reads any MyFloat setting. Without a config the result
// is 0, which callers then use as their speed, height or duration.
float SettingFloat(MyFloatPtr ItemConfigGlobalSetting::*field) {
    auto s = Settings();
    return s ? MyFloat::ToFloat((*s).*field) : 0.0f;
}
// A missing config counts as camera control switched off.
bool IsOpenCameraControl() {
    auto s = Settings();
    return s && MyBool::ToBool(s->IsOpenCameraControl);
}
// An unset hook counts as not being there.
bool IsInGuideGalaxy() {
    return GameHooks::IsInGuideGalaxy && GameHooks::IsInGuideGalaxy();
}
// Lays screen pixels on the ground plane: the screen's y becomes z.
Vector3 PointerAsXZ() {
    Vector3 p = platform::Input::mousePosition();
    return {p.x, 0, p.y};
}
}  // namespace

void CameraController::Awake() {
    SingletonMono<CameraController>::Awake();
    // The idle value, below the -100 that Update tests.
    SlowMotionTimer = -999;
    // The rig comes before the camera, which is hung on its last node.
    BuildRig();
    AttachBattleCamera();
    auto& bus = GameEventDispatcher::Instance();
    // A drag comes as three events: the start records an anchor, the moves pan relative to it, and
    // the end leaves everything as it is.
    bus.AddListener(CommonValue::GameEvent_Input_PlayerStartMouseMoveCamera, this,
                    &CameraController::OnStartMouseMoveCamera);
    bus.AddListener(CommonValue::GameEvent_Input_PlayerMouseMoveCamera, this, &CameraController::OnMouseMoveCamera);
    bus.AddListener(CommonValue::GameEvent_Input_PlayerEndMouseMoveCamera, this,
                    &CameraController::OnEndMouseMoveCamera);
}

// The lambda captures parent by reference and advances it, so each node becomes the child of the
// one before. The order of the calls is therefore the order of the transforms: turning CameraMove
// also turns the offset, pitch and zoom below it.
void CameraController::BuildRig() {
    platform::Transform* parent = transform();
    auto node = [&parent](const char* name) {
        platform::Transform* t = platform::GameObject::Create(name, parent)->transform();
        parent = t;
        return t;
    };
    CameraMove = node("CameraMove");
    CameraOffset = node("CameraOffset");
    CameraRotate = node("CameraRotate");
    CameraZoom = node("CameraZoom");
    CameraConcentrateRotate = node("CameraConcentrateRotate");
    CameraConcentrateZoom = node("CameraConcentrateZoom");
    // Looking straight down until a battle sets its own pitch.
    CameraRotate->SetLocalEulerAngles({90, 0, 0});
}

// Called again from StartBattle, in case the scene had no camera rig at Awake. Does nothing when
// the rig is missing or already hangs on the innermost node.
void CameraController::AttachBattleCamera() {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* rig = scene ? scene->BattleCameraGO.Get() : nullptr;
    if (!rig || rig->transform()->parent() == CameraConcentrateZoom) return;
    rig->transform()->SetParent(CameraConcentrateZoom, false);
    // Cleared, so that the pose comes from the nodes above alone.
    rig->transform()->SetLocalPosition(Vector3::zero());
    rig->transform()->SetLocalRotation(Quaternion::identity());
}

// The battle fades pass false at their start and true once their tween has ended.
void CameraController::CanControl(bool can) {
    CanMove(can);
    CanZoom(can);
}

void CameraController::Update() {
    if (!IsOpenCameraControl()) return;
    // The countdown runs outside a stage too: a slow motion begun by the battle's last blow or on
    // the star map must still end.
    if (SlowMotionTimer > 0) SlowMotionTimer -= platform::Time::unscaledDeltaTime();
    // A value between -100 and 0 means the time has just run out. StopSlowMotion then sets -999,
    // so it runs once and not every frame.
    if (SlowMotionTimer <= 0 && SlowMotionTimer > -100) StopSlowMotion();
    if (!StageManager::Instance().IsInStage || IsBattleCameraPlaying) return;
    if (IsCannotMove <= 0 && !IsFocusingCamera) EdgeAndKeyMove();
    // Also skips RotateCamera below, so a block on zooming blocks turning too.
    if (IsCannotZoom > 0) return;
    if (!IsFocusingCamera && !IsRotatingCastAxis) {
        ZoomAxis = platform::Input::GetAxis("Mouse ScrollWheel");
        ZoomCamera(ZoomAxis);
        if (IsCannotZoom > 0) return;
    }
    if (!IsFocusingCamera && !IsRotatingCastAxis) RotateCamera();
}

// Fills MoveAxis from the pointer's place at the window edges first and from the keys after, so a
// key overrides an edge on the same axis.
void CameraController::EdgeAndKeyMove() {
    auto s = Settings();
    if (!s) return;
    // Without this reset the last direction would keep the camera sliding.
    MoveAxis = {};
    // A pointer the window never had (headless, or gone from the window) rests at no edge.
    if (platform::Input::mousePresent()) {
        // The band widths in pixels run top, right, bottom, left in x, y, z, w. With a window 1080
        // high and an x of 10, the top band begins at 1070.
        Vector4 band = s->CameraMoveMouseUIOffset;
        Vector3 p = platform::Input::mousePosition();
        float width = static_cast<float>(platform::Screen::width());
        float height = static_cast<float>(platform::Screen::height());
        if (p.y >= height - band.x) MoveAxis.y = 1;
        else if (p.y <= band.z) MoveAxis.y = -1;
        if (p.x >= width - band.y) MoveAxis.x = 1;
        else if (p.x <= band.w) MoveAxis.x = -1;
    }
    InputManager& input = InputManager::Instance();
    // With opposite keys held the later test wins: south over north, east over west.
    if (input.IsCameraTranslateNorth()) MoveAxis.y = 1;
    if (input.IsCameraTranslateSouth()) MoveAxis.y = -1;
    if (input.IsCameraTranslateWest()) MoveAxis.x = -1;
    if (input.IsCameraTranslateEast()) MoveAxis.x = 1;
    if (MoveAxis.x == 0 && MoveAxis.y == 0) return;
    // Over a card in the hand the camera moves only while a card is being selected and the wait
    // begun by OnSelectCard is over, or when the free-move option is on.
    if (Card::IsMouseHoveringCardInPlayerHand) {
        Player* human = PlayerManager::Instance().GetMainPlayer();
        bool selecting = human && human->IsSelectCard(nullptr);
        bool free = UserData::Data && UserData::Data->IsCameraMoveFree;
        if (!(selecting && IsCanMoveCameraWhenSelectingCard) && !free) return;
    }
    MoveCamera(MoveAxis);
}

// Skipped while a battle fade plays, because its tweens write the same transforms.
void CameraController::LateUpdate() {
    if (!IsOpenCameraControl() || IsBattleCameraPlaying) return;
    // Capped at 1 so that a long frame lands on the target. At speed 10 and 0.02 seconds, a fifth
    // of the gap closes. Unscaled time keeps the camera responsive in slow motion.
    float t = std::min(1.0f, platform::Time::unscaledDeltaTime() * SettingFloat(&ItemConfigGlobalSetting::CameraControlLerpSpeed));
    CameraMove->SetLocalPosition(Vector3::Lerp(CameraMove->localPosition(), CameraMovePos, t));
    CameraZoom->SetLocalPosition(Vector3::Lerp(CameraZoom->localPosition(), CameraZoomPos, t));
}

void CameraController::MoveCamera(Vector2 axis) {
    if (MoveAxis.x == 0 && MoveAxis.y == 0) return;
    // Turned by the rig's heading, so that up on the screen stays forward after a camera turn, and
    // normalised, so that a diagonal is no faster than a straight move.
    Vector3 dir = (CameraMove->localRotation() * Vector3{axis.x, 0, axis.y}).Normalized();
    float step = SettingFloat(&ItemConfigGlobalSetting::CameraMoveSpeed) * platform::Time::unscaledDeltaTime();
    SetCameraMovePos(CameraMovePos + dir * step, false);
}

// Clamps the move target to Border, whose x, y, z, w hold the largest z, largest x, smallest z and
// smallest x. With isInstantly the transform jumps along; otherwise LateUpdate eases it there.
void CameraController::SetCameraMovePos(Vector3 pos, bool isInstantly) {
    // Largest first, then smallest, so the smallest wins when the bounds cross.
    pos.x = std::min(pos.x, Border.y);
    pos.x = std::max(pos.x, Border.w);
    pos.z = std::min(pos.z, Border.x);
    pos.z = std::max(pos.z, Border.z);
    CameraMovePos = pos;
    if (isInstantly) CameraMove->SetLocalPosition(pos);
    if (IsWaitPlayerToMoveCamera) {
        // Cleared before the event is queued, so one wait raises one event.
        IsWaitPlayerToMoveCamera = false;
        RaiseFirstInput("OnPlayerFirstMoveCamera");
    }
}

// The player is looked up when the timer fires, not now; if there is none by then, nothing is
// raised.
void CameraController::RaiseFirstInput(const char* eventName) {
    // The closure needs its own copy of the name, as it outlives this call.
    std::string name = eventName;
    TimerManager::Instance().SetTimerAndForget(FirstInputEventDelay, [name] {
        if (Player* human = PlayerManager::Instance().GetMainPlayer())
            human->TriggerWorldEnhancementToSelfOnly(name, nullptr);
    });
}

// Anchors the drag: later moves are measured from this pointer and this target, not from the
// previous frame, so rounding does not build up.
void CameraController::OnStartMouseMoveCamera() {
    if (!IsOpenCameraControl() || !StageManager::Instance().IsInStage) return;
    PointerPos = PointerAsXZ();
    StartMouseMoveCameraMovePos = CameraMovePos;
    IsAtLeastMoveCamera = false;
}

void CameraController::OnMouseMoveCamera() {
    if (!IsOpenCameraControl() || !StageManager::Instance().IsInStage || IsCannotMove > 0) return;
    Vector3 d = PointerAsXZ() - PointerPos;
    // Stays set for the rest of the drag. An offset of 8 by 8 pixels gives 128 and counts as a
    // drag, and moving back does not undo it.
    if (d.SqrMagnitude() > ClickDragSqrPixels) IsAtLeastMoveCamera = true;
    Vector3 r = CameraMove->localRotation() * d;
    // Subtracted, so the ground follows the pointer: with an unturned rig, 100 pixels to the right
    // move the target 2.33 units to the left. Instant, since easing would let the ground lag
    // behind the hand.
    if (r.SqrMagnitude() > 0) SetCameraMovePos(StartMouseMoveCameraMovePos - r * DragUnitsPerPixel, true);
    // Ended by a drag alone, whereas the wait in SetCameraMovePos ends with whatever move comes
    // first.
    if (IsWaitPlayerToMoveCameraUsingRightButtonOfMouse) {
        IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = false;
        RaiseFirstInput("OnPlayerFirstMoveCameraUsingRightButtonOfMouse");
    }
}

// The flag stays as the drag left it, so the release that ends a long drag is no click.
void CameraController::OnEndMouseMoveCamera() {}

void CameraController::ZoomCamera(float axis) {
    // A wheel at rest must not use up the wait for the first zoom.
    if (std::abs(axis) < 1e-6f) return;
    auto s = Settings();
    if (!s) return;
    float step = axis * (MyFloat::ToFloat(s->CameraZoomSpeed) * platform::Time::unscaledDeltaTime());
    // Along the zoom's own axis: the world z of a turned step would vanish looking straight down or
    // after a quarter turn, and reverse after a half turn.
    Vector2 limit = s->CameraHeightLimit;
    // The zoom is a negative distance: limits of 5 and 20 keep z between -20 and -5. std::clamp
    // requires limit.x to be no greater than limit.y.
    CameraZoomPos = {0, 0, std::clamp(CameraZoomPos.z + step, -limit.y, -limit.x)};
    if (IsWaitPlayerToZoomCamera) {
        IsWaitPlayerToZoomCamera = false;
        RaiseFirstInput("OnPlayerFirstZoomCamera");
    }
}

// Turns the heading by a fixed angle per key press. Presses made while a turn is running are
// dropped, not queued.
void CameraController::RotateCamera() {
    if (IsCameraRotating) return;
    InputManager& input = InputManager::Instance();
    Vector3 euler = CameraMove->localEulerAngles();
    float angle = SettingFloat(&ItemConfigGlobalSetting::CameraRotateAngle);
    bool turned = false;
    if (input.IsCameraRotateClockwiseDown()) euler.y += angle, turned = true;
    if (input.IsCameraRotateCounterClockwiseDown()) euler.y -= angle, turned = true;
    if (!turned) return;
    IsCameraRotating = true;
    // FastBeyond360 follows the number as given, so a turn of 60 from 350 runs on to 410.
    platform::Tween::LocalRotate(CameraMove, euler, SettingFloat(&ItemConfigGlobalSetting::CameraRotateDuration),
                                 platform::RotateMode::FastBeyond360)
        .OnComplete([this] { IsCameraRotating = false; });
}

// The margin is added to each side as it stands, so the two smallest bounds move outwards only
// with negative margins: -40 and -5 give -45.
void CameraController::SetMoveBorder(Vector4 battleField) {
    auto s = Settings();
    Border = battleField + (s ? s->CameraMoveBorder : Vector4{});
}

// Measures the cells that fog does not hide from the main player, so the camera's room grows as
// land is revealed. Without a player or cells the former border stays.
void CameraController::RefreshMoveBorder() {
    ++RefreshMoveBorderCount;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    auto& cells = CellManager::Instance().AllCells;
    if (!human || !cells || cells->empty()) return;
    Vector4 field{};  // from the origin, so the bounds always hold it
    for (auto& [coordinates, cell] : *cells) {
        if (!cell || cell->IsCoveredByFog(human)) continue;
        Vector3 p = cell->transform()->position();
        field.x = std::max(field.x, p.z);
        field.y = std::max(field.y, p.x);
        field.z = std::min(field.z, p.z);
        field.w = std::min(field.w, p.x);
    }
    SetMoveBorder(field);
}

// Averages the pylon cells' positions, leaving out null ones: cells at x 2 and 6 give 4. With no
// cell the origin is returned, which also avoids a division by zero.
Vector3 CameraController::GetCenterPosAmongBaselines() const {
    std::vector<HexCell*> pylons = CellManager::Instance().GetPlayerPylonCells();
    Vector3 sum{};
    int count = 0;
    for (HexCell* cell : pylons)
        if (cell) sum += cell->transform()->position(), ++count;
    return count ? sum * (1.0f / static_cast<float>(count)) : Vector3{};
}

void CameraController::MoveCameraToCenterOfBaseLine(bool isInstantly) {
    Vector3 centre = GetCenterPosAmongBaselines();
    // The transform takes the centre as it is, while the target below is clamped; LateUpdate
    // closes any gap between them.
    if (isInstantly) CameraMove->SetLocalPosition(centre);
    SetCameraMovePos(centre, false);
}

void CameraController::StartBattle() {
    AttachBattleCamera();
    MainScene* scene = MainScene::Instance();
    if (platform::Camera* camera = scene ? scene->MainBattleCamera : nullptr) {
        // The pointer reaches the cells and the billboards follow units through the main camera.
        camera->gameObject()->SetTag("MainCamera");
        camera->SetEnabled(true);
    }
    // Transform and target are set together, or LateUpdate would glide in from the old height.
    Vector3 zoom{0, 0, -SettingFloat(&ItemConfigGlobalSetting::InitCameraHeight)};
    CameraZoom->SetLocalPosition(zoom);
    CameraZoomPos = zoom;
    // Must come before the centring, which clamps against this border.
    RefreshMoveBorder();
    MoveCameraToCenterOfBaseLine(true);
    // Anything still held from an earlier battle would keep blocking the player's input.
    IsFocusingCamera = false;
    IsRotatingCastAxis = false;
    IsCannotMove = 0;
    IsCannotZoom = 0;
    Card::IsMouseHoveringCardInPlayerHand = false;
}

// Brings the rig to a full pose. With a fadeTime of zero or less it does so at once and calls
// finishCall before returning; otherwise the offset's tween calls it on completion.
void CameraController::TweenCamera(Vector3 movePos, Vector3 moveRot, float zoom, float pitch, Vector3 offset,
                                   float fadeTime, float delayTime, platform::Ease easeType,
                                   const std::function<void()>& finishCall) {
    // The targets move too, so LateUpdate does not pull the camera back once it runs again.
    CameraMovePos = movePos;
    CameraZoomPos = {0, 0, zoom};
    if (fadeTime <= 0) {
        CameraMove->SetLocalPosition(movePos);
        CameraMove->SetLocalRotation(Quaternion::Euler(moveRot));
        CameraZoom->SetLocalPosition({0, 0, zoom});
        CameraRotate->SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
        CameraOffset->SetLocalPosition(offset);
        if (finishCall) finishCall();
        return;
    }
    using platform::Tween;
    // Only the move waits, and it is shortened to end with the others: a fade of 2 and a delay of
    // 0.5 give a move of 1.5.
    Tween::LocalMove(CameraMove, movePos, fadeTime - delayTime).SetDelay(delayTime).SetEase(easeType);
    Tween::LocalRotate(CameraMove, moveRot, fadeTime, platform::RotateMode::FastBeyond360).SetEase(easeType);
    Tween::LocalMove(CameraZoom, {0, 0, zoom}, fadeTime).SetEase(easeType);
    Tween::LocalRotate(CameraRotate, {pitch, 0, 0}, fadeTime, platform::RotateMode::FastBeyond360).SetEase(easeType);
    Tween::LocalMove(CameraOffset, offset, fadeTime).SetEase(easeType).OnComplete([finishCall] {
        if (finishCall) finishCall();
    });
}

void CameraController::FadeInBattleCamera(const std::function<void()>& finishCall) {
    // A turn that was cut short must not leave turning barred.
    IsCameraRotating = false;
    if (IsInGuideGalaxy()) {
        if (finishCall) finishCall();
        return;
    }
    auto s = Settings();
    Vector3 centre = GetCenterPosAmongBaselines();
    MainScene* scene = MainScene::Instance();
    if (scene) scene->HideFOW(0);
    CanControl(false);
    IsBattleCameraPlaying = true;
    float pitch = SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimPitchTo);
    Vector3 offset = s ? s->BattleCameraAnimOffsetTo : Vector3{};
    // Sets the starting pose at once; the tween further down differs from it only in zoom.
    TweenCamera(centre, {}, SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimSwiftModeZoomFrom), pitch, offset,
                0, 0, platform::Ease::Linear, nullptr);
    if (s) VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(s->BattleCameraAnimPlayerPylonAppearVFX), centre);
    float duration = SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimSwiftModeDuration);
    float recover = SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimFOWRecoverDuration);
    // Captures only the two durations and looks the scene up on firing, as it may be gone by then.
    TimerManager::Instance().SetTimerAndForget(recover, [duration, recover] {
        if (MainScene* main = MainScene::Instance()) main->ShowFOW(duration + recover);
    });
    TweenCamera(centre, {}, SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimZoomTo), pitch, offset, duration, 0,
                platform::Ease::OutQuad, [this, finishCall] {
                    CanControl(true);
                    IsBattleCameraPlaying = false;
                    FitSeenUnitsInView();
                    if (finishCall) finishCall();
                });
}

// Moves the zoom target out until each living unit the main player sees fits the part of the
// screen between the hand and the top strip. It does not move closer, and it stops at the height
// limit even if some units still lie outside.
void CameraController::FitSeenUnitsInView() {
    MainScene* scene = MainScene::Instance();
    platform::Camera* camera = scene ? scene->MainBattleCamera : nullptr;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    auto s = Settings();
    if (!camera || !human || !s) return;
    std::vector<Vector3> seen;
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && !unit->IsDead() && unit->IsPlayerSeeMe(human)) seen.push_back(unit->transform()->position());
    const float width = float(platform::Screen::width()), height = float(platform::Screen::height());
    auto fits = [&] {
        for (const Vector3& at : seen) {
            const Vector3 p = camera->WorldToScreenPoint(at);
            // A z of zero or less lies behind the camera. Screen y grows upwards, so the hand's
            // share comes off the low end: with a height of 1000 and a share of 0.25, points below
            // 250 fail.
            if (p.z <= 0 || p.x < 0 || p.x > width || p.y < height * OpeningViewHandShare ||
                p.y > height * (1 - OpeningViewTopShare))
                return false;
        }
        return true;
    };
    // Remembered because the trials below move the real node, and the view must not jump.
    const Vector3 kept = CameraZoom->localPosition();
    const float highest = s->CameraHeightLimit.y;
    Vector3 zoom = kept;
    // The projection depends on the camera's transform, so each height is tried by moving the
    // node: from 12 it goes to 12.5, then 13, with the last step cut to the limit.
    while (!fits() && -zoom.z < highest) {
        zoom.z = std::max(zoom.z - 0.5f, -highest);
        CameraZoom->SetLocalPosition(zoom);
    }
    // The view eases out to the height found, as a zoom of the player's own would.
    CameraZoom->SetLocalPosition(kept);
    CameraZoomPos = zoom;
}

void CameraController::FadeOutBattleCamera(const std::function<void()>& finishCall) {
    ++FadeOutBattleCameraCount;
    CanControl(false);
    IsBattleCameraPlaying = true;
    float delay = SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimSwiftModeDelay);
    // The camera may be destroyed before the timer fires. finishCall still runs in that case, so
    // the caller is not left waiting.
    platform::Weak<CameraController> self(this);
    TimerManager::Instance().SetTimerAndForget(delay, [self, finishCall] {
        CameraController* camera = self.Get();
        if (!camera) {
            if (finishCall) finishCall();
            return;
        }
        auto s = Settings();
        float duration = SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimSwiftModeDuration);
        camera->TweenCamera(camera->CameraMove->localPosition(), {},
                            SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimSwiftModeZoomFrom),
                            SettingFloat(&ItemConfigGlobalSetting::BattleCameraAnimPitchTo),
                            s ? s->BattleCameraAnimOffsetTo : Vector3{}, 2 * duration, 0, platform::Ease::InQuad,
                            [self] {
                                // Input returns with the end of the tween, not with finishCall.
                                if (CameraController* c = self.Get()) {
                                    c->CanControl(true);
                                    c->IsBattleCameraPlaying = false;
                                }
                            });
        // Comes halfway through the tween, which lasts twice the duration: with 1.5 the caller
        // goes on after 1.5 while the camera moves until 3.
        TimerManager::Instance().SetTimerAndForget(duration, finishCall);
    }, true);
}

// Sends the camera to a position, holds the interface and the player's camera input for the
// duration, then lets go and, with isBack, returns to the former target.
void CameraController::FocusCamera(Vector3 pos, float duration, float height, const std::function<void()>& call,
                                   bool isBack) {
    FocusedPositions.push_back(pos);
    FocusRequests.push_back({pos, duration, height, call != nullptr, isBack});
    // The callback still runs, at once, so a sequence waiting for it can go on.
    if (!IsOpenCameraControl()) {
        if (call) call();
        return;
    }
    // Must be read before SetCameraMovePos overwrites it.
    Vector3 origin = CameraMovePos;
    UIManager::Instance().CanControlUI(false);
    SetCameraMovePos(pos, false);
    IsFocusingCamera = true;
    platform::Weak<CameraController> self(this);
    TimerManager::Instance().SetTimerAndForget(duration, [self, origin, isBack, call] {
        if (CameraController* camera = self.Get()) {
            if (isBack) camera->SetCameraMovePos(origin, false);
            camera->IsFocusingCamera = false;
        }
        // Outside the check above, since the interface must come back even when the camera is
        // gone.
        UIManager::Instance().CanControlUI(true);
        if (call) call();
    }, true);
    // A negative height leaves the zoom alone; a height of 30 sets its z to -20.
    if (height < 0) return;
    Vector3 zoomOrigin = CameraZoomPos;
    // Ten minus the height, unclamped: the rows' heights are measured from there.
    CameraZoomPos = {0, 0, 10 - height};
    TimerManager::Instance().SetTimerAndForget(duration, [self, zoomOrigin, isBack] {
        if (CameraController* camera = self.Get())
            if (isBack) camera->CameraZoomPos = zoomOrigin;
    }, true);
}

void CameraController::SlowMotion(float duration, float timeScale) {
    SlowMotions.push_back({duration, timeScale});
    // A request no longer than the time left is ignored: 0.5 does nothing while 1 remains. A
    // longer one replaces both the time and the scale.
    if (!IsOpenCameraControl() || IsInGuideGalaxy() || duration <= SlowMotionTimer) return;
    SlowMotionTimer = duration;
    TimeUtil::SetTimeScale(timeScale);
}

void CameraController::StopSlowMotion() {
    SlowMotionTimer = -999;
    // In a stage the battle decides its own speed, so a plain 1 would override it.
    if (StageManager::Instance().IsInStage) BattleManager::Instance().SyncTimeScaleAndBattleTimeScale();
    else TimeUtil::SetTimeScale(1);
}

// Works on the two innermost nodes, so its zoom and tilt add to the player's own without changing
// them. Passing false eases both back to zero.
void CameraController::Concentrate(bool isConcentrate, bool isInstantly) {
    IsConcentrated = isConcentrate;
    // A tween still running from the opposite call would write the same node as the new one.
    platform::Tween::Kill(CameraConcentrateZoom);
    platform::Tween::Kill(CameraConcentrateRotate);
    auto s = Settings();
    Vector3 zoom = isConcentrate && s ? s->CameraConcentrateZoom : Vector3{};
    Vector3 euler = isConcentrate && s ? s->CameraConcentrateRotation : Vector3{};
    if (isInstantly) {
        CameraConcentrateZoom->SetLocalPosition(zoom);
        CameraConcentrateRotate->SetLocalRotation(Quaternion::Euler(euler));
        return;
    }
    float time = SettingFloat(&ItemConfigGlobalSetting::CameraConcentrateFadeInTime);
    platform::Tween::LocalMove(CameraConcentrateZoom, zoom, time).SetEase(platform::Ease::InOutQuad);
    platform::Tween::LocalRotate(CameraConcentrateRotate, euler, time).SetEase(platform::Ease::InOutQuad);
}

void CameraController::OnSelectCard() {
    TimerManager& timers = TimerManager::Instance();
    // A timer left from the previous selection would set the flag too early for this one.
    timers.StopTimer(CanMoveCameraWhenSelectingCardTimer);
    IsCanMoveCameraWhenSelectingCard = false;
    platform::Weak<CameraController> self(this);
    CanMoveCameraWhenSelectingCardTimer = timers.SetTimer(0.2f, [self] {
        if (CameraController* camera = self.Get()) camera->IsCanMoveCameraWhenSelectingCard = true;
    });
}
