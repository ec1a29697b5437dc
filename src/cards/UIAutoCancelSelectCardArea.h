#pragma once
// An invisible strip over the human hand: moving the pointer back onto the hand while a card is
// selected drops the selection. It follows the hand's width during the human turn.
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "ui/BaseUI.h"

class Player;
namespace platform {
class Camera;
class RectTransform;
class Transform;
}  // namespace platform

class UIAutoCancelSelectCardArea : public BaseUI {
public:
    platform::Weak<platform::RectTransform> ThisRectTran;
    platform::Weak<platform::Camera> UICamera;
    // The hand container whose cards the strip spans.
    platform::Weak<platform::RectTransform> HandContainer;
    bool isInThis = false;
    bool isInThisJustNow = false;
    Player* CurPlayer = nullptr;

    // Builds "AutoCancelSelectCardArea" beside the hand container under the hand panel.
    static UIAutoCancelSelectCardArea* Build(platform::Transform* panel, platform::RectTransform* handContainer);

    void OnEnterThis();
    void OnExitThis() {}

protected:
    void Update() override;
    void LateUpdate() override;
};
