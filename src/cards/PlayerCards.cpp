// The card half of a side: hand, piles and deck. The members the check-in and the reuse of a side
// call are here; the rest completes at once until the deck rules come.
#include <algorithm>

#include "battle/Player.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/StringStringArray.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"

void Player::OnCheckInLoadDeck() {}

// The human pile widgets show the new counts once the deck panels exist.
void Player::OnCheckInInitDrawPile() {}

void Player::OnCheckInInitOpponentDeck() {
    OneCardList cards;
    for (const auto& profession : ProfessionList)
        if (profession && profession->ConfigLine)
            for (const auto& id : profession->ConfigLine->GetInitCardSet()) cards.push_back(OneCard::Create(id));
    if (ConfigLine)
        for (const auto& id : ConfigLine->ExtraCardInDeck)
            if (Util::IsValid(id)) cards.push_back(OneCard::Create(MyString::ToText(id)));
    const auto& strategy = StrategyManager::Instance();
    for (const auto& [id, count] : strategy.OpponentExtraCards)
        for (int i = 0; i < count; ++i) cards.push_back(OneCard::Create(id));
    for (const auto& key : strategy.OpponentBonusCardsKeys) AddBonusCardSetToDeck(key, false, false, false);
    AddCardsToDeck(cards, false, false, true);
}

void Player::AddBonusCardSetToDeck(const std::string& key, bool isAlsoAddToDrawPile, bool isRandomInsert,
                                   bool isPlayAnim) {
    OneCardList cards;
    for (const auto& profession : ProfessionList)
        if (profession && profession->ConfigLine)
            for (const auto& set : profession->ConfigLine->BonusCardsSet)
                if (set && MyString::ToText(set->Str) == key)
                    for (const auto& id : set->Array) cards.push_back(OneCard::Create(MyString::ToText(id)));
    if (!cards.empty()) AddCardsToDeck(std::move(cards), isAlsoAddToDrawPile, isRandomInsert, isPlayAnim);
}

void Player::AddCardsToDeck(std::vector<std::shared_ptr<OneCard>> oneCards, bool isAlsoAddToDrawPile,
                            bool isRandomInsert, bool isPlayAnim) {
    for (const auto& card : oneCards) {
        if (PlayerOwnership == EPlayerOwnership::Player) {
            if (SaveData::Data) SaveData::Data->PlayerDeck.push_back(card);
        } else {
            m_deck.push_back(card);
        }
    }
    if (isAlsoAddToDrawPile) AddCardsToDrawPile(std::move(oneCards), isRandomInsert, isPlayAnim);
}

void Player::AddCardToDeck(std::shared_ptr<OneCard> oneCard, bool isAlsoAddToDrawPile, bool isRandomInsert,
                           bool isPlayAnim) {
    AddCardsToDeck({std::move(oneCard)}, isAlsoAddToDrawPile, isRandomInsert, isPlayAnim);
}

// Each card in array order; without random insertion each goes on top, so the last ends on top.
void Player::AddCardsToDrawPile(std::vector<std::shared_ptr<OneCard>> oneCards, bool isRandomInsert,
                                bool isPlayAnim) {
    for (auto& card : oneCards) AddCardToDrawPile(std::move(card), isRandomInsert, isPlayAnim);
}

void Player::AddCardToDrawPile(std::shared_ptr<OneCard> oneCard, bool isRandomInsert, bool isPlayAnim) {
    if (isPlayAnim) PlayAddCardToDrawPileAnim(oneCard);
    if (isRandomInsert)
        AddCardToDrawPileRandomPosInstantly(std::move(oneCard));
    else
        AddCardToDrawPileTopInstantly(std::move(oneCard));
}

void Player::AddCardToDrawPileTopInstantly(std::shared_ptr<OneCard> oneCard) {
    DrawPile.insert(DrawPile.begin(), std::move(oneCard));
}

void Player::AddCardToDrawPileTopInstantly(std::vector<std::shared_ptr<OneCard>> oneCards) {
    for (auto& card : oneCards) AddCardToDrawPileTopInstantly(std::move(card));
}

void Player::AddCardToDrawPileBottomInstantly(std::shared_ptr<OneCard> oneCard) {
    DrawPile.push_back(std::move(oneCard));
}

void Player::AddCardToDrawPileBottomInstantly(std::vector<std::shared_ptr<OneCard>> oneCards) {
    for (auto& card : oneCards) AddCardToDrawPileBottomInstantly(std::move(card));
}

void Player::AddCardToDrawPileRandomPosInstantly(std::shared_ptr<OneCard> oneCard) {
    int index = platform::Random::Range(0, static_cast<int>(DrawPile.size()) + 1);
    DrawPile.insert(DrawPile.begin() + index, std::move(oneCard));
}

void Player::AddCardToDrawPileRandomPosInstantly(std::vector<std::shared_ptr<OneCard>> oneCards) {
    for (auto& card : oneCards) AddCardToDrawPileRandomPosInstantly(std::move(card));
}

void Player::ClearDiscardPile() {
    DiscardPile.clear();
}



// ---- the rest of the card half completes at once ----
void Player::OnDownTheDrawPileKeyCode(int) {}
void Player::OnDownThePlayHandKeyCode(int) {}
void Player::OnUpThePlayHandKeyCode(int) {}
void Player::OnDownTheFlipHandKeyCode(int) {}
void Player::OnUpTheFlipHandKeyCode(int) {}
void Player::OnDownTheFlipAllHandKeyCode() {}
void Player::OnUpTheFlipAllHandKeyCode() {}
void Player::OnDownThePlaySelectedCardsKeyCode() {}
void Player::OnUpThePlaySelectedCardsKeyCode() {}
bool Player::IsSelectCard(Card*) {
    return false;
}
void Player::PlayCard(Card*, HexCell*, std::function<void(bool)> callback, std::function<void(HexCell*)>) {
    if (callback) callback(false);
}
void Player::SelectCard(Card*) {}
void Player::DeselectCard(bool) {}
void Player::RemoveCardsInDrawPileWithCheckFunc(std::function<bool(const std::shared_ptr<OneCard>&)>) {}
void Player::PlayCreateCardInCenterOfScreenAndExhaustAnim(std::vector<std::shared_ptr<OneCard>>) {}
void Player::RemoveCardsInDiscardPileWithCheckFunc(std::function<bool(const std::shared_ptr<OneCard>&)>) {}
void Player::AddCardInHandInstantly(Card*, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::RefreshDrawPileAfterDrawCard() {}
void Player::RecyclePile() {}
void Player::SetDiscardPileCount() {}
void Player::SetDiscardPileCount(int) {}
void Player::AddCardToDiscardPileInstantly(std::shared_ptr<OneCard>, ECardInPosition) {}
Card* Player::PlayAddCardToDrawPileAnim(std::shared_ptr<OneCard>) {
    return nullptr;
}
void Player::AddCardToHand(std::shared_ptr<OneCard>, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::PlayRefreshDrawPileAnim() {}
void Player::RemoveCardFromDeck(std::shared_ptr<OneCard>) {}
void Player::RemoveCardFromDeck(int) {}
void Player::AddCardsToHand(std::vector<std::shared_ptr<OneCard>>, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::AddCardsToHand(std::shared_ptr<AddCardSetting>, float, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::PopPanelToShowDiscardPile() {}
void Player::PopPanelToShowExhaustPile() {}
bool Player::CheckIfHandIsEnoughToCostCard(int) {
    return false;
}
void Player::FinishCardCost(std::vector<Card*>, ECostCardMethod, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
void Player::CancelCardCost() {}
void Player::CostThisCard(Card*) {}
void Player::CancelCostThisCard(Card*) {}

void Player::RecycleDiscardPileUnderDrawPile() {
    OneCardList cards = DiscardPile;
    Util::Shuffle(cards);
    AddCardToDrawPileBottomInstantly(cards);
    ClearDiscardPile();
}

// Hand zoom comes with the card object's pointer handling.
void Player::MakePointerHoverCardZoomInAndOtherZoomOut() {}
