// The shipped line frigate fights with a pulse laser and a railgun: its weapons, their beams, the
// beams' templates and the effects they play all come from the shipped data.
#include <gtest/gtest.h>

#include "battlefield/BattlefieldFixture.h"
#include "units/TimedFixture.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/LineRenderer.h"
#include "platform/pool/PoolManager.h"
#include "presentation/VFXManager.h"
#include "units/Laser.h"
#include "units/Railgun.h"
#include "units/UnitManager.h"

namespace units_test {
namespace {

// Follows the shipped frigate from its card to its unit row, its weapons and their laser rows, and
// fires each beam for real. Setup switches the data path to the game's own data before the test
// looks anything up. The beams go out one after another, each waited on until it hits, and what
// they played and left behind is checked at the end.
class LaserShipped : public TimedFixture<battlefield_test::BattlefieldFixture> {
protected:
    void SetUp() override {
        TimedFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        UnitManager::RegisterTemplates();
        // The shots aim at cell (1, 0), so the field needs at least the ring around its centre.
        BuildField(1);
    }
};

TEST_F(LaserShipped, TheLineFrigatesLaserAndRailgunDrawTheirBeamsAndPlayTheirEffects) {
    auto& configs = ConfigManager::Instance();
    EXPECT_EQ(MyString::ToText(configs.GetConfig<ConfigCard>()->GetItem("main_card_frigate_2")->BindUnit),
              "main_unit_frigate_2");
    auto frigate = configs.GetConfig<ConfigUnit>()->GetItem("main_unit_frigate_2");
    ASSERT_EQ(frigate->Weapons.size(), 2u);

    struct Beam {
        std::string Kind;
        std::string LaserID;
    };
    std::vector<Beam> beams;
    for (const auto& weaponID : frigate->Weapons) {
        auto weapon = configs.GetConfig<ConfigWeapon>()->GetItem(MyString::ToText(weaponID));
        // Checks that the row found really carries the id asked for, so a lookup that answered
        // with some other row would not pass.
        ASSERT_EQ(weapon->ID, MyString::ToText(weaponID));
        std::string laserID = MyString::ToText(weapon->ShootLaser);
        ASSERT_TRUE(configs.GetConfig<ConfigLaser>()->IsIDExist(laserID)) << weapon->ID;
        // The completion captures this local by reference, so the loop has to see the hit before
        // it moves on. The beam itself may stay out longer; the last check waits for that.
        int hits = 0;
        platform::GameObject* go = UnitManager::Instance().CreateLaser(
            laserID, nullptr, {0, 1, 0}, Cell(1, 0)->Position(), Cell(1, 0), [&] { ++hits; });
        ASSERT_NE(go, nullptr) << laserID;
        // The component on the created object tells which kind of beam the row produced. An object
        // with neither adds no entry, and the size check after the loop catches it.
        if (auto* laser = go->GetComponent<Laser>()) {
            beams.push_back({"Laser", laserID});
            EXPECT_EQ(laser->LaserLineRenderer->positionCount(), 2);
            EXPECT_GT(laser->LaserLineRenderer->widthMultiplier(), 0);
        } else if (auto* railgun = go->GetComponent<Railgun>()) {
            beams.push_back({"Railgun", laserID});
            EXPECT_NE(railgun->RailgunController, nullptr);
            EXPECT_GT(railgun->Duration, 0);
        }
        EXPECT_TRUE(RunUntil([&] { return hits == 1; }, 40)) << laserID << " never hit";
    }
    ASSERT_EQ(beams.size(), 2u);
    // The order follows the unit's weapon list, so swapping the two weapons in the data would fail
    // here.
    EXPECT_EQ(beams[0].Kind, "Laser");
    EXPECT_EQ(beams[1].Kind, "Railgun");

    // Every effect row the beams played is shipped, and the railgun's impact shakes the screen.
    auto* effects = configs.GetConfig<ConfigVFX>();
    // The list covers both shots, so an effect id missing from the table is reported by name
    // whichever beam played it.
    for (const LoopVFX& played : VFXManager::Instance().PlayedOneShotVFXs)
        EXPECT_TRUE(effects->IsIDExist(played.ID)) << played.ID;
    EXPECT_NE(platform::GameObject::Find("ShockDistortion"), nullptr);
    EXPECT_TRUE(RunUntil([] { return UnitManager::Instance().AllLasers.empty(); }, 80)) << "both beams end";
}

}  // namespace
}  // namespace units_test
