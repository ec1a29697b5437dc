#pragma once
// Grades every cell of the battlefield three ways for the side: side-neutral, for its own units
// (towards the opponent's baseline) and seen from the foe (towards its own baseline). The work is
// spread over frames, at most the cell manager's waiting factor of cells per frame in each stage.
#include <memory>
#include <string>

#include "ai/AIActionBase.h"
#include "ai/AIVariables.h"

class ActionGradeCells : public AIActionBase {
public:
    static constexpr const char* MyCellsGrade = "__MyCellsGrade";
    static constexpr const char* FoeCellsGrade = "__FoeCellsGrade";
    static constexpr const char* NeutralCellsGrade = "__NeutralCellsGrade";

    platform::Routine Co_Thinking() override;
    // Writes the three grade variables of `owner`; each store is a new map object.
    static platform::Routine Co_StartGrade(std::shared_ptr<ItemConfigAI> config, platform::bt::BehaviorTree* owner,
                                           Player* master);
    static void SaveData(platform::bt::BehaviorTree* owner, const std::string& key, std::shared_ptr<CellsGrade> value);
};
