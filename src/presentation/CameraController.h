#pragma once
// The battle camera rig: turns drags, screen edges, camera keys and the wheel into moves, zooms and
// turn steps inside the visible part of the battlefield, and serves scripted camera work (battle
// intro and outro, focus, slow motion, concentrate tilt). Counters block moving and zooming while
// panels are open; callers pair their calls.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/RecentList.h"
#include "core/SingletonMono.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

namespace platform {
class Transform;
}

class CameraController : public SingletonMono<CameraController> {
public:
    // The rig, outermost first; the battle camera hangs under the last one.
    platform::Transform* CameraMove = nullptr;               // look-at point and turn
    platform::Transform* CameraOffset = nullptr;             // extra offset
    platform::Transform* CameraRotate = nullptr;             // pitch about x
    platform::Transform* CameraZoom = nullptr;               // (0, 0, -height)
    platform::Transform* CameraConcentrateRotate = nullptr;  // concentrate tilt
    platform::Transform* CameraConcentrateZoom = nullptr;    // concentrate shift

    // x = largest z, y = largest x, z = smallest z, w = smallest x.
    platform::Vector4 Border{};
    platform::Vector2 MoveAxis{};
    float ZoomAxis = 0;
    int IsCannotMove = 0;
    int IsCannotZoom = 0;
    bool IsFocusingCamera = false;
    // The wheel turns a selected card's cast axis; zoom and turn wait.
    bool IsRotatingCastAxis = false;
    platform::Vector3 CameraMovePos{};
    platform::Vector3 CameraZoomPos{};
    // Pointer at the start of a drag, as (x, 0, y).
    platform::Vector3 PointerPos{};
    platform::Vector3 StartMouseMoveCameraMovePos{};
    // Tutorial waits set by the guide pages; each is cleared when its first input comes.
    bool IsWaitPlayerToMoveCamera = false;
    bool IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = false;
    bool IsWaitPlayerToZoomCamera = false;
    // The current or last drag moved the pointer more than 10 pixels: its release is no click.
    bool IsAtLeastMoveCamera = false;
    bool IsCanMoveCameraWhenSelectingCard = true;
    uint32_t CanMoveCameraWhenSelectingCardTimer = 0;
    bool IsCameraRotating = false;
    // The intro or the outro plays.
    bool IsBattleCameraPlaying = false;
    // Seconds of slow motion left; -999 when none runs.
    float SlowMotionTimer = -999;
    bool IsConcentrated = false;

    // false: one more block on moving and zooming; true: one fewer.
    void CanControl(bool can);
    void CanMove(bool can) { IsCannotMove += can ? -1 : 1; }
    void CanZoom(bool can) { IsCannotZoom += can ? -1 : 1; }
    bool IsCanControl() const { return IsCannotMove <= 0 && IsCannotZoom <= 0; }
    void SetRotatingCastAxis(bool rotating) { IsRotatingCastAxis = rotating; }

    // Resets the rig for a new battle: start height, centred on the human side's pylons, no blocks.
    void StartBattle();
    void FadeInBattleCamera(const std::function<void()>& finishCall);
    // Calls back half-way through the pull-back.
    void FadeOutBattleCamera(const std::function<void()>& finishCall);
    int FadeOutBattleCameraCount = 0;
    // Glides to pos (and to 10 - height when height >= 0), holds for duration unscaled seconds,
    // optionally returns, then calls call.
    void FocusCamera(platform::Vector3 pos, float duration, float height, const std::function<void()>& call,
                     bool isBack);
    // Every focus as asked, in order.
    struct FocusRequest {
        platform::Vector3 Position;
        float Duration = 0;
        float Height = 0;
        bool IsWaited = false;
        bool IsBack = true;
    };
    RecentList<FocusRequest> FocusRequests;
    RecentList<platform::Vector3> FocusedPositions;
    // Game time runs at timeScale for duration unscaled seconds unless a longer slow motion runs.
    void SlowMotion(float duration, float timeScale);
    void StopSlowMotion();
    // The latest slow motions as asked, taken or not, in order.
    struct SlowMotionRequest {
        float Duration = 0;
        float TimeScale = 1;
    };
    RecentList<SlowMotionRequest> SlowMotions;
    void Concentrate(bool isConcentrate, bool isInstantly);
    void MoveCameraToCenterOfBaseLine(bool isInstantly);
    // After the opening: zooms out, within the height limit, until every unit the human side sees is
    // drawn between the hand and the interface along the top of the screen.
    void FitSeenUnitsInView();
    // The screen's shares, from the bottom and from the top, that the hand and the top interface take.
    static constexpr float OpeningViewHandShare = 0.27f;
    static constexpr float OpeningViewTopShare = 0.28f;
    platform::Vector3 GetCenterPosAmongBaselines() const;
    // Bounds from the cells the human side sees, always containing the world origin.
    void RefreshMoveBorder();
    int RefreshMoveBorderCount = 0;
    void SetMoveBorder(platform::Vector4 battleField);
    void SetCameraMovePos(platform::Vector3 pos, bool isInstantly);
    void MoveCamera(platform::Vector2 axis);
    void ZoomCamera(float axis);
    void RotateCamera();
    // Sets the whole rig at once (fadeTime <= 0) or tweens it.
    void TweenCamera(platform::Vector3 movePos, platform::Vector3 moveRot, float zoom, float pitch,
                     platform::Vector3 offset, float fadeTime, float delayTime, platform::Ease easeType,
                     const std::function<void()>& finishCall);
    void OnSelectCard();
    void OnStartMouseMoveCamera();
    void OnMouseMoveCamera();
    void OnEndMouseMoveCamera();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void BuildRig();
    // Hangs the main scene's battle camera under the rig (once the scene exists).
    void AttachBattleCamera();
    void EdgeAndKeyMove();
    // The tutorial event of a first input, 0.2 s of game time later on the human side.
    static void RaiseFirstInput(const char* eventName);
};
