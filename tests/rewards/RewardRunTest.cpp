// A run of the shipped game played through the interface: a node's battle is won, the player
// double-clicks a reward card into the deck, goes on through every reward step back to the star
// map, and there drags an attachment of the inventory onto a card.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "rewards/UIItemAttachment.h"
#include "rewards/UIPanelAttachment.h"
#include "rewards/UIPanelBattleResult.h"
#include "rewards/UIRewardContent.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "battle/UIBtnEndTurn.h"
#include "data/EmojiText.h"
#include "startup/DemoStageStart.h"
#include "support/BattleResultSteps.h"
#include "support/DataWithRows.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::UiDriver;

// Drives whole runs from the first scene to the star map, with the pointer and buttons a player
// would use. Each test prepares data and command line, waits until a stage has a running round,
// ends the battle, and then follows the result panel until OnStarMap holds. Two tests use the
// game's own data and name the opponent as the loser to win at once; the third plays its rounds on
// a copy of the data with rows of its own. The game's managers are singletons, so the waits ask
// them for their state between clicks instead of relying on fixed delays.
class RewardRun : public testing_support::WorldFixture {
protected:
    // Being in the strategy part is not enough: the map's nodes must exist and the main menu must
    // be gone. The menu panel is asked last, so it is touched only once the first two hold.
    // Static, so that it can be handed over as a plain condition.
    static bool OnStarMap() {
        return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
               !UIPanelMainMenu::Get()->IsVisible();
    }
    UiDriver ui{3000};
};

TEST_F(RewardRun, AWonBattlesRewardCardJoinsTheDeckAndTheRunGoesOnToTheStarMapWhereAnAttachmentIsInstalled) {
    // Data path and arguments come before the scene is loaded, so that they are in place when the
    // game starts up.
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    // A new run, started without its training.
    ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    StarNode* node = nullptr;
    // Foreach visits each node with no way to stop early, so the test for null keeps the first
    // match. A node qualifies when it is exposed and holds a battle.
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (!node && n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle()) node = n;
    });
    // Stops here when the map offers no such node, before the pointer is used.
    ASSERT_NE(node, nullptr);
    // The pointer rests on the node for a few frames before the click, as a player's would, so
    // hovering is handled first.
    ui.MoveTo(ui.ScreenCenter(node->Icon->Btn->gameObject()));
    ui.Frames(3);
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    const char* explore = "PanelStarNodeDetail/Info/Buttons/BtnExplore";
    // Waits until the button has settled and not merely until it exists: a click aimed at a button
    // that is still moving could miss it.
    ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsSettled(ui.Find(explore)); }, "the node panel"));
    ui.Frames(30);
    ASSERT_TRUE(ui.Click(explore));
    // Both conditions are needed, since a stage can be entered before its first round exists.
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the node's stage"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    // The node is remembered by index and looked up again after the battle, so the old pointer is
    // not needed once the map has been left.
    const int index = node->Index;

    // Wins the battle at once by declaring the opponent the loser.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    UIPanelBattleResult* panel = UIPanelBattleResult::Get();
    // The Continue button can be visible while the mask still blocks clicks; the reward can be
    // used once the mask is off.
    ASSERT_TRUE(ui.WaitUntil([&] { return !panel->ClickMask->activeSelf(); }, "the first reward"));
    EXPECT_EQ(panel->Content->Type, ERewardType::NewCard);
    Card* offered = nullptr;
    for (Card* c : panel->Content->gameObject()->GetComponentsInChildren<Card>(false)) offered = offered ? offered : c;
    ASSERT_NE(offered, nullptr) << "the first step offers cards";
    // Held on its own, because the card widget is not to be relied on after the card has flown to
    // the deck.
    const auto chosen = offered->ThisOneCard;
    const size_t deck = SaveData::Data->PlayerDeck.size();
    ASSERT_TRUE(ui.DoubleClick(UiDriver::PathOf(offered->gameObject())));
    // Taking a card moves the panel on by itself, from index 0 to 1; Continue is not clicked here.
    ASSERT_TRUE(ui.WaitUntil([&] { return panel->RewardIdx == 1; }, "the next step after the card flew to the deck"));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck + 1);
    // Compares the card object itself: the deck receives the very card that was offered, not
    // another with the same id.
    EXPECT_EQ(SaveData::Data->PlayerDeck.back(), chosen);

    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));
    EXPECT_EQ(StarNodeManager::Instance().GetNode(index)->Status, EStarNodeStatus::Explored);
    EXPECT_EQ(SaveData::Data->ExploredStarNodeCount, 1);
    // Searches the whole deck, since the later reward steps may have added cards behind this one.
    EXPECT_NE(std::find(SaveData::Data->PlayerDeck.begin(), SaveData::Data->PlayerDeck.end(), chosen),
              SaveData::Data->PlayerDeck.end())
        << "the card is in the saved run's deck";

    // On the star map: a card with a slot enlarged, an attachment dragged onto its slot.
    auto slotted = OneCard::Create("main_card_missile_2", false);
    // Put at the front because the attachment panel opens on the deck's first card; the check of
    // CurrentCard below depends on it.
    SaveData::Data->PlayerDeck.insert(SaveData::Data->PlayerDeck.begin(), slotted);
    SaveData::Data->AddAttachment("main_attachment_2");
    ASSERT_TRUE(ui.WaitVisible("BtnInstallAttachment"));
    // The tag is checked before and after the drag, so that its absence at the end says something.
    EXPECT_TRUE(ui.IsVisible("BtnInstallAttachment/NewTag")) << "the inventory holds an attachment";
    ASSERT_TRUE(ui.Click("BtnInstallAttachment"));
    ASSERT_TRUE(ui.WaitVisible("PanelAttachment/MainArea"));
    ui.Frames(10);
    UIPanelAttachment* attachments = UIPanelAttachment::Get();
    ASSERT_EQ(attachments->CurrentCard->ThisOneCard, slotted);
    // The attachment was added last and is expected at the end of the list. An empty list gives
    // -1, which the next line stops before GetChild is called with it.
    const int last = attachments->Content->transform()->childCount() - 1;
    ASSERT_GE(last, 0);
    // Dropped on the first slot of the enlarged card, which is why entry 0 of its attachments is
    // read below.
    ASSERT_TRUE(ui.Drag(UiDriver::PathOf(attachments->Content->transform()->GetChild(last)->gameObject()),
                        UiDriver::PathOf(attachments->BigSlotContent->transform()->GetChild(0)->gameObject())));
    ui.Frames(3);
    EXPECT_EQ(slotted->Attachments[0], "main_attachment_2");
    EXPECT_FALSE(ui.IsVisible("BtnInstallAttachment/NewTag")) << "nothing left to install";
}

}  // namespace

namespace {

// The developer start of the demo stage, as "--stage main_stage_demo" runs it: a won battle shows
// its rewards and going on leads to a star map.
TEST_F(RewardRun, TheDemoStageStartedFromTheCommandLineEndsOnItsRewardsAndGoesOnToTheStarMap) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    // No title screen or new run is passed here: the stage option leads straight into the battle.
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the demo stage"));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    UIPanelBattleResult* panel = UIPanelBattleResult::Get();
    // The full list in order, so a reward added, dropped or moved in the stage's data shows here.
    EXPECT_EQ(panel->RewardsList, (std::vector<std::string>{"main_reward_new_card", "main_reward_add_money", "main_reward_attachments"}));
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));
    EXPECT_FALSE(StageManager::Instance().IsInStage);
}

}  // namespace

namespace {

// A battle won by play, not by a command: the demo stage against a computer side that cannot hurt
// (its ship has no weapon), lived through round after round by the end-turn button. Its result
// panel names the money gained with the currencies' icons and is clicked through to the star map.
TEST_F(RewardRun, TheDemoStageWonByLivingThroughItsRoundsIsClickedThroughItsRewardsToTheStarMap) {
    const std::string source = GAME_SOURCE_DIR;
    // Lives until the end of the test, because the game reads its data from this directory while
    // it runs.
    testing_support::TempDir data;
    testing_support::CopyDataWithRows(data.path(), source + "/gamedata/Data",
                                      source + "/tests/battle_ui/fixtures/unarmed_opponent");
    // Takes the place of the data path, arguments and scene loading that the other tests write
    // out.
    startup_test::StartDemoStage("fixture_stage_unarmed", data.str());
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the stage"));
    // The counter starts at 1 and keeps step with RoundIndex. If the battle ends in round 8, the
    // counter becomes 9, but the loop's condition is tested first and the limit below is not
    // reached.
    for (int round = 1; !BattleManager::Instance().IsWinLose; ++round) {
        ASSERT_LE(round, 8) << "the stage is lived through in 8 rounds";
        // Both waits of the loop also accept a finished battle, since it can end outside the human
        // turn; waiting for the turn or the next round alone would then run into the time limit.
        ASSERT_TRUE(ui.WaitUntil([&] { return BattleManager::Instance().IsWinLose || startup_test::IsBattleOpenForTheHuman(ui); },
                                 "the human turn"));
        // The wait may have ended because the battle did, and then there is no turn left to end.
        if (BattleManager::Instance().IsWinLose) break;
        ASSERT_TRUE(ui.Click(UIBtnEndTurn::Instance()->gameObject()));
        ui.Frames(2);
        // Ending the turn may raise a question; Btn1 confirms it. When none appears, the turn has
        // simply ended.
        if (ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) {
            ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
        }
        // After the click in round 3, for example, this waits until the index is above 3.
        ASSERT_TRUE(ui.WaitUntil([&] { return BattleManager::Instance().IsWinLose || TurnManager::Instance().RoundIndex() > round; },
                                 "the next round"));
    }
    // IsWinLose tells only that the battle is over, so who lost is checked apart from it.
    EXPECT_NE(BattleManager::Instance().LosePlayer, PlayerManager::Instance().GetMainPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    UIPanelBattleResult* panel = UIPanelBattleResult::Get();
    // The money step: no token is left in its text, an icon stands for each currency.
    ASSERT_TRUE(ui.WaitUntil([&] { return !panel->ClickMask->activeSelf(); }, "the first reward"));
    EXPECT_EQ(panel->Content->Type, ERewardType::NewCard);
    // Leaves the card reward without taking a card, to reach the money step at index 1.
    ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
    // The index alone is too early: the mask comes off only when the step can be used, and its
    // text is read next.
    ASSERT_TRUE(ui.WaitUntil([&] { return panel->RewardIdx == 1 && !panel->ClickMask->activeSelf(); }, "the money step"));
    ASSERT_EQ(panel->Content->Type, ERewardType::AddMoney);
    EXPECT_EQ(panel->Content->Detail->text().find("[E:"), std::string::npos) << panel->Content->Detail->text();
    auto* emoji = panel->Content->Detail->gameObject()->GetComponent<EmojiText>();
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->AllEmojiIcons.size(), 2u) << panel->Content->Detail->text();
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));
    EXPECT_FALSE(StageManager::Instance().IsInStage);
}

}  // namespace
