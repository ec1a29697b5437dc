// Techs the run acquires, the roll of techs it does not own yet, and professions joining a run.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "cards/CardManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"

namespace {

using TechRow = std::shared_ptr<ItemConfigTech>;

// A row without a rank counts as rank 0.
int RankOf(const TechRow& row) { return MyInt::ToIntOrZero(row->Rank); }

bool Owns(const std::vector<std::string>& owned, const std::string& id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// The rows of the run's professions it may still acquire, in table order.
std::vector<TechRow> UnownedCandidates() {
    const std::vector<std::string> none;
    const std::vector<std::string>& owned = SaveData::Data ? SaveData::Data->PlayerTeches : none;
    std::vector<std::string> offered;
    // The buildable structures are looked up once at most, and not at all if no row asks for one.
    bool isOfferedRead = false;
    std::vector<TechRow> candidates;
    for (const auto& row : ConfigTech::GetTechesOfPlayer(true)) {
        // A row without professions belongs to no run.
        if (!row || row->BelongToProfessions.empty() || Owns(owned, row->ID)) continue;
        bool isMet = true;
        // Prerequisites must all be owned, whereas for the structures further down a single
        // buildable one is enough.
        for (const auto& need : row->PrerequisiteTeches)
            if (!Owns(owned, MyString::ToText(need))) isMet = false;
        if (!isMet) continue;
        if (!row->NeedStructureBuildable.empty()) {
            if (!isOfferedRead) {
                for (const auto& structure : ConfigStructure::GetBuildableStructures({}))
                    if (structure) offered.push_back(structure->ID);
                isOfferedRead = true;
            }
            bool isBuildable = false;
            for (const auto& need : row->NeedStructureBuildable)
                if (Owns(offered, MyString::ToText(need))) isBuildable = true;
            if (!isBuildable) continue;
        }
        candidates.push_back(row);
    }
    return candidates;
}

// Ranks are compared as text because the weights name them so: rank 2 matches "2" but not "02".
bool HasRank(const std::vector<TechRow>& candidates, const std::string& rankText) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const TechRow& row) { return fmt::format("{}", RankOf(row)) == rankText; });
}

struct RankWeight {
    std::string Rank;
    int Weight = 0;
};

// Takes the candidates by value, since the rows drawn are removed from the list to prevent
// repeats.
std::vector<std::string> RollByRankWeights(const ItemConfigBlackMarket& market, std::vector<TechRow> candidates,
                                           int count) {
    std::vector<RankWeight> weights;
    for (const auto& pair : market.TechRankWeights)
        if (pair) weights.push_back({MyString::ToText(pair->Str), MyInt::ToIntOrZero(pair->Int)});
    std::vector<std::string> result;
    for (int draw = 0; draw < count; ++draw) {
        // A rank nobody left holds loses its weight before the draw.
        for (auto it = weights.size(); it-- > 0;)
            if (!HasRank(candidates, weights[it].Rank)) weights.erase(weights.begin() + static_cast<long>(it));
        int sum = 0;
        for (const auto& w : weights) sum += w.Weight;
        // With weights 50, 30 and 20 for ranks 1, 2 and 3, a roll of 60 is not below 50 and
        // becomes 10, which is below 30, so rank 2 is chosen.
        int r = sum > 0 ? platform::Random::Range(0, sum) : 0;
        std::string chosen;
        for (const auto& w : weights) {
            if (r < w.Weight) {
                chosen = w.Rank;
                break;
            }
            r -= w.Weight;
        }
        std::vector<std::size_t> ofRank;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (fmt::format("{}", RankOf(candidates[i])) == chosen) ofRank.push_back(i);
        // When no weight is left, or the ones left are all 0, no rank is chosen and the draw
        // yields nothing. The result can therefore be shorter than count.
        if (ofRank.empty()) continue;
        // The lists hold positions in candidates, so the value drawn serves both to read the row
        // and to erase it. The id has to be copied out before the erase.
        const std::size_t at = ExtendFunc::GetRandom(ofRank);
        result.push_back(candidates[at]->ID);
        candidates.erase(candidates.begin() + static_cast<long>(at));
    }
    return result;
}

// Takes whole ranks from the bottom and draws at random only in the rank that overfills the count.
// With two rows of rank 1, three of rank 2 and a count of 4, both of rank 1 are taken and two of
// rank 2. Ranks start at 1, so a row of rank 0 is not drawn here.
std::vector<std::string> RollLowestRanksFirst(const std::vector<TechRow>& candidates, int count) {
    int highest = 0;
    for (const auto& row : candidates) highest = std::max(highest, RankOf(row));
    std::vector<std::string> result;
    // Stops after the highest rank held, even when fewer than `count` were found.
    for (int rank = 1; rank <= highest && static_cast<int>(result.size()) < count; ++rank) {
        std::vector<TechRow> ofRank;
        for (const auto& row : candidates)
            if (RankOf(row) == rank) ofRank.push_back(row);
        for (const auto& row : ExtendFunc::RemoveRandom(ofRank, count - static_cast<int>(result.size())))
            result.push_back(row->ID);
    }
    return result;
}

}  // namespace

// The tech is recorded as owned before its effect runs, so the effect already finds it in
// PlayerTeches. Listeners get a pointer to the caller's object, which in the overload below is a
// local variable, so they must not keep it.
void StrategyManager::AcquireTech(Tech& tech) {
    if (SaveData::Data) SaveData::Data->PlayerTeches.push_back(tech.ID);
    tech.TriggerEffect(false);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_AcquireTech, &tech);
}

void StrategyManager::AcquireTech(const std::string& id) {
    Tech tech;
    tech.Init(id);
    AcquireTech(tech);
}

bool StrategyManager::PlayerOwnTech(const std::string& id) const {
    return SaveData::Data && Owns(SaveData::Data->PlayerTeches, id);
}

// A count that covers all candidates returns them in table order with no roll, so the two roll
// functions get fewer draws than rows. A market row selects the weighted roll; null selects the
// lowest ranks first.
std::vector<std::string> StrategyManager::GetUnboughtTechIDs(const ItemConfigBlackMarket* marketRow, int count) const {
    std::vector<TechRow> candidates = UnownedCandidates();
    if (count >= static_cast<int>(candidates.size())) {
        std::vector<std::string> all;
        for (const auto& row : candidates) all.push_back(row->ID);
        return all;
    }
    if (marketRow) return RollByRankWeights(*marketRow, std::move(candidates), count);
    return RollLowestRanksFirst(candidates, count);
}

// Returns null both for a count of 0 or less and when nothing was acquired, so a non-null list
// holds at least one id.
std::shared_ptr<std::vector<std::string>> StrategyManager::AcquireRandomTech(int count, bool isPopPanelToShow) {
    if (count <= 0) return nullptr;
    // The ids are fixed before the first one is acquired. A tech whose prerequisite is met only by
    // this batch cannot be part of it.
    const std::vector<std::string> rolled = GetUnboughtTechIDs(nullptr, count);
    auto acquired = std::make_shared<std::vector<std::string>>();
    for (const auto& id : rolled) {
        if (id.empty()) continue;
        AcquireTech(id);
        acquired->push_back(id);
    }
    if (acquired->empty()) return nullptr;
    if (isPopPanelToShow) UIManager::Instance().PopTechesAcquiredToShow(*acquired);
    return acquired;
}

// The profession joins the run's list first, even if no row exists for its id. Its techs are
// acquired with or without a main player, while cards and attachments need one.
void StrategyManager::AcquireProfession(const std::string& id) {
    if (SaveData::Data) SaveData::Data->ProfessionsList.push_back(id);
    auto row = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(id);
    if (!row) return;
    // A copy, so the loop walks a list of its own while AcquireTech runs effects.
    const auto teches = row->InitialTeches;
    for (const auto& tech : teches)
        if (const std::string text = MyString::ToText(tech); !text.empty()) AcquireTech(text);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    const std::vector<std::string> cardIDs = row->GetInitCardSet();
    if (human && !cardIDs.empty()) {
        std::vector<std::shared_ptr<OneCard>> cards;
        for (const auto& cardID : cardIDs) cards.push_back(OneCard::Create(cardID));
        human->AddCardsToDeck(std::move(cards), false, false, true);
    }
    if (human)
        for (const auto& attachment : row->InitialAttachments)
            if (const std::string text = MyString::ToText(attachment); !text.empty()) human->AddAttachment(text, 1);
}

// ---- the run deck, the opponent's extra cards and the health ----

namespace {

// Each of the count draws takes from the full pool, so the same card can be added more than once.
// An empty pool adds nothing, and testing it first keeps GetRandom from being called on an empty
// list.
void AddEachOnce(StrategyManager& strategy, const std::vector<std::string>& pool, int count) {
    if (pool.empty()) return;
    for (int i = 0; i < count; ++i) strategy.AddCardsToPlayerDeck(OneCard::Create(ExtendFunc::GetRandom(pool)), 1);
}

void ShowExhaust(const std::shared_ptr<OneCard>& record) {
    if (Player* human = PlayerManager::Instance().GetMainPlayer())
        CardManager::Instance().CreateCardInCenterOfScreenAndExhaust(human, record);
}

}  // namespace

// Str is the card id and Int the number of copies; null pairs are skipped. The opponent and
// removal overloads below read their pairs the same way.
void StrategyManager::AddCardsToPlayerDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs) {
    for (const auto& pair : pairs)
        if (pair) AddCardsToPlayerDeck(OneCard::Create(MyString::ToText(pair->Str)), MyInt::ToIntOrZero(pair->Int));
}

// The pool joins the primary sets of the run's professions, leaving out cards that cannot be
// obtained. Repeats are kept: a card listed by two professions is in the pool twice and is that
// much likelier to be drawn.
void StrategyManager::AddRandomCardsWithinPlayerProfessionsToDeck(int count) {
    if (!SaveData::Data) return;
    std::vector<std::string> pool;
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    for (const auto& professionID : SaveData::Data->ProfessionsList) {
        auto row = professions->GetItem(professionID);
        if (!row) continue;
        for (const auto& cardID : row->PrimaryCardSet) {
            const std::string id = MyString::ToText(cardID);
            auto card = cards->GetItem(id);
            if (card && !card->IsCannotGet()) pool.push_back(id);
        }
    }
    AddEachOnce(*this, pool, count);
}

void StrategyManager::AddRandomCardsWithinRanksToPlayerDeck(int count, const std::vector<std::string>& ranks) {
    AddEachOnce(*this, ConfigCard::GetCardsWithinRanks(ranks, false), count);
}

void StrategyManager::AddRandomCardsWithinTypesToPlayerDeck(int count, const std::vector<std::string>& types) {
    AddEachOnce(*this, ConfigCard::GetCardsWithinTypes(types, false), count);
}

// Takes out the first match up to count times. If the deck holds fewer copies, the remaining
// rounds remove and show nothing.
void StrategyManager::RemoveCardsInPlayerDeck(const std::string& id, int count) {
    if (!SaveData::Data) return;
    for (int i = 0; i < count; ++i)
        if (auto removed = SaveData::Data->RemoveFirstCardInDeckWithID(id)) ShowExhaust(removed);
}

// Removes the cards whose config row passes the test; cards without a row stay.
void StrategyManager::RemoveCardsInPlayerDeck(const std::function<bool(const ItemConfigCard&)>& test) {
    if (!SaveData::Data) return;
    auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    auto& deck = SaveData::Data->PlayerDeck;
    // Goes from the back because a removal shortens the deck. Taking out index 2 of 4 moves only
    // the card at index 3, which was already tested.
    for (std::size_t i = deck.size(); i-- > 0;) {
        if (!deck[i]) continue;
        auto row = cards->GetItem(deck[i]->ID);
        if (!row || !test(*row)) continue;
        if (auto removed = SaveData::Data->RemoveCardInDeck(static_cast<int>(i))) ShowExhaust(removed);
    }
}

void StrategyManager::AddCardsToOpponentDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs) {
    for (const auto& pair : pairs)
        if (pair) AddCardsToOpponentDeck(MyString::ToText(pair->Str), MyInt::ToIntOrZero(pair->Int));
}

void StrategyManager::RemoveCardsInPlayerDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs) {
    for (const auto& pair : pairs)
        if (pair) RemoveCardsInPlayerDeck(MyString::ToText(pair->Str), MyInt::ToIntOrZero(pair->Int));
}

void StrategyManager::RemoveCardsInOpponentDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs) {
    for (const auto& pair : pairs)
        if (pair) RemoveCardsInOpponentDeck(MyString::ToText(pair->Str), MyInt::ToIntOrZero(pair->Int));
}

namespace {
// The card ids of those bonus keys: key by key, then profession by profession of the run.
std::vector<std::string> BonusCardIDs(const std::vector<std::string>& keys) {
    // Needs SaveData::Data to be set, which both callers check first. An id found under several
    // keys or professions is listed that many times, and the callers then add or remove one copy
    // per mention.
    std::vector<std::string> ids;
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    for (const auto& key : keys)
        for (const auto& professionID : SaveData::Data->ProfessionsList) {
            auto row = professions->GetItem(professionID);
            if (!row) continue;
            for (const auto& entry : row->BonusCardsSet)
                if (entry && MyString::ToText(entry->Str) == key)
                    for (const auto& id : entry->Array) ids.push_back(MyString::ToText(id));
        }
    return ids;
}
}  // namespace

void StrategyManager::AddBonusCardsKeysForPlayer(const std::vector<std::string>& keys) {
    if (!SaveData::Data) return;
    for (const auto& id : BonusCardIDs(keys)) AddCardsToPlayerDeck(OneCard::Create(id), 1);
}

// Builds its list exactly as the adding method does, so the same keys undo an earlier addition as
// long as the run's professions have not changed and the cards are still in the deck.
void StrategyManager::RemoveBonusCardsKeysForPlayer(const std::vector<std::string>& keys) {
    if (!SaveData::Data) return;
    for (const auto& id : BonusCardIDs(keys)) RemoveCardsInPlayerDeck(id, 1);
}

// Returns the change asked for, not the one that fitted. At 70 of 80 health, a change of 25 leaves
// 80 and still returns 25.
int StrategyManager::AddPlayerHealth(const std::string& heal, float efficiency) {
    if (!SaveData::Data) return 0;
    auto& run = *SaveData::Data;
    int change = Util::GetDeltaNumber(heal, run.PlayerHealth);
    // An efficiency of exactly 1 skips the trip through float, which could not hold very large
    // integers exactly.
    if (efficiency != 1.0f) change = Util::Float2Int(static_cast<float>(change) * efficiency);
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires a lower
    // bound no greater than the upper one.
    run.PlayerHealth = std::clamp(run.PlayerHealth + change, 0, std::max(0, run.PlayerMaxHealth));
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_RefreshPlayerInfo);
    return change;
}

// A higher maximum does not heal: 60 of 80 with a change of 20 becomes 60 of 100. A lower one cuts
// health down to fit: 60 of 80 with a change of -30 becomes 50 of 50.
int StrategyManager::AddPlayerMaxHeath(const std::string& max, float efficiency) {
    if (!SaveData::Data) return 0;
    auto& run = *SaveData::Data;
    int change = Util::GetDeltaNumber(max, run.PlayerMaxHealth);
    if (efficiency != 1.0f) change = Util::Float2Int(static_cast<float>(change) * efficiency);
    run.PlayerMaxHealth += change;
    // Must follow the new maximum, since health is fitted to it here.
    run.PlayerHealth = std::clamp(run.PlayerHealth, 0, std::max(0, run.PlayerMaxHealth));
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_RefreshPlayerInfo);
    return change;
}
