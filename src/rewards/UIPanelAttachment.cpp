/*
 * Lets the player fit attachments from the run's inventory into the slots of one deck card.
 * Showing the panel settles on a card, fills the inventory list from the save and sets up the deck
 * strip; a card picked in the strip or in the deck popup goes through CreateCard, which rebuilds
 * the big card and its slots together. A finished drag is checked in OnAttachmentEndDrag and
 * announced on the event bus, and this same panel answers by changing the save, the card and the
 * widgets. List and slot positions serve as indexes into saved data, so creation order matters.
 */
#include "rewards/UIPanelAttachment.h"

#include <algorithm>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "cards/UICardFilter.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "rewards/UIItemAttachment.h"
#include "rewards/UIItemBigCardAttachmentSlot.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/DialogManager.h"
#include "ui/EBillboardSide.h"
#include "ui/UIManager.h"

namespace {
// The sound is chosen by a pointer to a settings field; with no settings loaded or no sound set
// there, nothing plays.
void PlaySetting(std::shared_ptr<SFXPlayer> ItemConfigGlobalSetting::* field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && (*settings).*field) ((*settings).*field)->Play(nullptr);
}

// Points into the live save instead of copying, so the result is null without a run and must not
// be kept across frames.
std::vector<std::shared_ptr<OneCard>>* RunDeck() {
    return SaveData::Data ? &SaveData::Data->PlayerDeck : nullptr;
}

// Group is the layout class to add. The group only places the children: with control and expansion
// off, cards and items keep their own sizes.
template <class Group>
Group* Column(platform::RectTransform* rect, float spacing) {
    auto* group = rect->gameObject()->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetChildAlignment(platform::TextAnchor::UpperCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}
}  // namespace

// The event listeners added at the end are not removed when the panel hides, so handlers can be
// called while it is closed; the two card click handlers therefore check IsVisible first.
void UIPanelAttachment::BuildUI() {
    // Both templates are registered before any show, because the list and the slots are later
    // created from the factory by name.
    UIItemAttachment::RegisterTemplate();
    UIItemBigCardAttachmentSlot::RegisterTemplate();
    auto* root = transform();
    auto* bg = platform::UIFactory::CreateImage("BG", root, {1920, 1080}, platform::Color(0.02f, 0.03f, 0.06f, 0.9f));
    bg->rectTransform()->StretchToParent();
    bg->gameObject()->AddComponent<platform::Button>()->onClick.AddListener([this] { Hide(); });
    BG = bg->gameObject();

    // The deck strip hugs the right edge; the main area is laid out from the left edge, where the
    // strip's opening and closing move it.
    DeckArea = platform::UIFactory::CreateObject("DeckArea", root);
    DeckArea->SetAnchors({1, 0.5f}, {1, 0.5f});
    DeckArea->SetSizeDelta({400, 900});
    DeckArea->SetAnchoredPosition({-220, -40});
    auto* scroll = platform::UIFactory::CreateScrollView("DeckScroll", DeckArea->transform(), {380, 880});
    DeckContent = platform::RectTransform::Of(scroll->gameObject()->transform()->Find("Viewport/Content")->gameObject());
    Column<platform::VerticalLayoutGroup>(DeckContent, 10);
    CardFilter = UICardFilter::Create(root);
    platform::RectTransform::Of(CardFilter->gameObject())->SetAnchoredPosition({-60, 0});

    MainArea = platform::UIFactory::CreateObject("MainArea", root);
    // Anchor and pivot both sit on the left edge, so the anchored x is the distance of the area's
    // left side from that edge. SetExpand relies on this when it moves the area between 0 and 400.
    MainArea->SetAnchors({0, 0.5f}, {0, 0.5f});
    MainArea->SetPivot({0, 0.5f});
    MainArea->SetSizeDelta({1000, 960});
    auto* main = MainArea->transform();
    CardContainer = platform::UIFactory::CreateObject("CardContainer", main);
    CardContainer->SetSizeDelta({200, 280});
    CardContainer->SetAnchoredPosition({-250, 80});
    CardContainer->transform()->SetLocalScale({1.4f, 1.4f, 1});
    BigSlotContent = platform::UIFactory::CreateObject("BigSlotContent", main);
    BigSlotContent->SetSizeDelta({420, 110});
    BigSlotContent->SetAnchoredPosition({-250, -250});
    auto* slots = BigSlotContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    slots->SetSpacing(20);
    slots->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    slots->SetChildControlWidth(false);
    slots->SetChildControlHeight(false);
    slots->SetChildForceExpandWidth(false);
    slots->SetChildForceExpandHeight(false);
    auto* list = platform::UIFactory::CreateScrollView("AttachmentList", main, {460, 820});
    platform::RectTransform::Of(list->gameObject())->SetAnchoredPosition({240, 0});
    Content = platform::RectTransform::Of(list->gameObject()->transform()->Find("Viewport/Content")->gameObject());
    Column<platform::VerticalLayoutGroup>(Content, 12);
    auto* none = platform::UIFactory::CreateLabel("NoAttachmentsMask", main, "", 28, {440, 60});
    none->SetAlignment(platform::TextAlignment::Center);
    none->SetText(TranslatedString::Get("Menu|No_Attachments")->ToString());
    platform::RectTransform::Of(none->gameObject())->SetAnchoredPosition({240, 0});
    NoAttachmentsMask = none->gameObject();
    BtnSwitch = platform::UIViewButton::Create("General", "BtnSwitch", main, TranslatedString::Get("Menu|Show_Deck")->ToString(),
                                               {200, 56});
    platform::RectTransform::GetOrAdd(BtnSwitch->gameObject())->SetAnchoredPosition({-250, -370});
    BtnSwitch->onClick.AddListener([this] { OpenDeckList(); });
    BtnExpand = platform::UIViewButton::Create("General", "BtnExpand", main, "", {56, 56});
    platform::RectTransform::GetOrAdd(BtnExpand->gameObject())->SetAnchoredPosition({-460, 440});
    BtnExpandIcon = platform::UIFactory::CreateImage("Icon", BtnExpand->transform(), {32, 32});
    BtnExpandIcon->SetRaycastTarget(false);
    BtnExpand->onClick.AddListener([this] { SetExpand(!IsExpand); });
    auto* guide = platform::UIFactory::CreateImage("GuideInstallAttachment", main, {64, 64});
    guide->SetSprite("ui/guide_arrow.png");
    guide->SetRaycastTarget(false);
    platform::RectTransform::Of(guide->gameObject())->SetAnchoredPosition({0, 0});
    GuideInstallAttachment = guide->gameObject();
    GuideInstallAttachment->SetActive(false);
    // Created last and fully transparent, so while active it lies over the other children of the
    // root and catches clicks without being seen.
    auto* mask = platform::UIFactory::CreateImage("Mask", root, {1920, 1080}, platform::Color(0, 0, 0, 0));
    mask->rectTransform()->StretchToParent();
    Mask = mask->gameObject();
    Mask->SetActive(false);

    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInInstallingAttachment, this, &UIPanelAttachment::OnClickBigCard);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInWaitForAttachment, this, &UIPanelAttachment::OnClickDeckCard);
    bus.AddListener(CommonValue::GameEvent_GamePlay_AttachmentEndDrag, this, &UIPanelAttachment::OnAttachmentEndDrag);
    bus.AddListener(CommonValue::GameEvent_GamePlay_AttachmentInstalled, this, &UIPanelAttachment::OnAttachmentInstalled);
}

void UIPanelAttachment::OnShowViewStart() {
    UIPanelBaseCore::OnShowViewStart();
    auto* deck = RunDeck();
    // The big card is kept only if its own OneCard object is still in the deck. The comparison is
    // by pointer, so another copy of the same card does not count, nor does a card left from an
    // earlier run.
    const bool held = CurrentCard && deck &&
                      std::find(deck->begin(), deck->end(), CurrentCard->ThisOneCard) != deck->end();
    if (!held) {
        if (deck && !deck->empty()) {
            CreateCard(deck->front());
        } else {
            // With no deck card to show, the slots go together with the card, so that no slot
            // stays on screen without a card behind it.
            Factory::Instance().DestroyChildren(BigSlotContent->transform());
            if (CurrentCard) CardManager::Instance().RemoveCard(CurrentCard);
            CurrentCard = nullptr;
        }
    }
    if (CurrentCard) CurrentCard->transform()->SetLocalPosition({0, 0, 0});
    // The strip opens only when there is another card to choose: a deck of one card starts closed,
    // a deck of two starts open.
    SetExpand(deck && deck->size() > 1);
    Factory::Instance().DestroyChildren(Content->transform());
    if (SaveData::Data)
        for (const std::string& id : SaveData::Data->Attachments) {
            // Items are created in the order of the saved inventory. OnAttachmentInstalled depends
            // on this when it takes an item's sibling index as its inventory index.
            platform::Transform* t = Factory::Instance().Create("ItemAttachment", Content->transform());
            if (auto* item = t ? t->gameObject()->GetComponent<UIItemAttachment>() : nullptr) item->Init(id, true);
        }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Content);
    RefreshNoAttachmentsMask();
    Mask->SetActive(false);
    // Listened to only while the panel is shown, and added after SetExpand has reset the filter,
    // so the reset itself cannot start a second fill through this handler.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_ChangeCardFilter, this, &UIPanelAttachment::OnFilterChanged);
}

void UIPanelAttachment::OnHideViewStart() {
    UIPanelBaseCore::OnHideViewStart();
    if (CurrentCard) CurrentCard->ShowCardKeywords(false);
    // Blocks clicks while the hide runs; the next OnShowViewStart switches the mask off again.
    Mask->SetActive(true);
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_UI_ChangeCardFilter, this, &UIPanelAttachment::OnFilterChanged);
}

// In the guide galaxy, closing this panel can start the next guide step. It needs the node at
// index 1 still hidden, exactly one explored node and a configured dialog. The dialog's end
// exposes that node, so closing the panel again later does not repeat the step.
void UIPanelAttachment::OnHideViewFinished() {
    GuideInstallAttachment->SetActive(false);
    auto& stars = StarNodeManager::Instance();
    if (!stars.IsInGuideGalaxy) return;
    StarNode* second = stars.GetNode(1);
    int explored = 0;
    stars.Foreach([&](StarNode* node) { explored += node->Status == EStarNodeStatus::Explored; });
    auto settings = ConfigGlobalSetting::GetConfig();
    const std::string dialog = settings ? MyString::ToText(settings->GuideStage1FinishDialogAfterGuideAttachment) : std::string();
    if (!second || second->Status != EStarNodeStatus::Hidden || explored != 1 || dialog.empty()) return;
    DialogManager::Instance().StartDialog(dialog, [] {
        // Looked up again when the dialog ends instead of capturing the earlier pointer, since the
        // star map may have changed in between.
        StarNode* node = StarNodeManager::Instance().GetNode(1);
        if (!node) return;
        node->SetStatus(EStarNodeStatus::Exposed, true, true, true, false);
        UIManager::Instance().CreateBillboard("", TranslatedString::Get("Strategy|Guide_Click_Here_To_Meet_Lina")->ToString(), "",
                                              node->transform(), EBillboardSide::Left, 0);
    }, false, "", 10);
}

// Replaces the big card and its slots as one step. The old card is given back to CardManager
// before the new one is made, and CurrentCard is null in between, so a null oneCard or a failed
// creation leaves the panel with no card and no slots.
void UIPanelAttachment::CreateCard(std::shared_ptr<OneCard> oneCard) {
    Factory::Instance().DestroyChildren(BigSlotContent->transform());
    if (CurrentCard) CardManager::Instance().RemoveCard(CurrentCard);
    CurrentCard = nullptr;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!oneCard) return;
    CurrentCard = CardManager::Instance().CreateCardAt(oneCard, CardContainer->transform(), human);
    if (!CurrentCard) return;
    CurrentCard->transform()->SetLocalPosition({0, 0, 0});
    CurrentCard->SetInPosition(ECardInPosition::InstallingAttachment);
    CurrentCard->ShowAttachments(true);
    // One slot is made per entry of the card's Attachments, in the same order, so the slot at
    // sibling index 2 stands for Attachments[2]. Installing uses that index.
    for (size_t i = 0; i < oneCard->Attachments.size(); ++i) {
        platform::Transform* t = Factory::Instance().Create("UIItemBigCardAttachmentSlot", BigSlotContent->transform());
        if (auto* slot = t ? t->gameObject()->GetComponent<UIItemBigCardAttachmentSlot>() : nullptr)
            slot->Init(oneCard->Attachments[i]);
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(BigSlotContent);
}

void UIPanelAttachment::OpenDeckList() {
    PlaySetting(&ItemConfigGlobalSetting::ShowDeckInAttachmentSFX);
    UIManager::Instance().PopCardsToShow(RunDeck(), true, nullptr, [this](Card* card) {
        PlaySetting(&ItemConfigGlobalSetting::SelectCardInAttachmentSFX);
        if (card) CreateCard(card->ThisOneCard);
    }, true, TranslatedString::Get("Menu|Show_Deck")->ToString(), "-", false, false);
}

void UIPanelAttachment::OnClickBigCard(Card* card) {
    // Only a click on the enlarged card itself opens the deck popup; the same event for a
    // different card is ignored.
    if (card && card == CurrentCard && IsVisible()) OpenDeckList();
}

void UIPanelAttachment::OnClickDeckCard(Card* card) {
    if (!card || !IsVisible()) return;
    PlaySetting(&ItemConfigGlobalSetting::SelectCardInAttachmentSFX);
    CreateCard(card->ThisOneCard);
}

// Finds the slot under the mouse when the drag ends and checks the card's type. A drop outside the
// slots ends quietly, a wrong type shows a message, and in both cases nothing is installed.
void UIPanelAttachment::OnAttachmentEndDrag(UIItemAttachment* attachment) {
    if (!attachment || !CurrentCard || !attachment->ConfigLine) return;
    const platform::Vector3 mouse = platform::Input::mousePosition();
    UIItemBigCardAttachmentSlot* target = nullptr;
    for (int i = 0; i < BigSlotContent->transform()->childCount() && !target; ++i) {
        platform::GameObject* child = BigSlotContent->transform()->GetChild(i)->gameObject();
        if (platform::RectTransform::Of(child)->GetScreenRect().Contains({mouse.x, mouse.y}))
            target = child->GetComponent<UIItemBigCardAttachmentSlot>();
    }
    if (!target) return;
    const std::vector<std::string> types = attachment->ConfigLine->GetValidCardTypes();
    const std::string cardType = CurrentCard->ThisOneCard ? CurrentCard->ThisOneCard->TypeID() : std::string();
    // An empty type list means the attachment fits any card. Otherwise the card's type must be
    // listed: with types {A, B}, a card of type C is refused, and so is a card whose type is
    // unknown.
    if (!types.empty() && std::find(types.begin(), types.end(), cardType) == types.end()) {
        UIManager::Instance().ShowMessageInvalidAttachmentType();
        return;
    }
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AttachmentInstalled, attachment, target);
}

// Does the installation in the save, on the card and on screen. The inventory entry is removed
// while the dragged widget is still in the list, because its sibling index is what names the
// entry.
void UIPanelAttachment::OnAttachmentInstalled(UIItemAttachment* attachment, UIItemBigCardAttachmentSlot* slot) {
    if (!attachment || !slot || !CurrentCard || !attachment->ConfigLine || !SaveData::Data) return;
    const auto& row = *attachment->ConfigLine;
    if (row.DropSFX) row.DropSFX->Play(nullptr);
    if (row.InstallOnCardSFX) row.InstallOnCardSFX->Play(nullptr);
    // The list mirrors the inventory index for index: the dragged widget's place is its entry.
    const int index = attachment->transform()->GetSiblingIndex();
    if (index >= 0 && index < static_cast<int>(SaveData::Data->Attachments.size())) SaveData::Data->RemoveAttachment(index);
    CurrentCard->AttachAttachment(row.ID, slot->transform()->GetSiblingIndex(), true);
    slot->Init(row.ID);
    slot->CloseDescBox();
    // The strip may show the same card as a separate object, which would keep its old look, so the
    // matching one is refreshed too.
    for (int i = 0; i < DeckContent->transform()->childCount(); ++i)
        if (Card* card = DeckContent->transform()->GetChild(i)->gameObject()->GetComponent<Card>();
            card && card->IsTheSameAs(CurrentCard)) {
            card->ShowAttachments(true);
            card->RefreshCardInfo();
        }
    Factory::Instance().Destroy(attachment->transform());
    RefreshNoAttachmentsMask();
}

void UIPanelAttachment::RefreshNoAttachmentsMask() {
    NoAttachmentsMask->SetActive(!SaveData::Data || SaveData::Data->Attachments.empty());
}

// Opens or closes the deck strip and shifts the main area to suit. On a 1920 wide root the main
// area spans 0 to 1000 when the strip is open, and 400 to 1400 when it is closed.
void UIPanelAttachment::SetExpand(bool isExpand) {
    IsExpand = isExpand;
    if (IsExpand) {
        DeckArea->gameObject()->SetActive(true);
        MainArea->SetAnchoredPosition({0, 0});
        BtnExpandIcon->SetSprite(BtnDispandIconSP);
        // The filter is reset before ShowDeck reads it, so an opened strip starts from the default
        // filter and not from the last choice.
        if (CardFilter) CardFilter->Init("-", false, false, nullptr, nullptr);
        ShowDeck();
    } else {
        ClearDeck();
        DeckArea->gameObject()->SetActive(false);
        MainArea->SetAnchoredPosition({400, 0});
        BtnExpandIcon->SetSprite(BtnExpandIconSP);
    }
}

void UIPanelAttachment::ClearDeck() {
    // The filling routine is stopped first; left running, it would go on adding cards to the strip
    // just cleared.
    if (ShowDeckCoroutine) StopCoroutine(ShowDeckCoroutine);
    auto* content = DeckContent->transform();
    // Walks from the last child to the first, so removing a card does not shift the indexes still
    // to be visited.
    for (int i = content->childCount() - 1; i >= 0; --i)
        if (Card* card = content->GetChild(i)->gameObject()->GetComponent<Card>()) CardManager::Instance().RemoveCard(card);
}

void UIPanelAttachment::ShowDeck() {
    ClearDeck();
    ShowDeckCoroutine = StartCoroutine(Co_ShowDeck());
}

// Adds one card per frame to spread the cost: 30 cards take about 30 frames. ShowDeck stops an
// earlier run before starting this one, so two fills never mix in the strip.
platform::Routine UIPanelAttachment::Co_ShowDeck() {
    auto* deck = RunDeck();
    if (!deck) co_return;
    // This is a copy of the list, so the loop stays valid when the deck itself changes between two
    // frames.
    const auto cards = CardFilter ? CardFilter->Filter(*deck) : *deck;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    for (const auto& oneCard : cards) {
        if (Card* card = CardManager::Instance().CreateCardAt(oneCard, DeckContent->transform(), human)) {
            card->SetInPosition(ECardInPosition::WaitForAttachment);
            card->ShowAttachments(false);
        }
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(DeckContent);
        co_await platform::NextFrame{};
    }
}

void UIPanelAttachment::OnFilterChanged(UICardFilter* filter) {
    // Other card filters can send the same event, and a closed strip has nothing to refill, so
    // both are checked.
    if (filter == CardFilter && IsExpand) ShowDeck();
}
