// The shipped money, difficulties and structures play together on the shipped galaxy: each difficulty
// pays its own start money, exploring pays the profession's income, the generator stands powered by
// itself and the yard that needs power stands off until it gets some.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GalaxyFixture.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"

namespace {

// Follows the player's credits and the power state of structures while the shipped tables are in
// use. One test starts a run per difficulty and compares the purse with that difficulty's row; the
// other explores, builds and demolishes on one map and adds up each payment. Generate pays the
// start money, so the wallet has to be reset and the difficulty chosen before it runs.
class ShippedStructures : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty
        // galaxy ID.
        ASSERT_FALSE(chapters->GetAllItems().empty());
        galaxyID = MyString::ToText(chapters->GetAllItems().at(0).second->Galaxy);
    }
    // A new run's money: every shipped currency at 0.
    static void NewWallet() {
        // Clearing first drops what an earlier run left; then each currency gets an entry of its
        // own.
        SaveData::Data->Money.Clear();
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigMoney>()->GetAllItems())
            SaveData::Data->Money[id] = 0;
    }
    static int Credits() { return MoneyManager::Instance().GetMoney(MoneyManager::CommonMoneyID); }
    std::string galaxyID;
};

TEST_F(ShippedStructures, EachDifficultyPaysItsOwnStartMoney) {
    for (const char* id : {"main_money_1", "main_money_2", "main_money_3", "main_money_5"})
        EXPECT_TRUE(ConfigManager::Instance().GetConfig<ConfigMoney>()->IsIDExist(id)) << id;
    std::map<std::string, int> credits;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigDifficulty>()->GetAllItems()) {
        // The ladder's rungs; modifiers ride along with a rung and bring no purse of their own.
        if (ValueOr(row->IsOption) || !ValueOr(row->IsVisible)) continue;
        // Needed in each round, or the previous difficulty's money would be added to this one's.
        NewWallet();
        SaveData::Data->DifficultyList = {id};
        ASSERT_TRUE(Generate(galaxyID, 5)) << id;
        credits[id] = Credits();
        ASSERT_FALSE(row->StartMoney.empty()) << id;
        // Holds only while the first StartMoney entry is in the common currency, the one Credits
        // reads.
        EXPECT_EQ(credits[id], ValueOr(row->StartMoney.front()->Int)) << id;
    }
    // Also guards the comparisons below, where operator[] would quietly insert 0 for a missing
    // difficulty.
    ASSERT_EQ(credits.size(), 3u);
    EXPECT_GT(credits["main_difficulty_1"], credits["main_difficulty_2"]);
    EXPECT_GT(credits["main_difficulty_2"], credits["main_difficulty_3"]) << "a harder ladder rung starts poorer";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedStructures, ExploringPaysIncomeAndTheGeneratorAndTheYardStandAsTheirRowsSay) {
    NewWallet();
    SaveData::Data->ProfessionsList = {"main_profession_1"};
    SaveData::Data->DifficultyList = {"main_difficulty_1"};
    ASSERT_TRUE(Generate(galaxyID, 5));
    // Taken after Generate, so it includes the start money and later sums show only changes.
    const int start = Credits();
    StarNode* first = At(0, 0);
    first->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    EXPECT_EQ(Credits(), start + 15) << "the profession's income for an explored node";

    StarNode* second = first->GetLinkedStarNodes().front();
    auto& rules = StrategyManager::Instance();
    // Set ahead of the build check, which is asked about a structure under this tier.
    rules.ActiveStructureTier = 1;
    ASSERT_TRUE(rules.CanBuildStructureOnStarNode("main_structure_2", second));
    second->BuildStructure("main_structure_2", true, true, false);
    // Income of 15 less the yard's price of 40 leaves the purse 25 below its start.
    EXPECT_EQ(Credits(), start + 15 - 40);
    EXPECT_TRUE(second->IsElectricPowerOff) << "the yard needs power";
    first->BuildStructure("main_structure_1", true, true, false);
    EXPECT_EQ(Credits(), start + 15 - 40 - 60);
    EXPECT_FALSE(first->IsElectricPowerOff) << "the generator runs without power";
    // Power goes straight to the node, so this step does not depend on the generator's reach; one
    // unit is enough.
    second->AddElectricPower(1);
    EXPECT_FALSE(second->IsElectricPowerOff);
    second->RemoveStructure(false, false);
    // The refund is half of the 40 paid, which brings the total to 65 below the start.
    EXPECT_EQ(Credits(), start + 15 - 40 - 60 + 20) << "the yard's demolish refund";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
