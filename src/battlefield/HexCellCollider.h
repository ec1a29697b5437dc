#pragma once
// Turns the pointer over a cell's collider into the cell's events.
#include "core/GameEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/IColliderPointerHandler.h"

namespace platform {
class Collider;
}

class HexCellCollider : public platform::Component, public platform::IColliderPointerHandler {
public:
    GameEvent<> EventOnMouseEnterCell;
    GameEvent<> EventOnMouseExitCell;
    GameEvent<> EventOnMouseLeftButtonDownCell;
    GameEvent<> EventOnMouseUpCell;
    GameEvent<> EventOnMouseDoubleClickCell;
    // The collider on the same object, found when the component is made.
    platform::Collider* HexCollider = nullptr;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(int button) override;
    void OnPointerUp(int button) override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
