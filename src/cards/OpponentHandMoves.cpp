// How the computer sides move cards out of their hands and take cards in: no pile widgets and no
// hand on screen, so their card objects leave on the next frame; the opponent's plays fly from its
// intentions when the human side can see where they land.
#include <algorithm>
#include <memory>

#include "battle/Neutral.h"
#include "battle/Opponent.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/UIOpponentIntention.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "units/Unit.h"

namespace {

void RemoveCardNextFrame(Card* card) {
    platform::Weak<Card> handle(card);
    TimerManager::Instance().SetNextFrameAndForget([handle] {
        if (Card* alive = handle.Get()) CardManager::Instance().RemoveCard(alive);
    });
}

bool IsHiddenPlay(const Card* card) {
    return card && card->ConfigLine && MyBool::ToBool(card->ConfigLine->IsHideOpponentPlayCardAnim);
}

// The stolen record joins the hand, then the deck, then the thief hears of the card.
// The thief keeps a record of its own: the giver's last deck card stays in the giver's deck.
void TakeStolenCard(Player* thief, Card* card, const std::shared_ptr<OneCard>& stolen,
                    std::function<void(Card*)> callback) {
    auto record = stolen ? stolen->Clone() : nullptr;
    thief->AddCardToHand(record, [thief, record, card, callback = std::move(callback)] {
        thief->AddCardsToDeck({record}, false, false, true);
        if (callback) callback(card);
    });
}

}  // namespace

// ---- opponent ----

void Opponent::PlayMoveCardInHandToDiscardPileAnim(Card* card) {
    RemoveCardNextFrame(card);
}

void Opponent::PlayMoveCardInHandToDrawPileAnim(Card*) {}

void Opponent::PlayMoveCardInHandToCellAnim(Card* card, HexCell* cell) {
    Player* human = GetOpponentPlayer();
    const bool isSeen = cell && human && !cell->IsCoveredByFog(human) &&
                        (cell->IsEmpty() || cell->IsPlayerKnowOneOfUnitsOnCell(human));
    if (UIItemIntention* intention = isSeen && !IsHiddenPlay(card) ? GetCardIntention(card) : nullptr)
        CardManager::Instance().MoveCardFromIntentionToCell(this, card->ThisOneCard, intention, cell);
    RemoveCardNextFrame(card);
}

void Opponent::PlayMoveCardInHandToUnitAnim(Card* card, Unit* unit) {
    PlayMoveCardInHandToCellAnim(card, unit ? unit->Cell : nullptr);
}

void Opponent::PlayMoveCardInHandToWorldEnhancementIconAnim(Card* card, WorldEnhancementIcon* icon) {
    if (UIItemIntention* intention = !IsHiddenPlay(card) ? GetCardIntention(card) : nullptr)
        CardManager::Instance().MoveCardFromIntentionToWorldEnhancementIcon(this, card->ThisOneCard, intention, icon);
    RemoveCardNextFrame(card);
}

void Opponent::PlayAnnihilateCardFromHandAnim(Card* card) {
    RemoveCardNextFrame(card);
}

void Opponent::MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall,
                                                   bool isTriggerEffect) {
    ExhaustCardDirectly(card, std::move(finishCall), isTriggerEffect);
}

UIItemIntention* Opponent::GetCardIntention(Card* card) {
    return UIOpponentIntention::Instance().GetCardIntention(card);
}

// Without a panel: all exhausted cards when `count` covers them, else `count` of them at random.
// A count of 0 or less takes nothing and finishes at once.
void Opponent::FetchCardsFromExhaustPile(int count, std::function<void()> finish) {
    if (ExhaustPile.empty() || count <= 0) {
        if (finish) finish();
        return;
    }
    const int pileCount = static_cast<int>(ExhaustPile.size());
    if (count < pileCount) {
        OneCardList shuffled = ExhaustPile;
        Util::Shuffle(shuffled);
        auto left = std::make_shared<int>(count);
        for (int i = count - 1; i >= 0; --i) {
            auto record = shuffled[static_cast<std::size_t>(i)];
            auto at = std::find(ExhaustPile.begin(), ExhaustPile.end(), record);
            if (at != ExhaustPile.end()) ExhaustPile.erase(at);
            AddCardToHand(record, [left, finish] {
                if (--*left == 0 && finish) finish();
            });
        }
        return;
    }
    const OneCardList all = ExhaustPile;
    auto left = std::make_shared<int>(pileCount);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        AddCardToHand(*it, [this, left, finish] {
            if (--*left != 0) return;
            ExhaustPile.clear();
            if (finish) finish();
        });
}

void Opponent::PlayMoveCardFromUnitToDiscardPileAnim(Unit*) {}

void Opponent::PlayStealCardFromOpponentHandToMyHandAnim(Player*, Card* card, std::function<void(Card*)> callback) {
    auto record = card->ThisOneCard;
    CardManager::Instance().MoveCardInPlayerHandToOpponentHandCount(this, card);
    TakeStolenCard(this, card, record, std::move(callback));
}

// ---- neutral: the same without anything shown ----

void Neutral::PlayMoveCardInHandToDiscardPileAnim(Card* card) {
    RemoveCardNextFrame(card);
}

void Neutral::PlayMoveCardInHandToDrawPileAnim(Card*) {}

void Neutral::PlayMoveCardInHandToCellAnim(Card* card, HexCell*) {
    RemoveCardNextFrame(card);
}

void Neutral::PlayMoveCardInHandToUnitAnim(Card* card, Unit* unit) {
    PlayMoveCardInHandToCellAnim(card, unit ? unit->Cell : nullptr);
}

void Neutral::PlayMoveCardInHandToWorldEnhancementIconAnim(Card* card, WorldEnhancementIcon*) {
    RemoveCardNextFrame(card);
}

void Neutral::PlayAnnihilateCardFromHandAnim(Card* card) {
    RemoveCardNextFrame(card);
}

void Neutral::MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    ExhaustCardDirectly(card, std::move(finishCall), isTriggerEffect);
}

void Neutral::FetchCardsFromExhaustPile(int, std::function<void()> finish) {
    if (finish) finish();
}

void Neutral::PlayMoveCardFromUnitToDiscardPileAnim(Unit*) {}

void Neutral::PlayStealCardFromOpponentHandToMyHandAnim(Player*, Card* card, std::function<void(Card*)> callback) {
    TakeStolenCard(this, card, card->ThisOneCard, std::move(callback));
}
