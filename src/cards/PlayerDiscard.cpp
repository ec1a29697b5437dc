// The end-of-turn discard, the Nihility and Sacrifice clears of the turn phases, the single-card
// discard they share and the recording of a side's discards.
#include <algorithm>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/ECostCardMethod.h"
#include "cards/FinishCounter.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "data/MyBool.h"
#include "data/records/OneCard.h"
#include "data/tables/ConfigGlobalSetting.h"

namespace {
// Hand cards with a keyword, in hand order.
std::vector<Card*> CardsWith(const std::vector<Card*>& hand, bool (Card::*keyword)() const) {
    // The result is a new vector, so callers can loop over it while their calls take cards out of
    // Hand. Null entries are skipped.
    std::vector<Card*> cards;
    for (Card* card : hand)
        if (card && (card->*keyword)()) cards.push_back(card);
    return cards;
}

// Listens for one side's discards until its condition holds; owns itself while it listens.
struct DiscardWaiter : std::enable_shared_from_this<DiscardWaiter> {
    Player* side = nullptr;
    std::function<bool(Player*)> until;
    std::function<void(Player*, Player::OneCardList)> done;
    bool isPush = false;
    float pushDelay = 0;
    Player::OneCardList discarded;
    // A strong reference to itself: the dispatcher is handed a bare pointer, so this keeps the
    // waiter alive. Empty means the wait is over.
    std::shared_ptr<DiscardWaiter> self;

    void OnDiscard(Player* player, OneCard* oneCard, ECardInPosition) {
        if (player != side || !self) return;
        // The event brings a bare pointer, so the shared record is looked up by address in the
        // discard pile. If it is not there nothing is noted, but the condition is still tested.
        auto record = std::find_if(side->DiscardPile.begin(), side->DiscardPile.end(),
                                   [&](const auto& c) { return c.get() == oneCard; });
        if (record != side->DiscardPile.end()) discarded.push_back(*record);
        if (!until || !until(side)) return;
        GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard,
                                                       this, &DiscardWaiter::OnDiscard);
        // Emptying self makes a discard caused by done or PushPhase return at the first check. The
        // local reference keeps this object, and so done and discarded, alive until the function
        // ends.
        auto keep = std::move(self);
        if (done) done(side, discarded);
        if (isPush) side->PushPhase(pushDelay);
    }
};
}  // namespace

// Takes one of three roads: discard the whole hand if the setting says so, ask for the cards above
// the limit, or push the phase at once. The push waits for the discards on the first two.
void Player::StartDiscardPhase(bool isPushPhaseAfterFinish, float pushPhaseAfterFinishDelay) {
    auto push = [this, isPushPhaseAfterFinish, pushPhaseAfterFinishDelay] {
        if (isPushPhaseAfterFinish) PushPhase(pushPhaseAfterFinishDelay);
    };
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && MyBool::ToBool(settings->IsPlayerDiscardAllCardsInHandAfterEndTurn) && !Hand.empty()) {
        // A copy, because DiscardCard erases from Hand while the loop runs.
        const std::vector<Card*> hand = Hand;
        auto done = MakeFinishCounter(hand.size(), push);
        for (Card* card : hand) DiscardCard(card, false, done);
        return;
    }
    if (IsNeedDiscard()) {
        // With 9 cards in hand and a limit of 7, the player is asked for 2.
        const int count = static_cast<int>(Hand.size()) - GetHandLimit();
        StartCardCost(nullptr, count, "CheckDiscard", false,
                      [push](Player*, std::vector<Card*>, ECostCardMethod) { push(); });
        return;
    }
    push();
}

// A card that is null, another side's or no longer in the hand is left alone, but finishCall still
// runs. Callers that share one counter over several cards rely on that to reach their count.
void Player::DiscardCard(Card* card, bool isManually, std::function<void()> finishCall) {
    if (card && card->Owner == this && card->InPosition == ECardInPosition::Hand) {
        RemoveCardInHandToDiscardPile(card, isManually, std::move(finishCall));
        return;
    }
    if (finishCall) finishCall();
}

void Player::ClearAllNihilityCards(std::function<void()> finishCall) {
    const auto cards = CardsWith(Hand, &Card::GetIsNihility);
    // With no matching card the loop makes no call, so finishCall then depends on the counter made
    // for 0.
    auto done = MakeFinishCounter(cards.size(), std::move(finishCall));
    for (Card* card : cards) ExhaustCardFromHand(card, done, true);
}

void Player::ClearAllSacrificeCards(std::function<void()> finishCall) {
    const auto cards = CardsWith(Hand, &Card::GetIsSacrifice);
    auto done = MakeFinishCounter(cards.size(), std::move(finishCall));
    // Passing true counts these as manual discards, so each card's manual-discard effects run
    // before it leaves the hand.
    for (Card* card : cards) DiscardCard(card, true, done);
}

// ---- recording discards ----

Player::OneCardList Player::StartRecordDiscardCards() {
    // Stopping first drops the earlier listener, so a discard is not noted twice, and gives back
    // what the earlier recording had gathered.
    OneCardList recorded = StopRecordDiscardCards();
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, this,
                                                &Player::RecordDiscardCards);
    return recorded;
}

Player::OneCardList Player::StopRecordDiscardCards() {
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, this,
                                                   &Player::RecordDiscardCards);
    OneCardList recorded = std::move(DiscardCardsRecord);
    DiscardCardsRecord.clear();
    return recorded;
}

// The event carries the bare record; the shared one has just gone on top of the discard pile.
void Player::RecordDiscardCards(Player* player, OneCard* oneCard, ECardInPosition) {
    if (player != this || !oneCard) return;
    auto it = std::find_if(DiscardPile.begin(), DiscardPile.end(),
                           [&](const auto& c) { return c.get() == oneCard; });
    // Keeping the shared pointer holds the record even after the pile lets go of it.
    if (it != DiscardPile.end()) DiscardCardsRecord.push_back(*it);
}

// The condition is tested before waiting; a missing one counts as met, and the callback then gets
// an empty list. On both roads the callback comes before the push.
void Player::StartDiscardUntil(std::function<bool(Player*)> untilFunc, bool isPushPhaseAfterFinish,
                               float pushPhaseAfterFinishDelay,
                               std::function<void(Player*, OneCardList)> finishCallback) {
    if (!untilFunc || untilFunc(this)) {
        if (finishCallback) finishCallback(this, {});
        if (isPushPhaseAfterFinish) PushPhase(pushPhaseAfterFinishDelay);
        return;
    }
    auto waiter = std::make_shared<DiscardWaiter>();
    waiter->side = this;
    waiter->until = std::move(untilFunc);
    waiter->done = std::move(finishCallback);
    waiter->isPush = isPushPhaseAfterFinish;
    waiter->pushDelay = pushPhaseAfterFinishDelay;
    waiter->self = waiter;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard,
                                                waiter.get(), &DiscardWaiter::OnDiscard);
    // A finished waiter leaves its entry behind, so dead entries are dropped here before a new one
    // is added.
    std::erase_if(DiscardUntilWaits, [](const DiscardUntilWait& w) { return w.Alive.expired(); });
    // A strong pointer in the stop function would keep the waiter alive, and its entry would never
    // expire.
    std::weak_ptr<DiscardWaiter> weak = waiter;
    DiscardUntilWaits.push_back({weak, [weak] {
                                     auto running = weak.lock();
                                     if (!running) return;
                                     GameEventDispatcher::Instance().RemoveListener(
                                         CommonValue::GameEvent_GamePlay_PlayerDiscardCard, running.get(),
                                         &DiscardWaiter::OnDiscard);
                                     running->self.reset();
                                 }});
}

// Ends the recording and the waits without a result: the recorded cards are dropped, and neither
// the waiters' callbacks nor their phase pushes run.
void Player::StopDiscardListeners() {
    StopRecordDiscardCards();
    auto waits = std::move(DiscardUntilWaits);
    DiscardUntilWaits.clear();
    for (auto& wait : waits)
        if (wait.Stop) wait.Stop();
}
