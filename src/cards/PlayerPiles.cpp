// A side's deck and piles: the deck built at check-in, the pile add operations, recycling, removal by
// a test, putting cards into the hand, the hand counts and the pile views.
#include <algorithm>

#include "battle/Player.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/FinishCounter.h"
#include "cards/ECardInPosition.h"
#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/cells/AddCardSetting.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "presentation/AudioManager.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"
#include "cards/UIPanelShowCards.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

namespace {
// A new record without free attachments; a card id with no card row is left out with an error line,
// so a typo in the data costs one card, not the battle.
std::shared_ptr<OneCard> NewRecord(const std::string& id, const std::string& namedBy) {
    // The returned row must also carry the asked id: a row whose ID differs is treated the same as
    // no row at all.
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
    if (!row || row->ID != id) {
        Logger::LogError(fmt::format("Card \"{}\" named by {} has no row in ConfigCard; it is left out", id, namedBy));
        return nullptr;
    }
    return OneCard::Create(id, false);
}

// The null that NewRecord gives for an unknown id is dropped here, so the card lists built through
// this helper hold no null records.
void AddNewRecord(Player::OneCardList& cards, const std::string& id, const std::string& namedBy) {
    if (auto card = NewRecord(id, namedBy)) cards.push_back(std::move(card));
}

}  // namespace

// ---- deck ----

void Player::OnCheckInLoadDeck() {}

// Only the two displays are brought in line with the piles as they stand; no card is moved or
// shuffled here.
void Player::OnCheckInInitDrawPile() {
    CardManager::Instance().SetDiscardCount(this, static_cast<int>(DiscardPile.size()));
    CardManager::Instance().RefreshDrawPile(this);
}

// The working list is gathered in a fixed order: the initial sets of the professions, the extra
// cards of this side's own row, then the campaign's extra cards. Ids without a card row drop out
// one by one and the rest still go in.
void Player::OnCheckInInitOpponentDeck() {
    OneCardList cards;
    for (const auto& profession : ProfessionList)
        if (profession && profession->ConfigLine)
            for (const auto& id : profession->ConfigLine->GetInitCardSet())
                AddNewRecord(cards, id, fmt::format("the InitialCardSet of profession \"{}\"", profession->ConfigLine->ID));
    if (ConfigLine)
        for (const auto& id : ConfigLine->ExtraCardInDeck)
            if (Util::IsValid(id))
                AddNewRecord(cards, MyString::ToText(id), fmt::format("the ExtraCardInDeck of \"{}\"", ConfigLine->ID));
    const auto& strategy = StrategyManager::Instance();
    // Each unit of the count makes its own record, so a count of 3 gives three separate cards that
    // can later change independently. A count of zero or less adds nothing.
    for (const auto& [id, count] : strategy.OpponentExtraCards)
        for (int i = 0; i < count; ++i) AddNewRecord(cards, id, "the campaign's extra opponent cards");
    // The bonus sets go into the deck at once, ahead of the working list.
    for (const auto& key : strategy.OpponentBonusCardsKeys) AddBonusCardSetToDeck(key, false, false, false);
    // The first flag is false, so the cards enter the deck only; the insert and animation flags
    // are read just when the draw pile is filled too, and have no effect here.
    AddCardsToDeck(std::move(cards), false, false, true);
}

// Every profession of the side is searched and every set with this key is taken, so two
// professions that share a key both contribute their cards. A key that matches nothing leaves the
// deck and the draw pile untouched.
void Player::AddBonusCardSetToDeck(const std::string& key, bool isAlsoAddToDrawPile, bool isRandomInsert,
                                   bool isPlayAnim) {
    OneCardList cards;
    for (const auto& profession : ProfessionList)
        if (profession && profession->ConfigLine)
            for (const auto& set : profession->ConfigLine->BonusCardsSet)
                if (set && MyString::ToText(set->Str) == key)
                    for (const auto& id : set->Array)
                        AddNewRecord(cards, MyString::ToText(id),
                                     fmt::format("the bonus set \"{}\" of profession \"{}\"", key, profession->ConfigLine->ID));
    if (!cards.empty()) AddCardsToDeck(std::move(cards), isAlsoAddToDrawPile, isRandomInsert, isPlayAnim);
}

// The human side's deck lives in the save data, while the other sides keep theirs in m_deck.
// Without save data the human side's deck step is skipped, yet the cards still reach the draw pile
// when that is asked for.
void Player::AddCardsToDeck(std::vector<std::shared_ptr<OneCard>> oneCards, bool isAlsoAddToDrawPile,
                            bool isRandomInsert, bool isPlayAnim) {
    if (PlayerOwnership == EPlayerOwnership::Player) {
        if (SaveData::Data)
            for (const auto& card : oneCards) SaveData::Data->AddCardToDeck(card);
    } else {
        // The pointers are copied, not moved, because the same list is still needed for the draw
        // pile below. Deck and draw pile then share one record per card, so a change made through
        // one is seen through the other.
        m_deck.insert(m_deck.end(), oneCards.begin(), oneCards.end());
    }
    // The list is given away here, so this has to stay after the deck has taken its copies.
    if (isAlsoAddToDrawPile) AddCardsToDrawPile(std::move(oneCards), isRandomInsert, isPlayAnim);
}

void Player::AddCardToDeck(std::shared_ptr<OneCard> oneCard, bool isAlsoAddToDrawPile, bool isRandomInsert,
                           bool isPlayAnim) {
    if (PlayerOwnership == EPlayerOwnership::Player) {
        if (SaveData::Data) SaveData::Data->AddCardToDeck(oneCard);
    } else {
        m_deck.push_back(oneCard);
    }
    if (isAlsoAddToDrawPile) AddCardToDrawPile(std::move(oneCard), isRandomInsert, isPlayAnim);
}

// The deck may not shrink below one card: with one card left the player gets a message and nothing
// is removed. The search compares pointers, not card ids, so of two copies of the same card
// exactly the given record goes, and a record that is not in the deck changes nothing.
void Player::RemoveCardFromDeck(std::shared_ptr<OneCard> oneCard) {
    auto& deck = Deck();
    if (deck.size() <= 1) {
        UIManager::Instance().ShowOnlyOneCardInDeck();
        return;
    }
    auto it = std::find(deck.begin(), deck.end(), oneCard);
    if (it != deck.end()) deck.erase(it);
}

void Player::RemoveCardFromDeck(int index) {
    auto& deck = Deck();
    if (deck.size() <= 1) {
        UIManager::Instance().ShowOnlyOneCardInDeck();
        return;
    }
    // An index outside the deck is ignored without a message. Deck positions shift after an erase,
    // so an index taken before a removal may point at another card afterwards.
    if (index >= 0 && index < static_cast<int>(deck.size())) deck.erase(deck.begin() + index);
}

// ---- draw pile ----

Card* Player::PlayAddCardToDrawPileAnim(std::shared_ptr<OneCard> oneCard) {
    return CardManager::Instance().CreateCardInCenterOfScreenAndMoveToDrawPile(this, std::move(oneCard));
}

// With animation a card object is created first and the pile entry follows from it; without
// animation, or when no card object comes back, the record passed in goes into the pile directly.
void Player::AddCardToDrawPile(std::shared_ptr<OneCard> oneCard, bool isRandomInsert, bool isPlayAnim) {
    if (isPlayAnim) {
        // The record is passed as a copy of the pointer, since it is still needed for the
        // insertion below if no card comes back.
        if (Card* card = PlayAddCardToDrawPileAnim(oneCard)) {
            card->Owner = this;
            card->SetInPosition(ECardInPosition::DrawPile);
            // The pile takes the record that the created card holds, so the card object and the
            // pile entry refer to one and the same record.
            if (card->ThisOneCard) oneCard = card->ThisOneCard;
        }
    }
    if (isRandomInsert)
        AddCardToDrawPileRandomPosInstantly(std::move(oneCard));
    else
        AddCardToDrawPileTopInstantly(std::move(oneCard));
}

// Each card in array order; without random insertion each goes on top, so the last ends on top.
void Player::AddCardsToDrawPile(std::vector<std::shared_ptr<OneCard>> oneCards, bool isRandomInsert,
                                bool isPlayAnim) {
    for (auto& card : oneCards) AddCardToDrawPile(std::move(card), isRandomInsert, isPlayAnim);
}

void Player::AddCardToDrawPileTopInstantly(std::shared_ptr<OneCard> oneCard) {
    // Index 0 is the top of the draw pile, and the last index is its bottom.
    DrawPile.insert(DrawPile.begin(), std::move(oneCard));
    PlayRefreshDrawPileAnim();
}

// The block keeps its order on top of the pile.
void Player::AddCardToDrawPileTopInstantly(std::vector<std::shared_ptr<OneCard>> oneCards) {
    // A block of A, B placed on a pile of X gives A, B, X. AddCardsToDrawPile without random
    // insertion inserts one by one and would give B, A, X, so the two are not interchangeable.
    DrawPile.insert(DrawPile.begin(), oneCards.begin(), oneCards.end());
    PlayRefreshDrawPileAnim();
}

void Player::AddCardToDrawPileBottomInstantly(std::shared_ptr<OneCard> oneCard) {
    DrawPile.push_back(std::move(oneCard));
    PlayRefreshDrawPileAnim();
}

void Player::AddCardToDrawPileBottomInstantly(std::vector<std::shared_ptr<OneCard>> oneCards) {
    // The block keeps its order here too: its last card becomes the bottom of the pile.
    DrawPile.insert(DrawPile.end(), oneCards.begin(), oneCards.end());
    PlayRefreshDrawPileAnim();
}

// Any index from the top to just below the bottom, both included.
void Player::AddCardToDrawPileRandomPosInstantly(std::shared_ptr<OneCard> oneCard) {
    // The upper bound is excluded, hence the + 1: a pile of 3 gives an index from 0 to 3, where 3
    // inserts after the last card. For an empty pile the only result is 0.
    int index = platform::Random::Range(0, static_cast<int>(DrawPile.size()) + 1);
    DrawPile.insert(DrawPile.begin() + index, std::move(oneCard));
    PlayRefreshDrawPileAnim();
}

void Player::AddCardToDrawPileRandomPosInstantly(std::vector<std::shared_ptr<OneCard>> oneCards) {
    for (auto& card : oneCards) {
        // The size is read again for each card because the pile has grown by one, so a later card
        // can also land between or below the earlier ones of the same batch.
        int index = platform::Random::Range(0, static_cast<int>(DrawPile.size()) + 1);
        DrawPile.insert(DrawPile.begin() + index, std::move(card));
    }
    // One refresh after the whole batch is enough, as the display is brought up to date from the
    // final pile.
    PlayRefreshDrawPileAnim();
}

void Player::PlayRefreshDrawPileAnim() {
    CardManager::Instance().RefreshDrawPile(this);
}

void Player::RefreshDrawPileAfterDrawCard() {
    CardManager::Instance().RefreshDrawPile(this);
}

// ---- discard pile ----

void Player::AddCardToDiscardPileInstantly(std::shared_ptr<OneCard> oneCard, ECardInPosition from) {
    // The newest discard sits at index 0. The pointer is copied rather than moved, because the
    // event below still needs the record.
    DiscardPile.insert(DiscardPile.begin(), oneCard);
    SetDiscardPileCount(static_cast<int>(DiscardPile.size()));
    // Sent only after the pile and its count are updated, so a listener that looks at the discard
    // pile already finds the card there.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, this,
                                             oneCard.get(), from);
}

void Player::ClearDiscardPile() {
    DiscardPile.clear();
    SetDiscardPileCount(0);
}

void Player::SetDiscardPileCount() {
    SetDiscardPileCount(static_cast<int>(DiscardPile.size()));
}

// Changes the displayed number only, never the pile, so a caller may pass a number that differs
// from the pile's size. The overload without a parameter shows the true size.
void Player::SetDiscardPileCount(int count) {
    CardManager::Instance().SetDiscardCount(this, count);
}

// The card manager flies one card per record from the discard pile to the draw pile.
void Player::RecyclePile() {
    // The records change piles only when the card manager's call returns true; otherwise both
    // piles are left as they are here.
    if (CardManager::Instance().RecyclePile(this)) RecycleDiscardPileUnderDrawPile();
}

// ---- removal by a test ----

namespace {
// From the bottom up, so the exhaust pile receives the bottom card first; no exhaust effect runs.
Player::OneCardList MoveAcceptedToExhaustPile(Player::OneCardList& pile, Player::OneCardList& exhaustPile,
                                              const std::function<bool(const std::shared_ptr<OneCard>&)>& checker) {
    Player::OneCardList removed;
    // Walking down from the last index means an erase shifts only cards that were already tested.
    // For a pile A, B, C of which A and C are accepted, the removed list is C, A and the pile
    // keeps B.
    for (int i = static_cast<int>(pile.size()) - 1; i >= 0; --i) {
        auto card = pile[static_cast<std::size_t>(i)];
        // A missing test accepts no card, so the pile stays whole rather than being emptied.
        if (!checker || !checker(card)) continue;
        removed.push_back(card);
        exhaustPile.push_back(card);
        pile.erase(pile.begin() + i);
    }
    return removed;
}
}  // namespace

void Player::RemoveCardsInDrawPileWithCheckFunc(std::function<bool(const std::shared_ptr<OneCard>&)> checker) {
    auto removed = MoveAcceptedToExhaustPile(DrawPile, ExhaustPile, checker);
    RefreshDrawPileAfterDrawCard();
    // By now the records are already in the exhaust pile and the draw pile display is refreshed;
    // the cards created here follow a change that is complete.
    PlayCreateCardInCenterOfScreenAndExhaustAnim(std::move(removed));
}

void Player::RemoveCardsInDiscardPileWithCheckFunc(std::function<bool(const std::shared_ptr<OneCard>&)> checker) {
    auto removed = MoveAcceptedToExhaustPile(DiscardPile, ExhaustPile, checker);
    SetDiscardPileCount();
    PlayCreateCardInCenterOfScreenAndExhaustAnim(std::move(removed));
}

void Player::PlayCreateCardInCenterOfScreenAndExhaustAnim(std::vector<std::shared_ptr<OneCard>> cards) {
    for (auto& card : cards) CardManager::Instance().CreateCardInCenterOfScreenAndExhaust(this, std::move(card));
}

// The accepted cards are collected before the first one is exhausted, so Hand is not being
// iterated while cards leave it. The test is asked from the last hand card to the first, which
// matters for a test that keeps state.
void Player::RemoveCardsInHandWithCheckFunc(std::function<bool(Card*)> checker, std::function<void()> finishCall,
                                            bool isTriggerEffect) {
    std::vector<Card*> accepted;
    for (auto it = Hand.rbegin(); it != Hand.rend(); ++it)
        if (checker && checker(*it)) accepted.push_back(*it);
    // With no accepted card nothing would ever report back to a counter, so the finish call has to
    // be made directly or the caller would wait forever.
    if (accepted.empty()) {
        if (finishCall) finishCall();
        return;
    }
    // Exhausted in hand order, first hand card first.
    std::reverse(accepted.begin(), accepted.end());
    // The counter is sized by the number of cards and all of them share it, so that number must
    // match the number of calls in the loop below.
    auto done = MakeFinishCounter(accepted.size(), std::move(finishCall));
    for (Card* card : accepted) ExhaustCardFromHand(card, done, isTriggerEffect);
}

// ---- hand ----

void Player::AddCardInHandInstantly(Card* card, std::function<void()> finishCall) {
    // A missing card still reports completion; callers that add several cards count on one report
    // per card.
    if (!card) {
        if (finishCall) finishCall();
        return;
    }
    card->Owner = this;
    card->SetInPosition(ECardInPosition::Hand);
    Hand.push_back(card);
    // Sent after every added card, with the flag telling whether the limit is exceeded. The card
    // must already be in Hand, because IsNeedDiscard counts it.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, this,
                                             IsNeedDiscard());
    if (PlayerOwnership == EPlayerOwnership::Opponent) UIOpponentIntention::Instance().AddIntention(card);
    // Both entries are needed for a state change; a shorter list leaves the audio as it is.
    if (card->TypeConfigLine && card->TypeConfigLine->ChangeAudioStateIfDraw.size() >= 2)
        AudioManager::Instance().SetState(MyString::ToText(card->TypeConfigLine->ChangeAudioStateIfDraw[0]),
                                          MyString::ToText(card->TypeConfigLine->ChangeAudioStateIfDraw[1]));
    float efficiency = card->ThisOneCard ? card->ThisOneCard->Efficiency : 1.0f;
    // The drawn effects come last, when the card has its owner, its position and its place in
    // Hand. They also take over the finish call, so adding a card counts as finished only through
    // them. A card without a record uses an efficiency of 1.
    card->TriggerCardIsDrawnEffects(efficiency, std::move(finishCall));
}

void Player::AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) {
    Card* card = CardManager::Instance().CreateCardAboveHandAndMoveToHand(this, std::move(oneCard), nullptr);
    AddCardInHandInstantly(card, std::move(finishCall));
}

void Player::AddCardsToHand(std::vector<std::shared_ptr<OneCard>> oneCards, std::function<void()> finishCall) {
    if (oneCards.empty()) {
        if (finishCall) finishCall();
        return;
    }
    auto done = MakeFinishCounter(oneCards.size(), std::move(finishCall));
    for (auto& card : oneCards) AddCardToHand(std::move(card), done);
}

void Player::AddCardsToHand(std::shared_ptr<AddCardSetting> setting, float eff, std::function<void()> finishCall) {
    // A missing setting counts as zero cards and ends in the same early finish as a zero or
    // negative count.
    int count = setting ? setting->GetCount(eff) : 0;
    if (count <= 0) {
        if (finishCall) finishCall();
        return;
    }
    const std::string id = MyString::ToText(setting->ID);
    // The record made here is thrown away; it only tests the id. Testing once before the loop
    // gives one error line for a bad id instead of one per copy, and keeps null records away from
    // AddCardToHand.
    if (!NewRecord(id, "a setting of cards to add to the hand")) {
        if (finishCall) finishCall();
        return;
    }
    auto done = MakeFinishCounter(static_cast<std::size_t>(count), std::move(finishCall));
    for (int i = 0; i < count; ++i) AddCardToHand(OneCard::Create(id, false), done);
}

// ---- counts and limit ----

int Player::GetHandCount(const std::string& rank) const {
    // An empty rank means no filter and gives the size of the whole hand.
    if (rank.empty()) return static_cast<int>(Hand.size());
    return static_cast<int>(std::count_if(Hand.begin(), Hand.end(), [&](const Card* card) {
        return card && card->ThisOneCard && card->ThisOneCard->RankID() == rank;
    }));
}

int Player::GetHandCountByType(const std::string& type) const {
    if (type.empty()) return static_cast<int>(Hand.size());
    return static_cast<int>(std::count_if(Hand.begin(), Hand.end(), [&](const Card* card) {
        return card && card->TypeConfigLine && card->TypeConfigLine->ID == type;
    }));
}

// A card without a rank row counts as cost 0, so asking for cost 0 includes such cards as well as
// those that really cost nothing.
int Player::GetHandCount(int bandwidthCost) const {
    return static_cast<int>(std::count_if(Hand.begin(), Hand.end(), [&](const Card* card) {
        int cost = card && card->RankConfigLine ? MyInt::ToIntOrZero(card->RankConfigLine->BandwidthCost) : 0;
        return cost == bandwidthCost;
    }));
}

int Player::GetHandLimit() const {
    // The stored value may go below zero, but the limit that callers see does not.
    return std::max(0, ExtraHandLimit);
}

void Player::AddHandLimit(int delta) {
    // The sum is kept unclamped so that opposite changes cancel out: at -2 the limit reads 0, and
    // adding 3 then gives 1, not 3.
    ExtraHandLimit += delta;
}

bool Player::IsNeedDiscard() const {
    // A hand exactly at the limit is allowed: with a limit of 5, five cards give false and six
    // give true.
    return static_cast<int>(Hand.size()) > GetHandLimit();
}

// ---- pile views ----

namespace {
void ShowPile(const Player::OneCardList& pile, const std::string& titleKey) {
    // The pile is handed over by address and no copy is made here, so it must be a pile that
    // outlives this call, as the members of Player do.
    UIManager::Instance().PopCardsToShowThatCanShowZeroCards(&pile, true, nullptr, nullptr, true,
                                                             TranslatedString::Get(titleKey)->ToString(), "-",
                                                             false, false);
}
}  // namespace

void Player::PopPanelToShowDiscardPile() {
    ShowPile(DiscardPile, "Menu|Show_Discard_Pile");
    // The button can be switched on only after ShowPile has opened the panel, and the panel may
    // still be absent, hence the check. Each of the two views enables the button for the other
    // pile.
    if (auto* panel = UIPanelShowCards::Get()) panel->BtnChangeExhaust->gameObject()->SetActive(true);
}

void Player::PopPanelToShowExhaustPile() {
    ShowPile(ExhaustPile, "Menu|Show_Exhaust_Pile");
    if (auto* panel = UIPanelShowCards::Get()) panel->BtnChangeDiscard->gameObject()->SetActive(true);
}

// The intention list keeps the card's widget; the opponent's hand is shown this way.
void UIOpponentIntention::AddIntention(Card* card) {
    // A card without a config row does get an entry; only a row that sets the flag to true keeps
    // the card out of the list.
    if (!card || (card->ConfigLine && card->ConfigLine->IsNotCreateIntention &&
                  MyBool::ToBool(card->ConfigLine->IsNotCreateIntention))) return;
    Intentions.push_back({card, true, nullptr, {}, {}});
}
