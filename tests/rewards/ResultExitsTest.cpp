// The ways out of a lost battle: quitting pays the lost run's strangelets once, writes the profile,
// deletes a roguelike run's save and ends on the main menu; restarting a roguelike run quits, and
// its button says where it leads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/UIPanelMainMenu.h"
#include "platform/kvstore/KvStore.h"
#include "rewards/RewardsFixture.h"
#include "support/SoundRecord.h"
#include "ui/UITransition.h"

namespace {

using rewards_test::RewardsFixture;

class ResultExits : public RewardsFixture {
protected:
    std::filesystem::path RunSave() const {
        return std::filesystem::path(m_saveRoot.str()) / platform::KvStore::kDefaultFile;
    }
    bool OnMainMenu() { return ui.IsVisible("PanelMainMenu") && !ui.IsVisible("PanelBattleResult"); }
};

struct QuitCase {
    const char* button;
    int sizeIndex;
    int strangelets;
};
class QuitAfterALoss : public ResultExits, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitAfterALoss, PaysTheRollAtTheClampedSizeOnceSavesTheProfileAndDeletesTheRun) {
    SaveData::Data->GalaxySizeIndex = GetParam().sizeIndex;
    ASSERT_TRUE(SaveData::Save());
    ASSERT_TRUE(std::filesystem::exists(RunSave()));
    UserData::Data->Strangelet = 0;
    Lose();
    ASSERT_TRUE(ui.WaitVisible(std::string("PanelBattleResult/FailArea/") + GetParam().button));
    // A roguelike run cannot fight the stage again, and the panel does not offer it.
    EXPECT_EQ(ui.Text("PanelBattleResult/FailArea/FailDesc"),
              "The fleet is lost, and a run cannot fight a stage again: this run ends here.");
    EXPECT_EQ(ui.Text("PanelBattleResult/FailArea/BtnRestart"), "Back to the main menu");
    EXPECT_EQ(ui.Text("PanelBattleResult/FailArea/BtnQuit"), "End the run");
    EXPECT_FALSE(ui.IsVisible("PanelBattleResult/BtnContinue"));
    // A second click before the transition covers the screen changes nothing.
    ASSERT_TRUE(ui.Click(std::string("PanelBattleResult/FailArea/") + GetParam().button));
    Panel()->OnClickBtnQuit();
    Panel()->OnClickBtnRestart();
    EXPECT_EQ(UserData::Data->Strangelet, GetParam().strangelets);
    ASSERT_TRUE(RunUntil([&] { return OnMainMenu(); }, 600)) << "the run did not end on the main menu";
    EXPECT_EQ(UserData::Data->Strangelet, GetParam().strangelets);
    EXPECT_FALSE(std::filesystem::exists(RunSave())) << "a roguelike run leaves nothing to continue";
    UserData::LoadOrCreate("rewards_test");
    EXPECT_EQ(UserData::Data->Strangelet, GetParam().strangelets) << "the profile on disk holds the strangelets";
}
// Entries [1], [4], [9]: index 1 gives 4, an index past the list gives the last.
INSTANTIATE_TEST_SUITE_P(Rewards, QuitAfterALoss,
                         ::testing::Values(QuitCase{"BtnQuit", 1, 4}, QuitCase{"BtnQuit", 7, 9},
                                           QuitCase{"BtnRestart", 0, 1}),
                         [](const auto& info) {
                             return std::string(info.param.button) + "_" + std::to_string(info.param.sizeIndex);
                         });

TEST_F(ResultExits, AGalaxyWithoutLoseStrangeletsGivesNoneWithAWarning) {
    StarNodeManager::Instance().ConfigLine =
        ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem("fixture_galaxy_no_strangelets");
    UserData::Data->Strangelet = 2;
    Lose();
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/FailArea/BtnQuit"));
    ASSERT_TRUE(ui.Click("PanelBattleResult/FailArea/BtnQuit"));
    EXPECT_EQ(UserData::Data->Strangelet, 2);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GainStrangeletIfLoseGalaxy is empty"));
    EXPECT_TRUE(RunUntil([&] { return OnMainMenu(); }, 600));
}

TEST_F(ResultExits, ADrawShowsTheFailAreaWithoutASound) {
    testing_support::ClearSoundRecords();
    UIManager::Instance().ShowBattleResult(EBattleResult::Draw, 0);
    ASSERT_TRUE(RunUntil([] { return Panel()->IsShow(); }, 100));
    EXPECT_TRUE(ui.IsVisible("PanelBattleResult/FailArea/BtnRestart"));
    EXPECT_FALSE(ui.IsVisible("PanelBattleResult/RewardArea"));
    EXPECT_EQ(testing_support::PostedCount("Play_Lose_Battle"), 0);
}

}  // namespace
