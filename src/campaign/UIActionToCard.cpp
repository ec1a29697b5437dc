/*
 * Sells one deck operation in two steps: a click on the offer opens the deck in the card panel,
 * and the pick made there pays and changes the deck. IsReadyToAction joins the two steps, since
 * the pick arrives over the event bus and does not say which offer asked for it. Init subscribes
 * and builds the price from the black market row and the run's purchase count; Destroy undoes
 * both. A purchase raises that count and announces the owning slot, while Cost stays as it was
 * until CreateMoney runs again.
 */
#include "campaign/UIActionToCard.h"

#include <cmath>

#include "battle/PlayerManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/UIMoneyIcon.h"
#include "campaign/UIRandomBuyArea.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/UIBtnCheckDeck.h"
#include "cards/UIPanelShowCards.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/DissolveManager.h"
#include "save/SaveData.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {
// These values are compared with ActionIndex, which also keys BuyCount in the save data, so
// renumbering them would assign saved counts to the wrong action.
enum Action { Exhaust = 0, Copy = 1, Morph = 2 };

// Null when the table or the run is missing; CreateMoney then keeps an empty base price and a
// factor of 1.
std::shared_ptr<ItemConfigBlackMarket> CurrentLevel() {
    auto* table = ConfigManager::Instance().GetConfig<ConfigBlackMarket>();
    return table && SaveData::Data ? table->GetItem(SaveData::Data->BlackMarketID) : nullptr;
}

platform::Transform* DeckButton() {
    UIBtnCheckDeck* deck = UIBtnCheckDeck::Instance.Get();
    return deck ? deck->transform() : nullptr;
}
}  // namespace

void UIActionToCard::Awake() {
    BaseUI::Awake();
    BindButton();
}

void UIActionToCard::BindButton() {
    // The flag stops a repeated call from adding a second listener, which would run OnClick twice
    // per click. Without a Container nothing is marked, so a later call can still bind.
    if (m_bound || !Container) return;
    Container->EventOnClick.AddListener([this] { OnClick(); });
    m_bound = true;
}

// The factor is raised to the purchase count and applied to the base amount, so conversion to
// whole numbers does not pile up between purchases. With a base of 40, a factor of 1.5 and 2
// purchases, scale is 2.25 and the amount 90. With no purchases the base list comes back as it is,
// null entries included; otherwise nulls are dropped.
std::vector<std::shared_ptr<StringIntPair>> UIActionToCard::PriceAfter(
    const std::vector<std::shared_ptr<StringIntPair>>& base, float factor, int bought) {
    if (bought <= 0) return base;
    std::vector<std::shared_ptr<StringIntPair>> price;
    const float scale = std::pow(factor, static_cast<float>(bought));
    for (const auto& pair : base)
        if (pair)
            price.push_back(StringIntPair::From(MyString::ToText(pair->Str),
                                                ExtendFunc::ToInt(scale * static_cast<float>(ValueOr(pair->Int)))));
    return price;
}

void UIActionToCard::Init() {
    // Init can run again before Destroy; without this guard the handlers would be registered
    // twice.
    if (!m_listening) {
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                        &UIActionToCard::OnClickCardInPopShow);
        bus.AddListener(CommonValue::GameEvent_UI_PanelHide, this, &UIActionToCard::OnPanelShowCardsHide);
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &UIActionToCard::OnMoneyUpdate);
        m_listening = true;
    }
    IsReadyToAction = false;
    if (MoneyContent) MoneyContent->gameObject()->SetActive(true);
    CreateMoney();
}

void UIActionToCard::CreateMoney() {
    ClearMoney();
    int bought = 0;
    if (SaveData::Data) {
        // A missing entry means no purchase yet; find leaves the map unchanged, where operator[]
        // would insert a zero.
        auto it = SaveData::Data->BuyCount.find(ActionIndex);
        if (it != SaveData::Data->BuyCount.end()) bought = it->second;
    }
    auto level = CurrentLevel();
    std::vector<std::shared_ptr<StringIntPair>> base;
    float factor = 1;
    if (level) {
        switch (ActionIndex) {
            case Exhaust: base = level->ExhaustCardCost, factor = ValueOr(level->ExhaustCardCostFactor); break;
            case Copy: base = level->CopyCardCost, factor = ValueOr(level->CopyCardCostFactor); break;
            case Morph: base = level->MorphCardCost, factor = ValueOr(level->MorphCardCostFactor); break;
            default: break;
        }
    }
    // Cost is set before the MoneyContent check, so it is up to date even when there is nowhere to
    // draw icons.
    Cost = PriceAfter(base, factor, bought);
    if (!MoneyContent) return;
    for (const auto& pair : Cost) {
        if (!pair) continue;
        platform::Transform* t = Factory::Instance().Create("MoneyIcon", MoneyContent->transform());
        if (auto* icon = t ? t->gameObject()->GetComponent<UIMoneyIcon>() : nullptr)
            icon->Init(MyString::ToText(pair->Str), ValueOr(pair->Int));
    }
    RefreshMoneyTextColor();
    UIManager::Instance().ForceRebuildLayoutImmediate(MoneyContent->transform());
}

void UIActionToCard::ClearMoney() {
    if (MoneyContent) Factory::Instance().DestroyChildren(MoneyContent->transform());
}

void UIActionToCard::RefreshMoneyTextColor() {
    if (!MoneyContent) return;
    for (int i = 0; i < MoneyContent->transform()->childCount(); ++i) {
        auto* icon = MoneyContent->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>();
        if (!icon) continue;
        const bool enough = MoneyManager::Instance().IsMoneyEnough(icon->MoneyID(), icon->MoneyCount);
        icon->SetTextColor(enough ? platform::Color::white() : platform::Color(1, 0.922f, 0.016f, 1));
    }
}

// Both arguments are ignored: a change in one currency rechecks all the icons.
void UIActionToCard::OnMoneyUpdate(std::string, int) {
    RefreshMoneyTextColor();
}

namespace {
// A taken or locked slot's offer trades nothing, whatever reaches its handlers.
bool SlotSells(const platform::Transform* offer) {
    // An offer that sits in no slot counts as open.
    const UIRandomBuyArea* slot = UIRandomBuyArea::Around(offer);
    return !slot || slot->IsOpenToBuy();
}
}  // namespace

void UIActionToCard::OnClick() {
    if (!SlotSells(transform())) return;
    // This check only decides whether the panel opens. Nothing is paid here, and the price is
    // checked again on the pick.
    if (!MoneyManager::Instance().IsMoneyEnough(&Cost)) {
        UIManager::Instance().ShowMessageNotEnoughResources();
        return;
    }
    // Set before the panel opens, so the offer is already waiting when a pick can arrive.
    IsReadyToAction = true;
    UIManager::CardList deck = SaveData::Data ? SaveData::Data->PlayerDeck : UIManager::CardList{};
    UIManager::Instance().PopCardsToShow(&deck, true, nullptr, nullptr, true, "", "-", false, false);
}

void UIActionToCard::OnPanelShowCardsHide(platform::UIView* view) {
    // Closing the panel without a pick drops the request; otherwise a later pick meant for
    // something else would be charged to this offer.
    if (view && view->viewName() == "PanelShowCards") IsReadyToAction = false;
}

void UIActionToCard::OnClickCardInPopShow(Card* card) {
    UIPanelShowCards* cardPanel = UIPanelShowCards::Get();
    auto& money = MoneyManager::Instance();
    // Each subscribed offer hears the pick, so the flag singles out the one that opened the panel.
    // The slot is tested again because it may have been taken since the click.
    if (IsReadyToAction && card && cardPanel && cardPanel->IsShow() && SlotSells(transform())) {
        if (!money.IsMoneyEnough(&Cost)) {
            UIManager::Instance().ShowMessageNotEnoughResources();
        } else {
            money.Cost(Cost);
            if (SaveData::Data) ExtendFunc::TryIncrease(SaveData::Data->BuyCount, ActionIndex, 1);
            // Taken before the panel closes, so the deck entry stays alive whatever happens to the
            // card view; card is not used after this.
            std::shared_ptr<OneCard> picked = card->ThisOneCard;
            UIManager::Instance().HidePopCardsToShowPanel();
            Player* human = PlayerManager::Instance().GetMainPlayer();
            SaveDataStruct* run = SaveData::Data.get();
            if (run && picked) {
                if (ActionIndex == Morph) {
                    run->RemoveCardInDeck(picked);
                    std::vector<std::string> candidates;
                    if (auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>())
                        for (const auto& [id, row] : cards->GetAllItems())
                            if (row && id != "default" && !row->IsCannotGet()) candidates.push_back(id);
                    // The list must not be empty here, since the roll indexes straight into it.
                    if (!candidates.empty()) {
                        auto created = OneCard::Create(candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))]);
                        run->AddCardToDeck(created);
                        // The flying card is built on a clone, which keeps the view apart from the
                        // entry just put in the deck.
                        CardManager::Instance().CreateCardInCenterOfScreenAndMoveToTran(human, created->Clone(), DeckButton());
                    }
                } else if (ActionIndex == Copy) {
                    auto copy = picked->Clone();
                    run->AddCardToDeck(copy);
                    CardManager::Instance().CreateCardInCenterOfScreenAndMoveToTran(human, copy->Clone(), DeckButton());
                } else if (ActionIndex == Exhaust) {
                    // The dissolve plays only if the card really was in the deck and has been
                    // removed.
                    if (run->RemoveCardInDeck(picked)) {
                        if (Card* shown = CardManager::Instance().CreateCardAt(picked, transform(), human)) {
                            // Zeroed before the change of parent; done afterwards, it would place
                            // the card at the deck button's origin instead.
                            shown->transform()->SetLocalPosition(platform::Vector3::zero());
                            if (platform::Transform* deck = DeckButton()) ExtendFunc::TrySetParent(shown->transform(), deck, true);
                            shown->SetCardInteractable(false);
                            const float duration =
                                ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::CardExhaustDissolveDuration);
                            // The callback runs after the dissolve, so it holds the card's Pointer
                            // and tests Target rather than keeping a raw Card that may be gone by
                            // then.
                            DissolveManager::Instance().DissolveCard(shown, duration, true, [pointer = shown->Pointer] {
                                if (pointer && pointer->Target) CardManager::Instance().RemoveCard(pointer->Target);
                            });
                        }
                    }
                }
            }
            // The slot is two levels up: offer, content, slot. If either level is missing, the
            // event carries null.
            platform::Transform* content = transform()->parent();
            platform::Transform* slot = content ? content->parent() : nullptr;
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_BuyRandomFinish,
                                                     slot ? slot->gameObject()->GetComponent<UIRandomBuyArea>() : nullptr);
        }
    }
    // Reached on each pick, refused ones included, so another try needs a new click on the offer.
    IsReadyToAction = false;
}

void UIActionToCard::Destroy() {
    // Clearing the flag lets a later Init subscribe again and makes a repeated Destroy harmless to
    // the bus. The button listener stays, guarded by m_bound.
    if (m_listening) {
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                           &UIActionToCard::OnClickCardInPopShow);
        bus.RemoveListener(CommonValue::GameEvent_UI_PanelHide, this, &UIActionToCard::OnPanelShowCardsHide);
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &UIActionToCard::OnMoneyUpdate);
        m_listening = false;
    }
    IsReadyToAction = false;
    ClearMoney();
    if (MoneyContent) MoneyContent->gameObject()->SetActive(false);
}
