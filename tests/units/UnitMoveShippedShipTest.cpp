// The shipped ship walks with its own velocities and move sounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/cells/SFXPlayer.h"
#include "data/tables/PresentationTables.h"
#include "platform/audio/Middleware.h"
#include "presentation/AudioManager.h"
#include "presentation/EventAudioManager.h"
#include "units/MoveFixture.h"

namespace units_test {
namespace {

class UnitMoveShippedShipTest : public MoveFixture {};

// Uses the shipped row on a fixture unit, then checks the sounds at two moments: right after Move,
// when the start and the loop must be running, and after the walk, when the loop is gone and the
// finish has played.
TEST_F(UnitMoveShippedShipTest, ShipGlidesAtItsVelocityWithItsMoveSounds) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto row = ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem("main_unit_ship_1");
    auto sounds = ConfigManager::Instance().GetConfig<ConfigSFX>();
    // The lambdas below look these ids up without checking, so a missing sound has to stop or fail
    // the test here.
    for (const auto& sfx : {row->StartMoveSFX, row->MovingSFX, row->FinishMoveSFX}) {
        ASSERT_TRUE(sfx);
        EXPECT_TRUE(sounds->IsIDExist(ValueOr(sfx->SFXID))) << ValueOr(sfx->SFXID);
    }

    Unit* ship = Walker("ship", &red, Cell(0, 0));
    // Swapped in before Move, so that the walk uses the shipped velocities and sounds.
    ship->ConfigLine = row;
    SetDelta(0.05f);
    Order order;
    ship->Move(Cell(1, 0), Noting(order));
    // The shipped move sounds are middleware events: the start and finish post on the ship, the
    // moving sound loops on it until the move ends.
    auto eventOf = [&](const std::shared_ptr<SFXPlayer>& sfx) {
        return ValueOr(sounds->GetItem(ValueOr(sfx->SFXID))->AudioEventName);
    };
    // Name and target must both match; the same event posted on another object does not count.
    auto postedOnShip = [&](const std::shared_ptr<SFXPlayer>& sfx) {
        for (const auto& c : platform::audio::Middleware::Get().CallsOf("PostEvent"))
            if (c.name == "Play_" + eventOf(sfx) && c.target == ship->gameObject()) return true;
        return false;
    };
    // Counts instead of answering yes or no, so a loop started twice shows up as 2.
    auto loopsOnShip = [&] {
        int n = 0;
        for (const auto& loop : EventAudioManager::Instance().TempLoopSounds[eventOf(row->MovingSFX)])
            n += loop.Target.Get() == ship->gameObject();
        return n;
    };
    EXPECT_TRUE(postedOnShip(row->StartMoveSFX));
    EXPECT_TRUE(postedOnShip(row->MovingSFX));
    EXPECT_EQ(loopsOnShip(), 1);
    ASSERT_TRUE(Await(order));
    EXPECT_EQ(loopsOnShip(), 0) << "the moving sound ends with the move";
    EXPECT_TRUE(postedOnShip(row->FinishMoveSFX));
    EXPECT_EQ(At(ship), "1,0");
}

}  // namespace
}  // namespace units_test
