// The opponent's own wallet: a money id it does not hold is refused without touching the wallet, and
// the shipped currencies and the opponent profession's starting money fit together.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "battle/Opponent.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "support/WorldFixture.h"

namespace {

// Checks the opponent's money in two parts. OpponentWallet sets balances by hand and tests how
// AddMoney and GetMoney treat an unknown id and a loss larger than the balance. ShippedMoney reads
// the game's own tables instead, and follows the starting money of one profession to the currency
// rows and on to their texts in two languages.
class OpponentWallet : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
    }
};

TEST_F(OpponentWallet, AMoneyItDoesNotHoldIsAnErrorAndLeavesTheWalletAsItWas) {
    Opponent opponent("side_opponent");
    opponent.Money = {{"m_gold", 2}, {"m_ore", 5}};
    const std::map<std::string, int> before = opponent.Money;
    try {
        opponent.AddMoney("m_unknown", 3);
        ADD_FAILURE() << "money was added to an id the wallet does not hold";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "the opponent's wallet has no money \"m_unknown\"");
    }
    // Comparing the whole map also shows that no entry was created for the unknown id, as a plain
    // map operator[] would do.
    EXPECT_EQ(opponent.Money, before);
    EXPECT_THROW(opponent.GetMoney(""), std::out_of_range);
    // 5 - 9 would be -4, and the balance stops at 0.
    opponent.AddMoney("m_ore", -9);
    EXPECT_EQ(opponent.GetMoney("m_ore"), 0) << "a loss never leaves a debt";
}

// Points the data path at the game's real data folder, so a wrong row there fails the test.
class ShippedMoney : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
};

TEST_F(ShippedMoney, TheOpponentStartsWithNamedCurrencies) {
    auto money = ConfigManager::Instance().GetConfig<ConfigMoney>();
    auto raider = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem("main_profession_2");
    // The id is compared too, so a lookup that answers with some other row does not pass.
    ASSERT_TRUE(raider && raider->ID == "main_profession_2");
    ASSERT_FALSE(raider->InitialMoney.empty());
    for (const auto& pair : raider->InitialMoney) {
        ASSERT_TRUE(pair);
        const std::string id = MyString::ToText(pair->Str);
        auto row = money->GetItem(id);
        EXPECT_TRUE(row && row->ID == id) << id << " is no currency";
        EXPECT_GT(MyInt::ToInt(pair->Int), 0) << id;
    }
    for (const char* language : {"zh_CN", "en_US"}) {
        bool loaded = false;
        // Loading finishes through a callback, so frames are run until it has reported.
        LocalizationManager::Instance().LoadLocalizationFileAsync(language, [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        for (const char* id : {"main_money_1", "main_money_2", "main_money_3"}) {
            auto row = money->GetItem(id);
            ASSERT_TRUE(row && row->ID == id) << id;
            ASSERT_TRUE(row->Name && row->Desc) << id;
            // A text equal to its own key, such as main_money_1_Name, counts as missing in that
            // language.
            EXPECT_NE(row->Name->ToString(), std::string(id) + "_Name") << language;
            EXPECT_NE(row->Desc->ToString(), std::string(id) + "_Desc") << language;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
