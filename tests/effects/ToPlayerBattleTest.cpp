// Effect rows aimed at sides that decide the battle and change the run: the battle's outcome,
// objectives, items, rewards and the named constants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "campaign/ItemManager.h"
#include "data/ConfigVal.h"
#include "data/StringIntPair.h"
#include "data/TernaryBool.h"
#include "data/tables/BattleTables.h"
#include "effects/EffectFlowFixture.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Adds rows whose outcome lies outside the cards: the battle's loser, the stage's lists and the
// shared constants. ToPlayer plays a row, and the tests then read the managers directly.
class ToPlayerBattle : public EffectFlowFixture {
protected:
    static std::vector<MyStringPtr> Texts(const Strings& texts) {
        std::vector<MyStringPtr> out;
        for (const auto& t : texts) out.push_back(MyString::From(t));
        return out;
    }
    // A constant row holding 4, 1.5, true and "abc".
    static std::shared_ptr<ItemConfigVal> Constant(const std::string& id) {
        auto row = std::make_shared<ItemConfigVal>();
        row->ID = id;
        row->Int = MyInt::From(4);
        row->Float = MyFloat::From(1.5f);
        row->Bool = MyBool::From(true);
        row->String = MyString::From("abc");
        // The table and the caller share this row, so a test sees what an effect writes to it and
        // can set it back between cases.
        ConfigManager::Instance().GetConfig<ConfigVal>()->AddItemConfig(id, row);
        return row;
    }
};

TEST_F(ToPlayerBattle, WinningOrLosingDecidesTheBattleOnceForTheFirstSide) {
    struct Case {
        const char* targetType;
        bool win;
        Player* loser;
    } cases[] = {
        {"PlayerSelf", true, &opponent},
        {"PlayerSelf", false, &human},
        {"PlayerOpponents", true, &human},
        // Each side makes its opponent lose in turn; the first decision holds.
        {"PlayerAll", true, &opponent},
        {"PlayerAll", false, &human},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.targetType) + (c.win ? " win" : " lose"));
        // The first decision holds, so the previous case's result has to be cleared or it would
        // block this one.
        BattleManager::Instance().IsWinLose = false;
        BattleManager::Instance().LosePlayer = nullptr;
        // Each case registers its row under a new id, which keeps it apart from the rows of
        // earlier cases.
        auto row = Row("decide" + std::to_string(n++), c.targetType);
        row->WinBattle = std::make_shared<TernaryBool>();
        row->WinBattle->SubValue = MyBool::From(c.win);
        auto step = ToPlayer(row->ID);
        EXPECT_FALSE(step.IsRunning()) << "deciding does not wait";
        // With "PlayerAll" and a win, the human side acts first and the opponent loses. The
        // opponent's own win would then name the human side, but comes too late.
        EXPECT_EQ(BattleManager::Instance().LosePlayer, c.loser);
    }
}

TEST_F(ToPlayerBattle, ObjectivesAreAddedAndCheckedOncePerSide) {
    auto objective = std::make_shared<ItemConfigStageObjective>();
    objective->ID = "hold";
    ConfigManager::Instance().GetConfig<ConfigStageObjective>()->AddItemConfig("hold", objective);
    auto row = Row("mine", "PlayerAll");
    row->AddStageObjective = MyString::From("hold");
    // A counter change asks for an objectives check of its own, even when it lowers the counter.
    row->AddMiningCounter = MyInt::From(-1);
    row->CheckAllStageObjectives = MyBool::From(true);
    // The counter belongs to a shared manager, so the test compares the difference and not the
    // total.
    const int before = StageManager::Instance().StageObjectivesChecks;
    auto step = ToPlayer("mine");
    EXPECT_FALSE(step.IsRunning());
    // Each side causes one check for the mining counter and one for the flag, so 2 x 2 = 4.
    EXPECT_EQ(StageManager::Instance().StageObjectivesChecks - before, 4) << "counter and flag, for two sides";
    Strings objectives;
    for (const auto& o : StageManager::Instance().StageObjectives) objectives.push_back(o->ID);
    // The same objective is listed twice, as adding does not look for duplicates.
    EXPECT_EQ(objectives, (Strings{"hold", "hold"}));
}

TEST_F(ToPlayerBattle, TheRunGetsItemsRewardsAndAlertProgressEvenWithoutATargetSide) {
    // This target type yields no side, so fields that belong to the run must not depend on there
    // being one.
    auto row = Row("loot", "PlayerWorld");
    row->AcquireItems = Texts({"relic", "badge"});
    row->InsertRewards = Texts({"r1", "r2"});
    // A weight of 0 against 5 leaves "weighted" as the only possible pick, which makes the random
    // draw predictable.
    for (auto [id, weight] : {std::pair{"never", 0}, std::pair{"weighted", 5}}) {
        auto pair = std::make_shared<StringIntPair>();
        pair->Str = MyString::From(id);
        pair->Int = MyInt::From(weight);
        row->InsertRandomRewards.push_back(pair);
    }
    row->AddAlertLevelProgress = MyInt::From(3);
    auto step = ToPlayer("loot");
    EXPECT_FALSE(step.IsRunning());
    // The fixed rewards come first in their own order, then the single random one.
    EXPECT_EQ(StageManager::Instance().InsertedRewardsList, (Strings{"r1", "r2", "weighted"}));
    Strings items;
    for (const auto& item : ItemManager::Instance().AcquiredItems) {
        items.push_back(item.ID);
        EXPECT_TRUE(item.IsNewGet);
        EXPECT_TRUE(item.IsPlayUnlockSFX);
    }
    EXPECT_EQ(items, (Strings{"relic", "badge"}));
    EXPECT_EQ(BattleManager::Instance().CurrentAlertLevelProgress, 3);
    EXPECT_EQ(Played(), (Strings{"loot"}));

    // All weights 0: the first pair.
    row->InsertRewards.clear();
    row->AcquireItems.clear();
    row->AddAlertLevelProgress = nullptr;
    row->InsertRandomRewards[1]->Int = MyInt::From(0);
    ToPlayer("loot");
    // The list still holds the first play's three entries, so only its last one belongs to this
    // play.
    EXPECT_EQ(StageManager::Instance().InsertedRewardsList.back(), "never");
}

TEST_F(ToPlayerBattle, ConstantsChangeByOperatorOrToTheEfficiency) {
    struct Case {
        // The elements are the constant's id, the member to change, and an operator with its
        // operand or a plain value.
        Strings setVal;
        Strings equalsToEfficiency;
        float efficiency;
        int isInt;
        float isFloat;
        bool isBool;
        std::string isString;
    } cases[] = {
        {{"c", "Int", "+3"}, {}, 1, 7, 1.5f, true, "abc"},
        {{"c", "Float", "*2"}, {}, 1, 4, 3, true, "abc"},
        {{"c", "Bool", "false"}, {}, 1, 4, 1.5f, false, "abc"},
        {{"c", "String", "xyz"}, {}, 1, 4, 1.5f, true, "xyz"},
        // "Set" with the efficiency truncates for a whole number.
        {{}, {"c", "Int"}, 2.5f, 2, 1.5f, true, "abc"},
        {{}, {"c", "Float"}, 2.5f, 4, 2.5f, true, "abc"},
        {{}, {"c", "Bool"}, 0.5f, 4, 1.5f, false, "abc"},
        {{}, {"c", "Bool"}, 1, 4, 1.5f, true, "abc"},
        // Both in one pass: the operator first, then the efficiency.
        {{"c", "Int", "+3"}, {"c", "Int"}, 5, 5, 1.5f, true, "abc"},
    };
    auto constant = Constant("c");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // The cases share one constant and its changes last, so all four members are set back
        // before each case.
        constant->Int->SetValue(4);
        constant->Float->SetValue(1.5f);
        constant->Bool->SetValue(true);
        constant->String->SetValue("abc");
        auto row = Row("set" + std::to_string(n++), "PlayerWorld");
        row->SetVal = Texts(c.setVal);
        // In the last case 4 + 3 gives 7 and the efficiency then overwrites it with 5. The other
        // order would give 5 + 3 = 8.
        row->SetValEqualsToEfficiency = Texts(c.equalsToEfficiency);
        ToPlayer(row->ID, c.efficiency);
        // All four members are compared each time, so a write to the wrong one shows up too.
        EXPECT_EQ(constant->Int->Value(), c.isInt);
        EXPECT_FLOAT_EQ(constant->Float->Value(), c.isFloat);
        EXPECT_EQ(constant->Bool->Value(), c.isBool);
        EXPECT_EQ(constant->String->Value(), c.isString);
    }
    EXPECT_EQ(errors, Strings{});
}

TEST_F(ToPlayerBattle, ABadConstantIsReportedOnceAndTheStepGoesOn) {
    auto constant = Constant("c");
    Row("after");
    struct Case {
        Strings setVal;
        Strings equalsToEfficiency;
        // The field name that the error line has to mention beside the row's id.
        const char* field;
    } cases[] = {
        {{"missing", "Int", "+1"}, {"c", "Int"}, "SetVal"},
        {{"c", "Int"}, {"c", "Int"}, "SetVal"},
        {{"c", "Nothing", "+1"}, {"c", "Int"}, "SetVal"},
        {{}, {"missing", "Int"}, "SetValEqualsToEfficiency"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        errors.clear();
        constant->Int->SetValue(4);
        auto row = Row("bad" + std::to_string(n++), "PlayerWorld");
        row->SetVal = Texts(c.setVal);
        row->SetValEqualsToEfficiency = Texts(c.equalsToEfficiency);
        Subs(*row, {"after"});
        // Played() is compared as a whole list, so the effects shown by the case before must go
        // first.
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        // The efficiency of 3 differs from the starting value of 4, which makes the second field's
        // write visible.
        auto step = ToPlayer(row->ID, 3);
        EXPECT_FALSE(step.IsRunning());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"" + row->ID + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        // The last case names an unknown constant in this very field, so nothing is written there.
        if (c.equalsToEfficiency.front() == "c") {
            EXPECT_EQ(constant->Int->Value(), 3) << "the next field still runs";
        }
        EXPECT_EQ(Played(), (Strings{row->ID, "after"})) << "the sub-effects run after the bad field";
    }
    // Looking up an unknown id can give a shared fallback row. Writing +1 or 3 into it would
    // change the answer for other unknown ids.
    auto fallback = ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem("missing");
    EXPECT_TRUE(!fallback || !fallback->Int || fallback->Int->Value() == 0) << "the default row is left alone";
}

}  // namespace
}  // namespace effects_test
