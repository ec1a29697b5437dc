// The shipped card data: the rank, type, card, profession and side tables and both languages load
// without an error line, and the deck the demo battle plays with is what the check-in needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "support/WorldFixture.h"

namespace cards_test {
namespace {

// Runs against the real tables instead of test rows, so a failure here usually calls for a change
// in the data, not in the code.
class ShippedCardData : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
    // The row's own ID is compared as well, so a row returned under another id counts as not
    // found. Callers can then treat null as the one sign of a missing card.
    static std::shared_ptr<ItemConfigCard> Card(const std::string& id) {
        auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
        return row && row->ID == id ? row : nullptr;
    }
    static std::vector<std::string> Texts(const std::vector<MyStringPtr>& column) {
        std::vector<std::string> texts;
        for (const auto& v : column) texts.push_back(MyString::ToText(v));
        return texts;
    }
};

TEST_F(ShippedCardData, RanksCostOneToThreeAndBothTypesExist) {
    auto ranks = ConfigManager::Instance().GetConfig<ConfigCardRank>();
    // The number that ends the rank id is also its expected cost, so main_cardrank_2 must cost 2.
    // The null check is an ASSERT because the lines after it read the row.
    for (int i = 1; i <= 3; ++i) {
        auto rank = ranks->GetItem("main_cardrank_" + std::to_string(i));
        ASSERT_NE(rank, nullptr) << i;
        EXPECT_EQ(MyInt::ToInt(rank->BandwidthCost), i);
        EXPECT_TRUE(rank->AttachmantSlotCount);
    }
    auto types = ConfigManager::Instance().GetConfig<ConfigCardType>();
    EXPECT_NE(types->GetItem("main_cardtype_1"), nullptr);
    EXPECT_NE(types->GetItem("main_cardtype_2"), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedCardData, TheHumanDeckHoldsOneBasicShipCardThatDrawsItselfInRoundOne) {
    auto professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    auto human = professions->GetItem("main_profession_1");
    ASSERT_NE(human, nullptr);
    const auto deck = human->GetInitCardSet();
    EXPECT_GE(deck.size(), 8u);
    // Ids are collected per deck entry, not per distinct card, so a second copy of the same ship
    // in the deck also breaks the count of one.
    std::vector<std::string> basicShips;
    for (const auto& id : deck) {
        auto row = Card(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_NE(ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(MyString::ToText(row->CardRank)),
                  nullptr)
            << id;
        // Both conditions are needed: a type 2 card of a higher rank, or a type 1 card of the
        // first rank, doesn't count.
        if (MyString::ToText(row->Type) == "main_cardtype_2" && MyString::ToText(row->CardRank) == "main_cardrank_1")
            basicShips.push_back(id);
    }
    ASSERT_EQ(basicShips.size(), 1u);
    auto ship = Card(basicShips[0]);
    // Exactly one entry is required, and it must be 1. An empty list would never bring the ship by
    // itself, and a further entry would name another round.
    ASSERT_EQ(ship->AutoDrawAtTurn.size(), 1u);
    EXPECT_EQ(MyInt::ToInt(ship->AutoDrawAtTurn[0]), 1);
    // The ship card must lead to an existing unit row, or there would be nothing for it to bring
    // into battle.
    EXPECT_NE(ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem(MyString::ToText(ship->BindUnit)), nullptr);
    // The human phase draws the cards whose round has come.
    auto phase = ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->GetItem("main_turnphase_1");
    ASSERT_NE(phase, nullptr);
    // The card's round entry and this phase flag belong together; changing either in the data
    // breaks the opening draw the demo relies on.
    EXPECT_TRUE(MyBool::ToBool(phase->IsProcessAutoDrawCard));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedCardData, TheOpponentHasACardSetAndAForcedInitialHandOfShippedCards) {
    auto opponent = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem("main_profession_2");
    ASSERT_NE(opponent, nullptr);
    EXPECT_FALSE(opponent->GetInitCardSet().empty());
    // An empty list would let the loop over it below pass without checking anything, so emptiness
    // stops the test here.
    ASSERT_FALSE(opponent->ForceAddInitHand.empty());
    for (const auto& id : opponent->GetInitCardSet()) EXPECT_NE(Card(id), nullptr) << id;
    for (const auto& id : Texts(opponent->ForceAddInitHand)) EXPECT_NE(Card(id), nullptr) << id;
    // The row named default is left out, so the limit of 5 binds the other player rows only.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigPlayer>()->GetAllItems())
        if (id != "default") {
            EXPECT_EQ(MyInt::ToInt(row->StartExtraHandLimit), 5) << id;
        }
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(settings, nullptr);
    // The weights must stay above zero, since a profession with no weight is drawn only after the
    // weighted ones run out. A cap of zero would do the same to each specialization, however many
    // of its cards the deck holds.
    EXPECT_GT(MyInt::ToInt(settings->InitProfessionCardWeight), 0);
    EXPECT_GT(MyInt::ToInt(settings->InitCommonCardWeight), 0);
    EXPECT_GT(MyInt::ToInt(settings->MaxSpecializationCardWeight), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedCardData, EveryCardHasANameAndDescriptionAndThePileTextsExistInBothLanguages) {
    std::vector<std::string> keys = {"Menu|Show_Discard_Pile", "Menu|Show_Exhaust_Pile",
                                     "Strategy|Only_One_Card_In_Deck", "Strategy|No_Cards_In_Exhaust_Pile",
                                     "Battle|Not_Valid_Card_In_Draw_Pile"};
    // Keys take the form category|key, the same form the loaded texts get below, so the two can be
    // compared as plain strings. Names and descriptions are pointers and must be checked before
    // they are read.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCard>()->GetAllItems()) {
        ASSERT_TRUE(row->Name && row->Desc) << id;
        keys.push_back(row->Name->Category + "|" + row->Name->TString);
        keys.push_back(row->Desc->Category + "|" + row->Desc->TString);
    }
    for (const char* language : {"zh_CN", "en_US"}) {
        SCOPED_TRACE(language);
        bool loaded = false;
        // Loading finishes through the callback, so the test keeps the world running until the
        // flag is set; reading the texts earlier could find them incomplete.
        LocalizationManager::Instance().LoadLocalizationFileAsync(language, [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        // Built anew for each language after its load. Blank texts are skipped, so a key that
        // exists without a translation is reported as missing.
        std::set<std::string> present;
        for (const auto& category : LocalizationManager::Instance().TextDict)
            for (const auto& [key, text] : category.texts)
                if (!text.empty()) present.insert(category.name + "|" + key);
        // EXPECT instead of ASSERT lets one run list each missing key, with the language added by
        // the trace.
        for (const auto& key : keys) EXPECT_TRUE(present.count(key)) << key;
    }
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace cards_test
