// Cards travelling between a side and what is not its hand: the cards that made a unit come back,
// exhausted cards are fetched through the card list, and cards are taken from another side (or from
// this side's own piles).
#include <algorithm>
#include <memory>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/records/OneCard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "ui/UIManager.h"
#include "units/Unit.h"

namespace {

// Up to `count` elements of `list` by `rule`: "Random", "Bottom" (the last first), else from the top.
template <class T>
std::vector<T> ChooseByRule(const std::vector<T>& list, int count, const std::string& rule) {
    const int n = static_cast<int>(list.size());
    const int k = std::min(count, n);
    std::vector<T> chosen;
    if (k <= 0) return chosen;
    if (k == 1) {
        if (rule == "Random")
            chosen.push_back(list[static_cast<std::size_t>(platform::Random::Range(0, n))]);
        else
            chosen.push_back(rule == "Bottom" ? list.back() : list.front());
        return chosen;
    }
    if (rule == "Random") {
        chosen = list;
        Util::Shuffle(chosen);
        chosen.resize(static_cast<std::size_t>(k));
    } else if (rule == "Bottom") {
        chosen.assign(list.rbegin(), list.rbegin() + k);
    } else {
        chosen.assign(list.begin(), list.begin() + k);
    }
    return chosen;
}

// The pile or deck a steal names; none for any other text.
Player::OneCardList* StealSource(Player* side, const std::string& from) {
    if (from == "DiscardPile") return &side->DiscardPile;
    if (from == "DrawPile") return &side->DrawPile;
    if (from == "ExhaustPile") return &side->ExhaustPile;
    if (from == "Deck") return &side->Deck();
    return nullptr;
}

void EraseFirst(Player::OneCardList& list, const std::shared_ptr<OneCard>& record) {
    auto at = std::find(list.begin(), list.end(), record);
    if (at != list.end()) list.erase(at);
}

}  // namespace

// ---- reclaiming the cards that made a unit ----

void Player::PlayMoveCardFromUnitToDiscardPileAnim(Unit* unit) {
    CardManager::Instance().MoveCardFromUnitToDiscardPile(this, unit);
}

// Only a unit fighting for the human side gives its cards back; a computer side's unit keeps them.
void Player::ReclaimCardFromUnitToDiscardPile(Unit* unit, bool isFromUnitDeath) {
    if (!unit || unit->SourceCards.empty() || !unit->Owner ||
        unit->Owner->PlayerOwnership != EPlayerOwnership::Player)
        return;
    const OneCardList cards = unit->SourceCards;
    if (isFromUnitDeath && unit->IsIronMan()) {
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) RemoveCardFromDeck(*it);
    } else {
        PlayMoveCardFromUnitToDiscardPileAnim(unit);
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) AddCardToDiscardPileInstantly(*it, ECardInPosition::Unit);
    }
    unit->ClearBindCards();
}

void Player::ReclaimCardFromUnitToHand(Unit* unit, std::function<void()> callback) {
    if (!unit || unit->SourceCards.empty()) {
        if (callback) callback();
        return;
    }
    const OneCardList cards = unit->SourceCards;
    auto left = std::make_shared<int>(static_cast<int>(cards.size()));
    platform::Weak<Unit> handle(unit);
    auto arrived = [left, handle, callback = std::move(callback)] {
        if (--*left != 0) return;
        if (Unit* alive = handle.Get()) alive->ClearBindCards();
        if (callback) callback();
    };
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) AddCardToHand(*it, arrived);
}

// ---- fetching exhausted cards through the card list ----

void Player::FetchCardsFromExhaustPile(int count, std::function<void()> finish) {
    if (ExhaustPile.empty()) {
        UIManager::Instance().ShowMessageNoCardsInExhaustPile();
        if (finish) finish();
        return;
    }
    FinishCall = std::move(finish);
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                                                &Player::OnClickCardInPopShowAndAddToHand);
    Counter = count;
    UIManager::Instance().PopCardsToShow(&ExhaustPile, false, nullptr, nullptr, false, "", "-", false, false);
}

// A click on a card that is not (or no longer) in the exhaust pile, as from another view of the
// shared card list, takes nothing and does not count.
void Player::OnClickCardInPopShowAndAddToHand(Card* card) {
    if (!card || !card->ThisOneCard) return;
    auto at = std::find(ExhaustPile.begin(), ExhaustPile.end(), card->ThisOneCard);
    if (at == ExhaustPile.end()) return;
    auto record = *at;
    ExhaustPile.erase(at);
    CardManager::Instance().RemoveCard(card);
    AddCardToHand(record, [this] {
        --Counter;
        if (Counter > 0 && !ExhaustPile.empty()) return;
        GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                                                       &Player::OnClickCardInPopShowAndAddToHand);
        UIManager::Instance().HidePopCardsToShowPanel();
        auto finish = std::move(FinishCall);
        FinishCall = nullptr;
        if (finish) finish();
    });
}

// ---- stealing ----

void Player::StealCardFromPlayer(Player* player, const std::string& from, int count, const std::string& rule,
                                 std::function<void(Card*)> callback) {
    auto noCard = [&callback] {
        if (callback) callback(nullptr);
    };
    if (count <= 0 || !player) {
        noCard();
        return;
    }
    if (from == "Hand") {
        // A side does not steal from its own hand.
        if (player == this || player->Hand.empty()) {
            noCard();
            return;
        }
        const bool isOneRandom = rule == "Random" && std::min<std::size_t>(count, player->Hand.size()) == 1;
        const std::vector<Card*> cards = isOneRandom ? std::vector<Card*>{ExtendFunc::GetRandom(player->Hand)}
                                                     : ChooseByRule(player->Hand, count, rule);
        if (cards.size() == 1) {
            player->AnnihilateCardFromHandDirectly(cards.front(), false);
            PlayStealCardFromOpponentHandToMyHandAnim(player, cards.front(), std::move(callback));
            return;
        }
        auto left = std::make_shared<int>(static_cast<int>(cards.size()));
        auto arrived = [left, callback = std::move(callback)](Card* card) {
            if (--*left == 0 && callback) callback(card);
        };
        for (Card* card : cards) {
            player->AnnihilateCardFromHandDirectly(card, false);
            PlayStealCardFromOpponentHandToMyHandAnim(player, card, arrived);
        }
        return;
    }
    OneCardList* source = StealSource(player, from);
    if (!source) {
        platform::Log::Error(fmt::format("Cards cannot be stolen from \"{}\": it is no hand, pile or deck", from));
        noCard();
        return;
    }
    // A deck never gives away its last card.
    const bool isDeck = from == "Deck";
    const int available = static_cast<int>(source->size()) - (isDeck ? 1 : 0);
    if (available <= 0) {
        noCard();
        return;
    }
    const OneCardList records = ChooseByRule(*source, std::min(count, available), rule);
    for (const auto& record : records) {
        EraseFirst(*source, record);
        if (isDeck) {
            // The record leaves the giver wholly: a pile still holding it would draw a card the deck lacks.
            for (OneCardList* pile : {&player->DrawPile, &player->DiscardPile, &player->ExhaustPile})
                EraseFirst(*pile, record);
        } else if (player != this && player->Deck().size() > 1) {
            EraseFirst(player->Deck(), record);
        }
    }
    auto left = std::make_shared<int>(static_cast<int>(records.size()));
    auto arrived = [left, callback = std::move(callback)] {
        if (--*left == 0 && callback) callback(nullptr);
    };
    for (const auto& record : records) {
        if (player == this) {
            AddCardToHand(record, arrived);
            continue;
        }
        // The thief's own record: the giver's record may still lie in its deck (its last card).
        auto copy = record->Clone();
        AddCardToHand(copy, [this, copy, arrived] {
            AddCardToDeck(copy, false, false, false);
            arrived();
        });
    }
    if (from == "DiscardPile" || isDeck) player->SetDiscardPileCount(static_cast<int>(player->DiscardPile.size()));
    if (from == "DrawPile" || isDeck) player->RefreshDrawPileAfterDrawCard();
}

void Player::PlayStealCardFromOpponentHandToMyHandAnim(Player* opponent, Card* card,
                                                       std::function<void(Card*)> callback) {
    // The giver's last deck card stays in its deck, so the thief takes a record of its own.
    auto record = card->ThisOneCard ? card->ThisOneCard->Clone() : nullptr;
    opponent->PlayAnnihilateCardFromHandAnim(card);
    Player* giver = opponent->PlayerOwnership == EPlayerOwnership::Opponent ? opponent : nullptr;
    CardManager::Instance().CreateCardInOpponentHandCountToPlayerHand(
        this, giver, record, [this, record, callback = std::move(callback)](Card* arrived) {
            AddCardInHandInstantly(arrived, [this, record, arrived, callback] {
                AddCardsToDeck({record}, false, false, false);
                if (callback) callback(arrived);
            });
        });
}
