/*
 * Keeps a strip as wide as the cards in the human hand and drops the card selection when the
 * pointer comes onto it. Build makes the strip and gives it the hand container to follow. In each
 * frame Update fits it to the outer edges of the first and last card, and LateUpdate then tests
 * the pointer against that fresh size. A latch turns the test into one OnEnterThis call per entry,
 * and that call deselects only inside a stage, with the setting on and the human side to act.
 */
#include "cards/UIAutoCancelSelectCardArea.h"

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/InputManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
// Null between rounds, so callers must test the result.
Player* CurrentParticipant() {
    Round* round = TurnManager::Instance().CurrentRound;
    return round ? round->GetCurrentParticipant() : nullptr;
}
}  // namespace

UIAutoCancelSelectCardArea* UIAutoCancelSelectCardArea::Build(platform::Transform* panel,
                                                              platform::RectTransform* handContainer) {
    platform::RectTransform* rect = UIPieces::Child(panel, "AutoCancelSelectCardArea", {0, 300});
    if (handContainer) {
        // Level with the hand, which may hang from the bottom edge.
        rect->SetAnchors({0.5f, handContainer->anchorMin().y}, {0.5f, handContainer->anchorMax().y});
        rect->SetAnchoredPosition({0, handContainer->anchoredPosition().y});
    }
    auto* area = rect->gameObject()->AddComponent<UIAutoCancelSelectCardArea>();
    area->ThisRectTran = rect;
    area->HandContainer = handContainer;
    return area;
}

void UIAutoCancelSelectCardArea::Update() {
    BaseUI::Update();
    Player* side = CurrentParticipant();
    platform::RectTransform* rect = ThisRectTran.Get();
    // On another side's turn the strip keeps its last size and place, and LateUpdate goes on
    // testing it; OnEnterThis checks again whose turn it is.
    if (!rect || !side || !side->IsMainPlayer()) return;
    float left = 0, right = 0, centre = 0;
    platform::RectTransform* first = side->Hand.empty() || !side->Hand.front() ? nullptr : platform::RectTransform::Of(side->Hand.front()->gameObject());
    platform::RectTransform* last = side->Hand.empty() || !side->Hand.back() ? nullptr : platform::RectTransform::Of(side->Hand.back()->gameObject());
    const bool any = first && last;
    if (any) {
        // A card's edges are measured from its pivot, so they are scaled before its position is
        // added. With cards at -200 and 200, each reaching 50 to either side at scale 1, the edges
        // are -250 and 250 and the strip is 500 wide.
        auto edge = [](platform::RectTransform* r, bool rightEdge, float x) {
            const platform::Rect box = r->rect();
            return (rightEdge ? box.xMax() : box.xMin()) * r->transform()->localScale().x + x;
        };
        left = edge(first, false, first->anchoredPosition().x);
        right = edge(last, true, last->anchoredPosition().x);
        // Placed by the cards' positions about the container's pivot, so it lies over them.
        centre = (edge(first, false, first->transform()->localPosition().x) +
                  edge(last, true, last->transform()->localPosition().x)) / 2;
    }
    // An empty hand gives width 0, which LateUpdate never counts as hovered.
    rect->SetSizeDelta({any ? right - left : 0, rect->sizeDelta().y});
    if (platform::RectTransform* hand = HandContainer.Get())
        rect->SetAnchoredPosition({hand->anchoredPosition().x + centre, hand->anchoredPosition().y});
}

void UIAutoCancelSelectCardArea::LateUpdate() {
    BaseUI::LateUpdate();
    platform::RectTransform* rect = ThisRectTran.Get();
    if (!rect) return;
    if (!UICamera.Get()) UICamera = UIManager::Instance().GetUICamera();
    const platform::Vector3 mouse = InputManager::Instance().GetMousePos();
    isInThis = rect->sizeDelta().x > 0 && rect->ContainsScreenPoint({mouse.x, mouse.y}, UICamera.Get());
    if (isInThis && !isInThisJustNow) {
        // Latched before the call, so an entry that OnEnterThis turns down is not tried again
        // until the pointer has left the strip.
        isInThisJustNow = true;
        OnEnterThis();
    } else if (!isInThis) {
        isInThisJustNow = false;
    }
}

void UIAutoCancelSelectCardArea::OnEnterThis() {
    if (!StageManager::Instance().IsInStage || !TurnManager::Instance().CurrentRound) return;
    if (!ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::IsOpenAutoCancelCardInHandWhenPointerHoverAnotherCard))
        return;
    CurPlayer = CurrentParticipant();
    if (CurPlayer && CurPlayer->IsMainPlayer()) CurPlayer->DeselectCard(false);
}
