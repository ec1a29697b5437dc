// A computer side's small actions: which rank it draws, when it draws nothing, and how far it
// discards before the phase's delay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIActingFixture.h"
#include "ai/ActionDiscardCard.h"
#include "ai/ActionDrawOneCard.h"
#include "battle/Phase.h"
#include "battle/Turn.h"
#include "data/MyFloat.h"
#include "data/records/OneCard.h"

using ai_test::AIActingFixture;

namespace {

// Runs a computer side's draw and discard actions as behaviour tasks and checks each task's status
// beside what the computer was asked to do. The helpers put rank rows into the shared config table
// and cards into the draw pile. A test then starts an action with Run and steps frames until
// Finish reports its end. The discard test also needs a turn whose current phase carries the
// delay.
class SmallActions : public AIActingFixture {
protected:
    void Rank(const std::string& id, int cost) {
        auto row = std::make_shared<ItemConfigCardRank>();
        row->ID = id;
        row->BandwidthCost = MyInt::From(cost);
        ConfigManager::Instance().GetConfig<ConfigCardRank>()->AddItemConfig(id, row);
    }
    void InDrawPile(const std::string& rank) {
        auto card = std::make_shared<OneCard>();
        card->MyRankID = rank;
        computer.DrawPile.push_back(card);
    }
    void TearDown() override {
        computer.DrawPile.clear();
        computer.PlayerTurn.reset();
        AIActingFixture::TearDown();
    }
};

TEST_F(SmallActions, OfTwoRanksWithTheSameCostTheFirstIsDrawn) {
    Rank("rank_cheap", 1);
    Rank("rank_first", 2);
    Rank("rank_second", 2);
    // The pile holds just the second rank, yet the first is asked for, so the choice is made from
    // the config rows. With 2 to spend, cost 1 loses to cost 2, and the tie goes to rank_first.
    InDrawPile("rank_second");
    computer.ShortBandwidth = 2;
    auto* task = Run<ActionDrawOneCard>(&computer);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    EXPECT_EQ(computer.DrawnRanks, std::vector<std::string>{"rank_first"});
}

TEST_F(SmallActions, WithNothingAffordableOrNothingToDrawNoCardIsAskedFor) {
    Rank("rank_dear", 3);
    for (bool isPileEmpty : {false, true}) {
        ends = 0;
        computer.DrawPile.clear();
        if (!isPileEmpty) InDrawPile("rank_dear");
        computer.ShortBandwidth = 2;
        auto* task = Run<ActionDrawOneCard>(&computer);
        ASSERT_TRUE(Finish());
        EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure) << "empty pile " << isPileEmpty;
        EXPECT_TRUE(computer.DrawnRanks.empty()) << "empty pile " << isPileEmpty;
    }
}

TEST_F(SmallActions, ADiscardGoesDownToTheHandLimitThenWaitsThePhasesDelay) {
    auto row = std::make_shared<ItemConfigTurnPhase>();
    row->ID = "phase_discard";
    row->AutoPushAfterDiscardFinishDelay = std::make_shared<MyFloat>(0.5f);
    ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->AddItemConfig(row->ID, row);
    computer.PlayerTurn = std::make_unique<Turn>(&computer);
    Phase phase("phase_discard", computer.PlayerTurn.get());
    phase.ConfigLine = row;
    // The turn keeps a pointer to a phase on this stack, so it has to be cleared before the test
    // body ends.
    computer.PlayerTurn->CurrentPhase = &phase;
    for (int i = 0; i < 5; ++i) Card_("c" + std::to_string(i), {});
    computer.ExtraHandLimit = 2;
    SetDelta(0.1f);
    auto* task = Run<ActionDiscardCard>(&computer);
    Frame();
    // Five cards against a limit of 2: three go, all in the first frame.
    EXPECT_EQ(computer.Discarded.size(), 3u);
    EXPECT_EQ(computer.Hand.size(), 2u);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay.
    Frames(3);
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Running) << "still waiting the phase's delay";
    ASSERT_TRUE(Finish(10));
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);

    // At the limit nothing goes, and the delay is still waited.
    ends = 0;
    computer.Discarded.clear();
    task = Run<ActionDiscardCard>(&computer);
    Frames(3);
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Running);
    ASSERT_TRUE(Finish(10));
    EXPECT_TRUE(computer.Discarded.empty());
    computer.PlayerTurn->CurrentPhase = nullptr;
}

}  // namespace
