/*
 * Turns the pointer's screen position into a world point through the interface camera, then has
 * the interface manager place the element there with its offset and screen limits.
 */
#include "presentation/AutoFollowMouse.h"

#include "input/MouseManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

void AutoFollowMouse::RefreshToMousePosition(bool isOut) {
    platform::Camera* camera = UIManager::Instance().GetUICamera();
    // Without a camera the element keeps its last position.
    if (!camera) return;
    RefreshPosition(camera->ScreenToWorldPoint(MouseManager::Instance().GetMousePosZDist()), Offset, isOut);
}

void AutoFollowMouse::RefreshPosition(platform::Vector3 pos, platform::Vector3 offset, bool isOut) {
    auto* rect = gameObject()->GetComponent<platform::RectTransform>();
    if (!rect) return;
    UIManager::Instance().SetUIAtPositionLimitedInScreen(rect, pos + offset, {}, {}, isOut);
}
