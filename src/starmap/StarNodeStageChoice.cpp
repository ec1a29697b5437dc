// Which battle or event a node of a new galaxy holds.
#include <algorithm>

#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "platform/engine/Random.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"

namespace {
using StageRows = std::vector<std::shared_ptr<ItemConfigStage>>;
using StageTest = bool (ItemConfigStage::*)() const;

// Without a current galaxy row, or with the setting left out, the answer is false unless ValueOr
// supplies another default.
bool GalaxyCanCustomize() {
    const auto& galaxy = StarNodeManager::Instance().ConfigLine;
    return galaxy && ValueOr(galaxy->IsCanCustomize);
}

bool IsSuitable(const ItemConfigStage& row) {
    return row.IsSuitForGalaxy(GalaxyCanCustomize());
}

// Null rows are left out here, so callers can use the entries without testing them.
StageRows AllStages() {
    StageRows rows;
    if (auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>())
        for (const auto& [id, row] : stages->GetAllItems())
            if (row) rows.push_back(row);
    return rows;
}

// Takes a used stage out of the caller's list, so it is not drawn from there again. The full table
// is untouched and can still yield the same stage later.
void RemoveFrom(StageRows* first, const std::string& id) {
    if (!first) return;
    auto it = std::find_if(first->begin(), first->end(), [&](const auto& row) { return row && row->ID == id; });
    if (it != first->end()) first->erase(it);
}

// The vector's x is the row and y the column: (2, 5) means row 2, column 5.
bool IsAt(const StarNode& node, const platform::Vector2& coordinate) {
    return ExtendFunc::ToInt(coordinate.x) == node.Coordinate.Row && ExtendFunc::ToInt(coordinate.y) == node.Coordinate.Col;
}

// Candidates of a special stage kind: first choices that fit, else every fitting stage.
std::vector<std::string> SpecialCandidates(const StageRows* first, StageTest test) {
    // Depth plays no part for special stages. The full table is used only when the first choices
    // gave nothing, so the two sources are not mixed. The result is empty when no stage fits, and
    // the caller then goes on to its next rule.
    std::vector<std::string> ids;
    if (first && !first->empty())
        for (const auto& row : *first)
            if (row && (row.get()->*test)() && IsSuitable(*row)) ids.push_back(row->ID);
    if (!first || first->empty() || ids.empty())
        for (const auto& row : AllStages())
            if ((row.get()->*test)() && IsSuitable(*row)) ids.push_back(row->ID);
    return ids;
}
}  // namespace

// Rules are tried in order: boss, king, stargate, then depth. The first one that yields a stage
// ends the search, and one without candidates falls through to the next. Each coordinate list may
// be null, and the list of first choices shrinks as stages are taken from it.
void StarNode::RefreshStageDependOnDepth(int depth, std::vector<std::shared_ptr<ItemConfigStage>>* first,
                                         const CoordinateList* boss, const CoordinateList* king,
                                         const CoordinateList* stargate) {
    // Callers pass a list that is not empty. The node ends up with exactly one stage, replacing
    // those it had.
    auto pick = [&](const std::vector<std::string>& ids) {
        const std::string id = ExtendFunc::GetRandom(ids);
        StageIDs = {id};
        RemoveFrom(first, id);
    };
    const auto& galaxy = StarNodeManager::Instance().ConfigLine;
    if (boss)
        for (const auto& c : *boss) {
            if (!IsAt(*this, c)) continue;
            // A final boss named by the galaxy row wins over the candidate search and is not
            // tested for kind or suitability.
            if (galaxy && !galaxy->FinalBossStage.empty()) {
                const std::string id = MyString::ToText(ExtendFunc::GetRandom(galaxy->FinalBossStage));
                StageIDs = {id};
                RemoveFrom(first, id);
                return;
            }
            if (auto ids = SpecialCandidates(first, &ItemConfigStage::IsBossStage); !ids.empty()) return pick(ids);
        }
    const std::pair<const CoordinateList*, StageTest> specials[] = {{king, &ItemConfigStage::IsKingStage},
                                                                    {stargate, &ItemConfigStage::IsStargateStage}};
    for (const auto& [coordinates, test] : specials) {
        if (!coordinates) continue;
        for (const auto& c : *coordinates)
            if (IsAt(*this, c))
                if (auto ids = SpecialCandidates(first, test); !ids.empty()) return pick(ids);
    }
    std::vector<std::string> ids;
    // First choices that fit the depth are used up before the hybrid chance is rolled, so a hybrid
    // can appear only when none of them fits.
    if (first && !first->empty()) {
        for (const auto& row : *first)
            if (row && row->IsInDepth(depth) && IsSuitable(*row)) ids.push_back(row->ID);
        if (!ids.empty()) return pick(ids);
    }
    for (const auto& row : AllStages())
        if (row->IsInDepth(depth) && IsSuitable(*row)) ids.push_back(row->ID);
    // A hybrid may give the node several stages at once. If the roll succeeds but this depth has
    // no hybrid, the single stages gathered above are used.
    if (Util::Probability(ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::HybridStageChance)))
        if (auto hybrid = ConfigStage::GetHybridStageIDs(depth)) {
            StageIDs = *hybrid;
            return;
        }
    // Data is expected to hold a stage for every depth; without one the node keeps what it had.
    if (!ids.empty()) StageIDs = {ExtendFunc::GetRandom(ids)};
}

// Looks at neither depth nor galaxy suitability. With no mine stage in the table the node keeps
// its stages.
void StarNode::SetMineStage() {
    std::vector<std::string> ids;
    for (const auto& row : AllStages())
        if (row->IsMineStage()) ids.push_back(row->ID);
    if (!ids.empty()) StageIDs = {ExtendFunc::GetRandom(ids)};
}

// Entries of the first list are erased as they are handed out, so each serves one node, while the
// second list is only read and may repeat. A null pick leaves EventID as it was.
void StarNode::SetEventRandomly(std::vector<std::shared_ptr<ItemConfigEvent>>& first,
                                const std::vector<std::shared_ptr<ItemConfigEvent>>& random) {
    std::shared_ptr<ItemConfigEvent> row;
    if (!first.empty()) {
        // The upper bound is exclusive: three entries give 0, 1 or 2.
        const int i = platform::Random::Range(0, static_cast<int>(first.size()));
        row = first[static_cast<size_t>(i)];
        first.erase(first.begin() + i);
    } else {
        row = ExtendFunc::GetRandom(random);
    }
    if (row) EventID = row->ID;
}
