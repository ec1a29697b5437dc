/*
 * Shows one of the main player's two used-card piles at a time in a single scrolling grid, under a
 * title and a switch button. ShowDiscard and ShowExhaust each empty the grid, record which pile is
 * up, set the title and refill through FillCardContent. The switch button reads that record to
 * pick the other pile. Camera control is off from the start of showing to the start of hiding.
 */
#include "cards/UIPanelShowDiscardNExhaust.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "core/Factory.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/CameraController.h"
#include "ui/UIPieces.h"

namespace {
void SetCameraControl(bool can) {
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(can);
}
}  // namespace

void UIPanelShowDiscardNExhaust::BuildUI() {
    platform::Transform* root = transform();
    platform::RectTransform::GetOrAdd(gameObject())->SetSizeDelta({1920, 1080});
    platform::UIFactory::CreateImage("BG", root, {1920, 1080}, platform::Color(0, 0, 0, 0.7f));
    TitleText = UIPieces::AddLabel(root, "TitleText", 36);
    TitleText->rectTransform()->SetSizeDelta({800, 50});
    TitleText->rectTransform()->SetAnchoredPosition({0, 490});
    platform::ScrollRect* scroll = platform::UIFactory::CreateScrollView("Scroll", root, {1800, 860});
    scroll->rectTransform()->SetAnchoredPosition({0, -60});
    scroll->SetHorizontal(false);
    // Eight columns fit the 1800 width, since 8 * 200 + 7 * 16 = 1712, while a ninth would need
    // 1928.
    Content = scroll->content()->gameObject()->AddComponent<platform::GridLayoutGroup>();
    Content->SetCellSize({200, 280});
    Content->SetSpacing({16, 16});
    BtnSwitchPanel = platform::UIFactory::CreateButton("BtnSwitchPanel", root, "<>");
    BtnSwitchPanel->rectTransform()->SetAnchoredPosition({-760, 490});
    BtnSwitchPanel->onClick.AddListener([this] { OnClickBtnSwitchPanel(); });
}

void UIPanelShowDiscardNExhaust::ClearCards() {
    Factory::Instance().DestroyChildren(Content->transform());
}

// Appends to whatever the grid already holds, so callers clear it first. Entries for which no card
// object comes back are skipped.
void UIPanelShowDiscardNExhaust::FillCardContent(const std::vector<std::shared_ptr<OneCard>>& cards) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!human) return;
    for (const auto& oneCard : cards)
        if (Card* card = CardManager::Instance().CreateCardAt(oneCard, Content->transform(), human))
            card->SetInPosition(ECardInPosition::PopShow);
}

// With no main player the flag and title still change, and the grid stays empty.
void UIPanelShowDiscardNExhaust::ShowDiscard() {
    ClearCards();
    IsShowDiscardPanel = true;
    TitleText->SetText(TranslatedString::Get("Menu|Show_Discard_Pile")->ToString());
    if (Player* human = PlayerManager::Instance().GetMainPlayer()) FillCardContent(human->DiscardPile);
}

void UIPanelShowDiscardNExhaust::ShowExhaust() {
    ClearCards();
    IsShowDiscardPanel = false;
    TitleText->SetText(TranslatedString::Get("Menu|Show_Exhaust_Pile")->ToString());
    if (Player* human = PlayerManager::Instance().GetMainPlayer()) FillCardContent(human->ExhaustPile);
}

void UIPanelShowDiscardNExhaust::OnClickBtnSwitchPanel() {
    if (IsShowDiscardPanel)
        ShowExhaust();
    else
        ShowDiscard();
}

void UIPanelShowDiscardNExhaust::OnShowViewStart() {
    UIPanelBaseCore::OnShowViewStart();
    SetCameraControl(false);
}

void UIPanelShowDiscardNExhaust::OnHideViewStart() {
    UIPanelBaseCore::OnHideViewStart();
    // Control returns as hiding starts, so the camera is not held until the panel has gone.
    SetCameraControl(true);
}

void UIPanelShowDiscardNExhaust::OnHideViewFinished() {
    // Clearing waits until hiding has finished, so the cards stay in the grid while the panel goes
    // away.
    ClearCards();
}
