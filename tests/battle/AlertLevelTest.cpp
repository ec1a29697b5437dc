// The alert level of a battle and the run's dynamic battle tier.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/AlertLevel.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/StageManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/records/DynamicBattleTier.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "presentation/MainScene.h"
#include "starmap/StarNodeManager.h"
#include "support/WorldFixture.h"

namespace {

using Log = std::vector<std::string>;

// Null becomes "none", so an event without a current or next level can still be written to the
// log.
std::string Id(const ItemConfigAlertLevel* row) {
    return row ? row->ID : "none";
}

// Turns what the battle announces into text: three listeners append to events in the order of
// arrival, and the callback from Report appends to reports. A test then compares whole logs, which
// checks content, order and number at once. The expected numbers follow from the level rows:
// al_low is reached at 2, al_mid at 5, al_high and al_high_twin at 7.
class AlertLevels : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
        // The host of every effect step.
        platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelInit, this,
                        [this](std::vector<ItemConfigAlertLevel*> rows, bool isShow) {
                            std::string text = isShow ? "init shown:" : "init hidden:";
                            for (auto* row : rows) text += " " + Id(row);
                            events.push_back(text);
                        });
        // Written as last level reached, count to the next, next level: "al_low 2 al_mid" means
        // al_low is reached and al_mid is 2 away.
        bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, this,
                        [this](ItemConfigAlertLevel* row, int needToNext, ItemConfigAlertLevel* next) {
                            events.push_back(Id(row) + " " + std::to_string(needToNext) + " " + Id(next));
                        });
        bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, this,
                        [this](int now) { events.push_back("added " + std::to_string(now)); });
    }

    // The map's levels loaded as the set-up does, with the events of the load dropped.
    void Load(const std::vector<std::string>& ids) {
        // The ids may come in any order, since loading sorts the levels. The map must be in
        // StageManager before the load is called.
        auto map = std::make_shared<ItemConfigMap>();
        for (const auto& id : ids) map->AlertLevels.push_back(MyString::From(id));
        StageManager::Instance().MapConfigLine = map;
        Battle().LoadAlertLevelConfigAscent();
        events.clear();
    }
    static BattleManager& Battle() { return BattleManager::Instance(); }
    // Records the levels a call reports.
    BattleManager::AlertLevelCallback Report() {
        return [this](std::shared_ptr<BattleManager::AlertLevelList> levels) {
            std::string text = "reached:";
            // Null stands for no level reached. A list that is present but empty would give
            // "reached:" without "none", so the two cases stay distinct in the log.
            if (!levels) text += " none";
            else
                for (const auto& level : *levels) text += " " + level->ConfigLine->ID;
            reports.push_back(text);
        };
    }
    // Lists effects in the order they were added. Finished ones are still in the list, which the
    // tests rely on when they look at results afterwards.
    static Log Effects() {
        Log ids;
        for (const auto& e : EffectManager::Instance().Effects) ids.push_back(e->EffectID);
        return ids;
    }

    // Passed by address, so a test can check that an effect carries this very player as its
    // original caster.
    Player caster;
    Log events;
    Log reports;
};

TEST_F(AlertLevels, TheMapsLevelsAreAnnouncedInAscendingOrder) {
    auto map = std::make_shared<ItemConfigMap>();
    // The ids are given out of order on purpose; the expected text below has them sorted.
    for (const char* id : {"al_high", "al_start", "al_mid"}) map->AlertLevels.push_back(MyString::From(id));
    StageManager::Instance().MapConfigLine = map;
    Battle().LoadAlertLevelConfigAscent();
    EXPECT_TRUE(Battle().IsThereAnyAlertLevels);
    EXPECT_EQ(events, (Log{"init shown: al_start al_mid al_high"}));

    events.clear();
    // StageManager shares this map object, so changing its list and loading again is enough; the
    // map need not be set a second time.
    map->AlertLevels = {MyString::From("al_start")};
    Battle().LoadAlertLevelConfigAscent();
    EXPECT_FALSE(Battle().IsThereAnyAlertLevels) << "a single level hides the widget";
    EXPECT_EQ(events, (Log{"init hidden: al_start"}));
}

// From 0, a gain of 8 passes the thresholds 2, 5 and 7 in one call. Each level is announced, its
// effect runs to its end, and only then is the next one announced; the callback reports all three
// together once.
TEST_F(AlertLevels, AJumpPastThreeThresholdsReachesEachInTurnAfterThePreviousEffect) {
    Load({"al_high", "al_low", "al_mid"});
    // The effects that had finished when each level was announced.
    Log finishedWhenAnnounced;
    // Only its address matters: it gives this listener an owner other than the fixture, so it can
    // be removed without touching the fixture's own listeners.
    int marker = 0;
    auto note = [&finishedWhenAnnounced](ItemConfigAlertLevel* row, int, ItemConfigAlertLevel*) {
        std::string text = Id(row) + ":";
        // A result other than Unknown marks an effect as finished, so each line lists what was
        // complete when that level was announced.
        for (const auto& e : EffectManager::Instance().Effects)
            if (e->Result != EEffectExecuteResult::Unknown) text += " " + e->EffectID;
        finishedWhenAnnounced.push_back(text);
    };
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, &marker, note);
    Battle().AddAlertLevelProgress(8, &caster, Report());
    // The listener writes to a local of this test, so it has to go before that local does.
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, &marker, note);
    EXPECT_EQ(finishedWhenAnnounced, (Log{"al_low:", "al_mid: eff_low", "al_high: eff_low eff_mid"}))
        << "the next level waits for the effect of the previous one";
    auto& first = *EffectManager::Instance().Effects.front();
    ASSERT_TRUE(first.Selector && first.Filter);
    EXPECT_EQ(first.Selector->ID, "sel_all");
    EXPECT_EQ(first.Filter->ID, "fil_enemy");
    EXPECT_EQ(first.OriginalCaster, &caster);

    // The count to the next level is its threshold less the progress, below 0 while it is due too.
    EXPECT_EQ(events, (Log{"added 8", "al_low -3 al_mid", "al_mid -1 al_high", "al_high -1 none"}));
    EXPECT_EQ(Effects(), (Log{"eff_low", "eff_mid", "eff_high"}));
    EXPECT_EQ(reports, (Log{"reached: al_low al_mid al_high"}));
    EXPECT_EQ(Battle().ReachedAlertLevelList.size(), 3u);
    // Reached levels move out of the ascending list, so an empty list means nothing is pending.
    EXPECT_TRUE(Battle().AscentAlertLevelConfigList.empty());
}

TEST_F(AlertLevels, BeforeAnyLevelTheProgressEventNamesNoLevel) {
    Load({"al_low", "al_mid"});
    // Progress 1 is one short of al_low at 2. Setting the level sends no "added" event, unlike
    // adding progress.
    Battle().SetAlertLevel(1, &caster, Report());
    EXPECT_EQ(events, (Log{"none 1 al_low"}));
    EXPECT_EQ(reports, (Log{"reached: none"}));

    // Once a level is reached, later events name the last one reached.
    Battle().SetAlertLevel(2, &caster, Report());
    events.clear();
    // al_mid needs 5, so 2 are left at progress 3.
    Battle().SetAlertLevel(3, &caster, Report());
    EXPECT_EQ(events, (Log{"al_low 2 al_mid"}));
    Battle().SetAlertLevel(5, &caster, Report());
    events.clear();
    // Raising the progress further keeps the count at -1, as there is no next level to measure
    // against.
    Battle().SetAlertLevel(9, &caster, Report());
    EXPECT_EQ(events, (Log{"al_mid -1 none"})) << "every level reached: nothing left to count down";
}

TEST_F(AlertLevels, TheProgressNeverFallsBelowZeroAndReachedLevelsStay) {
    Load({"al_start", "al_low"});
    Battle().SetAlertLevel(0, &caster, Report());
    Battle().AddAlertLevelProgress(3, &caster, Report());
    events.clear();
    // 3 - 10 would be -7 and is held at 0. The "added" event carries the resulting total, not the
    // amount added. Both levels stay reached although the progress is below al_low again.
    Battle().AddAlertLevelProgress(-10, &caster, Report());
    EXPECT_EQ(Battle().CurrentAlertLevelProgress, 0);
    EXPECT_EQ(events, (Log{"added 0", "al_low -1 none"}));
    EXPECT_EQ(Battle().ReachedAlertLevelList.size(), 2u);
}

TEST_F(AlertLevels, LevelsOfOneThresholdAreReachedTogetherWithoutEffectsForEmptyRows) {
    Load({"al_high", "al_high_twin", "al_mid"});
    // At 7 the two levels sharing that threshold are reached in the same call as al_mid. The twin
    // is reported like the others but brings no effect, hence three levels and two effects.
    Battle().SetAlertLevel(7, &caster, Report());
    EXPECT_EQ(reports, (Log{"reached: al_mid al_high al_high_twin"}));
    EXPECT_EQ(Effects(), (Log{"eff_mid", "eff_high"}));
}

// The name becomes the suffix of the generated test, and report is the exact text expected from
// Report.
struct PushCase {
    const char* name;
    int level;
    int progress;
    const char* report;
};

class PushAlertLevel : public AlertLevels, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushAlertLevel, GoesExactlyToTheThresholdOfTheLevelAsked) {
    const auto& c = GetParam();
    Load({"al_mid", "al_high"});
    // Starts at 3, below al_mid's 5, so both levels are still ahead. No callback is needed here,
    // and null is accepted.
    Battle().SetAlertLevel(3, &caster, nullptr);
    // The number counts levels ahead of the current state, not progress. Asking for 1 goes to 5;
    // asking for 5 with only two levels left stops at the last one, at 7; asking for 0 leaves the
    // progress at 3.
    Battle().PushAlertLevel(c.level, &caster, Report());
    EXPECT_EQ(Battle().CurrentAlertLevelProgress, c.progress);
    EXPECT_EQ(reports, (Log{c.report}));
}

INSTANTIATE_TEST_SUITE_P(AlertLevels, PushAlertLevel,
                         ::testing::Values(PushCase{"Next", 1, 5, "reached: al_mid"},
                                           PushCase{"PastTheLastGoesToTheLast", 5, 7, "reached: al_mid al_high"},
                                           PushCase{"NoneAsked", 0, 3, "reached: none"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- dynamic battle tier ----

class DynamicTier : public testing_support::WorldFixture {
protected:
    // Sets the numbers the tier is worked out from: an average of 10 rounds, one step per 3 rounds
    // of difference, at most 2 steps per battle, and a total within -5 to 5.
    void SetUp() override {
        WorldFixture::SetUp();
        galaxy = std::make_shared<ItemConfigGalaxy>();
        galaxy->DynamicBattleTierAverageBattleTurn = MyInt::From(10);
        galaxy->DynamicBattleTierBattleTurnInterval = MyInt::From(3);
        galaxy->DynamicBattleTierBattleTurnFactorClamp = {MyInt::From(-2), MyInt::From(2)};
        galaxy->DynamicBattleTierRange = {MyInt::From(-5), MyInt::From(5)};
        StarNodeManager::Instance().ConfigLine = galaxy;
    }
    // Shared with StarNodeManager, so a test can change a field after the set-up and the next call
    // sees it.
    std::shared_ptr<ItemConfigGalaxy> galaxy;
};

struct SyncCase {
    const char* name;
    int round;
    bool withLossMapping;
    int hpNow;
    int expectedTier;
};

class TierSync : public DynamicTier, public ::testing::WithParamInterface<SyncCase> {};

// Length: 4 rounds give (10 - 4) / 3 = 2, 16 give -2, and 11 give -1 / 3, which is cut to 0.
// Health, with 100 as the maximum: 5 lost falls under the pair {10, 1} and adds 1, while 25 lost
// falls under {30, 0} and adds nothing.
TEST_P(TierSync, MovesByBattleLengthAndHealthLost) {
    const auto& c = GetParam();
    if (c.withLossMapping) galaxy->DynamicBattleTierPylonHPMapping = {{10, 1}, {30, 0}, {100, -1}};
    DynamicBattleTier tier = DynamicBattleTier::Get(100);
    tier.Sync(c.round, c.hpNow, 100);
    EXPECT_EQ(tier.Tier, c.expectedTier);
    EXPECT_EQ(tier.LastPlayerHP, c.hpNow);
}

INSTANTIATE_TEST_SUITE_P(DynamicTier, TierSync,
                         ::testing::Values(SyncCase{"ShortBattleRaises", 4, false, 100, 2},
                                           SyncCase{"LongBattleLowers", 16, false, 100, -2},
                                           SyncCase{"AverageBattleKeeps", 11, false, 100, 0},
                                           SyncCase{"QuarterLostAddsNothing", 11, true, 75, 0},
                                           SyncCase{"LittleLostAddsOne", 11, true, 95, 1},
                                           SyncCase{"AllLostFindsNoPair", 11, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DynamicTier, StaysOffWithoutAnAverageAndKeepsWithinItsRange) {
    DynamicBattleTier tier = DynamicBattleTier::Get(40);
    // An average of 0 turns the tier off: neither the tier nor the remembered health changes,
    // though 30 of 40 health were lost.
    galaxy->DynamicBattleTierAverageBattleTurn = MyInt::From(0);
    tier.Sync(1, 10, 40);
    EXPECT_EQ(tier.Tier, 0);
    EXPECT_EQ(tier.LastPlayerHP, 40) << "a switched-off tier remembers nothing";

    galaxy->DynamicBattleTierAverageBattleTurn = MyInt::From(10);
    galaxy->DynamicBattleTierRange = {MyInt::From(-1), MyInt::From(3)};
    // One round gives (10 - 1) / 3 = 3 steps, limited to 2 by the factor clamp. The tier goes 0,
    // 2, then 4 held at 3, and stays at 3.
    for (int i = 0; i < 3; ++i) tier.Sync(1, 40, 40);
    EXPECT_EQ(tier.Tier, 3);
}

TEST_F(DynamicTier, TheFactorFollowsTheTierWithTheStagesBoundsAndOffset) {
    galaxy->DynamicBattleTierFactor = {{0, 1.0f}, {1, 1.25f}, {2, 1.5f}};
    DynamicBattleTier tier = DynamicBattleTier::Get(40);
    tier.Tier = 1;
    EXPECT_FLOAT_EQ(tier.HPFactor(), 1.25f);
    tier.Tier = 4;
    EXPECT_FLOAT_EQ(tier.HPFactor(), 1.0f) << "a tier the galaxy does not list";

    auto& stage = StageManager::Instance();
    // The stage's bounds turn tier 4 into 1, which the galaxy lists with 1.25.
    stage.DBTTempClamp = {0, 1};
    EXPECT_FLOAT_EQ(tier.HPFactor(), 1.25f);
    // The offset is added after the bounds: 4 becomes 1, then 2, giving 1.5. Added before them, it
    // would end at 1 and give 1.25.
    stage.DBTTempTierOffset = 1;
    EXPECT_FLOAT_EQ(tier.HPFactor(), 1.5f);
}

}  // namespace
