// Effect rows aimed at sides change their hand limit, bandwidth, cast axis, refund list and money.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/Opponent.h"
#include "battle/TurnManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/RandomInt.h"
#include "data/records/OneCard.h"
#include "data/cells/EnhancePlayerOffenceProperties.h"
#include "data/StringIntPair.h"
#include "effects/EffectFlowFixture.h"
#include "effects/Selector.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace effects_test {
namespace {

// Runs effect rows against a side and compares its counters, lists and money with the expected
// values. A test fills one or more fields of a row made by Row, applies it through ToPlayer with
// an optional efficiency, and then reads the human side, the save data or the errors noted by the
// fixture. ToPlayerMoney builds on the same fixture with a save and an opponent that has its own
// wallet. Much of the state sits in singletons and static data that outlive a test, so it is
// cleared or reset before it is counted.
class ToPlayerResources : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        // The list belongs to a singleton, so visuals from an earlier test would otherwise be
        // counted in the size checks.
        VFXManager::Instance().MoneyVFXs.clear();
    }
};

// A plain number is added and "Set" aims at a value. Efficiency scales the change, not the target:
// from 2, "Set7" at efficiency 2 gives 2 + (7 - 2) * 2 = 12, and at efficiency 1 it gives 7.
TEST_F(ToPlayerResources, OperatorTextsScaleWithTheEfficiencyAndBandwidthStaysInItsBounds) {
    struct Case {
        const char* name;
        const char* text;
        float efficiency;
        int before, limit, after;
        // Pointers to members pick the counter to check and the row field to fill, so one loop
        // serves four different counters.
        int Player::*value;
        MyStringPtr ItemConfigEffect::*field;
    };
    // The bounds in numbers: 4 + 3 = 7 is cut to the limit 5, 4 - 9 = -5 is raised to 0, and so is
    // the limit itself at 5 - 9 = -4. The short pool reaches 5 while the long limit is 0, so that
    // limit does not hold it back.
    const Case cases[] = {
        {"hand limit set to 7", "Set7", 1, 2, 0, 7, &Player::ExtraHandLimit, &ItemConfigEffect::AddHandLimit},
        {"hand limit set at twice", "Set7", 2, 2, 0, 12, &Player::ExtraHandLimit,
         &ItemConfigEffect::AddHandLimit},
        {"long pool up to its limit", "3", 1, 4, 5, 5, &Player::LongBandwidth,
         &ItemConfigEffect::AddLongBandwidth},
        {"long pool down to 0", "-9", 1, 4, 5, 0, &Player::LongBandwidth, &ItemConfigEffect::AddLongBandwidth},
        {"short pool unbounded", "5", 1, 0, 0, 5, &Player::ShortBandwidth,
         &ItemConfigEffect::AddShortBandwidth},
        {"long limit never below 0", "-9", 1, 5, 5, 0, &Player::LongBandwidthLimit,
         &ItemConfigEffect::AddLongBandwidthLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = Row(std::string("res_") + c.name);
        (*row).*c.field = MyString::From(c.text);
        // The limit is written after the counter. In the last case both are the same member, so
        // its before and limit values have to agree, here 5 and 5.
        human.*c.value = c.before;
        human.LongBandwidthLimit = c.limit;
        ToPlayer(row->ID, c.efficiency);
        EXPECT_EQ(human.*c.value, c.after);
    }
}

// One side's refund list after each row, in order.
TEST_F(ToPlayerResources, RefundListsTakeTheCardsOfATypeRankOrProfession) {
    using Field = MyStringPtr ItemConfigEffect::*;
    // The expected list is what has built up so far, since no step clears it; moving or adding a
    // step changes the lists of those after it.
    struct Step {
        Field field;
        const char* value;
        std::vector<std::string> after;
    };
    // Adding appends one entry per matching card even if the ID is already listed: rank_1 matches
    // both cards, so "refunded" is there twice. Removing takes one occurrence per matching card,
    // the first one: type_r turns refunded, other, refunded into other, refunded. Later rank_1
    // takes one "other" and one "refunded" out of three entries and leaves one "other".
    const Step steps[] = {
        {&ItemConfigEffect::AddCardsOfTypeToListOfRefundBandwidthCost, "type_r", {"refunded"}},
        {&ItemConfigEffect::AddCardsOfRankToListOfRefundBandwidthCost, "rank_1", {"refunded", "other", "refunded"}},
        {&ItemConfigEffect::RemoveCardsOfTypeFromListOfRefundBandwidthCost, "type_r", {"other", "refunded"}},
        {&ItemConfigEffect::AddCardsOfProfessionToListOfRefundBandwidthCost, "prof_a", {"other", "refunded", "other"}},
        {&ItemConfigEffect::RemoveCardsOfRankFromListOfRefundBandwidthCost, "rank_1", {"other"}},
        {&ItemConfigEffect::RemoveCardsOfProfessionFromListOfRefundBandwidthCost, "prof_a", {}},
        {&ItemConfigEffect::AddCardsOfTypeToListOfRefundBandwidthCost, "no_such_type", {}},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        // The counter keeps the row IDs apart, because the same value occurs in several steps.
        auto row = Row("refund_" + std::to_string(n++));
        (*row).*step.field = MyString::From(step.value);
        ToPlayer(row->ID);
        EXPECT_EQ(human.RefundBandwidthCardIDList, step.after);
    }
    // A type that no card has adds nothing and is not reported as an error.
    EXPECT_TRUE(errors.empty());
}

// Adding gives hot, cold, hot. Removing "hot" once takes the first and leaves cold, hot; removing
// "none" finds nothing but still raises a check, hence 3 + 2 = 5.
TEST_F(ToPlayerResources, FlameTagsAreAddedInOrderAndRemovedOneOccurrenceEach) {
    int checks = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_CheckCardFlame, this, [&] { ++checks; });
    auto row = Row("flames");
    row->AddShowFlameTags = {MyString::From("hot"), MyString::From("cold"), MyString::From("hot")};
    row->RemoveShowFlameTags = {MyString::From("hot"), MyString::From("none")};
    ToPlayer("flames");
    // The listener holds a reference to the local counter, so it has to go before the test
    // returns.
    GameEventDispatcher::Instance().RemoveAllListener(CommonValue::GameEvent_GamePlay_CheckCardFlame);
    EXPECT_EQ(human.ShowFlameTagsList, (std::vector<std::string>{"cold", "hot"}));
    EXPECT_EQ(checks, 5) << "one check per tag named";
}

// All three amounts are 3, so a field that ignored the efficiency of 0 would show up as a counter
// other than 0.
TEST_F(ToPlayerResources, NoEfficiencyChangesNoCounterAndRaisesNothing) {
    int raised = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this,
                                                [&](Player*, int) { ++raised; });
    auto row = Row("idle");
    row->AddHandLimit = MyString::From("3");
    row->AddLongBandwidth = MyString::From("3");
    row->AddShortBandwidth = MyString::From("3");
    row->IsContinueIfEfficiencyEqualToZero = MyBool::From(true);
    // Room for 3 more in the long pool, so that a result of 0 comes from the efficiency and not
    // from the limit.
    human.LongBandwidthLimit = 5;
    ToPlayer("idle", 0);
    // Taken off before the checks because the handler refers to the local counter.
    GameEventDispatcher::Instance().RemoveAllListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged);
    EXPECT_EQ(human.ExtraHandLimit, 0);
    EXPECT_EQ(human.LongBandwidth, 0);
    EXPECT_EQ(human.ShortBandwidth, 0);
    EXPECT_EQ(raised, 0);
}

TEST_F(ToPlayerResources, OffenceRecordsCombineWithTheSidesOwnByTheirOperator) {
    // The multiplier is the value expected on the side after the row, not the operand, which is 2
    // for every operator.
    struct Case {
        const char* op;
        float multiplier;
    };
    // Each row works on what the one before left, starting from 1; an unknown operator keeps it.
    for (const Case& c : {Case{"+", 3}, Case{"*", 6}, Case{"-", 4}, Case{"/", 2}, Case{"?", 2}}) {
        SCOPED_TRACE(c.op);
        // A new record for each pass, traced from 1: 1 + 2 = 3, 3 * 2 = 6, 6 - 2 = 4, 4 / 2 = 2,
        // and "?" leaves 2. The order of the cases therefore matters.
        auto record = std::make_shared<EnhancePlayerOffenceProperties>();
        record->Property = std::make_shared<PlayerOffenceProperties>();
        record->Property->DamageMultiplier = MyFloat::From(2.0f);
        record->Operator = MyString::From(c.op);
        auto row = Row(std::string("offence_") + c.op, "PlayerSelf");
        row->EnhancePlayerOffenceProperties = record;
        ToPlayer(row->ID);
        EXPECT_FLOAT_EQ(MyFloat::ToFloat(human.OffenceProperties->DamageMultiplier), c.multiplier);
    }
}

TEST_F(ToPlayerResources, ClearingAllFogRevealsTheWholeField) {
    CoverAllWithFog();
    // Both cells must be fogged first, or the checks after the row would pass without it having
    // done anything.
    ASSERT_TRUE(Fogged(0, 0) && Fogged(1, 0));
    auto row = Row("daylight");
    row->ClearAllFOW = MyBool::From(true);
    ToPlayer("daylight");
    EXPECT_FALSE(Fogged(0, 0));
    EXPECT_FALSE(Fogged(1, 0));
}

TEST_F(ToPlayerResources, RecyclingPutsTheDiscardPileUnderTheDrawPile) {
    human.DrawPile = {OneCard::Create("refunded", false)};
    human.DiscardPile = {OneCard::Create("other", false), OneCard::Create("other", false)};
    auto row = Row("recycle");
    row->IsRecyclePile = MyBool::From(true);
    ToPlayer("recycle");
    EXPECT_TRUE(human.DiscardPile.empty());
    // The two discarded cards join the one already there, 1 + 2 = 3, so the draw pile is extended
    // and not replaced.
    ASSERT_EQ(human.DrawPile.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& card : human.DrawPile) ids.push_back(card->ID);
    // With 3 cards in the pile, two "other" leave exactly one place for the card that was there
    // before.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "other"), 2);
    // The fixture has no battle panels, so only the row's own errors count.
    EXPECT_TRUE(std::none_of(errors.begin(), errors.end(),
                             [](const std::string& e) { return e.find("recycle") != std::string::npos; }));
}

TEST_F(ToPlayerResources, RotatingTheCastAxisStoresItUnreducedAndReadsItModuloSix) {
    auto row = Row("rotate");
    row->RotateCastAxis = MyString::From("1");
    human.SetCastAxis(5);
    // Clearing forgets the axis remembered for the next selection, not the one in use.
    auto cleared = Row("rotate_cleared");
    cleared->ClearPlayerCastAxisRecord = MyBool::From(true);
    cleared->RotateCastAxis = MyString::From("2");
    // A start other than 0, so that the 0 read afterwards shows the record was cleared.
    human.LastCastAxis = 3;
    ToPlayer("rotate_cleared");
    EXPECT_EQ(human.LastCastAxis, 0);
    // The axis in use was 5 and not the remembered 3: 5 + 2 = 7, which reads as 7 mod 6 = 1. Had
    // clearing touched the axis in use, the rotation would have started elsewhere.
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 1);
    // Back to 5, because the row before left the axis rotated; then 5 + 1 = 6 reads as 0.
    human.SetCastAxis(5);
    ToPlayer("rotate");
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 0);
    ToPlayer("rotate");
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 1) << "the stored 6 went on to 7";
}

// The human side steals from an opponent that keeps a wallet of its own.
class ToPlayerMoney : public ToPlayerResources {
protected:
    void SetUp() override {
        ToPlayerResources::SetUp();
        // The save has to exist before its money is written. The human side's gold is kept here,
        // while the raider's is in its own Money map.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->Money["gold"] = 1;
        raider.PlayerOwnership = EPlayerOwnership::Opponent;
        // Replaces the round's participants, so the raider is the opponent that the human side can
        // steal from.
        battleRound.ParticipantList = {&human, &raider, &neutral};
    }
    void TearDown() override {
        // The save is static and would reach later tests if it were left in place.
        SaveData::Data.reset();
        ToPlayerResources::TearDown();
    }
    Opponent raider;
};

// The amount is scaled only with the flag "true", its fraction is dropped, and the result is
// capped by what is held: 3 * 1.5 = 4.5 gives 4, the same against 2 held gives 2, and 2 * 0.4 =
// 0.8 gives 0.
TEST_F(ToPlayerMoney, StealingTakesAtMostWhatTheVictimHolds) {
    struct Case {
        const char* name;
        const char* amount;
        const char* flag;
        float efficiency;
        int held, stolen;
    };
    const Case cases[] = {
        {"scaled and rounded", "3", "true", 1.5f, 10, 4},
        {"no more than held", "3", "true", 1.5f, 2, 2},
        {"scaled down to nothing", "2", "true", 0.4f, 10, 0},
        {"not scaled without the flag", "3", "false", 1.5f, 10, 3},
        {"a range of one value", "[2, 2]", "", 1, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the visuals, the save and the raider, so all three are put back before
        // each row.
        VFXManager::Instance().MoneyVFXs.clear();
        SaveData::Data->Money["gold"] = 1;
        raider.Money = {{"gold", c.held}};
        auto row = Row(std::string("steal_") + c.name);
        row->StealMoney = {MyString::From("gold"), MyString::From(c.amount)};
        // The flag is an optional third entry of the list, after the currency and the amount.
        if (*c.flag) row->StealMoney.push_back(MyString::From(c.flag));
        ToPlayer(row->ID, c.efficiency);
        // What leaves the raider's wallet arrives in the save in full: with 10 held and 4 stolen,
        // 6 remain and the save goes from 1 to 5.
        EXPECT_EQ(raider.Money["gold"], c.held - c.stolen);
        EXPECT_EQ(SaveData::Data->Money["gold"], 1 + c.stolen);
        const auto& played = VFXManager::Instance().MoneyVFXs;
        // Stops the test before the first entry is read from an empty list. A visual is expected
        // even when the stolen amount is 0.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].Amount, c.stolen);
        EXPECT_EQ(played[0].To, &human);
        EXPECT_EQ(played[0].From, &raider);
    }
    EXPECT_TRUE(errors.empty());
}

// Starting from 1 gold, "3" gives 4 and one visual, "-5" gives -4 raised to 0 without a visual,
// and "0" changes and shows nothing. Unlike a steal, only a real gain is shown.
TEST_F(ToPlayerMoney, GainsFlyOutAndLossesStopAtZero) {
    struct Case {
        const char* amount;
        int after;
        bool isShown;
    };
    for (const Case& c : {Case{"3", 4, true}, Case{"-5", 0, false}, Case{"0", 1, false}}) {
        SCOPED_TRACE(c.amount);
        VFXManager::Instance().MoneyVFXs.clear();
        SaveData::Data->Money["gold"] = 1;
        auto row = Row(std::string("add_") + c.amount);
        row->AddMoney = {MyString::From("gold"), MyString::From(c.amount)};
        ToPlayer(row->ID);
        EXPECT_EQ(SaveData::Data->Money["gold"], c.after);
        EXPECT_EQ(VFXManager::Instance().MoneyVFXs.size(), c.isShown ? 1u : 0u);
    }
}

// Each bad list logs one line naming the row and the field; the next field and the step go on.
TEST_F(ToPlayerMoney, BadMoneyListsAreReportedAndTheStepGoesOn) {
    struct Case {
        const char* name;
        // Each case fills one of the two lists and leaves the other empty, so the field named in
        // the error can only be the filled one.
        std::vector<const char*> steal, add;
        const char* field;
    };
    // Two lists have a currency but no amount. The third is complete but names "ore", which the
    // raider does not hold.
    const Case cases[] = {
        {"steal_one", {"gold"}, {}, "StealMoney"},
        {"add_one", {}, {"gold"}, "AddMoney"},
        {"steal_unheld", {"ore", "2"}, {}, "StealMoney"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raider.Money = {{"gold", 5}};
        SaveData::Data->Money["gold"] = 1;
        auto row = Row(c.name);
        for (const char* e : c.steal) row->StealMoney.push_back(MyString::From(e));
        for (const char* e : c.add) row->AddMoney.push_back(MyString::From(e));
        // A valid field that comes later in the step, so the tech it grants shows that the bad
        // list did not end the step.
        row->GainTeches = {StringIntPair::__Create(JsonStruct::Parse("[\"t\", 1]"))};
        SaveData::Data->PlayerTeches.clear();
        errors.clear();
        // Reset on each pass, like the errors and the techs above, because the checks expect
        // exactly one of each.
        exe->FinishedEffectsCount = 0;
        EXPECT_NO_THROW(ToPlayer(c.name));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        // A bad list moves no money on either side.
        EXPECT_EQ(raider.Money["gold"], 5);
        EXPECT_EQ(SaveData::Data->Money["gold"], 1);
        EXPECT_EQ(SaveData::Data->PlayerTeches, (std::vector<std::string>{"t"})) << "a later field";
        // The step still counts as finished in spite of the logged error.
        EXPECT_EQ(exe->FinishedEffectsCount, 1);
    }
}

// The row aims at both sides and runs twice. Rewards add up for the human side only: 2 * 2 = 4
// techs, 2 * 3 = 6 experience and 2 * 2 = 4 strangelets. The forced end of turn applies to both
// sides, and the second run does not list them again.
TEST_F(ToPlayerResources, RunRewardsAndTheForcedEndOfTurnGoOnlyWhereTheyBelong) {
    auto row = Row("rewards", "PlayerAll");
    row->GainTeches = {StringIntPair::__Create(JsonStruct::Parse("[\"t\", 2]"))};
    row->EndPlayerTurn = MyBool::From(true);
    // Both ends of the range are equal, so the random draw has one possible result and the totals
    // are fixed.
    row->AddEXPToChronoWeapon = RandomInt::__Create(JsonStruct::Parse("[3, 3]"));
    row->AddStrangelet = RandomInt::__Create(JsonStruct::Parse("[2, 2]"));
    // This test uses the base fixture, which sets up no save of its own here, so it creates both
    // data objects and resets them further down.
    UserData::Data = std::make_unique<UserDataStruct>();
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // The experience and the forced sides are held by singletons and may carry values from earlier
    // tests.
    BattleManager::Instance().TempChronoWeaponsEXP = 0;
    TurnManager::Instance().IsForcePushNonAutoPushPhase.clear();
    ToPlayer("rewards");
    ToPlayer("rewards");
    EXPECT_EQ(SaveData::Data->PlayerTeches, (std::vector<std::string>{"t", "t", "t", "t"}))
        << "the opponent gains none";
    EXPECT_EQ(BattleManager::Instance().TempChronoWeaponsEXP, 6) << "the opponent adds none";
    EXPECT_EQ(UserData::Data->Strangelet, 4) << "nor strangelets";
    UserData::Data.reset();
    SaveData::Data.reset();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(TurnManager::Instance().IsForcePushNonAutoPushPhase, (std::vector<Player*>{&human, &opponent}))
        << "each side once";
}

}  // namespace
}  // namespace effects_test
