/*
 * Runs a shop slot that holds five prebuilt offers and shows one of them. Build creates the offers
 * in a fixed order, and an offer's position under Content is its kind everywhere else: DrawKind
 * returns it, RefreshRandomArea activates it and Sync writes it to the save. RefreshRandomArea
 * either draws a new offer or restores a saved one, after shutting down the one on show. The taken
 * and locked flags are kept apart from the offers and are changed through SetGet and SetLock.
 */
#include "campaign/UIRandomBuyArea.h"

#include <fmt/format.h>

#include "campaign/UIActionToCard.h"
#include "campaign/UIBuyRandomCard.h"
#include "campaign/UIMoneyExchange.h"
#include "campaign/UIMoneyIcon.h"
#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/records/BlackMarketSet.h"
#include "data/tables/CardTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "starmap/StarMapUIText.h"
#include "starmap/UIBlackMarketCardContainer.h"
#include "starmap/UIPanelBlackMarket.h"
#include "ui/UIBtn.h"

namespace {
constexpr platform::Vector2 kSlotSize{290, 270};
// Parallel to kActionTexts: one index picks the object name and the label key and is stored as
// ActionIndex. The card offer precedes the actions under Content, so CopyCard has index 1 here but
// is kind 2 of the slot.
constexpr const char* kActionNames[] = {"ExhaustCard", "CopyCard", "MorphCard"};
constexpr const char* kActionTexts[] = {"Strategy|BlackMarket_ExhaustCard", "Strategy|BlackMarket_CopyCard",
                                        "Strategy|BlackMarket_MorphCard"};

// Creates a mask of the slot's size with a centred text. It starts hidden, matching the false
// defaults of the flags that SetGet and SetLock change.
platform::RectTransform* Overlay(const char* name, platform::Transform* parent, const std::string& text) {
    auto* mask = platform::UIFactory::CreateImage(name, parent, kSlotSize, platform::Color(0.02f, 0.03f, 0.05f, 0.85f));
    auto* label = platform::UIFactory::CreateLabel("Text", mask->transform(), text, 28, {kSlotSize.x - 20, 44});
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetColor(platform::Color(0.85f, 0.85f, 0.85f, 1));
    label->SetRaycastTarget(false);
    mask->gameObject()->SetActive(false);
    return mask->rectTransform();
}

// The game's panel button face on an offer's button.
void StyleButton(platform::GameObject* button) {
    if (auto* face = button ? button->GetComponent<platform::Image>() : nullptr) {
        face->SetSprite("ui/button_panel.png");
        face->SetColor(platform::Color::white());
    }
}

void BuildAction(platform::Transform* content, int index) {
    auto* root = platform::UIFactory::CreateObject(kActionNames[index], content);
    root->SetSizeDelta(kSlotSize);
    auto* button = platform::UIViewButton::Create("General", "Container", root->transform(), "", {250, 200});
    StyleButton(button->gameObject());
    auto* name = platform::UIFactory::CreateLabel("Name", button->transform(), starmap_ui::Key(kActionTexts[index]), 26,
                                                  {230, 80});
    name->SetAlignment(platform::TextAlignment::Center);
    name->SetWrapping(true);
    name->SetColor(platform::Color::white());
    name->SetRaycastTarget(false);
    name->rectTransform()->SetAnchoredPosition({0, 30});
    auto* price = platform::UIFactory::CreateObject("MoneyContent", button->transform());
    price->SetSizeDelta({230, 40});
    price->SetAnchoredPosition({0, -50});
    price->gameObject()->AddComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(
        platform::TextAnchor::MiddleCenter);
    auto* offer = root->gameObject()->AddComponent<UIActionToCard>();
    offer->Container = button->gameObject()->AddComponent<UIBtn>();
    offer->ActionIndex = index;
    offer->MoneyContent = price;
    // Container has to be assigned before this call, as it is the button to bind.
    offer->BindButton();
}

void BuildOtherProfessionCard(platform::Transform* content) {
    // Sync compares this object name when it saves the card, so the two strings must stay equal.
    auto* root = platform::UIFactory::CreateObject("BuyRandomCard", content);
    root->SetSizeDelta(kSlotSize);
    auto* offer = root->gameObject()->AddComponent<UIBuyRandomCard>();
    auto* holder = platform::UIFactory::CreateObject("Container", root->transform());
    UIBlackMarketCardContainer::BuildTemplate(*holder->gameObject());
    holder->transform()->SetLocalScale({0.7f, 0.7f, 1});
    holder->SetAnchoredPosition({0, 8});
    offer->Container = holder->gameObject()->GetComponent<UIBlackMarketCardContainer>();
    offer->MoneyContent = platform::UIFactory::CreateObject("MoneyContent", root->transform());
    offer->MoneyContent->gameObject()->SetActive(false);
}

void BuildExchange(platform::Transform* content) {
    // Sync also looks for this name before it saves an exchange.
    auto* root = platform::UIFactory::CreateObject("MoneyExchange", content);
    UIMoneyExchange::BuildTemplate(*root->gameObject());
    // BuildTemplate sets its own size of 220 by 90, so the slot size has to be applied after it.
    root->SetSizeDelta(kSlotSize);
    if (auto* exchange = root->gameObject()->GetComponent<UIMoneyExchange>(); exchange && exchange->Container)
        StyleButton(exchange->Container->gameObject());
    auto* head = platform::UIFactory::CreateLabel("Name", root->transform(),
                                                  starmap_ui::Key("Strategy|BlackMarket_Exchange"), 26, {250, 40});
    head->SetAlignment(platform::TextAlignment::Center);
    head->SetColor(platform::Color::white());
    head->SetRaycastTarget(false);
    head->rectTransform()->SetAnchoredPosition({0, 80});
}

// The black market row of the open panel, or null when there is no panel. A draw then falls back
// to kind 0.
std::shared_ptr<ItemConfigBlackMarket> Level() {
    UIPanelBlackMarket* panel = UIPanelBlackMarket::Get();
    return panel ? panel->ConfigLine : nullptr;
}

int Weight(const std::shared_ptr<MyInt>& value) {
    return ValueOr(value);
}
}  // namespace

UIRandomBuyArea* UIRandomBuyArea::Build(const char* name, platform::Transform* parent) {
    UIMoneyIcon::RegisterTemplates();
    auto* root = platform::UIFactory::CreateImage(name, parent, kSlotSize, platform::Color(0.12f, 0.2f, 0.31f, 1));
    auto* area = root->gameObject()->AddComponent<UIRandomBuyArea>();
    area->Content = platform::UIFactory::CreateObject("Content", root->transform());
    area->Content->SetSizeDelta(kSlotSize);
    // The order of these calls defines the kinds: 0 is the card, 1 to 3 are the actions and 4 is
    // the exchange. It must match the parameters of DrawKind and the indices already saved, and
    // RollExchange expects the exchange to be last.
    BuildOtherProfessionCard(area->Content->transform());
    for (int i = 0; i < 3; ++i) BuildAction(area->Content->transform(), i);
    BuildExchange(area->Content->transform());
    // All offers start hidden, so the first refresh does not call Destroy on offers that were
    // never initialised.
    for (int i = 0; i < area->Content->transform()->childCount(); ++i)
        area->Content->transform()->GetChild(i)->gameObject()->SetActive(false);
    // The masks hang under the root and not under Content, because the loops over Content treat
    // each child as an offer and its index as a kind.
    area->GetMask = Overlay("GetMask", root->transform(), starmap_ui::Key("Strategy|BlackMarket_SoldOut"));
    area->LockMask = Overlay("LockMask", root->transform(), starmap_ui::Key("Strategy|BlackMarket_Locked"));
    return area;
}

// Walks the weights and subtracts each one passed until the roll falls inside one. With weights
// 10, 20, 30, 0, 40 the total is 100; a roll of 35 becomes 25, then 5, and 5 < 30 gives kind 2. A
// weight of 0 is never picked, since the remaining roll is not below 0. If all weights are 0, no
// test succeeds and the final return gives 0.
int UIRandomBuyArea::DrawKind(int otherProfession, int exhaust, int copy, int morph, int exchange) {
    const int weights[OfferCount] = {otherProfession, exhaust, copy, morph, exchange};
    int total = 0;
    for (int w : weights) total += w;
    int r = total > 0 ? platform::Random::Range(0, total) : 0;
    for (int kind = 0; kind < OfferCount; ++kind) {
        if (r < weights[kind]) return kind;
        r -= weights[kind];
    }
    return 0;
}

// A negative activeIndex means a fresh draw, and randomCard and randomExchange are then ignored.
// Otherwise activeIndex is a kind from an earlier Sync, and those two supply its content.
void UIRandomBuyArea::RefreshRandomArea(int activeIndex, const std::string& randomCard, const Exchange* randomExchange) {
    auto level = Level();
    const bool drawn = activeIndex < 0;
    int kind = activeIndex;
    if (drawn)
        kind = level ? DrawKind(Weight(level->BuyCardFromOtherProfessionWeight), Weight(level->ExhaustCardWeight),
                                Weight(level->CopyCardWeight), Weight(level->MorphCardWeight),
                                Weight(level->MoneyExchangeWeight))
                     : 0;
    platform::Transform* content = Content->transform();
    for (int i = 0; i < content->childCount(); ++i) {
        platform::GameObject* offer = content->GetChild(i)->gameObject();
        // The active state is read before it is cleared, because just the offer that was on show
        // needs its Destroy. For an exchange this ends the money subscription made in Init, so
        // switching offers does not leave a hidden one listening.
        const bool wasShown = offer->activeSelf();
        offer->SetActive(false);
        if (!wasShown) continue;
        if (auto* action = offer->GetComponent<UIActionToCard>()) action->Destroy();
        if (auto* card = offer->GetComponent<UIBuyRandomCard>()) card->Destroy();
        if (auto* exchange = offer->GetComponent<UIMoneyExchange>()) exchange->Destroy();
    }
    // An index outside the children, for instance 5 with five offers, leaves the slot with no
    // offer shown.
    if (kind < 0 || kind >= content->childCount()) return;
    platform::GameObject* shown = content->GetChild(kind)->gameObject();
    shown->SetActive(true);
    // An offer object carries one of the three offer components, so one of these branches applies.
    // The actions need no saved data beyond their kind.
    if (auto* action = shown->GetComponent<UIActionToCard>()) action->Init();
    if (auto* card = shown->GetComponent<UIBuyRandomCard>()) {
        if (drawn) {
            UIPanelBlackMarket* panel = UIPanelBlackMarket::Get();
            // Without a panel the card is initialised with an empty rank.
            card->Init(panel ? panel->GetWeightedRank() : std::string());
        } else {
            card->InitWithCard(randomCard);
            if (SaveData::Data && SaveData::Data->BlackMarketData && SaveData::Data->BlackMarketData->RandomAreaGetIndex != 0 &&
                card->Container)
                card->Container->Hide();
        }
    }
    if (auto* exchange = shown->GetComponent<UIMoneyExchange>()) {
        if (drawn)
            RollExchange();
        else if (randomExchange && (*randomExchange)[0] && (*randomExchange)[1])
            exchange->Init((*randomExchange)[0], (*randomExchange)[1]);
    }
}

// Picks an exchange from the lists of the levels reached so far. Each list long enough to hold a
// pair goes into the pool once, so with two levels that have both a normal and an inverse list
// there are four entries, each drawn with the same chance.
void UIRandomBuyArea::RollExchange() {
    auto* exchange = Content->transform()->GetChild(OfferCount - 1)->gameObject()->GetComponent<UIMoneyExchange>();
    auto* table = ConfigManager::Instance().GetConfig<ConfigBlackMarket>();
    auto level = Level();
    if (!exchange || !table) return;
    // The pool holds pointers into the table's rows, which avoids copying the lists and is valid
    // for the length of this call.
    std::vector<const std::vector<std::shared_ptr<StringIntPair>>*> pool;
    // Every level up to the current one; all levels when the current one is not among the rows.
    for (const auto& [id, row] : table->GetAllItems()) {
        if (!row) continue;
        // The size test guarantees that entry[0] and entry[1] exist when the drawn list is read
        // below.
        if (row->MoneyExchange.size() >= 2) pool.push_back(&row->MoneyExchange);
        if (row->MoneyExchangeInverse.size() >= 2) pool.push_back(&row->MoneyExchangeInverse);
        // The break comes after the row's lists are added, so the current level is included. Which
        // rows count as earlier depends on the order in which the table iterates.
        if (level && row->ID == level->ID) break;
    }
    if (pool.empty()) return;
    const auto& entry = *pool[platform::Random::Range(0, static_cast<int>(pool.size()))];
    // The first element is the price and the second the gain, as in the saved pair.
    if (entry[0] && entry[1]) exchange->Init(entry[0], entry[1]);
}

// Reads the shown offer back into the save fields and stops at the first active child. With no
// offer shown, index is 0, the same value as the card offer, and card and exchange stay as they
// were.
void UIRandomBuyArea::Sync(int& index, std::string& card, Exchange& exchange) const {
    index = 0;
    platform::Transform* content = Content->transform();
    for (int i = 0; i < content->childCount(); ++i) {
        platform::GameObject* offer = content->GetChild(i)->gameObject();
        if (!offer->activeSelf()) continue;
        index = i;
        auto* other = offer->GetComponent<UIBuyRandomCard>();
        // Any other kind of offer clears the saved card id, whereas exchange is overwritten only
        // when an exchange is on show.
        card = offer->name() == "BuyRandomCard" && other && other->ConfigLine ? other->ConfigLine->ID : std::string();
        if (offer->name() == "MoneyExchange") {
            auto* money = offer->GetComponent<UIMoneyExchange>();
            if (money && money->Cost && money->MoneyIcon)
                exchange = {StringIntPair::From(MyString::ToText(money->Cost->Str), ValueOr(money->Cost->Int)),
                            StringIntPair::From(money->MoneyIcon->MoneyID(), money->MoneyIcon->MoneyCount)};
        }
        return;
    }
}

void UIRandomBuyArea::Sync1(BlackMarketSet& data) const {
    Sync(data.RandomArea1Index, data.RandomArea1Card, data.RandomArea1Exchange);
}

void UIRandomBuyArea::Sync2(BlackMarketSet& data) const {
    Sync(data.RandomArea2Index, data.RandomArea2Card, data.RandomArea2Exchange);
}

// Only the taken flag counts here: a locked slot is not sold out, although IsOpenToBuy refuses
// both.
bool UIRandomBuyArea::GetIsSoldOut() const {
    return m_isGet;
}

// Climbs from the object itself through its parents and returns the nearest slot. A null offer
// skips the loop and gives null.
UIRandomBuyArea* UIRandomBuyArea::Around(const platform::Transform* offer) {
    for (const platform::Transform* t = offer; t; t = t->parent())
        if (auto* slot = t->gameObject()->GetComponent<UIRandomBuyArea>()) return slot;
    return nullptr;
}

// The flag is stored even without a mask, because IsOpenToBuy relies on the flag and not on what
// is visible.
void UIRandomBuyArea::SetGet(bool isGet) {
    m_isGet = isGet;
    if (GetMask) ExtendFunc::TrySetActive(GetMask->gameObject(), isGet);
}

void UIRandomBuyArea::SetLock(bool isLock) {
    m_isLock = isLock;
    if (LockMask) ExtendFunc::TrySetActive(LockMask->gameObject(), isLock);
}
