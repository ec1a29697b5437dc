/*
 * Checks when a checker row holds, using rows built in code. Each test adds rows to the config
 * table, sets the state they ask about (save data, round index, units) and compares the answer of
 * Checker::Check, which Holds calls. A row's tests are cached at the first ask for its ID, so its
 * columns must be filled in before that ask. The state itself is read at each ask and may change
 * between two of them. Refused or unknown rows show up as lines in the errors list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FilterFixture.h"
#include "data/StringIntPair.h"
#include "effects/Checker.h"
#include "save/SaveData.h"

namespace {

using effects_test::FilterFixture;
using ::testing::HasSubstr;

class Checkers : public FilterFixture {
protected:
    // Side and unit default to null, so a row can be asked by ID alone. The human player always
    // goes in as the sixth argument, whatever side is given.
    bool Holds(const std::string& id, Player* side = nullptr, Unit* unit = nullptr) {
        return Checker::Check(id, side, unit, nullptr, nullptr, &human, nullptr);
    }
    // Replaces the whole save, so call it before filling any list in SaveData::Data.
    void Run(int maxHealth, int health) {
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->PlayerMaxHealth = maxHealth;
        SaveData::Data->PlayerHealth = health;
    }
};

struct CheckerCase {
    std::string Name;
    std::function<void(ItemConfigChecker&)> Set;
    int Round;
    bool IsHolding;
};

TEST_F(Checkers, RowsAnswerByTheirTests) {
    Run(100, 50);
    // Builds a setter for one integer column. The member pointer is captured by value, so the same
    // helper serves the health and star columns as well as the round ones.
    auto round = [](MyIntPtr ItemConfigChecker::*field, int x) {
        return [field, x](ItemConfigChecker& r) { r.*field = MyInt::From(x); };
    };
    auto before3 = round(&ItemConfigChecker::BeforeRoundX, 3);
    // The limits are strict: in round 3 "before 3" already fails, and in round 2 "after 2" still
    // does. Health 50 of 100 is 50 percent, so "greater than 50 percent" fails while "less than 60
    // percent" holds. With a fresh save the star count that matches is 1, not 0.
    const std::vector<CheckerCase> cases = {
        {"EmptyHolds", [](ItemConfigChecker&) {}, 1, true},
        {"InvertOnlyFails", [](ItemConfigChecker& r) { r.Invert = MyBool::From(true); }, 1, false},
        {"BeforeRound3InRound1", before3, 1, true},
        {"BeforeRound3InRound2", before3, 2, true},
        {"BeforeRound3InRound3", before3, 3, false},
        {"BeforeRound3InRound4", before3, 4, false},
        {"AfterRound2InRound3", round(&ItemConfigChecker::AfterRoundX, 2), 3, true},
        {"AfterRound2InRound2", round(&ItemConfigChecker::AfterRoundX, 2), 2, false},
        {"InRound2InRound2", round(&ItemConfigChecker::InRoundX, 2), 2, true},
        {"InRound2InRound1", round(&ItemConfigChecker::InRoundX, 2), 1, false},
        {"BandwidthOutsideAStageHolds", round(&ItemConfigChecker::IsBandwidthEnough, 99), 1, true},
        {"HealthAboveHalfAtHalfFails", round(&ItemConfigChecker::IsPlayerHealthGreaterThanPercentage, 50), 1, false},
        {"HealthBelowSixtyPercentAtHalf", round(&ItemConfigChecker::IsPlayerHealthLessThanPercentage, 60), 1, true},
        {"HealthAbove49AtFifty", round(&ItemConfigChecker::IsPlayerHealthGreaterThan, 49), 1, true},
        {"ExploredStarsCountsOneMore", round(&ItemConfigChecker::ExploredStarsCount, 1), 1, true},
        {"ExploredStarsOtherCount", round(&ItemConfigChecker::ExploredStarsCount, 2), 1, false},
        {"InABossStageOutsideAStage", [this](ItemConfigChecker& r) { r.IsInBossStage = Ternary(true); }, 1, false},
        {"NotInABossStageOutsideAStage", [this](ItemConfigChecker& r) { r.IsInBossStage = Ternary(false); }, 1, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // Each case needs an ID of its own: with a shared one, every later case would be answered
        // by the first case's cached tests.
        auto row = AddChecker("case_" + std::to_string(i));
        cases[i].Set(*row);
        battleRound.Index = cases[i].Round;
        EXPECT_EQ(Holds(row->ID, &human), cases[i].IsHolding);
    }
}

TEST_F(Checkers, ASubCheckerAnswersWithItsOwnInvert) {
    AddChecker("never")->Invert = MyBool::From(true);
    // One failing entry is enough to fail the row.
    AddChecker("needs_never")->SubCheckers = Ids({"any_checker", "never"});
    auto inverted = AddChecker("needs_not_never");
    inverted->SubCheckers = Ids({"never"});
    // "never" answers false through its own invert, and this row turns that into true. If the
    // inner invert were dropped, "never" would hold and this row would fail.
    inverted->Invert = MyBool::From(true);
    EXPECT_FALSE(Holds("needs_never"));
    EXPECT_TRUE(Holds("needs_not_never"));
}

TEST_F(Checkers, TechTestsReadTheSidesListAndSwitchToTheOpponentWhenAsked) {
    Run(100, 100);
    SaveData::Data->PlayerTeches = {"tech_player"};
    // Techs of the opponent side are looked up in this list, not in PlayerTeches.
    SaveData::Data->CompletedAwakeEvent = {"tech_opponent"};
    AddChecker("player_has")->IsPlayerHaveTech = MyString::From("tech_player");
    auto asOpponent = AddChecker("opponent_has");
    asOpponent->IsPlayerHaveTech = MyString::From("tech_opponent");
    // Swaps the side before the list is chosen: asked for the human it reads the opponent's list
    // and holds, asked for the opponent it reads the human's list and fails.
    asOpponent->SetPlayerAsOpponent = MyBool::From(true);
    AddChecker("rival_has")->IsOpponentHaveTech = MyString::From("tech_opponent");

    EXPECT_TRUE(Holds("player_has", &human));
    EXPECT_FALSE(Holds("player_has", &opponent));
    EXPECT_TRUE(Holds("opponent_has", &human));
    EXPECT_FALSE(Holds("opponent_has", &opponent));
    EXPECT_TRUE(Holds("rival_has", &human));
    // Without a side there is no list to read.
    EXPECT_FALSE(Holds("opponent_has", nullptr));
}

TEST_F(Checkers, TheFilterTestUsesTheUnitAsSelfAndTheCasterAsSide) {
    AddFilter("friends")->IsFriend = Ternary(true);
    AddChecker("friendly")->IsFilterPass = MyString::From("friends");
    Unit* own = AddLiving("own", &human, NewCell(), 10);
    Unit* enemy = AddLiving("enemy", &opponent, NewCell(), 10);
    // The side argument is the opponent, yet the human's unit passes: friendship is measured
    // against the human given as sixth argument.
    EXPECT_TRUE(Holds("friendly", &opponent, own));
    EXPECT_FALSE(Holds("friendly", &human, enemy));
    EXPECT_FALSE(Holds("friendly", &human, nullptr));
}

TEST_F(Checkers, BuffStackAndTacticalTestsNeedTheirUnit) {
    auto row = AddChecker("tactical");
    row->IsAtTacticalLocation = Ternary(true);
    Unit* unit = AddLiving("u", &human, NewCell(), 10);
    EXPECT_FALSE(Holds("tactical", &human, unit));
    // The flag is read from the unit's cell at each ask, so the cached row changes its answer
    // without being rebuilt.
    unit->Cell->IsTacticalLocation = true;
    EXPECT_TRUE(Holds("tactical", &human, unit));
    EXPECT_FALSE(Holds("tactical", &human, nullptr));
}

TEST_F(Checkers, TheCacheKeepsTheFirstRowButInvertIsReadEachTime) {
    AddChecker("late")->InRoundX = MyInt::From(5);
    battleRound.Index = 1;
    EXPECT_FALSE(Holds("late"));
    auto* table = ConfigManager::Instance().GetConfig<ConfigChecker>();
    // Empties the table but not the checker's cache, which is what the next ask relies on.
    table->ItemConfigDict.clear();
    // This row asks for no round. Built afresh it would hold and be inverted to false, so a true
    // answer proves both that the old tests were kept and that the new invert was read.
    AddChecker("late")->Invert = MyBool::From(true);
    // The cached tests still ask for round 5; the new row inverts their answer.
    EXPECT_TRUE(Holds("late"));
    EXPECT_EQ(&Checker::Get("late"), &Checker::Get("late"));
}

TEST_F(Checkers, AnUnknownIdWithoutADefaultRowHoldsAndIsNamedOnce) {
    EXPECT_TRUE(Holds("no_such_checker"));
    // Asked twice so that the single error below shows the report is not repeated.
    EXPECT_TRUE(Holds("no_such_checker"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("ConfigChecker"));
    EXPECT_THAT(errors[0], HasSubstr("\"no_such_checker\""));
}

TEST_F(Checkers, AnUnknownIdUsesTheDefaultRow) {
    auto fallback = std::make_shared<ItemConfigChecker>();
    // A missing default would let the unknown ID hold, so the fallback has to fail to show that it
    // was used.
    fallback->Invert = MyBool::From(true);
    ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig("default", fallback);
    EXPECT_FALSE(Holds("no_such_checker"));
}

TEST_F(Checkers, SubCheckersNestedBeyondTheLimitAreRefused) {
    const int depth = Checker::MaxSubCheckerDepth;
    // c0 needs c1, c1 needs c2, ...; the last one holds on its own.
    auto chain = [&](const std::string& prefix, int length) {
        for (int i = 0; i < length; ++i) {
            auto row = AddChecker(prefix + std::to_string(i));
            if (i + 1 < length) row->SubCheckers = Ids({prefix + std::to_string(i + 1)});
        }
    };
    // The two chains use different prefixes so that the longer one does not meet rows already
    // cached for the shorter one.
    chain("ok", depth);
    EXPECT_TRUE(Holds("ok0"));
    EXPECT_TRUE(errors.empty());

    chain("deep", depth + 1);
    EXPECT_FALSE(Holds("deep0"));
    ASSERT_EQ(errors.size(), 1u);
    // The longer chain runs from deep0 to deep32, and its 33rd row is the one refused. The number
    // is written out here, so a change of MaxSubCheckerDepth needs this text changed too.
    EXPECT_THAT(errors[0], HasSubstr("\"deep32\" is refused: deep0 > deep1"));

    errors.clear();
    // A cycle has no last row, so it must be cut off. It answers false and is reported once, with
    // the path that led back to the start.
    AddChecker("ping")->SubCheckers = Ids({"pong"});
    AddChecker("pong")->SubCheckers = Ids({"ping"});
    EXPECT_FALSE(Holds("ping"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("ping > pong > ping"));
}

}  // namespace
