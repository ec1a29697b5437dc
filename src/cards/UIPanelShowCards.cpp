/*
 * Shows a list of cards in a scrolling grid with a filter, either for viewing or for picking.
 * ShowCards stores the request, and RefreshCards then either shows the panel or refills it in
 * place; both ways lead to StartCreating, whose coroutine makes the cards over several frames.
 * OriginalOneCards holds the unfiltered list and OneCards what the filter leaves of it. Showing
 * takes hold of the camera, cancel key, banner, audio state and events, and m_isOpen makes sure
 * that the finished hide gives them back exactly once. Picked cards are collected until then and
 * passed to the hide callback.
 */
#include "cards/UIPanelShowCards.h"

#include <algorithm>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "cards/UICardFilter.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "platform/views/UIViewButton.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "save/UserData.h"
#include "ui/PanelButton.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

void SetCameraControl(bool can) {
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(can);
}

// The star map's banner lies under the top of the list, where the title and the filter bar stand; it
// fades out while a list is open over the map and comes back when the list has closed.
platform::CanvasGroup* BannerFade() {
    // Gives null when the manager, the banner or its node is missing, so callers have to test the
    // result. The canvas group is added on first use and found again later.
    if (!UIManager::HasInstance()) return nullptr;
    platform::UIView* banner = UIManager::Instance().GetPanel("PanelBanner");
    platform::Transform* node = banner ? banner->transform()->Find("Node") : nullptr;
    if (!node) return nullptr;
    auto* group = node->gameObject()->GetComponent<platform::CanvasGroup>();
    return group ? group : node->gameObject()->AddComponent<platform::CanvasGroup>();
}
}  // namespace

void UIPanelShowCards::BuildUI() {
    platform::Transform* root = transform();
    platform::RectTransform::GetOrAdd(gameObject())->SetSizeDelta({1920, 1080});
    Mask = platform::UIFactory::CreateButton("Mask", root, "", {1920, 1080});
    if (auto* image = Mask->gameObject()->GetComponent<platform::Image>()) image->SetColor({0, 0, 0, 0.7f});
    // The mask covers the whole panel area; whether a click on it closes the list is decided in
    // OnClickMask.
    Mask->onClick.AddListener([this] { OnClickMask(); });
    Title = UIPieces::AddLabel(root, "Title", 36);
    Title->rectTransform()->SetSizeDelta({800, 50});
    Title->rectTransform()->SetAnchoredPosition({0, 490});
    // Held at its right edge, so the expanded filter bar takes its room from the left.
    CardArea = UIPieces::Child(root, "CardArea", CardAreaDispandSize);
    CardArea->SetPivot({1, 0.5f});
    CardArea->SetAnchoredPosition({900, -60});
    Scroll = platform::UIFactory::CreateScrollView("Scroll", CardArea->transform(), CardAreaDispandSize);
    Scroll->rectTransform()->StretchToParent();
    Scroll->SetHorizontal(false);
    Content = Scroll->content()->gameObject()->AddComponent<platform::GridLayoutGroup>();
    Content->SetCellSize({200, 280});
    Content->SetSpacing({16, 16});
    // Lets the content grow in height with the grid's rows, which gives the scroll view something
    // to scroll; the width is not fitted.
    auto* fitter = Scroll->content()->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    CardFilter = UICardFilter::Create(root);
    platform::Image* empty =
        platform::UIFactory::CreateImage("NoValidCardsMask", root, {600, 80}, platform::Color(0, 0, 0, 0));
    // The notice that no cards match is transparent to input as well as to the eye, so it does not
    // catch clicks meant for the list.
    empty->SetRaycastTarget(false);
    NoValidCardsMask = empty->gameObject();
    NoValidCardsMask->SetActive(false);
    BtnChangeExhaust = platform::UIFactory::CreateButton("BtnChangeExhaust", root, Text("Menu|Show_Exhaust_Pile"));
    // Both switch buttons share one spot, because ShowPileOfHumanSide leaves just one of them
    // active.
    BtnChangeExhaust->rectTransform()->SetAnchoredPosition({-760, 490});
    BtnChangeExhaust->onClick.AddListener([this] { OnClickBtnChangeExhaust(); });
    BtnChangeDiscard = platform::UIFactory::CreateButton("BtnChangeDiscard", root, Text("Menu|Show_Discard_Pile"));
    BtnChangeDiscard->rectTransform()->SetAnchoredPosition({-760, 490});
    BtnChangeDiscard->onClick.AddListener([this] { OnClickBtnChangeDiscard(); });
    for (platform::Button* button : {BtnChangeExhaust, BtnChangeDiscard}) WearPanelPlate(button, 22);
    BtnChangeExhaust->gameObject()->SetActive(false);
    BtnChangeDiscard->gameObject()->SetActive(false);
    // The close button sits in a frame of its own, so ShowBtnClose can switch it and FitCardArea
    // can move it through the frame.
    m_closeFrame = UIPieces::Child(root, "CloseFrame", {60, 60})->gameObject();
    m_closeFrame->GetComponent<platform::RectTransform>()->SetAnchoredPosition({900, 490});
    BtnClosePanel = platform::UIViewButton::Create("Panel", "BtnClosePanel", m_closeFrame->transform(), "X", {50, 50});
    UIPieces::CloseButtonLook(BtnClosePanel->gameObject());
}

void UIPanelShowCards::ShowCards(const CardList* oneCards, bool isCanHidePanelManully, HideCall hideCallback,
                                 ClickCall clickCardCallback, bool isHideAfterClickCard,
                                 const std::string& title, const std::string& specificProfession,
                                 bool isAllCardsMode, bool isLockNotHaveCards) {
    // The filter has to be set up first: CheckAllCardsMode reads its mode and profession, and
    // Filter applies its state to the list.
    CardFilter->Init(specificProfession, isAllCardsMode, isAllCardsMode, [this] { OnFilterExpand(); },
                     [this] { OnFilterDispand(); });
    // In all-cards mode the list comes from the selected profession and `oneCards` is ignored.
    // Otherwise it is copied, and a null pointer counts as an empty list.
    if (isAllCardsMode)
        CheckAllCardsMode();
    else
        OriginalOneCards = oneCards ? *oneCards : CardList{};
    OneCards = CardFilter->Filter(OriginalOneCards);
    IsCanHidePanelManully = isCanHidePanelManully;
    // Worked out before the moves below, since a moved-from callback no longer tells whether one
    // was given.
    IsNoCallbacks = !hideCallback && !clickCardCallback;
    HideCallback = std::move(hideCallback);
    ClickCardCallback = std::move(clickCardCallback);
    IsHideAfterClickCard = isHideAfterClickCard;
    IsLockNotHaveCards = isLockNotHaveCards;
    IsCoroutine = false;
    SelectedCards.clear();
    // Each opening starts without the pile switches, so a caller that wants them has to call
    // ShowChangeBtns after this method.
    BtnChangeExhaust->gameObject()->SetActive(false);
    BtnChangeDiscard->gameObject()->SetActive(false);
    ShowBtnClose(isCanHidePanelManully);
    SetTitle(title.empty() ? Text("Menu|Show_Cards") : title);
    // Comes last because it can open the panel and start making cards, and both read the flags and
    // callbacks set above.
    RefreshCards();
}

// Laid out for a 16:9 screen: on a narrower one the card area, the close button and the filter bar
// move in so that all of them stay on the screen. The filter's columns keep to the left edge, its
// search field and buttons to the right one, and the cards take the room between.
void UIPanelShowCards::FitCardArea(platform::Vector2 size) {
    // Half of the design width, in coordinates measured from the centre. A narrower parent lowers
    // it, a wider one does not raise it, and without a known width it stays.
    float half = 960;
    platform::Transform* parent = transform()->parent();
    if (auto* rect = parent ? platform::RectTransform::Of(parent->gameObject()) : nullptr)
        if (rect->rect().width > 0) half = std::min(half, rect->rect().width / 2);
    // On a parent 1440 wide, half is 720 and the right edge 700. The expanded bar then leaves the
    // cards 920, the collapsed one 1400. At the full 1920 the figures are 900, 1360 and 1840.
    const float right = std::min(900.0f, half - 20);
    constexpr float kColumnsWidth = 500;
    // The expanded state is recognised by its size alone, so any size other than
    // CardAreaExpandSize is laid out as collapsed.
    const bool expanded = size.x == CardAreaExpandSize.x && size.y == CardAreaExpandSize.y;
    const float room = expanded ? right + half - kColumnsWidth : right + half - 20;
    CardArea->SetAnchoredPosition({right, -60});
    // The area is pivoted at its right edge, so cutting the width moves just the left edge.
    CardArea->SetSizeDelta({std::min(size.x, room), size.y});
    m_closeFrame->GetComponent<platform::RectTransform>()->SetAnchoredPosition({std::min(900.0f, half - 40), 490});
    // The pile switch buttons keep their left edge on the screen too.
    for (platform::Button* button : {BtnChangeExhaust, BtnChangeDiscard}) {
        platform::RectTransform* rect = button->rectTransform();
        // The position is the button's centre, hence the half width. With half at 720, a button
        // 200 wide moves from -760 to -600 and its left edge stands at -700, 20 inside the screen.
        rect->SetAnchoredPosition({std::max(-760.0f, -half + 20 + rect->rect().width / 2), 490});
    }
    if (auto* filter = platform::RectTransform::Of(CardFilter->gameObject())) filter->SetAnchoredPosition({0, 0});
    CardFilter->PlaceColumns(-half + 140, -60);
    CardFilter->SearchInput->rectTransform()->SetAnchoredPosition({right - 340, 430});
    for (platform::Button* button : {CardFilter->BtnExpand, CardFilter->BtnDispand})
        button->rectTransform()->SetAnchoredPosition({right - 140, 430});
}

// A visible panel is refilled directly. A hidden one is shown instead, and OnShowViewStart starts
// the filling, so the cards are not made twice.
void UIPanelShowCards::RefreshCards() {
    NoValidCardsMask->SetActive(OneCards.empty());
    if (IsVisible())
        StartCreating();
    else
        Show();
}

void UIPanelShowCards::StartCreating() {
    IsCoroutine = true;
    // The old routine is stopped before the grid is cleared; otherwise it could go on adding cards
    // of the previous list to the new one.
    StopCoroutine(CoroutineCreateCard);
    ClearCards();
    CoroutineCreateCard = StartCoroutine(Co_CreateCards(OneCards));
}

// Filters from the original list each time and not from the last result, so loosening the filter
// brings cards back.
void UIPanelShowCards::RefreshFilteredCards() {
    CheckAllCardsMode();
    OneCards = CardFilter->Filter(OriginalOneCards);
    RefreshCards();
}

void UIPanelShowCards::CheckAllCardsMode() {
    if (!CardFilter->IsAllCardsMode) return;
    const std::string id = CardFilter->GetCurrentSelectingProfession();
    // Emptied before the row is looked up, so an unknown profession shows an empty list and not
    // the cards of the previous one.
    OriginalOneCards.clear();
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    const std::shared_ptr<ItemConfigProfession>* row = professions->GetAllItems().Find(id);
    // No profession is selected when the data gives none a codex title.
    if (!row || !*row) return;
    // The row holds just card identifiers, so a new OneCard is created for each; these are not the
    // cards of a player's deck.
    for (const auto& card : (*row)->PrimaryCardSet) OriginalOneCards.push_back(OneCard::Create(MyString::ToText(card)));
}

void UIPanelShowCards::ClearCards() {
    Factory::Instance().DestroyChildren(Content->transform());
}

void UIPanelShowCards::ShowBtnClose(bool isShow) {
    m_closeFrame->SetActive(isShow);
}

void UIPanelShowCards::SetTitle(const std::string& title) {
    Title->SetText(title);
}

void UIPanelShowCards::ShowChangeBtns() {
    BtnChangeExhaust->gameObject()->SetActive(true);
    BtnChangeDiscard->gameObject()->SetActive(true);
}

// Returns a copy of the list before filtering, so it can hold cards that are not on the screen.
UIPanelShowCards::CardList UIPanelShowCards::GetAllCardsInShow() const {
    return OriginalOneCards;
}

// Swaps the list under the open panel without going through ShowCards, so the callbacks and flags
// of the opening stay in force. Without a main player the pile is empty. The button left active is
// the one that leads to the other pile.
void UIPanelShowCards::ShowPileOfHumanSide(bool isExhaust) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    OriginalOneCards = human ? (isExhaust ? human->ExhaustPile : human->DiscardPile) : CardList{};
    RefreshFilteredCards();
    SetTitle(Text(isExhaust ? "Menu|Show_Exhaust_Pile" : "Menu|Show_Discard_Pile"));
    BtnChangeDiscard->gameObject()->SetActive(isExhaust);
    BtnChangeExhaust->gameObject()->SetActive(!isExhaust);
}

void UIPanelShowCards::OnClickBtnChangeExhaust() {
    ShowPileOfHumanSide(true);
}

void UIPanelShowCards::OnClickBtnChangeDiscard() {
    ShowPileOfHumanSide(false);
}

void UIPanelShowCards::OnFilterExpand() {
    FitCardArea(CardAreaExpandSize);
}

void UIPanelShowCards::OnFilterDispand() {
    FitCardArea(CardAreaDispandSize);
}

void UIPanelShowCards::OnClickMask() {
    // Outside view mode a click beside the cards is ignored, so a pending choice is not dropped by
    // accident.
    if (IsViewMode()) OnCancel();
}

void UIPanelShowCards::CheckNoCard(bool isAddCancelKeyAgain) {
    (void)isAddCancelKeyAgain;
    UIPanelBaseCore::OnCancel();
}

void UIPanelShowCards::OnCancel() {
    CheckNoCard(false);
}

void UIPanelShowCards::OnClickCard(Card* card) {
    if (!IsVisible() || !card) return;
    // Recorded before the callback runs, so the pick is already in the list if the callback closes
    // the panel.
    SelectedCards.push_back(card->ThisOneCard);
    if (ClickCardCallback) ClickCardCallback(card);
    // Closing after a click needs the flag and at least one callback; a list opened just for
    // viewing stays open.
    if ((HideCallback || ClickCardCallback) && IsHideAfterClickCard) Hide();
}

void UIPanelShowCards::OnCardFilterChanged(UICardFilter* filter) {
    // The event reaches listeners for whichever filter changed, so another panel's filter must not
    // refill this list.
    if (filter == CardFilter) RefreshFilteredCards();
}

void UIPanelShowCards::OnShowViewStart() {
    // A show that interrupts a hide finds the panel still open: it is not taken in twice.
    if (!m_isOpen) {
        m_isOpen = true;
        // Remembered because a later ShowCards can change the mode while the panel is open, and
        // closing must undo what was done here.
        m_joinedCancelStack = IsViewMode();
        if (m_joinedCancelStack)
            CancelKeyManager::Instance().AddCancelAction(MakeCancelAction());
        else
            CancelKeyManager::Instance().SetBlocked(true);
        SetCameraControl(false);
        // A banner that is already transparent is left alone and not marked, so closing this list
        // does not bring back what something else had hidden.
        if (platform::CanvasGroup* banner = BannerFade(); banner && banner->alpha() > 0) {
            m_bannerFaded = true;
            banner->SetAlpha(0);
            banner->SetBlocksRaycasts(false);
        }
        AudioManager::Instance().SetState(CommonValue::AudioState::deck, CommonValue::AudioState::v_yes);
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this, &UIPanelShowCards::OnClickCard);
        bus.AddListener(CommonValue::GameEvent_UI_ChangeCardFilter, this, &UIPanelShowCards::OnCardFilterChanged);
    }
    // Stands outside the check, so a show that interrupts a hide still refills the grid.
    StartCreating();
}

// Nothing is released yet: a new show can still interrupt the hide, so the work waits for
// OnHideViewFinished.
void UIPanelShowCards::OnHideViewStart() {}

void UIPanelShowCards::OnHideViewFinished() {
    // Without an opening to undo, the listeners, camera and cancel key must not be touched.
    if (!m_isOpen) return;
    m_isOpen = false;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this, &UIPanelShowCards::OnClickCard);
    bus.RemoveListener(CommonValue::GameEvent_UI_ChangeCardFilter, this, &UIPanelShowCards::OnCardFilterChanged);
    ClickCardCallback = nullptr;
    SetCameraControl(true);
    if (platform::CanvasGroup* banner = BannerFade(); banner && m_bannerFaded) {
        banner->SetAlpha(1);
        banner->SetBlocksRaycasts(true);
    }
    m_bannerFaded = false;
    AudioManager::Instance().SetState(CommonValue::AudioState::deck, CommonValue::AudioState::v_no);
    // Undo what the show start did, even when a later opening changed the mode meanwhile.
    if (m_joinedCancelStack)
        CancelKeyManager::Instance().RemoveCancelAction(MakeCancelAction());
    else
        CancelKeyManager::Instance().SetBlocked(false);
    IsCoroutine = false;
    // As in StartCreating, the routine ends before the grid is cleared, so no card is added to a
    // closed panel.
    StopCoroutine(CoroutineCreateCard);
    ClearCards();
    // Last, so that a callback opening the next list finds the panel closed and keeps it open.
    HideCall call = std::move(HideCallback);
    HideCallback = nullptr;
    // Moved to a local list, because a callback that opens the next list clears SelectedCards
    // while this pointer is still in use. The pointer is good only during the call.
    CardList selected = std::move(SelectedCards);
    SelectedCards.clear();
    if (call) call(&selected);
}

// Takes the list by value: the coroutine keeps its own copy across frames, while OneCards may be
// replaced by a new filter result.
platform::Routine UIPanelShowCards::Co_CreateCards(CardList oneCards) {
    Scroll->ScrollToTop();
    std::size_t index = 0;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    auto* ranks = ConfigManager::Instance().GetConfig<ConfigCardRank>();
    // The flag is read again after each pause, so clearing it ends the loop at the next frame. The
    // index carries over: with CardsPerFrame at 10, a list of 25 would be made as 10, 10 and 5.
    while (IsCoroutine && index < oneCards.size()) {
        for (int made = 0; made < CardsPerFrame && index < oneCards.size(); ++made, ++index) {
            const std::shared_ptr<OneCard>& oneCard = oneCards[index];
            Card* card = CardManager::Instance().CreateCardAt(oneCard, Content->transform(), human);
            // The loop header still advances the index, so an entry that yields no card is skipped
            // and not tried again.
            if (!card) continue;
            card->SetInPosition(ECardInPosition::PopShow);
            if (!IsLockNotHaveCards) continue;
            auto rank = ranks->GetItem(oneCard->RankID());
            bool alwaysSeen = rank && MyBool::ToBool(rank->IsAlwaysSeen);
            bool seen = UserData::Data && UserData::Data->IsPlayerSeenCard(oneCard->ID);
            // A card is locked only if its rank is not always seen and the player has not seen it.
            // Missing user data counts as not seen, and a missing rank as not always seen.
            if (!alwaysSeen && !seen) card->SetLock(true, true);
        }
        // Hands the frame back between batches, so a long list does not stall the game while it is
        // being made.
        co_await platform::NextFrame{};
    }
}
