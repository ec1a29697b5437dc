// The reward steps of a won battle: their order, the weighted choice of one reward, the step count
// on Continue, a chosen reward joining the steps, a removal cut short by Continue, and an empty
// list going straight to the way back.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "campaign/MoneyManager.h"
#include "cards/Card.h"
#include "data/StringIntPair.h"
#include "platform/audio/Middleware.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/UIBattleResultChronoWeapon.h"
#include "rewards/UIRewardChoiceWidgets.h"
#include "ui/UIBtn.h"

namespace {

using rewards_test::RewardsFixture;

// Checks how a won battle's rewards are put in order, drawn and stepped through. The first tests
// call the panel's two list functions directly and need no battle. The others win a battle with a
// given list of rows, wait for the step to be ready and click as a player would, then read the
// panel's index, list and button text. Clicking Continue before the step is ready would meet the
// panel's click mask, so the wait comes first. The last test loses instead and follows the restart
// back into the fight.
TEST(RewardStepOrder, ObjectiveRewardsComeFirstLaterObjectiveFirstThenInsertedThenTheStages) {
    // Arguments are the stage's rewards, the inserted ones and one list per objective. Only the
    // order of the objective lists is reversed: "s" of the second comes before "p" and "q" of the
    // first, which keep their own order.
    EXPECT_EQ(UIPanelBattleResult::CollectRewards({"a", "b"}, {"x"}, {{"p", "q"}, {"s"}}),
              (std::vector<std::string>{"s", "p", "q", "x", "a", "b"}));
    EXPECT_EQ(UIPanelBattleResult::CollectRewards({}, {}, {}), std::vector<std::string>{});
}

// A drawn number and the reward it must pick; an empty string means that nothing is picked.
struct WeightedCase {
    int r;
    std::string picked;
};
class RandomOneOfRewardsDraw : public ::testing::TestWithParam<WeightedCase> {};
// With A weighing 1 and B weighing 3, a draw of 0 is below 1 and picks A. A draw of 1 is not, so 1
// is taken off and the 0 left is below 3: B. A draw of 3 leaves 2, still B; a draw of 4 leaves 3,
// which is not below 3, so the list runs out. Draws from 0 to 3 therefore cover the total weight
// of 4.
TEST_P(RandomOneOfRewardsDraw, TheFirstPairWhoseWeightExceedsWhatIsLeftWins) {
    const std::vector<std::shared_ptr<StringIntPair>> pairs = {StringIntPair::From("A", 1), StringIntPair::From("B", 3)};
    EXPECT_EQ(UIPanelBattleResult::PickOneOfRewards(pairs, GetParam().r), GetParam().picked);
}
INSTANTIATE_TEST_SUITE_P(Rewards, RandomOneOfRewardsDraw,
                         ::testing::Values(WeightedCase{0, "A"}, WeightedCase{1, "B"}, WeightedCase{2, "B"},
                                           WeightedCase{3, "B"}, WeightedCase{4, ""}));

// A weight must exceed what is left, and 0 does not exceed 0, so an entry of weight 0 cannot be
// picked even by the lowest draw.
TEST(RandomOneOfRewardsDrawZero, AllWeightsZeroPickNothing) {
    EXPECT_EQ(UIPanelBattleResult::PickOneOfRewards({StringIntPair::From("A", 0), StringIntPair::From("B", 0)}, 0), "");
}

class RewardSteps : public RewardsFixture {
protected:
    std::string ContinueText() { return ui.Text("PanelBattleResult/BtnContinue"); }
    // The assertions leave only this helper when they fail, so the callers go on to their own
    // checks. The two frames let the click take effect before the button's text is read.
    void ClickContinue() {
        ASSERT_TRUE(WaitStepReady());
        ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
        Frames(2);
    }
};

TEST_F(RewardSteps, ContinueCountsTheStepsAndAChosenRewardBecomesTheNextStep) {
    WinWithRewards({"fixture_reward_text", "fixture_reward_select", "fixture_reward_text", "fixture_reward_bandwidth",
                    "fixture_reward_strangelet", "fixture_reward_text"});
    ASSERT_TRUE(WaitStepReady());
    EXPECT_EQ(ContinueText(), "Continue (1/6)");
    EXPECT_EQ(ui.Text("PanelBattleResult/RewardArea/RewardName"), "New card");
    ClickContinue();
    ASSERT_TRUE(WaitStepReady());
    EXPECT_EQ(ContinueText(), "Continue (2/6)");
    // Picking the repair of the choice shows it as the third step of seven.
    UIItemRewardSelect* repair = nullptr;
    // Found by row id and not by position, so the order of the choices does not matter here.
    // ConfigLine is tested for null before its id is read.
    for (auto* select : View("PanelBattleResult")->gameObject()->GetComponentsInChildren<UIItemRewardSelect>(false))
        if (select->ConfigLine && select->ConfigLine->ID == "fixture_reward_repair") repair = select;
    ASSERT_NE(repair, nullptr);
    ASSERT_TRUE(ui.Click(repair->gameObject()));
    ASSERT_TRUE(WaitStepReady());
    // The choice was index 1, shown as 2. The picked row is inserted right behind it at index 2,
    // so the panel shows 3 and the total grows from 6 to 7. No click on Continue was needed.
    EXPECT_EQ(ContinueText(), "Continue (3/7)");
    EXPECT_EQ(Panel()->RewardsList[2], "fixture_reward_repair");
    EXPECT_EQ(Content()->Detail->text(), "The mothership regains 7 hull.");
    for (int step = 4; step <= 7; ++step) {
        ClickContinue();
        ASSERT_TRUE(WaitStepReady());
        EXPECT_EQ(ContinueText(), fmt::format("Continue ({}/7)", step));
    }
    // One click more than there are steps: leaving the seventh shows the way back, with the
    // reward's name and content hidden.
    ClickContinue();
    EXPECT_EQ(ContinueText(), "Back to the star map");
    EXPECT_TRUE(ui.IsVisible("PanelBattleResult/SuccessDesc"));
    EXPECT_FALSE(ui.IsVisible("PanelBattleResult/RewardArea/RewardName"));
    EXPECT_FALSE(Content()->gameObject()->activeSelf());
}

TEST_F(RewardSteps, AnEmptyListGoesStraightToTheWayBack) {
    WinWithRewards({});
    Frames(2);
    // The index does not move, since there is no step to leave.
    EXPECT_EQ(Panel()->RewardIdx, 0);
    EXPECT_EQ(ContinueText(), "Back to the star map");
    EXPECT_EQ(ui.Text("PanelBattleResult/SuccessDesc"), "Victory");
}

TEST_F(RewardSteps, AFailedWeightedChoiceShowsTheDefaultRow) {
    // The weighted draw of this row comes to nothing, and the panel falls back to a default row
    // instead of showing an empty step.
    WinWithRewards({"fixture_reward_weighted_zero"});
    ASSERT_TRUE(WaitStepReady());
    EXPECT_EQ(ui.Text("PanelBattleResult/RewardArea/RewardName"), "Spoils");
    EXPECT_EQ(Content()->Detail->text(), "The wreckage holds nothing of use.");
}

TEST_F(RewardSteps, ContinueDuringARemovalRemovesTheCardsChosenSoFar) {
    WinWithRewards({"fixture_reward_remove_two", "fixture_reward_text"});
    ASSERT_TRUE(WaitStepReady());
    // A copy of the deck from before the removal, to compare sizes with.
    const auto deck = SaveData::Data->PlayerDeck;
    ASSERT_GE(deck.size(), 2u);
    auto* slot = Content()->Container->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(ui.Click(slot));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards"));
    Card* pick = nullptr;
    ASSERT_TRUE(ui.WaitUntil([&] {
        for (Card* c : View("PanelShowCards")->gameObject()->GetComponentsInChildren<Card>(false)) pick = pick ? pick : c;
        return pick != nullptr;
    }, "a deck card"));
    const auto picked = pick->ThisOneCard;
    ASSERT_TRUE(ui.Click(pick->gameObject()));
    ASSERT_TRUE(ui.WaitHidden("PanelShowCards"));
    // The card leaves the deck as soon as it is picked, not when the step ends.
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck.size() - 1);
    EXPECT_TRUE(Content()->IsWaitingCardRemove) << "one slot is still free";
    // The second slot is still empty. Continue gives it up and moves on, and the size checked
    // below shows that no further card was taken.
    ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(RunUntil([] { return Panel()->RewardIdx == 1; }, 200)) << "the removal ended with one card";
    EXPECT_FALSE(Content()->IsWaitingCardRemove);
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck.size() - 1);
    // Counts the card object itself, so another card with the same id would not disturb the check.
    EXPECT_EQ(std::count(SaveData::Data->PlayerDeck.begin(), SaveData::Data->PlayerDeck.end(), picked), 0);
}

TEST_F(RewardSteps, TheDeckButtonOpensTheRunsDeck) {
    WinWithRewards({"fixture_reward_text"});
    ASSERT_TRUE(WaitStepReady());
    ASSERT_TRUE(ui.Click("PanelBattleResult/RewardArea/BtnDeck"));
    EXPECT_TRUE(ui.WaitVisible("PanelShowCards"));
}

}  // namespace

namespace {

TEST_F(RewardSteps, SkippingARewardToPickAsksFirstAndThinkingTwiceStays) {
    WinWithRewards({"fixture_reward_remind", "fixture_reward_text"});
    ASSERT_TRUE(WaitStepReady());
    // This row asks before it is skipped. Btn0 keeps the player on the reward and Btn1 skips it,
    // so the test answers with each in turn.
    ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_EQ(ui.Text("PanelQuestion/Content/UIQuestion/Panel/Node/Desc"), "You have not picked this reward yet. Skip it?");
    EXPECT_EQ(ui.Text("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn0/Text"), Text("Menu|Think_Twice"));
    ASSERT_TRUE(ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn0"));
    // Gives the panel time to move on wrongly before the check that it stayed.
    Frames(5);
    EXPECT_EQ(Panel()->RewardIdx, 0) << "thinking twice stays on the reward";
    ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
    ASSERT_TRUE(ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_TRUE(RunUntil([] { return Panel()->RewardIdx == 1; }, 50));
}

// Stage ambience loops posted to the middleware and not stopped since.
int PlayingAmbienceLoops() {
    // Replays the recorded calls in order: a loop posted as 7, stopped, and posted again as 9
    // leaves only 9, which counts as 1. Ids of other events may be stopped as well; erasing an id
    // that is not in the set does nothing.
    std::set<platform::audio::PlayingID> playing;
    for (const auto& call : platform::audio::Middleware::Get().Calls()) {
        if (call.op == "PostEvent" && call.name == "Play_Stage_Amb") playing.insert(call.id);
        if (call.op == "StopPlayingID") playing.erase(call.id);
    }
    return static_cast<int>(playing.size());
}

TEST_F(RewardSteps, RestartingARunThatIsNotRoguelikeFightsTheStageAgainWithTheMoneyOfTheLastSave) {
    // With roguelike off, the panel offers to fight again, and the button's text below confirms
    // it.
    SaveData::Data->IsOpenRoguelike = false;
    SaveData::Data->StageIDsEntered = {"main_stage_demo"};
    MoneyManager::Instance().SetMoney("main_money_1", 10);
    ASSERT_TRUE(SaveData::Save());
    // Changed after the save and not written, so the two amounts tell where the money came from:
    // 10 is the save, 99 would be the lost fight.
    MoneyManager::Instance().SetMoney("main_money_1", 99);
    // The count before the restart, without which the same count at the end would prove little.
    ASSERT_EQ(PlayingAmbienceLoops(), 1);
    Lose();
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/FailArea/BtnRestart"));
    EXPECT_EQ(ui.Text("PanelBattleResult/FailArea/BtnRestart"), "Fight again");
    EXPECT_EQ(ui.Text("PanelBattleResult/FailArea/FailDesc"), "The fleet is lost. End the run or fight the stage again?");
    ASSERT_TRUE(ui.Click("PanelBattleResult/FailArea/BtnRestart"));
    // All three are needed: IsInStage could still be true from the lost fight, so the hidden panel
    // and the cleared result show that a new one has begun.
    ASSERT_TRUE(RunUntil([] { return !Panel()->IsVisible() && StageManager::Instance().IsInStage &&
                                      !BattleManager::Instance().IsWinLose; }, 900))
        << "the stage did not start again";
    EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 10);
    // Waits on to the human side's phase, so that the new stage is fully under way before its
    // sounds are counted. Round, side and turn are each tested, as they may not exist yet while
    // the stage is being set up.
    ASSERT_TRUE(RunUntil([] {
        Round* round = TurnManager::Instance().CurrentRound;
        Player* side = round ? round->GetCurrentParticipant() : nullptr;
        return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
    }, 900)) << "the fight again never reached the human phase";
    EXPECT_EQ(PlayingAmbienceLoops(), 1) << "the stage's ambience plays once, not once more for each restart";
}

}  // namespace
