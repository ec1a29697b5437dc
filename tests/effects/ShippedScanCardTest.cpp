// The shipped scan card's effect clears the fog around the cell it is played on.
#include <gtest/gtest.h>

#include <string>

#include "battlefield/BattlefieldFixture.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "effects/EffectManager.h"
#include "platform/engine/Application.h"

namespace effects_test {
namespace {

// Puts the shipped scan rows on a field built by the fixture, with the same data path as the
// game's tables.
class ShippedScanCard : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        BuildField(4);
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
};

TEST_F(ShippedScanCard, PlayingItClearsTheFogWithinTwoCellsOfTheTarget) {
    auto cardEffect = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem("main_cardeffect_scan_1");
    // An unknown id would yield another row, and the test would then play the wrong effect.
    ASSERT_EQ(cardEffect->ID, "main_cardeffect_scan_1");
    // All cells start covered, so a clear cell later can only come from the effect.
    CoverAllWithFog();
    bool isFinished = false;
    EffectManager::Instance().CreateEffectToHexCell(
        MyString::ToText(cardEffect->Selector), MyString::ToText(cardEffect->Filter), Cell(0, 0)->Pointer, &human,
        nullptr, MyString::ToText(cardEffect->Effect), nullptr, nullptr, 1, nullptr,
        [&](const auto&) { isFinished = true; });
    // The finish callback sets the flag, so the fog is read only after the effect has ended.
    ASSERT_TRUE(RunUntil([&] { return isFinished; }));
    // The distance is the largest of |x|, |y| and |x+y|: {1, -2} is 2 away and cleared, while {-3,
    // 3} is 3 away and stays fogged.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {-2, 2}, {1, -2}})
        EXPECT_FALSE(Fogged(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{3, 0}, {-3, 3}, {0, -3}})
        EXPECT_TRUE(Fogged(x, y)) << x << "," << y;
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace effects_test
