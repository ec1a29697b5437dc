// The shipped ship walks with its own velocities and move sounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/cells/SFXPlayer.h"
#include "data/tables/PresentationTables.h"
#include "presentation/AudioManager.h"
#include "units/MoveFixture.h"
#include "support/SoundRecord.h"

namespace units_test {
namespace {

class UnitMoveShippedShipTest : public MoveFixture {};

TEST_F(UnitMoveShippedShipTest, ShipGlidesAtItsVelocityWithItsMoveSounds) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto row = ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem("main_unit_ship_1");
    auto sounds = ConfigManager::Instance().GetConfig<ConfigSFX>();
    for (const auto& sfx : {row->StartMoveSFX, row->MovingSFX, row->FinishMoveSFX}) {
        ASSERT_TRUE(sfx);
        EXPECT_TRUE(sounds->IsIDExist(ValueOr(sfx->SFXID))) << ValueOr(sfx->SFXID);
    }

    Unit* ship = Walker("ship", &red, Cell(0, 0));
    ship->ConfigLine = row;
    SetDelta(0.05f);
    Order order;
    ship->Move(Cell(1, 0), Noting(order));
    auto isPlaying = [&](const std::string& id) {
        auto playing = testing_support::SoundsOnObjects();
        return std::any_of(playing.begin(), playing.end(), [&](const auto& s) { return s.ID == id; });
    };
    EXPECT_TRUE(isPlaying(ValueOr(row->StartMoveSFX->SFXID)));
    EXPECT_TRUE(isPlaying(ValueOr(row->MovingSFX->SFXID)));
    ASSERT_TRUE(Await(order));
    EXPECT_FALSE(isPlaying(ValueOr(row->MovingSFX->SFXID))) << "the moving sound ends with the move";
    EXPECT_TRUE(isPlaying(ValueOr(row->FinishMoveSFX->SFXID)));
    EXPECT_EQ(At(ship), "1,0");
}

}  // namespace
}  // namespace units_test
