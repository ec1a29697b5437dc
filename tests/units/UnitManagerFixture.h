#pragma once
// A small battlefield with the three sides, the unit manager's templates and its own tables: units,
// features with chain reactions, links, beams and projectiles.
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battlefield/BattlefieldFixture.h"
#include "effects/EffectManager.h"
#include "platform/engine/Log.h"
#include "presentation/VFXManager.h"
#include "units/UnitManager.h"

namespace units_test {

class UnitManagerFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("unitmanager");
        UnitManager::RegisterTemplates();
        EffectManager::Instance().IsHoldingExecutions = true;
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("Beam", [](platform::GameObject&) {});
        pools.RegisterTemplate("Shell", [](platform::GameObject&) {});
        neutral.Name = "neutral";
        neutral.Log = &log;
        BuildField(1);
    }

    // Creates through the manager and finishes every effect the creation starts, oldest first;
    // the ids of the finished effects are noted in `effects`.
    Unit* Create(const std::string& id, HexCell* cell, Player* owner) {
        Unit* created = nullptr;
        bool called = false;
        UnitManager::Instance().CreateUnitAtCell(id, cell, owner, nullptr, nullptr, false, [&](Unit* u) {
            created = u;
            called = true;
        });
        FinishEffects();
        EXPECT_TRUE(called) << id << " never called back";
        return created;
    }

    void FinishEffects() {
        auto& running = EffectManager::Instance().Running;
        while (!running.empty()) {
            auto e = running.front();
            effects.push_back(e->EffectID + " by " + (e->Caster == &human ? "human" : "other"));
            e->Finish();
        }
    }

    static std::string RowOf(const Unit* unit) { return unit && unit->ConfigLine ? unit->ConfigLine->ID : "none"; }

    // Row ids of the units a cell lists, impassable first.
    static std::vector<std::string> RowsOn(const HexCell* cell) {
        std::vector<std::string> rows;
        if (auto all = cell->AllUnits())
            for (Unit* u : *all) rows.push_back(RowOf(u));
        return rows;
    }

    static int Warnings() { return platform::Log::Count(platform::LogType::Warning); }

    std::vector<std::string> effects;
};

}  // namespace units_test
