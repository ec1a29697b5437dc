// Dialog lines: their timing, chains, cuts, the conversation rule and the boss-stage music step.
#include <gtest/gtest.h>

#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "app/WorldManager.h"
#include "data/ConfigManager.h"
#include "data/tables/StarMapTables.h"
#include "presentation/AudioManager.h"
#include "starmap/StarNodeManager.h"
#include "story/StoryFixture.h"
#include "ui/DialogManager.h"
#include "support/SoundRecord.h"

// Measures the line in 0.1 s frames, so the tolerance of 0.25 s allows for two frames of drift.
TEST_F(StoryFixture, LineLastsDelayScrollAndWaitAndCallsBackOnce) {
    int calls = 0;
    DialogManager::Instance().StartDialog("line_a", [&] { ++calls; });
    EXPECT_TRUE(dialog->IsDialogShowing());
    EXPECT_EQ(Locks(), 0) << "a plain line locks nothing";
    const float seconds = SecondsUntil([&] { return calls > 0; });
    EXPECT_NEAR(seconds, 4.0f, 0.25f) << "1 + 2 + 1 seconds";
    // Three more seconds would reveal a timer that fires a second time.
    Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog->IsDialogShowing());
}

TEST_F(StoryFixture, StarMapCountdownWaitsForTheShowingLineThenStartsALineOfTheStrategyType) {
    auto& strategy = StrategyManager::Instance();
    WorldManager::Instance().GameStatus = EGameStatus::Play;
    strategy.DialogCountdown = 0.3f;
    // Drives the strategy manager by hand, one update before each frame, so the countdown and the
    // showing line move on together.
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            strategy.Update();
            Frame();
        }
    };
    DialogManager::Instance().StartDialog("line_a", nullptr);
    step(10);
    EXPECT_FLOAT_EQ(strategy.DialogCountdown, 0.3f) << "no countdown while a line shows";
    // The line lasts 4 s and one has passed. These 4 s reach the 5 s mark, which leaves room for
    // the rest of the line, then the 0.3 s countdown, and still finds the strategy line showing.
    step(40);  // line_a has ended: the countdown runs out and a strategy line starts
    EXPECT_EQ(strategy.DialogCountdown, -1000);
    // Must hold before the next check reads the ID through the line's row.
    ASSERT_TRUE(dialog->IsDialogShowing());
    EXPECT_EQ(dialog->ConfigLine->ID, "musing");
    step(20);
    EXPECT_EQ(strategy.DialogCountdown, -1000) << "once only";
    // The strategy line is stopped first, because a showing line would hold up the second
    // countdown as well.
    DialogManager::Instance().StopDialog();
    step(1);

    // Out of the star map the countdown still ends, but no line starts.
    WorldManager::Instance().GameStatus = EGameStatus::Op;
    strategy.DialogCountdown = 0.1f;
    // Three frames are 0.3 s, enough for the 0.1 s countdown to run out.
    step(3);
    EXPECT_EQ(strategy.DialogCountdown, -1000);
    EXPECT_FALSE(dialog->IsDialogShowing());
}

TEST_F(StoryFixture, NewLineCutsTheCurrentOneWhichCallsBackFirstAndReleasesItsLock) {
    std::vector<std::string> order;
    DialogManager::Instance().StartDialog("locked", [&] { order.push_back("locked"); });
    EXPECT_EQ(Locks(), 1);
    Frames(3);
    DialogManager::Instance().StartDialog("line_a", [&] { order.push_back("line_a"); });
    // Only the cut line has called back here, so its callback comes during the start of the new
    // line and before that line's own.
    EXPECT_EQ(order, std::vector<std::string>{"locked"});
    // line_a takes no lock, so a count of 0 shows that the cut line returned its own.
    EXPECT_EQ(Locks(), 0);
    DialogManager::Instance().StopDialog();
    EXPECT_EQ(order, (std::vector<std::string>{"locked", "line_a"}));
    // Six seconds outlast the 4 s of line_a, so a timer left over from it would have fired by now.
    Frames(60);
    EXPECT_EQ(order.size(), 2u) << "a cut line never calls back again";
    EXPECT_EQ(Locks(), 0);
}

TEST_F(StoryFixture, ChainKeepsMovieModeAndCallsBackOnceAfterItsLastLine) {
    int calls = 0;
    DialogManager::Instance().StartDialog("chain_a", [&] { ++calls; });
    EXPECT_TRUE(UIManager::Instance().IsMovieUIOpened());
    // After 1.2 s the first line has given way to the second without a callback. About 0.8 s then
    // remain, which makes the chain roughly 2 s long.
    Frames(12);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(dialog->ConfigLine->ID, "chain_b");
    EXPECT_TRUE(UIManager::Instance().IsMovieUIOpened()) << "both lines are movie lines";
    // The count is 1 and not 2: the locks of the two lines do not add up.
    EXPECT_EQ(Locks(), 1);
    EXPECT_NEAR(SecondsUntil([&] { return calls > 0; }), 0.8f, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UIManager::Instance().IsMovieUIOpened());
    EXPECT_EQ(Locks(), 0);
}

TEST_F(StoryFixture, ConversationRowPlaysItsSceneUnlessTheGalaxyCanBeCustomised) {
    int calls = 0;
    // The same row is started twice, first under a galaxy that can be customised and then under
    // none, so only the galaxy differs.
    StarNodeManager::Instance().ConfigLine =
        ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem("custom");
    DialogManager::Instance().StartDialog("talk", [&] { ++calls; });
    EXPECT_FALSE(dialog->IsDialogShowing());
    // The callback must not come from inside StartDialog, even though there is nothing to show.
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1) << "called back on the next frame, nothing shown";

    // No galaxy row at all counts as a galaxy that cannot be customised.
    StarNodeManager::Instance().ConfigLine = nullptr;
    DialogManager::Instance().StartDialog("talk", [&] { ++calls; });
    ASSERT_TRUE(dialog->CommunicationConfigLine);
    EXPECT_EQ(dialog->CommunicationConfigLine->ID, "c_first");
}

// The transition needs both the end of the scene and six seconds. A scene ended at frame 20, or 2
// s, still waits until 6 s, while one ended at frame 80 moves on at 8 s. The battle music follows
// 4.58 s after the transition in both cases.
TEST_F(StoryFixture, BossStageMusicStepFollowsTheLaterOfSixSecondsAndTheSceneEnd) {
    auto& stage = StageManager::Instance();
    stage.IsInStage = true;
    stage.ConfigLine = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem("boss");
    struct Case {
        int endFrame;
        float transitionAt, battleAt;
    };
    for (const Case& c : {Case{20, 6.0f, 10.58f}, Case{80, 8.0f, 12.58f}}) {
        SCOPED_TRACE(c.endFrame);
        // Without this the second case would read the state left by the first and record its times
        // at frame 1.
        testing_support::ClearSoundRecords();
        DialogManager::Instance().StartCommunication("c_after", nullptr);
        float transition = -1, battle = -1;
        // 140 frames are 14 s, past the latest expected change at 12.58 s.
        for (int frame = 1; frame <= 140; ++frame) {
            Frame();
            if (frame == c.endFrame) dialog->StopCommunication();
            const std::string state = testing_support::LastState("brain_speed");
            // Keeps only the first frame that shows the state. If it never comes, the time stays
            // at -1 and the check below fails.
            if (transition < 0 && state == "transition") transition = frame * 0.1f;
            if (battle < 0 && state == "battle_1") battle = frame * 0.1f;
        }
        EXPECT_NEAR(transition, c.transitionAt, 0.15f);
        EXPECT_NEAR(battle, c.battleAt, 0.15f);
    }
}
