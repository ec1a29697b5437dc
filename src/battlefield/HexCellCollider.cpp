/*
 * Passes the platform's pointer calls on as cell events. Only button 0 raises the press and
 * release events, and a press inside the double-click interval raises the double-click event after
 * the ordinary one.
 */
#include "battlefield/HexCellCollider.h"

#include "input/MouseManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

void HexCellCollider::Awake() {
    HexCollider = gameObject()->GetComponent<platform::Collider>();
}

void HexCellCollider::OnPointerEnter() {
    EventOnMouseEnterCell.Invoke();
}

void HexCellCollider::OnPointerExit() {
    EventOnMouseExitCell.Invoke();
}

void HexCellCollider::OnPointerDown(int button) {
    if (button != 0) return;
    EventOnMouseLeftButtonDownCell.Invoke();
    if (MouseManager::Instance().IsInDoubleClickTimeInterval()) EventOnMouseDoubleClickCell.Invoke();
}

void HexCellCollider::OnPointerUp(int button) {
    if (button != 0) return;
    EventOnMouseUpCell.Invoke();
}
