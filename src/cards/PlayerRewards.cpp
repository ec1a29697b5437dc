// Reward cards: which card ids a reward offers, drawn for the human side by its professions and by
// the profession cards already in its deck, uniformly for the other sides.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/RandomInt.h"
#include "data/cells/CardRewardSetting.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"

namespace {

using CardRow = std::shared_ptr<ItemConfigCard>;
using Weights = std::vector<std::pair<std::string, int>>;

// For card rows this compares pointers, so two entries are equal only when they are the same row
// object.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Null means that the key is absent, which differs from a weight of 0. The pointer leads into the
// vector and is invalid once the vector grows, so use it before the next insertion.
int* WeightOf(Weights& weights, const std::string& key) {
    for (auto& [k, w] : weights)
        if (k == key) return &w;
    return nullptr;
}

std::shared_ptr<ItemConfigProfession> ProfessionRow(const std::string& id) {
    return ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(id);
}

CardRow CardRowOf(const std::string& id) {
    return ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
}

// The row's profession when the profession row has a valid type; empty otherwise.
std::string TypedProfessionOf(const CardRow& row) {
    if (!row || !Util::IsValid(row->Profession)) return {};
    auto profession = ProfessionRow(MyString::ToText(row->Profession));
    return profession && Util::IsValid(profession->Type) ? MyString::ToText(row->Profession) : std::string();
}

// The member pointer lets one function read any integer setting. Without a global settings row
// each weight reads as 0.
int GlobalInt(MyIntPtr ItemConfigGlobalSetting::*field) {
    auto config = ConfigGlobalSetting::GetConfig();
    return config ? MyInt::ToInt((*config).*field) : 0;
}

const std::vector<std::string>& RunProfessions() {
    // The static empty list gives the returned reference something to refer to when there is no
    // save data; a local list would be gone on return. RunDeck does the same.
    static const std::vector<std::string> none;
    return SaveData::Data ? SaveData::Data->ProfessionsList : none;
}

const Player::OneCardList& RunDeck() {
    static const Player::OneCardList none;
    return SaveData::Data ? SaveData::Data->PlayerDeck : none;
}

// The result runs from 0 to count - 1, so count must be above zero; callers make sure that the
// list has elements first.
int RandomIndex(std::size_t count) {
    return platform::Random::Range(0, static_cast<int>(count));
}

// A uniformly random element taken out of `left`, or of the whole `set` once `left` is used up.
template <class T>
T TakeRandom(std::vector<T>& left, const std::vector<T>& set) {
    // The set must not be empty. Picks from it are not removed, so from this point on repeats can
    // occur.
    if (left.empty()) return set[static_cast<std::size_t>(RandomIndex(set.size()))];
    const int at = RandomIndex(left.size());
    T taken = left[static_cast<std::size_t>(at)];
    left.erase(left.begin() + at);
    return taken;
}

// Each element uniformly, without repeats until the set is used up; an empty set gives nothing.
template <class T>
std::vector<T> PlainDraw(const std::vector<T>& set, int rndCount) {
    std::vector<T> result;
    if (set.empty()) return result;
    std::vector<T> left = set;
    // For a set of 3 and a count of 5, the first three picks use each element once and the last
    // two are free picks from the full set. A count of zero or less gives an empty result.
    for (int i = 0; i < rndCount; ++i) result.push_back(TakeRandom(left, set));
    return result;
}

// A card or rank that cannot be found costs 0, so it passes only those ranges that include 0.
int CardCost(const std::string& id) {
    auto card = CardRowOf(id);
    if (!card) return 0;
    auto rank = ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(MyString::ToText(card->CardRank));
    return rank ? MyInt::ToInt(rank->BandwidthCost) : 0;
}

// Both bounds belong to the range: 1 to 2 accepts costs 1 and 2. A setting without a range accepts
// every card.
bool PassesCost(const CardRewardSetting& setting, const std::string& id) {
    if (!setting.MinMaxBandwidthCost) return true;
    const int cost = CardCost(id);
    return cost >= MyInt::ToInt(setting.MinMaxBandwidthCost->Min) && cost <= MyInt::ToInt(setting.MinMaxBandwidthCost->Max);
}

bool IsObtainable(const std::string& id) {
    auto row = CardRowOf(id);
    return row && !row->IsCannotGet();
}

void AppendPrimaryCards(const CardRewardSetting& setting, const std::string& professionId,
                        std::vector<std::string>& ids) {
    auto profession = ProfessionRow(professionId);
    if (!profession) return;
    // Cards are appended without a check for duplicates, so a card that two professions share is
    // in the list twice.
    for (const auto& id : profession->PrimaryCardSet) {
        const std::string text = MyString::ToText(id);
        if (IsObtainable(text) && PassesCost(setting, text)) ids.push_back(text);
    }
}

std::vector<std::string> ProfessionIdsOf(const Player* player) {
    std::vector<std::string> ids;
    for (const auto& profession : player->ProfessionList)
        if (profession && profession->ConfigLine) ids.push_back(profession->ConfigLine->ID);
    return ids;
}

}  // namespace

// ---- reward settings ----

std::vector<std::string> CardRewardSetting::GetReward(Player* player, bool isStartingReward) const {
    if (!player) return {};
    std::vector<std::string> ids;
    const std::vector<std::string> own = ProfessionIdsOf(player);
    // The starting cards are filtered by cost alone. If none is left, or this is no starting
    // reward, the list is still empty and the primary sets below are used instead.
    if (isStartingReward)
        for (const auto& professionId : own)
            if (auto profession = ProfessionRow(professionId))
                for (const auto& id : profession->StartingRewardCards)
                    if (PassesCost(*this, MyString::ToText(id))) ids.push_back(MyString::ToText(id));
    if (ids.empty()) {
        // Professions named by the setting replace the player's own; they are not added to them.
        if (ProfessionsSet.empty())
            for (const auto& professionId : own) AppendPrimaryCards(*this, professionId, ids);
        else
            for (const auto& professionId : ProfessionsSet) AppendPrimaryCards(*this, MyString::ToText(professionId), ids);
    }
    return player->GetRandomRewardCardsWithProfessionPriority(ids, MyInt::ToInt(RandomCount));
}

std::vector<std::string> CardRewardSetting::GetRewardWithCertainProfession(Player* player,
                                                                           const std::string& proID) const {
    if (!player) return {};
    std::vector<std::string> ids;
    // Only the given profession counts here, whatever ProfessionsSet or the player's professions
    // say, but the setting's cost range still applies.
    AppendPrimaryCards(*this, proID, ids);
    return player->GetRandomRewardCardsWithProfessionPriority(ids, MyInt::ToInt(RandomCount));
}

// ---- draws ----

std::vector<std::string> Player::GetRandomRewardCardsWithProfessionPriority(const std::vector<std::string>& cardsIDs,
                                                                            int rndCount) {
    // The other sides need no rows: their ids are drawn uniformly as they are.
    if (PlayerOwnership != EPlayerOwnership::Player) return PlainDraw(cardsIDs, rndCount);
    std::vector<CardRow> rows;
    for (const auto& id : cardsIDs) rows.push_back(CardRowOf(id));
    std::vector<std::string> ids;
    // An id without a row stays in the draw as a null row and comes out as an empty string. The
    // weights come from GetRandomRewardCardsWithWeight, not from the overload of this method that
    // takes rows.
    for (const auto& row : GetRandomRewardCardsWithWeight(rows, rndCount)) ids.push_back(row ? row->ID : std::string());
    return ids;
}

std::vector<std::shared_ptr<ItemConfigCard>> Player::GetRandomRewardCardsWithWeight(
    const std::vector<std::shared_ptr<ItemConfigCard>>& cardsSet, int rndCount) {
    // An empty set has to leave here, because the fallback pick further down needs at least one
    // card to choose from.
    if (PlayerOwnership != EPlayerOwnership::Player || cardsSet.empty()) return PlainDraw(cardsSet, rndCount);

    // The distinct professions of the offered cards, in order of first appearance. Only these can
    // get a weight, since a profession without an offered card could not supply a pick.
    std::vector<std::string> candidates;
    for (const auto& row : cardsSet)
        if (row && Util::IsValid(row->Profession) && !Contains(candidates, MyString::ToText(row->Profession)))
            candidates.push_back(MyString::ToText(row->Profession));

    const std::vector<std::string>& runProfessions = RunProfessions();
    Weights deckCounts;
    for (const auto& record : RunDeck()) {
        const std::string p = record ? TypedProfessionOf(CardRowOf(record->ID)) : std::string();
        if (p.empty() || !Contains(runProfessions, p) || !Contains(candidates, p)) continue;
        if (int* count = WeightOf(deckCounts, p))
            ++*count;
        else
            deckCounts.emplace_back(p, 1);
    }

    // The pool weighs professions, not cards: a profession is picked first and one of its cards
    // uniformly after that, so a large card set does not raise a profession's chance.
    Weights pool;
    for (const auto& p : runProfessions) {
        auto profession = ProfessionRow(p);
        if (!Contains(candidates, p) || !profession || !Util::IsValid(profession->Type) || WeightOf(pool, p)) continue;
        const std::string type = MyString::ToText(profession->Type);
        if (type == "Profession")
            pool.emplace_back(p, GlobalInt(&ItemConfigGlobalSetting::InitProfessionCardWeight));
        else if (type == "Specialization")
            pool.emplace_back(p, GlobalInt(&ItemConfigGlobalSetting::InitSpecializationCardWeight));
    }
    for (const auto& [p, d] : deckCounts) {
        int* weight = WeightOf(pool, p);
        auto profession = ProfessionRow(p);
        // A weight in the pool proves that the profession row exists, because rows were checked
        // before the entry was made; the test for the weight must therefore come first.
        if (!weight || MyString::ToText(profession->Type) != "Specialization") continue;
        const int initCount = static_cast<int>(profession->GetInitCardSet().size());
        // Only the difference from the initial card set moves the weight. With a start of 10, a
        // step of 2, an initial set of 3 and 5 cards in the deck, the weight is 10 + 2 * 2 = 14,
        // and a maximum of 12 cuts it to 12. With one card in the deck it is 6.
        int w = *weight + (d - initCount) * GlobalInt(&ItemConfigGlobalSetting::IncreaseSpecializationCardWeightPerCardInDeck);
        w = std::min(w, GlobalInt(&ItemConfigGlobalSetting::MaxSpecializationCardWeight));
        *weight = std::max(w, 0);
    }
    auto global = ConfigGlobalSetting::GetConfig();
    std::vector<std::string> common;
    if (global)
        for (const auto& id : global->CommonProfessions) common.push_back(MyString::ToText(id));
    for (const auto& p : candidates) {
        if (WeightOf(pool, p)) continue;
        // Tested before the next professions, so a profession that is in both groups gets the
        // common weight.
        if (Contains(common, p)) {
            pool.emplace_back(p, GlobalInt(&ItemConfigGlobalSetting::InitCommonCardWeight));
            continue;
        }
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigProfession>()->GetAllItems()) {
            bool isNext = false;
            // A null row is read as an empty list of next professions.
            for (const auto& next : row ? row->NextProfessions : std::vector<MyStringPtr>{})
                if (MyString::ToText(next) == p) isNext = true;
            if (isNext) {
                pool.emplace_back(p, GlobalInt(&ItemConfigGlobalSetting::InitNextProfessionCardWeight));
                // Stops at the first row that names the profession, so it enters the pool once
                // even when several rows lead to it. A candidate found in neither group stays out
                // of the pool and can come up only through the uniform fallback.
                break;
            }
        }
    }

    std::vector<CardRow> left = cardsSet;
    std::vector<CardRow> result;
    for (int i = 0; i < rndCount; ++i) {
        const int picked = Util::GetRandomIndexWithWeights(pool, [](const auto& pair) { return pair.second; });
        // A negative index means that no profession was picked, and the uniform fallback takes
        // over.
        if (picked >= 0) {
            const std::string& p = pool[static_cast<std::size_t>(picked)].first;
            std::vector<std::size_t> matching;
            // The check against the result matters when the offered set holds the same row twice:
            // the second entry is not picked again by weight.
            for (std::size_t at = 0; at < left.size(); ++at)
                if (left[at] && MyString::ToText(left[at]->Profession) == p && !Contains(result, left[at]))
                    matching.push_back(at);
            if (!matching.empty()) {
                const std::size_t at = matching[static_cast<std::size_t>(RandomIndex(matching.size()))];
                result.push_back(left[at]);
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
                continue;
            }
        }
        // Reached when no profession was picked or the picked one has no fresh card left. The pick
        // is uniform over all remaining cards of any profession, and over the full set with
        // repeats once they run out, so the requested count is still met.
        result.push_back(TakeRandom(left, cardsSet));
    }
    return result;
}

std::vector<std::shared_ptr<ItemConfigCard>> Player::GetRandomRewardCardsWithProfessionPriority(
    const std::vector<std::shared_ptr<ItemConfigCard>>& cardsSet, int rndCount) {
    if (PlayerOwnership != EPlayerOwnership::Player || cardsSet.empty()) return PlainDraw(cardsSet, rndCount);
    Weights priority;
    for (const auto& record : RunDeck()) {
        const std::string p = record ? TypedProfessionOf(CardRowOf(record->ID)) : std::string();
        if (p.empty()) continue;
        // The row can be used unchecked, since TypedProfessionOf returned a name only after
        // finding that row.
        const int add = MyInt::ToInt(ProfessionRow(p)->CardPriority);
        if (int* q = WeightOf(priority, p))
            *q += add;
        else
            priority.emplace_back(p, add);
    }
    for (auto& [p, q] : priority) {
        auto profession = ProfessionRow(p);
        const int initCount = static_cast<int>(profession->GetInitCardSet().size());
        // Takes off the share of the initial set: 5 deck cards at priority 2 give 10, an initial
        // set of 3 takes 6, and 4 remains. The floor of 0 covers a deck that has lost initial
        // cards.
        if (initCount > 0) q = std::max(0, q - initCount * MyInt::ToInt(profession->CardPriority));
    }
    std::vector<std::pair<CardRow, int>> pairs;
    for (const auto& row : cardsSet) {
        int* q = row ? WeightOf(priority, MyString::ToText(row->Profession)) : nullptr;
        // The + 1 keeps a card in the draw when its profession has gathered no priority. Here each
        // card has its own weight: with a priority of 4 every card of that profession weighs 5,
        // against 1 for a card of an absent profession.
        pairs.emplace_back(row, q ? *q + 1 : 1);
    }
    auto weightOf = [](const auto& pair) { return pair.second; };
    auto left = pairs;
    std::vector<CardRow> result;
    for (int i = 0; i < rndCount; ++i) {
        if (!left.empty()) {
            const int at = Util::GetRandomIndexWithWeights(left, weightOf);
            result.push_back(left[static_cast<std::size_t>(at)].first);
            left.erase(left.begin() + at);
        } else {
            // Once every card has been taken, further picks come from the full list with the same
            // weights and may repeat.
            result.push_back(pairs[static_cast<std::size_t>(Util::GetRandomIndexWithWeights(pairs, weightOf))].first);
        }
    }
    return result;
}

// The result is null for every card, so a caller has to check it before use.
UIItemIntention* Player::GetCardIntention(Card*) {
    return nullptr;
}
