// A run of the shipped game won through the interface: with the outer nodes explored the centre
// opens, its battle is won, the black hole takes the fleet, the summary presents the run, a click
// pays the strangelets and rolls the credits, and two keys lead back to the main menu with the
// record kept and the run save gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelThanks.h"
#include "platform/engine/Application.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::UiDriver;

class WonRun : public testing_support::WorldFixture {
protected:
    // Ready means three things at once: the strategy layer is running, the map has at least one
    // node, and the main menu is hidden. Being static, it can be handed to WaitUntil as a plain
    // predicate.
    static bool OnStarMap() {
        return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
               !UIPanelMainMenu::Get()->IsVisible();
    }
    UiDriver ui{4000};
};

// The steps form one chain, each needing the screen that the step before it left. ASSERT therefore
// guards every move to a new screen, so a failed step ends the test instead of letting later
// clicks act on the wrong panel. EXPECT is used for facts about a screen already reached.
TEST_F(WonRun, TheCentresBattleWonShowsTheSummaryThenTheCreditsThenTheMainMenu) {
    // The data path and the arguments are set before the first scene is loaded, so they are
    // already in place when that scene is built.
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    // These values are taken before the run ends and compared after it. The galaxy id is copied
    // into a string of its own, because it is needed again below, once the run save is gone.
    const int strangelets = UserData::Data->Strangelet;
    const std::size_t records = UserData::Data->Records.size();
    const std::string galaxy = SaveData::Data->GalaxyID;
    // The factor the chosen difficulty rows give the run at its start.
    SaveData::Data->StrangeletRewardFactor = 1;

    // The outer nodes as if explored: the centre opens.
    ASSERT_NE(testing_support::ExploreAllButTheCentre(), nullptr);
    auto& map = StarNodeManager::Instance();
    // Fetched before the exposure check and read again on each poll below, where the nodes' status
    // shows whether the centre has opened.
    auto centre = map.GetCenterAreaNodes();
    map.CheckIfCenterAreaExposed(nullptr);
    StarNode* node = nullptr;
    // The predicate also does the choosing: it stores an exposed node that has a battle in the
    // captured pointer. If several qualify in one pass, the last one stays. Once this wait
    // succeeds, node is not null and its icon can be used.
    ASSERT_TRUE(ui.WaitUntil([&] {
        for (StarNode* n : *centre)
            if (n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle()) node = n;
        return node != nullptr;
    }, "the centre's node"));
    ui.Frames(60);
    // ScreenCenter is worked out once, at the call, so the frames above matter: a map still moving
    // would leave the pointer beside the icon. The pointer then rests there for three frames
    // before the click.
    ui.MoveTo(ui.ScreenCenter(node->Icon->Btn->gameObject()));
    ui.Frames(3);
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    const char* explore = "PanelStarNodeDetail/Info/Buttons/BtnExplore";
    // The button is looked up anew on each poll, since the panel opens only in answer to the click
    // on the node. Nothing is clicked until the button counts as settled.
    ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsSettled(ui.Find(explore)); }, "the node panel"));
    ui.Frames(30);
    ASSERT_TRUE(ui.Click(explore));
    // Being in a stage is not enough to end the battle, so the wait also asks for a current round.
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the centre's stage"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));

    // The battle is won without playing a turn, by declaring the opponent the loser. What follows
    // then has to come from the game's own reaction to that defeat.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    auto* summary = UIPanelAllMissionsAccomplished::Get();
    ASSERT_TRUE(ui.WaitUntil([&] { return summary->IsShow(); }, "the summary", 4000));
    EXPECT_TRUE(summary->IsShowNext);
    // The summary is shown before it can be left. The click on BtnClose has to wait for
    // IsCanContinue, which is a later state than IsShow.
    ASSERT_TRUE(ui.WaitUntil([&] { return summary->IsCanContinue; }, "the summary's presentation"));
    EXPECT_TRUE(ui.IsVisible("PanelAllMissionsAccomplished/BtnClose"));
    EXPECT_TRUE(ui.IsVisible("PanelAllMissionsAccomplished/LevelClass"));
    EXPECT_GT(UIPanelESC::Blocks, 0) << "no pause menu over the end of the galaxy";

    ASSERT_TRUE(ui.Click("PanelAllMissionsAccomplished/BtnClose"));
    ASSERT_TRUE(ui.WaitUntil([&] { return UIPanelThanks::Get()->IsShow(); }, "the credits"));
    EXPECT_FALSE(summary->IsVisible());
    // Only growth is checked, not an amount, so the test doesn't depend on how the reward is
    // calculated.
    EXPECT_GT(UserData::Data->Strangelet, strangelets);
    // The run adds one record, but the list holds at most ten. With 3 records before, 4 are
    // expected; with 10 before, still 10.
    EXPECT_EQ(UserData::Data->Records.size(), std::min<std::size_t>(records + 1, 10));
    EXPECT_FALSE(SaveData::IsSaveFileExist());
    // The chapters played in this galaxy are finished, and no other (a custom game's galaxy has none).
    for (const auto& [id, chapter] : ConfigManager::Instance().GetConfig<ConfigChapter>()->GetAllItems()) {
        const bool finished = std::find(UserData::Data->FinishChapterList.begin(),
                                        UserData::Data->FinishChapterList.end(), id) != UserData::Data->FinishChapterList.end();
        // Comparing the two booleans checks both directions: a chapter of this galaxy that is not
        // finished fails, and so does a finished chapter of another galaxy.
        EXPECT_EQ(finished, MyString::ToText(chapter->Galaxy) == galaxy) << "chapter " << id << " after the galaxy " << galaxy;
    }

    auto* thanks = UIPanelThanks::Get();
    // The first Space is pressed only once the roll may jump to its bottom. That press makes
    // IsCanAnyKey true, and the second press then leaves the credits, so one key alone would not
    // reach the menu.
    ASSERT_TRUE(ui.WaitUntil([&] { return thanks->IsCanToBottom; }, "the roll"));
    ui.PressKey(platform::KeyCode::Space);
    EXPECT_TRUE(thanks->IsCanAnyKey);
    ui.PressKey(platform::KeyCode::Space);
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelMainMenu::Get()->IsShow(); }, "the main menu"));
    EXPECT_FALSE(thanks->IsVisible());
    EXPECT_FALSE(StrategyManager::Instance().IsInStrategy());
    // The menu panel can be showing before its buttons can be reached, so this is a separate wait,
    // made after the panel is up.
    EXPECT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::MainMenuButton("BtnNewGame")); },
                             "the menu's buttons"));
}

}  // namespace
