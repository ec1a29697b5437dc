/*
 * Finds what lies under the pointer and turns pointer changes into game events. Interface elements
 * come from the event system, hand cards from their rectangles, and cells and other objects from a
 * camera ray. Update combines these queries to decide whether a click starts a camera drag, drops
 * the card selection or goes to a cell. LateUpdate must run after it, since it stores the position
 * that the next frame's drag and idle checks compare with.
 */
#include "input/MouseManager.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "input/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "input/InputManager.h"
#include "core/Util.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteCatalog.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "ui/UIManager.h"

using platform::Vector2;
using platform::Vector3;
namespace Input = platform::Input;

namespace {
// A missing component, an inactive object and one without a rectangle all count as not hit.
bool Contains(const platform::Component* c, Vector2 screen) {
    if (!c || !c->gameObject()->activeInHierarchy()) return false;
    platform::RectTransform* rect = platform::RectTransform::Of(c->gameObject());
    return rect && rect->ContainsScreenPoint(screen);
}
}  // namespace

Vector3 MouseManager::MousePosition() const {
    return InputManager::Instance().GetMousePos();
}
Vector3 MouseManager::GetMousePosZDist() const {
    return InputManager::Instance().GetMousePosZDist();
}
Vector2 MouseManager::GetMousePos2D() const {
    return InputManager::Instance().GetMousePos2D();
}

std::vector<platform::RaycastResult> MouseManager::RaycastUIs() const {
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return {};
    return events->RaycastAll(GetMousePos2D());
}

// Only the first hit of the event system's list is used; the result is null when nothing is hit.
platform::GameObject* MouseManager::RaycastFirstUI() const {
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return nullptr;
    auto hits = events->RaycastAll(GetMousePos2D());
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// A hand card counts whatever its tag is. The whole list of hits is searched, so a panel lying
// behind an element with the excepted tag still gives true.
bool MouseManager::IsHoveringUIExceptTag(std::string_view tag) const {
    if (IsPointerHoveringCardInHand()) return true;
    for (const auto& hit : RaycastUIs())
        if (auto* go = hit.gameObject.Get(); go && !go->CompareTag(tag)) return true;
    return false;
}

bool MouseManager::IsHoveringUIWithTag(std::string_view tag) const {
    for (const auto& hit : RaycastUIs())
        if (auto* go = hit.gameObject.Get(); go && go->CompareTag(tag)) return true;
    return false;
}

// The first match in hand order wins, and each card's extra click area is tried before the next
// card. Where areas overlap, the card nearer the front of Hand is returned.
Card* MouseManager::RaycastFirstCardInHand() const {
    Player* player = PlayerManager::Instance().GetMainPlayer();
    if (!player) return nullptr;
    Vector2 mouse = GetMousePos2D();
    for (Card* card : player->Hand) {
        if (!card) continue;
        if (Contains(card, mouse)) return card;
        if (card->AdditionalClickArea && Contains(card->AdditionalClickArea, mouse)) return card;
    }
    return nullptr;
}

bool MouseManager::IsPointerHoveringCardInHand() const {
    return RaycastFirstCardInHand() != nullptr;
}

// The collider that was hit may sit on a child object, so the cell is searched for upwards from
// it.
HexCell* MouseManager::RaycastFirstCell() const {
    auto hit = Util::RaycastFromCamera(MousePosition(), CommonValue::LayerMask_Cells);
    if (!hit || !hit->gameObject) return nullptr;
    return hit->gameObject->GetComponentInParent<HexCell>();
}

bool MouseManager::IsHoveringCell() const {
    return RaycastFirstCell() != nullptr;
}

// Passing null asks the opposite question: it is true when no cell is under the pointer.
bool MouseManager::IsHoveringCell(const HexCell* cell) const {
    return RaycastFirstCell() == cell;
}

platform::GameObject* MouseManager::RaycastFirstObject(int layerMask) const {
    auto hit = Util::RaycastFromCamera(MousePosition(), layerMask);
    return hit ? hit->gameObject : nullptr;
}

platform::GameObject* MouseManager::RaycastFirstObject() const {
    if (!platform::Camera::main()) return nullptr;
    auto hit = Util::RaycastFromCamera(MousePosition());
    return hit ? hit->gameObject : nullptr;
}

// A miss gives the zero vector, which looks the same as a hit at the origin. GetMousePosOnCells
// returns no value instead.
Vector3 MouseManager::GetMousePosOnHorizonPlane() const {
    auto hit = Util::RaycastFromCamera(MousePosition(), CommonValue::LayerMask_HorizonPlane);
    return hit ? hit->point : Vector3::zero();
}

std::optional<Vector3> MouseManager::GetMousePosOnCells() const {
    auto hit = Util::RaycastFromCamera(MousePosition(), CommonValue::LayerMask_Cells);
    if (!hit) return std::nullopt;
    return hit->point;
}

platform::Image* MouseManager::GetMouseLine() {
    // The image is made once and handed out again until RemoveMouseLine clears the pointer.
    if (MouseLine) return MouseLine;
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelDamageNumber");
    platform::Transform* parent = panel ? panel->transform() : nullptr;
    platform::Transform* line = Factory::Instance().Create("MouseLineUI", parent);
    if (!line) return nullptr;
    MouseLine = line->gameObject()->GetComponent<platform::Image>();
    // The rectangle takes the size of the sprite; if the catalogue does not know the sprite, the
    // size stays as created.
    if (MouseLine) {
        auto info = platform::SpriteCatalog::Find(MouseLine->sprite());
        auto* rect = platform::RectTransform::Of(line->gameObject());
        if (info && rect) rect->SetSizeDelta(info->size);
    }
    return MouseLine;
}

void MouseManager::RemoveMouseLine() {
    if (!MouseLine) return;
    Factory::Instance().Destroy(MouseLine->transform(), 0);
    MouseLine = nullptr;
}

void MouseManager::StartDoubleClick() {
    Player* player = PlayerManager::Instance().GetMainPlayer();
    if (!player) return;
    auto state = player->GetState();
    if (state && state->CanCheckUnitInfo && state->CanCheckUnitInfo->Value())
        CheckUnitInfoDoubleClickTimer = DoubleClickWindow;
}

bool MouseManager::IsInDoubleClickTimeInterval() const {
    return CheckUnitInfoDoubleClickTimer > 0;
}

void MouseManager::Update() {
    auto& bus = GameEventDispatcher::Instance();
    auto& input = InputManager::Instance();

    if (IsOpenMouseScrollWheel) {
        float v = Input::GetAxis("Mouse ScrollWheel");
        // The rotate keys stand in for the wheel only while it is inside the dead band; at 0.5 or
        // beyond the wheel wins. If both keys go down together the result is 1.
        if (v > -MouseWheelDeadBand && v < MouseWheelDeadBand) {
            if (input.IsAxisRotateClockwiseDown()) v = -1;
            if (input.IsAxisRotateCounterClockwiseDown()) v = 1;
        }
        // Sent in each frame while the option is on, even with a value of 0, so listeners have to
        // filter small values themselves.
        bus.Dispatch(CommonValue::GameEvent_Input_PlayerMouseScrollWheelRaw, v);
    }

    if (IsOpenMouseMoveCamera) {
        if (Input::GetMouseButtonDown(0)) {
            // Whether a drag may begin is decided once, at the press. A press on a hand card, on
            // the interface or outside a round leaves the flag false, and moving off the card
            // later does not start a drag.
            if (IsPointerHoveringCardInHand() || !TurnManager::Instance().CurrentRound) {
                IsStartMouseMoveCamera = false;
            } else if (IsHoveringUIExceptTag(CommonValue::Tag_BuffIcon)) {
                IsStartMouseMoveCamera = false;
            } else {
                IsStartMouseMoveCamera = true;
                bus.Dispatch(CommonValue::GameEvent_Input_PlayerStartMouseMoveCamera);
            }
        } else if (Input::GetMouseButtonUp(0)) {
            // The end event is sent only for a drag that was started, so releasing after a refused
            // press stays silent.
            if (IsStartMouseMoveCamera) {
                IsStartMouseMoveCamera = false;
                bus.Dispatch(CommonValue::GameEvent_Input_PlayerEndMouseMoveCamera);
            }
        } else if (Input::GetMouseButton(0) && IsStartMouseMoveCamera) {
            // Compares with the position LateUpdate saved in the previous frame; holding the
            // button still sends nothing.
            Vector3 d = MousePosition() - MousePositionLastFrame;
            if (d.SqrMagnitude() > 0) bus.Dispatch(CommonValue::GameEvent_Input_PlayerMouseMoveCamera);
        }
    }

    // A left click on empty ground drops the selection. A release over a buff icon alone still
    // counts as empty ground.
    if (Input::GetMouseButtonUp(0) && !IsHoveringUIExceptTag(CommonValue::Tag_BuffIcon) &&
        !IsHoveringCell() && !IsPointerHoveringCardInHand()) {
        CameraController* camera = CameraController::Instance();
        // A release that ends a real camera move must not cost the player the selected card.
        // Without a camera controller the release is treated as a plain click.
        if (!(camera && camera->IsAtLeastMoveCamera)) {
            if (Player* player = PlayerManager::Instance().GetMainPlayer()) player->DeselectCard(true);
        }
    }

    if (CheckUnitInfoDoubleClickTimer > 0)
        CheckUnitInfoDoubleClickTimer -= platform::Time::unscaledDeltaTime();

    // The right button is also a cancel input, so the cell gets the click only when nothing is
    // waiting to be cancelled.
    if (Input::GetMouseButtonUp(1) && CancelKeyManager::Instance().CancelStack.size() == 0) {
        if (HexCell* cell = RaycastFirstCell()) cell->OnMouseRightButtonUpCell();
    }

    platform::EventSystem* events = platform::EventSystem::current();
    // Leaves the whole method, so steps that do not need the event system belong above this line.
    if (!events) return;
    if (events->IsPointerOverGameObject()) {
        // Only changes are sent. The flag is switched before the event, so a listener that reads
        // it sees the new state.
        if (!IsHoveringUI) {
            IsHoveringUI = true;
            bus.Dispatch(CommonValue::GameEvent_UI_MouseEnterUI);
        }
    } else if (IsHoveringUI) {
        IsHoveringUI = false;
        // The event carries the object on the cell layer now under the pointer, or null if there
        // is none.
        bus.Dispatch(CommonValue::GameEvent_UI_MouseExitUI, RaycastFirstObject(CommonValue::LayerMask_Cells));
    }
}

void MouseManager::LateUpdate() {
    Vector3 now = MousePosition();
    // A stored zero position skips the idle check for this frame, as there is nothing to compare
    // with yet.
    if (FreezeMousePos != Vector3::zero()) {
        if (now != FreezeMousePos) {
            // The audio state is sent only on a change, not on each frame of movement.
            if (IsFreeze) {
                IsFreeze = false;
                AudioManager::Instance().SetState(CommonValue::AudioState::nomove,
                                                  CommonValue::AudioState::v_no);
            }
            FreezeMouseTimer = 0;
        } else if (!IsFreeze) {
            // Unscaled time keeps counting while the game's time scale is 0.
            FreezeMouseTimer += platform::Time::unscaledDeltaTime();
            if (FreezeMouseTimer >= FreezeThreshold) {
                IsFreeze = true;
                AudioManager::Instance().SetState(CommonValue::AudioState::nomove,
                                                  CommonValue::AudioState::v_yes);
            }
        }
    }
    // Stored after the comparison above; stored before it, the pointer would always seem to be at
    // rest.
    FreezeMousePos = now;
    MousePositionLastFrame = now;
}
