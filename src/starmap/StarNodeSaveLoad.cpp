// Rebuilding the galaxy of a continued run from its saved node records.
#include <algorithm>
#include <set>

#include "platform/engine/Log.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/records/StarNodeData.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "save/SaveTypes.h"
#include "starmap/StarNodeManager.h"

// Returns the first fault found. The loading code sizes its rows straight from these records, so
// this must pass before anything is built. An empty list has no fault.
std::string StarNodeManager::CheckStarNodeRecords(const std::vector<std::shared_ptr<StarNodeData>>& records) {
    std::set<std::pair<int, int>> slots;
    std::set<int> indices;
    std::vector<int> rowLengths;
    for (size_t i = 0; i < records.size(); ++i) {
        const StarNodeData* r = records[i].get();
        if (!r) return fmt::format("record {} is empty", i);
        // Tested before the row is used as a size: a negative value would turn into a huge one,
        // and the upper bound limits how far the vectors can grow.
        if (r->Row < 0 || r->Col < 0 || r->Row >= MaxSavedRowOrCol || r->Col >= MaxSavedRowOrCol)
            return fmt::format("record {} (index {}) stands at ({}, {}), outside 0 .. {}", i, r->Index, r->Row, r->Col,
                               MaxSavedRowOrCol - 1);
        if (!slots.emplace(r->Row, r->Col).second)
            return fmt::format("record {} (index {}) takes slot ({}, {}) a second time", i, r->Index, r->Row, r->Col);
        if (!indices.insert(r->Index).second)
            return fmt::format("record {} repeats index {}", i, r->Index);
        // A row's length is its highest column plus one. Records at (0, 0) and (0, 2) give row 0 a
        // length of 3, so the pass below reports slot (0, 1).
        if (static_cast<int>(rowLengths.size()) <= r->Row) rowLengths.resize(static_cast<size_t>(r->Row) + 1, 0);
        rowLengths[static_cast<size_t>(r->Row)] = std::max(rowLengths[static_cast<size_t>(r->Row)], r->Col + 1);
    }
    // A row without records has length 0, and the minimum of 1 still makes it fail: records in
    // rows 0 and 2 alone report slot (1, 0).
    for (size_t row = 0; row < rowLengths.size(); ++row)
        for (int col = 0; col < std::max(rowLengths[row], 1); ++col)
            if (!slots.count({static_cast<int>(row), col}))
                return fmt::format("no record fills slot ({}, {})", row, col);
    return {};
}

// Works in passes over the same records: spawn and place the nodes, link them, then build
// structures, with a frame between these steps. Each pass relies on the one before being complete.
platform::Routine StarNodeManager::Co_LoadStarNodes(Action callback) {
    ClearStarNodes();
    // Lowered however the load ends, also when its host goes away mid-way.
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(IsLoadingStarNodes);
    // ClearStarNodes has just lowered the flag that InitStarNodes raised, so it is raised again to
    // block a second start while this routine waits between frames.
    IsStarNodesInited = true;
    IsLoadRefused = false;
    // A copy of the list, so the records stay alive across the waits even if the save data is
    // replaced meanwhile.
    const std::vector<std::shared_ptr<StarNodeData>> records =
        SaveData::Data ? SaveData::Data->StarNodeData : std::vector<std::shared_ptr<StarNodeData>>{};
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    SetGalaxyConfigLine(galaxies && SaveData::Data ? galaxies->GetItem(SaveData::Data->GalaxyID) : nullptr);
    if (const std::string fault = CheckStarNodeRecords(records); !fault.empty()) {
        // Nothing is built and nothing may write over the file: the run is not continued.
        auto path = SaveTypes::Store().ResolvePath(platform::KvStore::kDefaultFile);
        // Reported as an exception so that the error panel tells the player, not only the log.
        platform::Log::Exception(fmt::format("The run save {} holds a galaxy that cannot be loaded: {}. The file is "
                                             "kept and the run is not continued.",
                                             path ? path->string() : std::string(platform::KvStore::kDefaultFile),
                                             fault));
        // The save data is dropped and the init flag lowered, so a later InitStarNodes is not
        // blocked. The routine ends without running the callback; IsLoadRefused is what tells the
        // outcome.
        IsLoadRefused = true;
        IsStarNodesInited = false;
        SaveData::Data.reset();
        SaveData::IsLoaded = false;
        co_return;
    }
    const std::string lookID = ConfigLine ? MyString::ToText(ConfigLine->StarNode) : std::string();
    for (const auto& record : records) {
        StarNode* node = SpawnNode(lookID);
        if (!node) continue;
        record->ToInit(*node, false);
        // Records may come in any order, so rows and columns grow on demand and the gaps hold null
        // until their record arrives.
        if (static_cast<int>(StarNodes.size()) <= record->Row) StarNodes.resize(static_cast<size_t>(record->Row) + 1);
        auto& row = StarNodes[static_cast<size_t>(record->Row)];
        if (static_cast<int>(row.size()) <= record->Col) row.resize(static_cast<size_t>(record->Col) + 1, nullptr);
        row[static_cast<size_t>(record->Col)] = node;
    }
    co_await platform::NextFrame{};
    const std::string linkID = ConfigLine ? MyString::ToText(ConfigLine->NormalStarLink) : std::string();
    // A separate pass, because linking is handed the whole grid and a node may need one that a
    // later record creates.
    for (const auto& record : records)
        if (StarNode* node = GetNode(record->Row, record->Col)) record->ToLinked(*node, StarNodes, linkID);
    co_await platform::NextFrame{};
    // Generators first, so the structures they power find their power standing.
    const bool anyStructure = std::any_of(records.begin(), records.end(),
                                          [](const auto& r) { return !r->StructureID.empty(); });
    auto* structures = anyStructure ? ConfigManager::Instance().GetConfig<ConfigStructure>() : nullptr;
    // The first round builds generators, the second everything else, so each record with a
    // structure is tried in just one round. If a consumer is saved ahead of its generator, the
    // generator is still built first.
    for (bool generators : {true, false})
        for (const auto& record : records) {
            if (record->StructureID.empty()) continue;
            auto row = structures ? structures->GetItem(record->StructureID) : nullptr;
            // A structure id without a table row counts as no generator and is handled in the
            // second round.
            if ((row && ValueOr(row->IsGenerator)) != generators) continue;
            if (StarNode* node = GetNode(record->Row, record->Col))
                node->BuildStructure(record->StructureID, true, false, true, true);
        }
    Foreach([](StarNode* n) { n->IsOK = true; });
    CheckIfCenterAreaExposed(nullptr);
    // Lowered ahead of the callback, so that code started from there no longer counts as loading.
    // The guard lowers it again at the end, which changes nothing.
    IsLoadingStarNodes = false;
    if (callback) callback();
}
