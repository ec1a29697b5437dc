#include "ai/ActionGradeCells.h"

#include <functional>
#include <vector>

#include "ai/AIActing.h"
#include "ai/AIManager.h"
#include "ai/AIProfile.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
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

// One location's part: element d of the priorities for every cell within their reach by path.
platform::Routine Co_AddLocation(HexCell* location, const std::vector<std::shared_ptr<RandomFloat>>& priorities, Player* master,
                                 CellsGrade& grades, Batch& batch) {
    if (priorities.empty()) co_return;
    auto& cells = CellManager::Instance();
    const int length = static_cast<int>(priorities.size());
    for (HexCell* c : cells.GetCellsInRadius(location, length - 1)) {
        if (c == location) {
            grades[c] += AIProfile::DrawAt(priorities, 0);
        } else {
            const int d = cells.GetPathFindDistance(master, location, c, true, false);
            if (d >= 0 && d < length) grades[c] += AIProfile::DrawAt(priorities, d);
        }
        if (batch.Full()) co_await platform::NextFrame{};
    }
}

// Adds priority less decay per step of distance to a baseline, both drawn for each cell, then pauses.
platform::Routine Co_AddBaselineTerm(CellsGrade& grades, const std::vector<HexCell*>& all, Batch& batch,
                                     const std::shared_ptr<RandomFloat>& priority,
                                     const std::shared_ptr<RandomFloat>& decay,
                                     std::function<int(HexCell*, HexCell*&)> distance) {
    batch.counter = 0;
    for (HexCell* c : all) {
        HexCell* target = nullptr;
        const int d = distance(c, target);
        grades[c] += AIProfile::Draw(priority) - AIProfile::Draw(decay) * static_cast<float>(d);
        if (batch.Full()) co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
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

    // Tactical locations, then the centre as one more location.
    for (HexCell* location : cells.GetTacticalLocationList()) {
        batch.counter = 0;
        co_await Co_AddLocation(location, config->TacticsLocationCellPriority, master, *working, batch);
    }
    co_await platform::NextFrame{};
    batch.counter = 0;
    if (HexCell* centre = cells.GetCenterCellInBattleField())
        co_await Co_AddLocation(centre, config->CenterCellPriority, master, *working, batch);
    co_await platform::NextFrame{};

    // Pylons.
    batch.counter = 0;
    for (HexCell* c : all) {
        HexCell* target = nullptr;
        const int foe = cells.GetDistanceBetweenOpponentPylon(master, c, target, true, false);
        const int own = cells.GetDistanceBetweenMyPylon(master, c, target, true, false);
        (*working)[c] += AIProfile::DrawAt(config->OpponentPylonPriority, foe) +
                         AIProfile::DrawAt(config->SelfPylonPriority, own);
        if (batch.Full()) co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};

    // Neutral, then towards the opponent's baseline for the side's own units.
    SaveData(owner, NeutralCellsGrade, std::make_shared<CellsGrade>(*working));
    auto mine = std::make_shared<CellsGrade>(*working);
    co_await Co_AddBaselineTerm(*mine, all, batch, config->OpponentBaseLinePriority,
                                config->OpponentBaseLinePriorityDecay, [&](HexCell* c, HexCell*& target) {
                                    return cells.GetDistanceBetweenOpponentBaseline(master, c, target, true, false);
                                });

    // Towards the side's own baseline, as the foe sees it.
    SaveData(owner, MyCellsGrade, mine);
    co_await Co_AddBaselineTerm(*working, all, batch, config->SelfBaseLinePriority, config->SelfBaseLinePriorityDecay,
                                [&](HexCell* c, HexCell*& target) {
                                    return cells.GetDistanceBetweenMyBaseline(master, c, target, true, false);
                                });
    SaveData(owner, FoeCellsGrade, working);
    co_await platform::NextFrame{};
}
