/*
 * Builds the discard pile's picture with a count label that starts at "0", and sends both left and
 * right clicks to one handler, which asks the main player to open the list.
 */
#include "cards/UIPlayerDiscardPile.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerClick.h"

UIPlayerDiscardPile* UIPlayerDiscardPile::Build(platform::Transform* panel) {
    constexpr platform::Vector2 kSize{120, 160};
    platform::Image* pile = UIPieces::AddImage(panel, "DiscardPile", kSize);
    pile->SetSprite("cards/discardpile.png");
    // Lets the image take pointer hits, which both click routes below depend on.
    pile->SetRaycastTarget(true);
    // Bottom right, by the end-turn button.
    UIPieces::PinTo(pile->rectTransform(), {1, 0}, {840, -300});
    platform::UIFactory::CreateLabel("CountText", pile->transform(), "0", 28, {80, 40});
    auto* widget = pile->gameObject()->AddComponent<UIPlayerDiscardPile>();
    auto* btn = pile->gameObject()->AddComponent<platform::Button>();
    widget->DiscardPileBtn = btn;
    // The captured raw pointer is a component of the same object as the button.
    btn->onClick.AddListener([widget] { widget->OnClick(); });
    UIPointerClick::Get(pile->gameObject())
        ->EventOnPointerRightClick.AddListener(
            [widget](platform::GameObject*, platform::PointerEventData*) { widget->OnClick(); });
    return widget;
}

void UIPlayerDiscardPile::OnClick() {
    // Without a main player a click does nothing.
    if (Player* human = PlayerManager::Instance().GetMainPlayer()) human->PopPanelToShowDiscardPile();
}
