#pragma once
// What the game knows about the pointer from frame to frame: over the interface or not, the left-
// button camera drag, what lies under it (hand card, cell, collider, interface element), the idle
// state for the audio, the unit-information double-click window, and the one aiming-line image.
#include <optional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/widgets/PointerEventData.h"

class Card;
class HexCell;
namespace platform {
class GameObject;
class Image;
}  // namespace platform

class MouseManager : public Singleton<MouseManager> {
public:
    static constexpr float MouseWheelDeadBand = 0.5f;  // open interval (-0.5, 0.5)
    static constexpr float FreezeThreshold = 30.0f;    // seconds of unscaled time
    static constexpr float DoubleClickWindow = 0.2f;   // seconds of unscaled time

    platform::Image* MouseLine = nullptr;
    bool IsHoveringUI = false;
    bool IsOpenMouseScrollWheel = false;
    bool IsOpenMouseMoveCamera = true;
    bool IsStartMouseMoveCamera = false;
    platform::Vector3 MousePositionLastFrame;
    float FreezeMouseTimer = 0;
    platform::Vector3 FreezeMousePos;
    bool IsFreeze = false;
    float CheckUnitInfoDoubleClickTimer = -1;

    platform::Vector3 MousePosition() const;
    platform::Vector3 GetMousePosZDist() const;
    platform::Vector2 GetMousePos2D() const;

    std::vector<platform::RaycastResult> RaycastUIs() const;
    platform::GameObject* RaycastFirstUI() const;
    bool IsHoveringUIExceptTag(std::string_view tag) const;
    bool IsHoveringUIWithTag(std::string_view tag) const;
    Card* RaycastFirstCardInHand() const;
    bool IsPointerHoveringCardInHand() const;
    HexCell* RaycastFirstCell() const;
    bool IsHoveringCell() const;
    bool IsHoveringCell(const HexCell* cell) const;
    platform::GameObject* RaycastFirstObject(int layerMask) const;
    platform::GameObject* RaycastFirstObject() const;
    platform::Vector3 GetMousePosOnHorizonPlane() const;
    std::optional<platform::Vector3> GetMousePosOnCells() const;

    // The aiming line, made under "PanelDamageNumber" on first request.
    platform::Image* GetMouseLine();
    void RemoveMouseLine();

    void StartDoubleClick();
    bool IsInDoubleClickTimeInterval() const;

    // Frame step (before the key step) and after-frame step.
    void Update();
    void LateUpdate();

private:
    friend class Singleton<MouseManager>;
    MouseManager() = default;
};
