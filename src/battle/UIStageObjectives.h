#pragma once
// The stage objectives of the battle interface ("PanelBattleInfo/ObjectiveInfo"), one row per
// objective. Until the rows test themselves, adding and removing keeps the list and every check or
// protection finishes nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Unit;

class UIStageObjectives : public platform::Component {
public:
    // None while the battle interface is not built.
    static UIStageObjectives* Instance();

    struct Row {
        std::string ID;
        bool IsFinished = false;
    };
    // In display order.
    std::vector<Row> Rows;

    void AddObjective(const std::string& id, std::function<void()> callback);
    // `callback` once, after the last row; at once for none.
    void AddObjectives(const std::vector<std::string>& ids, std::function<void()> callback);
    void RemoveObjective(const std::string& id);
    void ClearObjectives();
    std::vector<std::string> GetObjectivesFinished() const;
    void OnCheckObjectives(std::function<void()> callback);
    void OnFinishProtectUnit(Unit* unit, std::function<void()> callback);

    // What was asked of the panel, for the battle's log of checks.
    int CheckCount = 0;
    std::vector<Unit*> ProtectedUnits;
};
