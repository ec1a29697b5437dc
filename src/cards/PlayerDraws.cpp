// Drawing cards: paid draws by rank, free draws, the forced initial hand, what the side can afford
// and the pick of one draw-pile card.
#include <algorithm>
#include <map>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/FinishCounter.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "ui/UIManager.h"

namespace {
// A rank without a row in the table costs 0.
int RankBandwidthCost(const std::string& rank) {
    auto row = ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(rank);
    return row ? MyInt::ToIntOrZero(row->BandwidthCost) : 0;
}
}  // namespace

// ---- free-draw list ----

void Player::AddRefundCardIDs(const std::vector<std::string>& ids) {
    // Duplicates are kept on purpose of the count: an ID added twice has to be removed twice
    // before its draws are paid again.
    RefundBandwidthCardIDList.insert(RefundBandwidthCardIDList.end(), ids.begin(), ids.end());
}

void Player::RemoveRefundIDs(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        // Takes out one entry for each ID given: removing {A} from {A, A, B} leaves {A, B}, so A
        // stays free. An ID that is not listed is passed over.
        auto it = std::find(RefundBandwidthCardIDList.begin(), RefundBandwidthCardIDList.end(), id);
        if (it != RefundBandwidthCardIDList.end()) RefundBandwidthCardIDList.erase(it);
    }
}

// ---- paid and free draws ----

std::shared_ptr<OneCard> Player::GetFirstCardInDrawPileByRank(const std::string& rank) {
    // The search runs from the front of the pile, and the record found stays in it.
    auto it =
        std::find_if(DrawPile.begin(), DrawPile.end(), [&](const auto& c) { return c && c->RankID() == rank; });
    return it == DrawPile.end() ? nullptr : *it;
}

// Fills whatCard and bandwidthCost as it goes, so they are meaningful together only on true. When
// bandwidth is the obstacle both are set although the answer is false.
bool Player::CanDrawCardWithRank(const std::string& rank, std::shared_ptr<OneCard>& whatCard,
                                 int& bandwidthCost) {
    auto state = GetState();
    if (!state || !MyBool::ToBool(state->CanDrawCard)) return false;
    whatCard = GetFirstCardInDrawPileByRank(rank);
    if (!whatCard) return false;
    bandwidthCost = RankBandwidthCost(rank);
    // An exact match is enough: 3 bandwidth pays for a card that costs 3.
    return GetAllBandwidth() >= bandwidthCost;
}

// finishCall gets false when the check refuses the draw, with nothing paid or moved. Otherwise it
// gets true once the card's entry into the hand reports back.
void Player::DrawCard(const std::string& rank, std::function<void(bool)> finishCall) {
    std::shared_ptr<OneCard> card;
    int cost = 0;
    if (!CanDrawCardWithRank(rank, card, cost)) {
        if (finishCall) finishCall(false);
        return;
    }
    // A free card still needs the bandwidth to cover its cost; it just does not pay it.
    if (std::find(RefundBandwidthCardIDList.begin(), RefundBandwidthCardIDList.end(), card->ID) ==
        RefundBandwidthCardIDList.end())
        ReduceBandwidth(cost);
    // Any payment has been made by now, so effects of the draw see the reduced bandwidth.
    DrawCardDirectlyIgnoringBandwidth(card, rank, [finishCall] {
        if (finishCall) finishCall(true);
    });
}

void Player::DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard> oneCard, const std::string& rank,
                                               std::function<void()> finishCall) {
    auto it = std::find(DrawPile.begin(), DrawPile.end(), oneCard);
    // Records are matched by pointer, so two copies with the same ID stay distinct. Null is
    // refused separately because it could match a null entry in the pile. A refused draw still
    // calls back, with no sign that nothing was drawn.
    if (!oneCard || it == DrawPile.end()) {
        if (finishCall) finishCall();
        return;
    }
    // The record leaves the pile before the hand-limit event and the draw effects, so an effect that
    // draws again cannot take the same record a second time.
    DrawPile.erase(it);
    PlayDrawCardAnim(std::move(oneCard), rank, std::move(finishCall));
    // Does not wait for finishCall: if the hand entry completes later, the pile has been refreshed
    // already.
    RefreshDrawPileAfterDrawCard();
}

void Player::DrawCardDirectlyIgnoringBandwidth(const std::string& id, std::function<void()> finishCall) {
    auto it = std::find_if(DrawPile.begin(), DrawPile.end(), [&](const auto& c) { return c && c->ID == id; });
    if (it == DrawPile.end()) {
        if (finishCall) finishCall();
        return;
    }
    // The pointer is copied out because the overload called below erases the pile entry, which
    // ends the iterator's validity.
    auto card = *it;
    const std::string rank = card->RankID();
    DrawCardDirectlyIgnoringBandwidth(std::move(card), rank, std::move(finishCall));
}

void Player::DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard> oneCard,
                                               std::function<void()> finishCall) {
    // Read before oneCard is moved into the call. A null card gives an empty rank, and the
    // overload below then only calls back.
    const std::string rank = oneCard ? oneCard->RankID() : std::string();
    DrawCardDirectlyIgnoringBandwidth(std::move(oneCard), rank, std::move(finishCall));
}

void Player::PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string& rank,
                              std::function<void()> finishCall) {
    Card* card = CardManager::Instance().CreateCardFromDrawPileToHand(this, oneCard, rank, nullptr);
    std::shared_ptr<SFXPlayer> sfx;
    // The sound is taken before the card enters the hand, since effects of that step may send the
    // card elsewhere; card is not touched after it.
    if (card && card->ConfigLine) sfx = card->ConfigLine->DrawSFX;
    if (card)
        AddCardInHandInstantly(card, std::move(finishCall));
    else if (finishCall)
        finishCall();
    if (sfx) sfx->Play(platform::Vector3{});
}

void Player::DrawInitHand(std::function<void()> finishCall) {
    // These cards are created from the primary profession's list, not taken from the draw pile, so
    // the pile keeps its size. Without a profession or its config line the list is empty.
    auto primary = GetPrimaryProfession();
    std::vector<MyStringPtr> ids;
    if (primary && primary->ConfigLine) ids = primary->ConfigLine->ForceAddInitHand;
    // One count for each listed ID, repeats included: {A, A} makes two cards and needs two calls
    // of done.
    auto done = MakeFinishCounter(ids.size(), std::move(finishCall));
    for (const auto& id : ids) AddCardToHand(OneCard::Create(MyString::ToText(id), true), done);
}

// ---- what the side can afford ----

std::vector<std::shared_ptr<OneCard>> Player::GetCanDrawCards(int maxBandwidthCost) {
    std::vector<std::shared_ptr<OneCard>> cards;
    // Cards on the free list get no exception here, in line with DrawCard, which also wants their
    // cost covered. The state's CanDrawCard flag is not looked at.
    const int total = GetAllBandwidth();
    for (const auto& card : DrawPile) {
        if (!card) continue;
        const int cost = RankBandwidthCost(card->RankID());
        // With 5 bandwidth and a maximum of 3, cards costing 2 and 3 are listed and one costing 4
        // is not.
        if (cost <= total && cost <= maxBandwidthCost) cards.push_back(card);
    }
    return cards;
}

int Player::GetCanDrawCardCount(int maxBandwidthCost) {
    return static_cast<int>(GetCanDrawCards(maxBandwidthCost).size());
}

// Picks among costs weighted by how many affordable cards have each: costs 1, 1 and 3 give cost 1
// a weight of 2 and cost 3 a weight of 1. The answer -1 means no card can be afforded, which keeps
// it apart from a real cost of 0.
int Player::GetRandomCanDrawRankBandwidthCost() {
    std::map<int, int> countByCost;
    for (const auto& card : GetCanDrawCards(999)) ++countByCost[RankBandwidthCost(card->RankID())];
    if (countByCost.empty()) return -1;
    return Util::GetRandomWithWeights(countByCost);
}

// ---- hand limit ----

// ---- picking one draw-pile card ----

void Player::SelectOneCardFromDrawPile(std::function<void(std::shared_ptr<OneCard>)> finishCall,
                                       std::vector<MyStringPtr> ignoreProfessions,
                                       std::vector<MyStringPtr> ignoreCertainCards) {
    SelectOneCardFromDrawPileWith([](const std::shared_ptr<OneCard>&) { return true; }, std::move(finishCall),
                                  std::move(ignoreProfessions), std::move(ignoreCertainCards));
}

void Player::SelectOneCardFromDrawPileWithRank(const std::string& rank,
                                               std::function<void(std::shared_ptr<OneCard>)> finishCall,
                                               std::vector<MyStringPtr> ignoreProfessions,
                                               std::vector<MyStringPtr> ignoreCertainCards) {
    // The rank is captured by copy, so the test does not depend on the caller's string. It can use
    // c unchecked because null records are dropped before the test is called.
    SelectOneCardFromDrawPileWith([rank](const std::shared_ptr<OneCard>& c) { return c->RankID() == rank; },
                                  std::move(finishCall), std::move(ignoreProfessions),
                                  std::move(ignoreCertainCards));
}

void Player::SelectOneCardFromDrawPileWith(std::function<bool(const std::shared_ptr<OneCard>&)> checkFunc,
                                           std::function<void(std::shared_ptr<OneCard>)> finishCall,
                                           std::vector<MyStringPtr> ignoreProfessions,
                                           std::vector<MyStringPtr> ignoreCertainCards) {
    // The pool shares the records with the draw pile, which is not changed: the picked card is
    // still in the pile when finishCall gets it.
    OneCardList pool;
    for (const auto& card : DrawPile)
        if (card && (!checkFunc || checkFunc(card))) pool.push_back(card);
    SelectOneCard(std::move(pool), std::move(finishCall), std::move(ignoreProfessions),
                  std::move(ignoreCertainCards));
}

// Narrows the pool by profession and then by card ID before showing it. finishCall gets null when
// nothing is left or nothing was clicked, so callers must expect that.
void Player::SelectOneCard(std::vector<std::shared_ptr<OneCard>> pool,
                           std::function<void(std::shared_ptr<OneCard>)> finishCall,
                           std::vector<MyStringPtr> ignoreProfessions,
                           std::vector<MyStringPtr> ignoreCertainCards) {
    auto cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    for (const auto& profession : ignoreProfessions) {
        const std::string id = MyString::ToText(profession);
        std::erase_if(pool, [&](const std::shared_ptr<OneCard>& c) {
            auto row = cards->GetItem(c->ID);
            // A record with no row in the card table has no profession to compare and stays in the
            // pool.
            return row && MyString::ToText(row->Profession) == id;
        });
    }
    for (const auto& certain : ignoreCertainCards) {
        const std::string id = MyString::ToText(certain);
        std::erase_if(pool, [&](const std::shared_ptr<OneCard>& c) { return c->ID == id; });
    }
    if (pool.empty()) {
        UIManager::Instance().ShowMessageNotValidCardInDrawPile();
        if (finishCall) finishCall(nullptr);
        return;
    }
    // The address is that of a local vector, which ends with this function; the click callback
    // therefore reads only the list passed to it.
    UIManager::Instance().PopCardsToShow(
        &pool, true,
        [finishCall](const UIManager::CardList* clicked) {
            if (!finishCall) return;
            // Only the first clicked card counts.
            finishCall(clicked && !clicked->empty() ? clicked->front() : nullptr);
        },
        nullptr, true, "", "-", false, false);
}
