// The shipped rows a battle's end and the ship's ranks read: they exist, they are complete, and
// reading them logs no error line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "ShippedDataFixture.h"

namespace {

class ShippedBattleEndData : public testing_support::ShippedDataFixture {
protected:
    // Returns the row only if its ID is the one asked for, and null otherwise after recording a
    // failure. The check does not stop the test, so callers assert on the result before reading
    // through it.
    template <class Table>
    static auto Row(const std::string& id) {
        // Some tables read their rows on demand: asking is what loads them.
        auto row = ConfigManager::Instance().GetConfig<Table>()->GetItem(id);
        EXPECT_TRUE(row && row->ID == id) << id;
        return row && row->ID == id ? row : nullptr;
    }
};

TEST_F(ShippedBattleEndData, TheShipRisesThroughThreeRanksFromZeroAndTheTopOneRunsAnEffect) {
    auto ship = Row<ConfigUnit>("main_unit_ship_1");
    ASSERT_TRUE(ship);
    ASSERT_EQ(ship->BattleEXP.size(), 3u);
    // Starting below zero marks the first rank and also lets its threshold of 0 pass the strictly
    // rising check. Equal thresholds on two ranks would fail it.
    int last = -1;
    int withEffect = 0;
    for (const auto& id : ship->BattleEXP) {
        auto rank = Row<ConfigBattleEXP>(MyString::ToText(id));
        ASSERT_TRUE(rank);
        const int threshold = MyInt::ToInt(rank->EXPThreshold);
        if (last < 0) {
            EXPECT_EQ(threshold, 0) << "the first rank is held from the start";
        }
        EXPECT_GT(threshold, last) << rank->ID;
        last = threshold;
        for (const auto& effect : rank->Effects) {
            ++withEffect;
            EXPECT_TRUE(Row<ConfigEffect>(MyString::ToText(effect))) << rank->ID;
        }
    }
    // The total over all three ranks, so a second effect on any of them fails here.
    EXPECT_EQ(withEffect, 1);
    // Checked last, because the rows are loaded by the lookups above and an error could be logged
    // by any of them.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedBattleEndData, TheEndsTimingsTheObjectiveAndTheGalaxysSpoilsAreSet) {
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_TRUE(settings);
    EXPECT_GT(MyFloat::ToFloat(settings->BattleResultDelay), 0);
    EXPECT_GT(MyFloat::ToFloat(settings->EDDelay), 0);
    auto objective = Row<ConfigStageObjective>("main_stageobjective_survival");
    ASSERT_TRUE(objective && objective->CompleteSFX);
    EXPECT_TRUE(Row<ConfigSFX>(MyString::ToText(objective->CompleteSFX->SFXID)));
    // A galaxy passes with the chance left unset or set to zero or less, but its filter and
    // weights must be empty in either case.
    for (const auto& [id, galaxy] : ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetAllItems()) {
        EXPECT_FALSE(galaxy->ChanceToDropSpoils && MyFloat::ToFloat(galaxy->ChanceToDropSpoils) > 0) << id;
        EXPECT_TRUE(MyString::ToText(galaxy->DropSpoilFilter).empty()) << id;
        EXPECT_TRUE(galaxy->WeightsOfDropSpoils.empty()) << id;
    }
    // The order matters: en_US comes last and so is still the loaded language when the English
    // objective text is compared after the loop.
    for (const char* language : {"zh_CN", "en_US"}) {
        LoadLanguage(language);
        EXPECT_FALSE(settings->GuideFinishText->ToString().empty()) << language;
        EXPECT_FALSE(TranslatedString::Get("BattleEXP|Need_X_EXP_To_Promote_To_Y")->ToStringFormat(5, "Ace").empty());
    }
    EXPECT_EQ(objective->Desc->ToStringFormat(std::string("2")), "Survive 2 rounds.");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
