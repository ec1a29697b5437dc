// The shipped white holes: every row names rows that exist and texts in both languages, and the
// explosion has its delay, sound and shake.
#include <gtest/gtest.h>

#include <string>

#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "ShippedDataFixture.h"

namespace {

// Checks the white hole rows and the explosion settings in the game's own tables. The first test
// follows each row's references with Exists, then loads both languages in turn and reads the same
// rows' texts again. The second test reads the global settings. Both finish by requiring that no
// errors were counted along the way.
class ShippedWhiteHoles : public testing_support::ShippedDataFixture {
protected:
    // Comparing the row's own ID with the asked text is stricter than a null check: a lookup that
    // answered with some other row would not pass.
    template <class Table>
    static bool Exists(const std::shared_ptr<MyString>& id) {
        const std::string text = MyString::ToText(id);
        auto row = ConfigManager::Instance().GetConfig<Table>()->GetItem(text);
        return row && row->ID == text;
    }
};

TEST_F(ShippedWhiteHoles, RowsNameExistingRowsAndTextsInBothLanguages) {
    const auto& rows = ConfigManager::Instance().GetConfig<ConfigWhiteHole>()->GetAllItems();
    int withEffect = 0;
    for (const auto& [id, row] : rows) {
        if (id == "default") continue;
        // A row without an effect needs no selector or filter, so it is neither checked nor
        // counted.
        if (MyString::ToText(row->Effect).empty()) continue;
        ++withEffect;
        EXPECT_TRUE(Exists<ConfigSelector>(row->Selector)) << id;
        EXPECT_TRUE(Exists<ConfigFilter>(row->Filter)) << id;
        EXPECT_TRUE(Exists<ConfigEffect>(row->Effect)) << id;
    }
    // Without this, a table whose rows were all skipped would pass with nothing checked.
    EXPECT_GT(withEffect, 0) << "a white hole that does something";
    for (const char* language : {"zh_CN", "en_US"}) {
        LoadLanguage(language);
        for (const auto& [id, row] : rows) {
            if (id == "default") continue;
            // ASSERT leaves the test here, before a null text is dereferenced below.
            ASSERT_TRUE(row->Name && row->Desc) << id;
            const std::string name = row->Name->ToString(), desc = row->Desc->ToString();
            // Text keys have the form table, bar, key, as in the lookup below, so a bar in the
            // result would point to a key shown in place of its text.
            EXPECT_TRUE(!name.empty() && name.find('|') == std::string::npos) << id << " in " << language;
            EXPECT_TRUE(!desc.empty() && desc.find('|') == std::string::npos) << id << " in " << language;
            const std::string told =
                TranslatedString::Get("WhiteHole|White_Hole_Explosion_X_Will_Lead_To_Y")->ToStringFormat(name, desc);
            EXPECT_NE(told.find(name), std::string::npos) << language;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedWhiteHoles, TheExplosionWaitsSoundsAndShakes) {
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_TRUE(settings);
    EXPECT_GT(MyFloat::ToFloat(settings->WhiteHoleExplosionDelay), 0);
    EXPECT_GT(MyFloat::ToFloat(settings->HideFOWFadeTimeWhenWhiteHoleExplode), 0);
    EXPECT_GT(MyInt::ToInt(settings->WhiteHoleExplosionShakeNum), 0);
    // One axis other than zero is enough for the shake to pass.
    EXPECT_GT(settings->WhiteHoleExplosionShakeXYZAmount.Magnitude(), 0);
    ASSERT_TRUE(settings->WhiteHoleExplosionSFX);
    EXPECT_TRUE(Exists<ConfigSFX>(settings->WhiteHoleExplosionSFX->SFXID));
    EXPECT_GT(MyFloat::ToFloat(settings->SLCheckTime), 0);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
