// Bandwidth pools of a side and the pips that show them: payment, limits, the pips appearing one
// by one, blinking for a draw cost and the change event.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BattleUiFixture.h"
#include "battle/Bandwidth.h"
#include "battle/BandwidthManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"

using testing_support::BattleUiFixture;

namespace {
// Each test changes the pools of one Player and compares them with the pip lists the
// BandwidthManager holds for that side. SetUp makes the side and records its change events; Fill
// brings it to a known state and forgets the events this caused. Short pips come in over several
// frames, so tests run frames before counting new ones, while the long lists are read right after
// a change.
class BandwidthPools : public BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        side = MakeSide(EPlayerOwnership::Player);
        GameEventDispatcher::Instance().AddListener(
            CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this,
            [this](Player* p, int total) { events.emplace_back(p, total); });
    }
    // Short and long pools with a long limit; the short pips are waited for.
    void Fill(int shortCount, int longCount, int limit) {
        // The limit goes first because the long pool is cut to it at each change: long bandwidth
        // added under a lower limit would be lost.
        side->AddLongBandwidthLimit(limit);
        side->AddLongBandwidth(longCount, false);
        side->AddShortBandwidth(shortCount);
        ASSERT_TRUE(RunUntil(
            [&] { return static_cast<int>(Manager().GetShortBandwidthList(side).size()) == shortCount; }));
        // Filling announces changes too; they are dropped so that a test sees just the events of
        // its own calls.
        events.clear();
    }
    static BandwidthManager& Manager() { return BandwidthManager::Instance(); }
    // One flag per pip in list order, so a comparison also tells at which end of the row the
    // blinking starts.
    static std::vector<bool> Blinking(const std::vector<Bandwidth*>& pips) {
        std::vector<bool> out;
        for (Bandwidth* pip : pips) out.push_back(pip->IsBlinking());
        return out;
    }

    Player* side = nullptr;
    std::vector<std::pair<Player*, int>> events;
};

struct PaymentCase {
    int shortPool, longPool, cost, shortLeft, longLeft;
};

TEST_F(BandwidthPools, PaymentTakesTheShortPoolFirstAndTheLongPoolForTheRest) {
    // With pools of 3 and 5, a cost of 4 takes all 3 short and 1 long, leaving 0 and 4. A cost of
    // 2 leaves 1 and 5, and a cost of 3 empties the short pool exactly without touching the long
    // one.
    for (auto [shortPool, longPool, cost, shortLeft, longLeft] :
         {PaymentCase{3, 5, 4, 0, 4}, PaymentCase{3, 5, 2, 1, 5}, PaymentCase{3, 5, 3, 0, 5}}) {
        // The cases share one side and Fill adds to what is there, so the leftovers of the
        // previous case have to go first.
        side->ClearLongBandwidthLimit();
        side->ClearShortBandwidth();
        Fill(shortPool, longPool, 5);
        side->ReduceBandwidth(cost);
        EXPECT_EQ(side->ShortBandwidth, shortLeft) << "paying " << cost;
        EXPECT_EQ(side->LongBandwidth, longLeft) << "paying " << cost;
        EXPECT_EQ(side->GetAllBandwidth(), shortLeft + longLeft);
        // No frame runs between the payment and these counts: spent pips must leave the lists at
        // once, unlike new short pips, which arrive with time.
        EXPECT_EQ(static_cast<int>(Manager().GetShortBandwidthList(side).size()), shortLeft);
        EXPECT_EQ(static_cast<int>(Manager().GetLongBandwidthList(side).size()), longLeft);
    }
}

TEST_F(BandwidthPools, PoolsStayWithinTheirBounds) {
    Fill(3, 3, 5);
    // 3 - 5 would be -2; the pool stops at 0 and its pips go with it.
    side->AddShortBandwidth(-5);
    EXPECT_EQ(side->ShortBandwidth, 0);
    EXPECT_TRUE(Manager().GetShortBandwidthList(side).empty());
    // 3 + 4 would be 7; the limit of 5 caps it.
    side->AddLongBandwidth(4, false);
    EXPECT_EQ(side->LongBandwidth, 5);
    side->AddLongBandwidth(-9, false);
    EXPECT_EQ(side->LongBandwidth, 0);
    // Spent long bandwidth leaves its slots behind: with a limit of 5 and a pool of 0, all five
    // pips count as empty.
    EXPECT_EQ(Manager().GetEmptyLongBandwidthList(side).size(), 5u);
    side->AddLongBandwidthLimit(-9);
    EXPECT_EQ(side->LongBandwidthLimit, 0);
    EXPECT_TRUE(Manager().GetLongBandwidthLimitList(side).empty());
}

TEST_F(BandwidthPools, LoweringTheLimitDropsPipsButLeavesThePoolUntilItsNextChange) {
    Fill(0, 5, 5);
    side->AddLongBandwidthLimit(-3);
    EXPECT_EQ(side->LongBandwidthLimit, 2);
    EXPECT_EQ(Manager().GetLongBandwidthLimitList(side).size(), 2u);
    EXPECT_EQ(side->LongBandwidth, 5);
    EXPECT_TRUE(events.empty()) << "a change of the limit announces nothing";
    // The pool is held to the limit only now: 5 - 1 gives 4, which the limit of 2 cuts to 2.
    side->AddLongBandwidth(-1, false);
    EXPECT_EQ(side->LongBandwidth, 2);
}

TEST_F(BandwidthPools, ShortPipsAppearOneByOneTheRowsIntervalApart) {
    side->AddShortBandwidth(3);
    std::vector<float> appeared;
    ASSERT_TRUE(RunUntil([&] {
        // The condition doubles as the sampler, noting the time whenever the list has grown. Pips
        // that came in the same frame would get the same time and fail the interval check below.
        while (appeared.size() < Manager().GetShortBandwidthList(side).size())
            appeared.push_back(platform::Time::time());
        return appeared.size() == 3;
    }));
    // 0.1 s is two test frames of 0.05 s, so the tolerance does not let a pip come a frame early
    // or late.
    EXPECT_NEAR(appeared[1] - appeared[0], 0.1f, 0.001f);
    EXPECT_NEAR(appeared[2] - appeared[1], 0.1f, 0.001f);
    for (Bandwidth* pip : Manager().GetShortBandwidthList(side)) {
        EXPECT_FALSE(pip->IsEmpty);
        EXPECT_EQ(pip->Fill->alpha(), 1.0f);
        EXPECT_EQ(pip->Fill->color().b, 1.0f) << "short fill colour of the row";
    }
}

TEST_F(BandwidthPools, PipsFollowAPoolThatDropsWhileTheyAppear) {
    side->AddShortBandwidth(4);
    // Three frames are 0.15 s, too short for four pips 0.1 s apart, so the pool drops while some
    // are still due.
    Frames(3);
    side->AddShortBandwidth(-3);
    Frames(20);
    // 4 - 3 leaves 1. The second of waiting would bring out all four if the row still followed the
    // old count.
    EXPECT_EQ(Manager().GetShortBandwidthList(side).size(), 1u);
    side->AddShortBandwidth(2);
    Frames(20);
    EXPECT_EQ(Manager().GetShortBandwidthList(side).size(), 3u);
}

TEST_F(BandwidthPools, ADrawCostBlinksThePipsItWouldSpend) {
    Fill(3, 2, 2);
    auto& shortPips = Manager().GetShortBandwidthList(side);
    // The blink follows the order of payment and starts at the end of the row: a cost of 1 marks
    // the last short pip.
    side->BlinkBandwidth(1, true);
    EXPECT_EQ(Blinking(shortPips), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Blinking(Manager().GetLongBandwidthList(side)), (std::vector<bool>{false, false}));
    // A cost of 4 needs all 3 short pips and 1 long one, again the last of its row.
    side->BlinkBandwidth(4, true);
    EXPECT_EQ(Blinking(shortPips), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Blinking(Manager().GetLongBandwidthList(side)), (std::vector<bool>{false, true}));
    Frames(4);
    EXPECT_LT(shortPips.back()->Fill->alpha(), 1.0f) << "a blinking pip fades";
    side->BlinkBandwidth(4, false);
    EXPECT_EQ(Blinking(shortPips), (std::vector<bool>{false, false, false}));
    // Stopping must also restore the full alpha, or the pip would stay as faded as the blink left
    // it.
    EXPECT_EQ(shortPips.back()->Fill->alpha(), 1.0f);
    side->BlinkBandwidth(1, true);
    EXPECT_TRUE(shortPips.back()->IsBlinking()) << "the kept blink restarts";
}

TEST_F(BandwidthPools, EveryChangeOfAPoolAnnouncesTheSideAndItsTotal) {
    Fill(0, 0, 5);
    side->AddShortBandwidth(2);
    side->AddLongBandwidth(3, true);
    side->ReduceBandwidth(4);
    side->ClearAllShortNLongBandwidth();
    using Event = std::pair<Player*, int>;
    // The totals, call by call: adding 2 short gives 2, adding 3 long gives 5. Paying 4 announces
    // each pool in turn, 3 after the short part and 1 after the long part. Clearing does the same,
    // so the short pool, already empty, repeats the 1 before the long pool brings 0.
    EXPECT_EQ(events, (std::vector<Event>{{side, 2}, {side, 5}, {side, 3}, {side, 1}, {side, 1}, {side, 0}}));
    EXPECT_EQ(testing_support::PlayedSounds(), (std::vector<std::string>{"sfx_bandwidth_add"}));
    events.clear();
    testing_support::ClearSoundRecords();
    // Adding nothing is no change: even with the second argument true there is neither an event
    // nor a sound.
    side->AddLongBandwidth(0, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(testing_support::PlayedSounds().empty());
    side->FillLongBandwidth();
    // The pool goes from 0 to its limit of 5 in one step, with one event rather than one per pip.
    EXPECT_EQ(events, (std::vector<Event>{{side, 5}}));
    EXPECT_TRUE(testing_support::PlayedSounds().empty()) << "filling the pool plays no sound";
}

TEST_F(BandwidthPools, OtherSidesUseTheOpponentsPanelAndLists) {
    Player* opponent = MakeSide(EPlayerOwnership::Opponent);
    Player* neutral = MakeSide(EPlayerOwnership::Neutral);
    opponent->AddLongBandwidthLimit(3);
    neutral->AddLongBandwidthLimit(2);
    // Both sides share the opponent's list, so it would hold 5 if the neutral limit of 2 made pips
    // as well.
    EXPECT_EQ(Manager().OpponentLongBandwidthLimitList.size(), 3u) << "a neutral side makes no limit pips";
    EXPECT_TRUE(Manager().PlayerLongBandwidthLimitList.empty());
    neutral->AddShortBandwidth(1);
    ASSERT_TRUE(RunUntil([&] { return Manager().OpponentShortBandwidthList.size() == 1; }));
    // Three limit pips of the opponent and one short pip of the neutral side, all under the same
    // panel.
    EXPECT_EQ(ui.FindAll("PanelOpponentBandwidth/BandwidthContent/Content/Bandwidth").size(), 4u);
    EXPECT_TRUE(ui.FindAll("PanelBandwidth/BandwidthContent/Content/Bandwidth").empty());
}

TEST_F(BandwidthPools, CheckInFindsTheHumanSidesPanel) {
    side->FindBandwidthTran();
    ASSERT_NE(side->BandwidthContent, nullptr);
    // Despite its name, the field holds the transform of the panel object, not that of the
    // BandwidthContent child in the paths used above.
    EXPECT_EQ(side->BandwidthContent->gameObject()->name(), "PanelBandwidth");
}
}  // namespace
