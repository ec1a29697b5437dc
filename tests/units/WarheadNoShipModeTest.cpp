// The no-ship mode of a phase damages each pylon of its side with the global warhead.
#include <gtest/gtest.h>

#include "battle/Phase.h"
#include "battle/Turn.h"
#include "data/JsonStruct.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "units/DamageFixture.h"

namespace units_test {
namespace {

class NoShipMode : public DamageFixture {};

TEST_F(NoShipMode, DamagesEveryPylonWithTheGlobalWarheadAndCompletesOnceAfterAll) {
    AddWarhead("w_noship", {.Friend = 1});
    ConfigGlobalSetting::GetConfig()->NoShipPylonDamagePerTurn =
        WarheadInfo::__Create(JsonStruct::Parse(R"(["w_noship", "3"])"));
    human.OffenceProperties = std::make_shared<PlayerOffenceProperties>();
    human.OffenceProperties->DamageMultiplier = MyFloat::From(1);
    std::vector<Unit*> pylons{MakeUnit("P1", &human, Cell(0, 0), 10), MakeUnit("P2", &human, Cell(1, 0), 8)};
    for (Unit* pylon : pylons) pylon->ConfigLine->IsPylon = MyBool::From(true);
    Turn turn(&human);
    Phase phase("phase_any", &turn);
    int calls = 0;

    phase.TriggerNoShipMode([&calls] { ++calls; });

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pylons[0]->Health->GetValue(), 7);
    EXPECT_EQ(pylons[1]->Health->GetValue(), 5);
    EXPECT_EQ(TurnManager::Instance().Blocks, 0);
    // Silent damage: no damaged-by-another events, only the silent variants.
    EXPECT_EQ(std::count(log.begin(), log.end(), "human(P1):OnUnitDamagedSilently"), 1);
}

}  // namespace
}  // namespace units_test
