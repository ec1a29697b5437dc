/*
 * Lets a player fill a fixed number of containers with hand cards to pay a cost, then confirms and
 * pays. SetCardCost starts a filling, OccupyContainer reserves a place for a card that then flies
 * in, and AllCardsArrival asks for confirmation once the places are full and nothing is still
 * flying. The answer either returns the last card or hands the picked ones to the player's
 * FinishCardCost. CardContainerList and CardContainedList run in parallel, so one index names both
 * a container and its card. A counter raised by Clear tells one filling from the next.
 */
#include "cards/UIPanelCardCost.h"

#include <algorithm>

#include "battle/Player.h"
#include "core/Factory.h"
#include "data/TranslatedString.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "ui/UIPieces.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/FixedWidthContainer.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {
const char* const kContainerTemplate = "CardContainer";

std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

// Both discard methods share a title, and a method without a title of its own gets the general
// selection text.
const char* TitleKey(ECostCardMethod method) {
    switch (method) {
        case ECostCardMethod::DiscardHand:
        case ECostCardMethod::CheckDiscard: return "Card|Discard_X_Cards";
        case ECostCardMethod::ExhaustHand: return "Card|Exhaust_X_Cards";
        default: return "Card|Select_X_Cards";
    }
}
}  // namespace

void UIPanelCardCost::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    // Makes repeated calls harmless: BuildUI calls this for each panel it builds, while the pool
    // needs the template once.
    if (pools.HasTemplate(kContainerTemplate)) return;
    pools.RegisterTemplate(std::string(kContainerTemplate), platform::PoolTemplate([] {
        auto* button = platform::UIViewButton::Create("General", kContainerTemplate, nullptr, "", {180, 250});
        button->gameObject()->AddComponent<UIBtn>();
        return button->gameObject();
    }));
}

void UIPanelCardCost::BuildUI() {
    RegisterTemplates();
    auto* root = transform();
    auto* title = platform::UIFactory::CreateLabel("Title", root, "", 32, {900, 50});
    platform::RectTransform::Of(title->gameObject())->SetAnchoredPosition({0, 200});
    Title = title;
    auto* content = platform::UIFactory::CreateObject("Content", root);
    content->SetSizeDelta({1000, 260});
    auto* fixed = content->gameObject()->AddComponent<FixedWidthContainer>();
    fixed->Group = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    fixed->MinSpacing = 20;
    Content = fixed;
    // Shown only for a cost that may be cancelled.
    auto* close = platform::UIViewButton::Create("General", "BtnClosePanel", root, "X", {60, 60});
    UIPieces::CloseButtonLook(close->gameObject());
    platform::RectTransform::GetOrAdd(close->gameObject())->SetAnchoredPosition({0, -200});
    // Hidden until SetCardCost decides whether the cost at hand can be cancelled.
    close->gameObject()->SetActive(false);
    BtnClosePanel = close;
}

void UIPanelCardCost::SetCardCost(int count, Player* player, const std::string& costCardMethod, bool canCancel,
                                  PaidCallback call) {
    // A cost of no cards leaves the panel and any filling in progress as they were; the callback
    // is not run.
    if (count <= 0) return;
    // Must come before the assignments below, since it resets the player and the callback as well
    // as returning the old containers to the pool.
    Clear();
    TryParseECostCardMethod(costCardMethod, CostCardMethod);
    CanCancel = canCancel;
    DemandPlayer = player;
    Callback = std::move(call);
    // A cost that must be paid blocks the cancel key; the completion in PayWithPickedCards lifts
    // the block again.
    if (!CanCancel) CancelKeyManager::Instance().SetBlocked(true);
    if (auto* close = BtnClosePanel.Get()) close->gameObject()->SetActive(CanCancel);
    auto* content = Content.Get();
    for (int i = 0; i < count; ++i) {
        UIBtn* container = nullptr;
        if (content)
            if (auto* t = Factory::Instance().Create(Factory::MainPool, kContainerTemplate, content->transform()->position(),
                                                     platform::Quaternion::identity(), content->transform()))
                container = t->gameObject()->GetComponent<UIBtn>();
        if (container) container->EventOnClick.AddListener([this, i] { OnClickCardContainer(i); });
        // An entry is added even when no container could be created, so both lists end up with
        // exactly `count` entries and the indices keep matching.
        CardContainerList.emplace_back(container);
        CardContainedList.emplace_back();
    }
    // Waits until the containers are in place, so the spacing is worked out for the final number.
    if (content) content->Refresh();
    if (auto* title = Title.Get()) title->SetText(TranslatedString::Get(TitleKey(CostCardMethod))->ToStringFormat(count));
}

// Holds the place at once, before the card has landed, so a second card picked meanwhile gets the
// next one. With the first and third of three places taken, the card goes to the second. It also
// counts as flying until AllCardsArrival is told of it.
UIBtn* UIPanelCardCost::OccupyContainer(Card* card) {
    for (std::size_t i = 0; i < CardContainedList.size(); ++i) {
        if (CardContainedList[i].Get()) continue;
        CardContainedList[i] = card;
        m_cardsOnTheirWay.emplace_back(card);
        return CardContainerList[i].Get();
    }
    return nullptr;
}

bool UIPanelCardCost::IsFull() const {
    return std::all_of(CardContainedList.begin(), CardContainedList.end(),
                       [](const platform::Weak<Card>& c) { return c.Get() != nullptr; });
}

// Gives the card in this container back to the player; an index out of range or an empty container
// does nothing.
void UIPanelCardCost::OnClickCardContainer(int index) {
    if (index < 0 || index >= static_cast<int>(CardContainedList.size())) return;
    Card* card = CardContainedList[index].Get();
    if (!card) return;
    // Emptied before the player is told, so code reached from that call already finds the place
    // free.
    CardContainedList[index] = nullptr;
    // A card called back while still flying in no longer holds up the question.
    std::erase_if(m_cardsOnTheirWay, [card](const platform::Weak<Card>& c) { return !c.Get() || c.Get() == card; });
    // Lets the question come up again when the place is refilled.
    m_isAsked = false;
    if (DemandPlayer) DemandPlayer->CancelCostThisCard(card);
}

// Reports one landed card. With two containers filled and both cards flying, the first landing
// still leaves one on its way and asks nothing; the second one asks. The m_isAsked flag keeps a
// repeated report from opening the question twice.
void UIPanelCardCost::AllCardsArrival(Card* lastCard) {
    std::erase_if(m_cardsOnTheirWay,
                  [lastCard](const platform::Weak<Card>& c) { return !c.Get() || c.Get() == lastCard; });
    // The arrival counts only for a card still in its container: one sent back meanwhile asks nothing.
    const bool isHeld = std::any_of(CardContainedList.begin(), CardContainedList.end(),
                                    [lastCard](const platform::Weak<Card>& c) { return c.Get() == lastCard; });
    if (!isHeld || m_isAsked || CardContainedList.empty() || !IsFull() || !m_cardsOnTheirWay.empty()) return;
    AskToConfirm();
}

void UIPanelCardCost::AskToConfirm() {
    m_isAsked = true;
    // The question can outlast the panel, so its answers hold a weak handle and do nothing once
    // the panel is gone.
    platform::Weak<UIPanelCardCost> self(this);
    // The callbacks stand in the order of the button texts. Cancel acts like a click on the last
    // container, so with three places the card at index 2 goes back and the other two stay.
    UIManager::Instance().PopQuestion(
        "", Text("Card|Confirm_Chosen_Cards"), "", std::vector<std::string>{Text("Menu|Cancel"), Text("Menu|Sure")},
        std::vector<std::function<void()>>{[self] {
                                if (auto* panel = self.Get(); panel && !panel->CardContainerList.empty())
                                    panel->OnClickCardContainer(static_cast<int>(panel->CardContainerList.size()) - 1);
                            },
                            [self] {
                                if (auto* panel = self.Get()) panel->PayWithPickedCards();
                            }});
}

void UIPanelCardCost::PayWithPickedCards() {
    std::vector<Card*> cards;
    for (const auto& held : CardContainedList) cards.push_back(held.Get());
    // The payment keeps its own side, method, callback and cancel flag: the side hides the panel
    // while paying, and the panel clears itself once hidden.
    Player* side = DemandPlayer;
    const ECostCardMethod method = CostCardMethod;
    // Copied, because Clear empties the member and may run before the payment completes.
    PaidCallback callback = Callback;
    const bool wasBlocked = !CanCancel;
    const int filling = m_filling;
    platform::Weak<UIPanelCardCost> self(this);
    if (!side) return;
    side->FinishCardCost(cards, method, [self, side, cards, method, callback, wasBlocked, filling] {
        // Unblocked before the callback runs: a callback that opens another cost which must be
        // paid sets the block anew, and the opposite order would lift it again.
        if (wasBlocked) CancelKeyManager::Instance().SetBlocked(false);
        if (callback) callback(side, cards, method);
        // The callback may have started a new filling through SetCardCost, which raises m_filling
        // through Clear. If it was 4 when paying and is 5 now, the held cards belong to the new
        // cost and are left alone.
        if (auto* panel = self.Get(); panel && panel->m_filling == filling)
            for (auto& held : panel->CardContainedList) held = nullptr;
    });
}

void UIPanelCardCost::OnCancel() {
    std::vector<Card*> held;
    for (const auto& c : CardContainedList)
        if (c.Get()) held.push_back(c.Get());
    // The places are emptied before the player hears of the cards, so the calls below find nothing
    // still held. The cards go back one by one first, and then the cost as a whole is called off.
    for (auto& c : CardContainedList) c = nullptr;
    m_cardsOnTheirWay.clear();
    if (DemandPlayer) {
        for (Card* card : held) DemandPlayer->CancelCostThisCard(card);
        DemandPlayer->CancelCardCost();
    }
    UIPanelBase::OnCancel();
}

// Forgets the cards without giving them back to the player, which is what OnCancel does. Raising
// m_filling makes a payment still under way recognise that the panel has moved on.
void UIPanelCardCost::Clear() {
    ++m_filling;
    DemandPlayer = nullptr;
    Callback = nullptr;
    m_isAsked = false;
    m_cardsOnTheirWay.clear();
    for (auto& container : CardContainerList)
        if (auto* c = container.Get()) Factory::Instance().Destroy(Factory::MainPool, c->transform());
    CardContainerList.clear();
    CardContainedList.clear();
}
