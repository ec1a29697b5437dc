// Which structures the map offers, whether one may be built on a node, and the count of standing
// structures per id that the rules, effect strengths and checkers read.
#include <algorithm>

#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/tables/StarMapTables.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"

namespace {
// A table without the id nor a default row answers with an empty row, which asks for nothing.
std::shared_ptr<ItemConfigStructure> RowOf(const std::string& id) {
    // Callers dereference the result straight away, so a null row has to become an object here.
    auto row = ConfigManager::Instance().GetConfig<ConfigStructure>()->GetItem(id);
    return row ? row : std::make_shared<ItemConfigStructure>();
}

bool Lists(const std::vector<MyStringPtr>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const MyStringPtr& v) { return MyString::ToText(v) == id; });
}

// A null node and a node without a miracle both give empty text, so neither matches a list of
// named miracles.
std::string MiracleOf(const StarNode* node) {
    return node && node->Miracle ? MyString::ToText(node->Miracle->Str) : std::string();
}
}  // namespace

// A negative count takes structures off. An entry that falls to 0 stays in the map, and
// GetStructureCount answers for it as for an absent id.
void StrategyManager::AddStructure(const std::string& id, int count) {
    Structures[id] += count;
}

// An empty id asks for the total. With A at 2 and B at 1, "A" gives 2, "C" gives 0 and "" gives 3.
int StrategyManager::GetStructureCount(const std::string& id) const {
    if (!id.empty()) {
        auto it = Structures.find(id);
        return it == Structures.end() ? 0 : it->second;
    }
    int count = 0;
    for (const auto& [structure, standing] : Structures) count += standing;
    return count;
}

// Counts as if the node were cleared of this structure: two standing, one of them here, gives 1.
// The prerequisite, maximum and conflict rules all judge by this number.
int StrategyManager::GetStructureCountExceptNode(const std::string& id, const StarNode* node) const {
    int count = GetStructureCount(id);
    if (node && node->IsStructureBuilt(id)) --count;
    return count;
}

// Every rule must pass, and the first that fails ends the test, so the later ones are not asked.
bool StrategyManager::CanBuildStructureOnStarNode(const std::string& id, const StarNode* node) const {
    return IsStarNodeStatusOKForStructure(id, node) && IsStructurePrerequisitesOnStarNodeOK(id, node) &&
           IsMoneyEnoughToBuildStructure(id) && IsHaveAppropriateMiracleOfStructureOnNode(id, node) &&
           IsNotReachMaxBuildCount(id, node) && IsNotConflict(id, node);
}

bool StrategyManager::IsStarNodeStatusOKForStructure(const std::string& id, const StarNode* node) const {
    const std::string status = MyString::ToText(RowOf(id)->StarNodeStatus);
    if (status.empty()) return true;
    // The position in this list is compared with the numeric node status, so the order must follow
    // that enum. The match is exact: a row asking for Exposed (1) refuses an Explored node (2).
    static const char* const names[] = {"Hidden", "Exposed", "Explored"};
    for (int value = 0; value < 3; ++value)
        if (status == names[value]) return node && static_cast<int>(node->Status) == value;
    Logger::LogError(fmt::format("Structure \"{}\" asks for the node status \"{}\", which is none of Hidden, "
                                 "Exposed and Explored",
                                 id, status));
    return false;
}

// A positive IsStructureNotNeedPrerequiste waives the whole list. Otherwise each pair names a
// structure and the number that must stand away from this node; a null pair counts as unmet. With
// A at 2 and B at 0, the needs A:2 and B:1 pass under the "or" flag and fail without it.
bool StrategyManager::IsStructurePrerequisitesOnStarNodeOK(const std::string& id, const StarNode* node) const {
    auto row = RowOf(id);
    if (IsStructureNotNeedPrerequiste > 0 || row->Prerequisites.empty()) return true;
    auto met = [&](const std::shared_ptr<StringIntPair>& pair) {
        return pair && GetStructureCountExceptNode(MyString::ToText(pair->Str), node) >= ValueOr(pair->Int);
    };
    if (MyBool::IsTrue(row->IsPrerequisitesLogicOr))
        return std::any_of(row->Prerequisites.begin(), row->Prerequisites.end(), met);
    return std::all_of(row->Prerequisites.begin(), row->Prerequisites.end(), met);
}

bool StrategyManager::IsMoneyEnoughToBuildStructure(const std::string& id) const {
    return MoneyManager::Instance().IsMoneyEnough(RowOf(id)->GetCost());
}

// An empty list allows every node; otherwise the node's miracle must be one of those listed.
bool StrategyManager::IsHaveAppropriateMiracleOfStructureOnNode(const std::string& id, const StarNode* node) const {
    auto row = RowOf(id);
    return row->MustBuildOnMiracles.empty() || Lists(row->MustBuildOnMiracles, MiracleOf(node));
}

bool StrategyManager::IsNotReachMaxBuildCount(const std::string& id, const StarNode* node) const {
    // Zero or less means no limit. With a maximum of 2 and two standing, one of them on this node,
    // the count is 1 and building is allowed.
    const int max = ValueOr(RowOf(id)->MaxCount);
    return max <= 0 || GetStructureCountExceptNode(id, node) < max;
}

bool StrategyManager::IsNotConflict(const std::string& id, const StarNode* node) const {
    for (const auto& other : RowOf(id)->ConflictWith)
        if (GetStructureCountExceptNode(MyString::ToText(other), node) > 0) return false;
    return true;
}

// Applies the map-wide filters; whether a given node accepts the structure is left to
// CanBuildStructureOnStarNode. An empty type list lets all types through.
std::vector<std::shared_ptr<ItemConfigStructure>> ConfigStructure::GetBuildableStructures(
    const std::vector<std::string>& types) {
    // Without a profile the count is 0, which hides rows that need a finished mission.
    const int finished = UserData::Data ? UserData::Data->GetFinishMissionCount() : 0;
    const int tier = StrategyManager::Instance().ActiveStructureTier;
    const std::vector<std::string> none;
    const std::vector<std::string>& professions = SaveData::Data ? SaveData::Data->ProfessionsList : none;
    std::vector<std::shared_ptr<ItemConfigStructure>> offered;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigStructure>()->GetAllItems()) {
        if (!row) continue;
        if (!types.empty() && std::find(types.begin(), types.end(), MyString::ToText(row->Type)) == types.end())
            continue;
        if (MyBool::IsTrue(row->IsOnlyAppearInGuide) || MyBool::IsTrue(row->IsCannotObtain)) continue;
        if (ValueOr(row->NeedFinishMissionCount) > finished) continue;
        // One shared profession is enough. Without a save the profession list is empty, so a row
        // that names professions is not offered.
        if (!row->NeedProfession.empty() &&
            std::none_of(professions.begin(), professions.end(),
                         [&](const std::string& p) { return Lists(row->NeedProfession, p); }))
            continue;
        // The active tier is a ceiling: at tier 2, rows of tier 2 and below stay in. Tech effects
        // move it through their ActiveStructureTier cell.
        if (ValueOr(row->Tier) > tier) continue;
        offered.push_back(row);
    }
    return offered;
}

bool ConfigStructure::IsCorrectMiracle(const std::string& structureID, const std::string& miracleID) {
    return MyBool::IsTrue(RowOf(structureID)->IsCorrectMiracle(miracleID));
}
