#include "ai/ActionGradeCells.h"

#include <vector>

#include "ai/AIActing.h"
#include "ai/AIManager.h"
#include "ai/AIProfile.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindingDistances.h"
#include "data/tables/BattleTables.h"

namespace {
// Counts the cells of a stage and says when a frame's share is done.
struct Batch {
    int factor;
    int counter = 0;
    bool Full() {
        if (++counter != factor) return false;
        counter = 0;
        return true;
    }
};

// Pauses for a frame; the field may change meanwhile, so the distances are read again after it.
platform::Routine Co_NextFrame(PathDistanceCache& paths) {
    co_await platform::NextFrame{};
    paths.Refresh();
}

// One location's part: element d of the priorities for every cell within their reach by path.
platform::Routine Co_AddLocation(HexCell* location, const std::vector<std::shared_ptr<RandomFloat>>& priorities,
                                 PathDistanceCache& paths, CellsGrade& grades, Batch& batch) {
    if (priorities.empty()) co_return;
    const int length = static_cast<int>(priorities.size());
    for (HexCell* c : CellManager::Instance().GetCellsInRadius(location, length - 1)) {
        if (c == location) {
            grades[c] += AIProfile::DrawAt(priorities, 0);
        } else {
            const int d = paths.Distance(location, c);
            if (d >= 0 && d < length) grades[c] += AIProfile::DrawAt(priorities, d);
        }
        if (batch.Full()) co_await Co_NextFrame(paths);
    }
}

// Adds priority less decay per step of distance to a baseline, both drawn for each cell, then pauses.
platform::Routine Co_AddBaselineTerm(CellsGrade& grades, const std::vector<HexCell*>& all, Batch& batch,
                                     const std::shared_ptr<RandomFloat>& priority,
                                     const std::shared_ptr<RandomFloat>& decay, PathDistanceCache& paths,
                                     PathGoal baseline) {
    batch.counter = 0;
    for (HexCell* c : all) {
        const int d = paths.DistanceTo(baseline, c);
        grades[c] += AIProfile::Draw(priority) - AIProfile::Draw(decay) * static_cast<float>(d);
        if (batch.Full()) co_await Co_NextFrame(paths);
    }
    co_await Co_NextFrame(paths);
}

// A bad or mod-supplied profile may leave the location arrays empty: they then add nothing.
void WarnOfEmptyPriorities(const ItemConfigAI& config) {
    std::string fields;
    if (config.TacticsLocationCellPriority.empty()) fields = "TacticsLocationCellPriority";
    if (config.CenterCellPriority.empty()) fields += std::string(fields.empty() ? "" : " and ") + "CenterCellPriority";
    if (fields.empty()) return;
    AIManager::Instance().WarnOnce(config.ID, "AI profile \"" + config.ID + "\" has an empty " + fields +
                                                  ": those cells get nothing from it");
}
}  // namespace

platform::Routine ActionGradeCells::Co_Thinking() {
    co_await Co_StartGrade(Profile(), Owner(), Side());
    Status = TaskStatus::Success;
    co_await platform::NextFrame{};
}

void ActionGradeCells::SaveData(platform::bt::BehaviorTree* owner, const std::string& key,
                                std::shared_ptr<CellsGrade> value) {
    StoreTreeVariable<SharedCellsGrade>(owner, key.c_str(), std::move(value));
}

platform::Routine ActionGradeCells::Co_StartGrade(std::shared_ptr<ItemConfigAI> config,
                                                  platform::bt::BehaviorTree* owner, Player* master) {
    if (!config) co_return;
    WarnOfEmptyPriorities(*config);
    auto& cells = CellManager::Instance();
    const std::vector<HexCell*> all = AIActing::AllCellsInOrder();
    Batch batch{cells.WaitingFactor()};

    // Reset.
    auto working = std::make_shared<CellsGrade>();
    for (HexCell* c : all) {
        (*working)[c] = 0;
        if (batch.Full()) co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};

    // The path distances every stage asks, through units, each sweep made once per state of the field.
    PathDistanceCache paths(master, true, false);

    // Tactical locations, then the centre as one more location.
    for (HexCell* location : cells.GetTacticalLocationList()) {
        batch.counter = 0;
        co_await Co_AddLocation(location, config->TacticsLocationCellPriority, paths, *working, batch);
    }
    co_await Co_NextFrame(paths);
    batch.counter = 0;
    if (HexCell* centre = cells.GetCenterCellInBattleField())
        co_await Co_AddLocation(centre, config->CenterCellPriority, paths, *working, batch);
    co_await Co_NextFrame(paths);

    // Pylons.
    batch.counter = 0;
    for (HexCell* c : all) {
        const int foe = paths.DistanceTo(PathGoal::OpponentPylon, c);
        const int own = paths.DistanceTo(PathGoal::MyPylon, c);
        (*working)[c] += AIProfile::DrawAt(config->OpponentPylonPriority, foe) +
                         AIProfile::DrawAt(config->SelfPylonPriority, own);
        if (batch.Full()) co_await Co_NextFrame(paths);
    }
    co_await Co_NextFrame(paths);

    // Neutral, then towards the opponent's baseline for the side's own units.
    SaveData(owner, NeutralCellsGrade, std::make_shared<CellsGrade>(*working));
    auto mine = std::make_shared<CellsGrade>(*working);
    co_await Co_AddBaselineTerm(*mine, all, batch, config->OpponentBaseLinePriority,
                                config->OpponentBaseLinePriorityDecay, paths, PathGoal::OpponentBaseline);

    // Towards the side's own baseline, as the foe sees it.
    SaveData(owner, MyCellsGrade, mine);
    co_await Co_AddBaselineTerm(*working, all, batch, config->SelfBaseLinePriority, config->SelfBaseLinePriorityDecay,
                                paths, PathGoal::MyBaseline);
    SaveData(owner, FoeCellsGrade, working);
    co_await platform::NextFrame{};
}
