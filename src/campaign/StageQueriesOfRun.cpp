// Row queries of stages, units, techs and white holes that read the run, the sides or the star map.
#include <algorithm>
#include <cctype>
#include "platform/text/Format.h"
#include "data/MyValue.h"
#include "data/records/DynamicBattleTier.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "data/records/Profession.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/OperatorString.h"
#include "data/RandomInt.h"
#include "data/TernaryBool.h"
#include "data/queries/QueryText.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"

using query_text::Table;
using query_text::Texts;


// Picks random distinct stages to be fought together at this depth. Null means that fewer than two
// rows qualify, so callers must test the result.
std::shared_ptr<std::vector<std::string>> ConfigStage::GetHybridStageIDs(int depth) {
    auto settings = ConfigGlobalSetting::GetConfig();
    const auto& galaxy = StarNodeManager::Instance().ConfigLine;
    const bool canCustom = galaxy && ValueOr(galaxy->IsCanCustomize);
    // The allowed difficulty grows with depth: a threshold of 2 at depth 6 admits rows up to
    // difficulty 4.
    const int maxDifficulty = depth - ValueOr(settings->HybridStageThreshold);
    std::vector<std::string> candidates;
    for (const auto& [id, row] : Table<ConfigStage>()->GetAllItems())
        if (row && !ValueOr(row->CanNotBeHybrid) && row->IsSuitForGalaxy(canCustom) &&
            ValueOr(row->Difficulty) <= maxDifficulty)
            candidates.push_back(id);
    if (candidates.size() < 2) return nullptr;
    // Drawn once before the loop, so the target stays fixed while candidates are removed.
    const int n = settings->HybridStageCount ? settings->HybridStageCount->GetValue() : 2;
    // Removes random entries until n are left: 7 candidates and n = 3 drop four, and the rest keep
    // their table order. With no more than n candidates nothing is dropped. The n >= 0 test comes
    // before the cast, which would turn a negative count into a huge one.
    while (n >= 0 && static_cast<std::size_t>(n) < candidates.size() && !candidates.empty())
        candidates.erase(candidates.begin() +
                         platform::Random::Range(0, static_cast<int>(candidates.size())));
    return std::make_shared<std::vector<std::string>>(std::move(candidates));
}

// A node with exactly one stage shows that stage's own name; any other count, including none, gets
// the fixed text.
std::string ConfigStage::GetNodeDifficultyName(const StarNode& node) {
    if (node.StageIDs.size() == 1) {
        auto row = Table<ConfigStage>()->GetItem(node.StageIDs.front());
        return row ? query_text::Of(row->DifficultyName) : std::string();
    }
    return query_text::Key("Stage|Stage_Insane");
}

// Splits on the same test as GetNodeDifficultyName, so keep both in step or a node's name and
// colour will disagree.
platform::Color ConfigStage::GetNodeDifficultyColor(const StarNode& node) {
    if (node.StageIDs.size() == 1) {
        auto row = Table<ConfigStage>()->GetItem(node.StageIDs.front());
        return row ? row->DifficultyColor : platform::Color{};
    }
    return platform::Color32{255, 76, 76, 255}.ToColor();
}

int ItemConfigUnit::GetBaseHP(const Player* owner) const {
    int hp = ValueOr(Health);
    auto& stage = StageManager::Instance();
    // Scaling is for the opponent's units during a stage, outside the guide galaxy, and a map pack
    // can opt out. A null owner gets the row's plain health.
    const bool tierApplies =
        SaveData::Data && owner && !StrategyManager::Instance().IsInGuideGalaxy() &&
        owner->PlayerOwnership == EPlayerOwnership::Opponent && stage.IsInStage &&
        !(stage.StageMapPackConfigLine && ValueOr(stage.StageMapPackConfigLine->IsNotCheckDynamicBattleTier));
    if (tierApplies) {
        const float tier = SaveData::Data->DBT ? SaveData::Data->DBT->HPFactor() : 1.0f;
        const float nextGame = UserData::Data ? UserData::Data->GetNextGameHPFct() : 1.0f;
        // Both factors are applied in one go and converted to int once, so no fraction is lost in
        // between: health 10 with factors 1.25 and 2 gives 25.
        hp = Util::Float2Int(tier * (nextGame * static_cast<float>(ValueOr(Health))));
    }
    return std::max(hp, 1);
}

// The iron man factor is for the player's units and the factors in GetBaseHP are for the
// opponent's, so one unit never gets both.
int ItemConfigUnit::GetHealth(const Player* owner, bool isCalculateIronMan) const {
    if (owner && SaveData::Data && isCalculateIronMan && ValueOr(IsBenefitFromIronMode) &&
        SaveData::Data->IsIronManMode && owner->PlayerOwnership == EPlayerOwnership::Player)
        return std::max(
            1, Util::Float2Int(SaveData::Data->IronManMaxHPFactor * static_cast<float>(GetBaseHP(owner))));
    return GetBaseHP(owner);
}

// Works in two passes: first the cards of the player's professions whose type binds to a unit
// after use, then the units that name one of those cards. The result follows the unit table, and a
// card shared by two professions does not list its unit twice.
std::vector<std::shared_ptr<ItemConfigUnit>> ConfigUnit::GetUnitsWithinPlayerProfessions(
    const Player& player) {
    std::vector<std::string> bindCards;
    auto* cards = Table<ConfigCard>();
    auto* types = Table<ConfigCardType>();
    for (const auto& profession : player.ProfessionList) {
        if (!profession || !profession->ConfigLine) continue;
        for (const auto& cardID : Texts(profession->ConfigLine->PrimaryCardSet)) {
            auto card = cards->GetItem(cardID);
            if (!card) continue;
            auto type = types->GetItem(MyString::ToText(card->Type));
            if (type && MyString::ToText(type->AfterUse) == "BindToUnit") bindCards.push_back(card->ID);
        }
    }
    std::vector<std::shared_ptr<ItemConfigUnit>> units;
    for (const auto& [id, row] : Table<ConfigUnit>()->GetAllItems()) {
        const std::string cardInfo = row ? MyString::ToText(row->CardInfo) : std::string();
        // Units without a card are left out before the search.
        if (!cardInfo.empty() && std::find(bindCards.begin(), bindCards.end(), cardInfo) != bindCards.end())
            units.push_back(row);
    }
    return units;
}

void ItemConfigWhiteHole::CreateEffect(std::function<void()> callback) const {
    // A row without an effect finishes at once and does not start its sub white holes.
    if (MyString::ToText(Effect).empty()) {
        if (callback) callback();
        return;
    }
    // Rows belong to their table, which outlives every effect it starts.
    auto done = [this, callback](const auto&) {
        // The index names the entry last finished, so -1 starts the chain at entry 0.
        if (!SubWhiteHole.empty())
            CreateSubEffect(-1, callback);
        else if (callback)
            callback();
    };
    EffectManager::Instance().CreateEffect(MyString::ToText(Selector), MyString::ToText(Filter),
                                           MyString::ToText(Effect), nullptr,
                                           PlayerManager::Instance().GetNeutralPlayer(), nullptr, nullptr,
                                           nullptr, nullptr, 1.0f, nullptr, done);
}

// Runs the sub white holes one after another, each started by the callback of the one before. With
// two entries the index goes -1, 0, 1, and the last call finds no entry 2 and runs the callback.
void ItemConfigWhiteHole::CreateSubEffect(int index, std::function<void()> callback) const {
    const int n = index + 1;
    if (n >= 0 && static_cast<std::size_t>(n) < SubWhiteHole.size()) {
        auto sub =
            Table<ConfigWhiteHole>()->GetItem(MyString::ToText(SubWhiteHole[static_cast<std::size_t>(n)]));
        if (sub) {
            // The sub row first runs its own chain, so nested white holes finish before the next
            // entry here starts.
            sub->CreateEffect([this, n, callback] { CreateSubEffect(n, callback); });
            return;
        }
        // A missing row is passed over rather than ending the chain without its callback.
        CreateSubEffect(n, callback);
        return;
    }
    // Reached once the list is used up. The test is needed because calling an empty std::function
    // throws.
    if (callback) callback();
}
