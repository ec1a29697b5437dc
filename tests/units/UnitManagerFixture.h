#pragma once
// A small battlefield with the three sides, the unit manager's templates and its own tables: units,
// features with chain reactions, links, beams and projectiles.
#include <algorithm>
#include <memory>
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
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("Beam", [](platform::GameObject&) {});
        pools.RegisterTemplate("Shell", [](platform::GameObject&) {});
        neutral.Name = "neutral";
        neutral.Log = &log;
        BuildField(1);
    }

    // Creates through the manager; the ids of the effects the creation started are noted in
    // `effects`, oldest first.
    Unit* Create(const std::string& id, HexCell* cell, Player* owner) {
        Unit* created = nullptr;
        bool called = false;
        UnitManager::Instance().CreateUnitAtCell(id, cell, owner, nullptr, nullptr, false, [&](Unit* u) {
            created = u;
            called = true;
        });
        NoteEffects();
        EXPECT_TRUE(called) << id << " never called back";
        return created;
    }

    // Executions stay listed until the frame after they finished; each is noted once.
    void NoteEffects() {
        for (const auto& e : EffectManager::Instance().Effects) {
            if (std::find(noted.begin(), noted.end(), e) != noted.end()) continue;
            noted.push_back(e);
            effects.push_back(e->EffectID + " by " + (e->OriginalCaster == &human ? "human" : "other"));
        }
    }
    std::vector<std::shared_ptr<EffectExecuteStruct>> noted;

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
