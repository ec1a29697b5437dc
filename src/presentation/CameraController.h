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
    // Resets the battle camera for a new battle and clears its move and zoom blocks; the battle
    // camera becomes the main camera, looking down on the middle of the pylons from high enough that
    // every cell fits the view at its aspect.
    void StartBattle();
    bool IsConcentrated = false;
    void Concentrate(bool concentrate, bool) { IsConcentrated = concentrate; }
    // The opening move of a battle: the camera frames the field now built; there is no move to play
    // yet, so it completes at once.
    void FadeInBattleCamera(const std::function<void()>& completion) {
        FrameField();
        if (completion) completion();
    }
    // The closing move of a battle; there is no move to play yet, so it is counted and completes at
    // once.
    int FadeOutBattleCameraCount = 0;
    // The battle camera goes off again.
    void FadeOutBattleCamera(const std::function<void()>& completion);
    // Moves the camera's target to the position; there is no camera move yet, so it notes the
    // position and completes at once.
    std::vector<platform::Vector3> FocusedPositions;
    // Every focus as asked, for the effect rows that focus with their own timing.
    struct FocusRequest {
        platform::Vector3 Position;
        float Duration = 0;
        float Height = 0;
        bool IsWaited = false;
        bool IsBack = true;
    };
    std::vector<FocusRequest> FocusRequests;
    void FocusCamera(platform::Vector3 position, float duration, float height, const std::function<void()>& completion,
                     bool isBack) {
        FocusedPositions.push_back(position);
        FocusRequests.push_back({position, duration, height, completion != nullptr, isBack});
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

    // ---- what card selection and the cast axis ask of the camera; the camera modes fill them in ----
    // While set the wheel turns the cast axis instead of zooming.
    bool IsRotatingCastAxis = false;
    // Blocks panning over the hand for a moment; counted until the camera pans.
    int SelectCardCount = 0;
    void OnSelectCard() { ++SelectCardCount; }
    // Centres the camera on the human side's pylons; the requests are noted (true: instantly).
    std::vector<bool> CenterOfBaseLineMoves;
    void MoveCameraToCenterOfBaseLine(bool isInstantly) { CenterOfBaseLineMoves.push_back(isInstantly); }

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    // Over the middle of the pylons, high enough that every cell fits the view at its aspect.
    void FrameField();
};
