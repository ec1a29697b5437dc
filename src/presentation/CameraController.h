#pragma once
// The scene's camera controller: what the mouse state, the guide pages and the story lines read and
// set on it.
#include <functional>
#include <vector>

#include "core/SingletonMono.h"
#include "platform/engine/Math.h"

class CameraController : public SingletonMono<CameraController> {
public:
    // The current left-button drag has moved the camera.
    bool IsAtLeastMoveCamera = false;
    // Tutorial waits set by the guide pages; the camera clears each when the player does it.
    bool IsWaitPlayerToMoveCamera = false;
    bool IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = false;
    bool IsWaitPlayerToZoomCamera = false;
    // Outstanding blocks on moving and zooming the camera.
    int CanControlCount = 0;

    // false adds one block, true removes one; callers pair their calls.
    void CanControl(bool can) { CanControlCount += can ? -1 : 1; }
    bool IsCanControl() const { return CanControlCount == 0; }

    // ---- the battle camera's moves; the camera modes fill them in ----
    // Resets the battle camera for a new battle and clears its move and zoom blocks.
    void StartBattle() { CanControlCount = 0; }
    bool IsConcentrated = false;
    void Concentrate(bool concentrate, bool) { IsConcentrated = concentrate; }
    // The opening move of a battle; there is no move to play yet, so it completes at once.
    void FadeInBattleCamera(const std::function<void()>& completion) {
        if (completion) completion();
    }
    // The closing move of a battle; there is no move to play yet, so it is counted and completes at
    // once.
    int FadeOutBattleCameraCount = 0;
    void FadeOutBattleCamera(const std::function<void()>& completion) {
        ++FadeOutBattleCameraCount;
        if (completion) completion();
    }
    // Moves the camera's target to the position; there is no camera move yet, so it notes the
    // position and completes at once.
    std::vector<platform::Vector3> FocusedPositions;
    void FocusCamera(platform::Vector3 position, float duration, float height, const std::function<void()>& completion,
                     bool isBack) {
        (void)duration, (void)height, (void)isBack;
        FocusedPositions.push_back(position);
        if (completion) completion();
    }

    // Recomputes the border the camera may move within from the cells clear of fog; the camera
    // modes have no border yet, so the requests are counted.
    int RefreshMoveBorderCount = 0;
    void RefreshMoveBorder();

    // A slow motion of the time scale for the duration; there is no time control yet, so it notes the
    // request.
    struct SlowMotionRequest {
        float Duration = 0;
        float TimeScale = 1;
    };
    std::vector<SlowMotionRequest> SlowMotions;
    void SlowMotion(float duration, float timeScale) { SlowMotions.push_back({duration, timeScale}); }

    // ---- what the hand cards ask; the camera modes give them their moves ----
    // While set, the wheel turns the cast axis instead of zooming the camera.
    bool IsRotatingCastAxis = false;
    int SelectCardCount = 0;
    void OnSelectCard() { ++SelectCardCount; }
    int MoveToBaseLineCount = 0;
    void MoveCameraToCenterOfBaseLine(bool isInstantly) {
        (void)isInstantly;
        ++MoveToBaseLineCount;
    }

protected:
    bool WantsFrameCalls() const override { return false; }
};
