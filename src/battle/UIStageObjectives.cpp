#include "battle/UIStageObjectives.h"

#include <algorithm>

#include "ui/UIManager.h"

UIStageObjectives* UIStageObjectives::Instance() {
    auto& ui = UIManager::Instance();
    return ui.GetPanel("PanelBattleInfo") ? ui.GetUIStageObjectives() : nullptr;
}

void UIStageObjectives::AddObjective(const std::string& id, std::function<void()> callback) {
    Rows.push_back({id, false});
    if (callback) callback();
}

void UIStageObjectives::AddObjectives(const std::vector<std::string>& ids, std::function<void()> callback) {
    for (const auto& id : ids) AddObjective(id, nullptr);
    if (callback) callback();
}

void UIStageObjectives::RemoveObjective(const std::string& id) {
    Rows.erase(std::remove_if(Rows.begin(), Rows.end(), [&](const Row& row) { return row.ID == id; }), Rows.end());
}

void UIStageObjectives::ClearObjectives() {
    Rows.clear();
}

std::vector<std::string> UIStageObjectives::GetObjectivesFinished() const {
    std::vector<std::string> ids;
    for (const auto& row : Rows)
        if (row.IsFinished) ids.push_back(row.ID);
    return ids;
}

void UIStageObjectives::OnCheckObjectives(std::function<void()> callback) {
    ++CheckCount;
    if (callback) callback();
}

void UIStageObjectives::OnFinishProtectUnit(Unit* unit, std::function<void()> callback) {
    ProtectedUnits.push_back(unit);
    if (callback) callback();
}
