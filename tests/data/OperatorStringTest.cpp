// Operator strings: every form of the evaluator, the list forms, the free numbers of the run record
// and the profile, unknown operators, and the derived config values built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DataTestSupport.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/ConfigValues.h"
#include "data/DataError.h"
#include "data/OperatorString.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/CaseName.h"

using data_test::DataFixture;

namespace {

// Picks the overload under test: the float one, or the int one, which cuts the delta to a whole
// number.
enum class Version { Float, Int };
struct DeltaCase {
    const char* text;
    float number;
    Version version;
    float result;  // number + delta
};
// GoogleTest finds this by argument-dependent lookup when it prints a failing parameter, so it has
// to stay in the namespace of DeltaCase.
void PrintTo(const DeltaCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" on " << c.number << (c.version == Version::Int ? " (int)" : " (float)");
}

class DeltaNumber : public DataFixture, public ::testing::WithParamInterface<DeltaCase> {};

// The evaluator returns the change and not the new value, so the number is added back before
// comparing: "Set5" on 1 yields 4, and 1 + 4 is the expected 5.
TEST_P(DeltaNumber, GivesTheDeltaToAddToTheNumber) {
    const DeltaCase& c = GetParam();
    if (c.version == Version::Int) {
        // The argument must be an int here, since its type selects the overload.
        int n = static_cast<int>(c.number);
        EXPECT_EQ(n + OperatorString::GetDeltaNumber(c.text, n), static_cast<int>(c.result));
    } else {
        EXPECT_FLOAT_EQ(c.number + OperatorString::GetDeltaNumber(c.text, c.number), c.result);
    }
    EXPECT_EQ(Errors(), 0);
}

// The int cases show that the delta is truncated, not the result: "/2" on 5 gives 2.5 - 5 = -2.5,
// cut to -2, hence 3. "Set2.9" likewise gives 3 from 7 (-4.1 becomes -4) but 2 from 0. List steps
// run left to right, so "[*2,+1]" turns 3 into 6 and then 7. Comparisons yield 1 or 0, and in a
// range "=" beside "<>" includes the bound on that side. The comma in "1,000" groups digits,
// because no brackets make it a list.
INSTANTIATE_TEST_SUITE_P(
    Forms, DeltaNumber,
    ::testing::Values(DeltaCase{"", 9, Version::Float, 9}, DeltaCase{"", 9, Version::Int, 9},
                      DeltaCase{"[*2,+1]", 3, Version::Float, 7}, DeltaCase{"*2&+1", 3, Version::Float, 7},
                      DeltaCase{"*2|+1", 3, Version::Float, 7}, DeltaCase{"5", 1, Version::Float, 6},
                      DeltaCase{"Set5", 1, Version::Float, 5}, DeltaCase{"-5", 1, Version::Float, -4},
                      DeltaCase{"1,000", 1, Version::Float, 1001}, DeltaCase{"/2", 5, Version::Int, 3},
                      DeltaCase{"/2", -5, Version::Int, -3}, DeltaCase{"*1.5", 3, Version::Int, 4},
                      DeltaCase{"Set2.9", 7, Version::Int, 3}, DeltaCase{"Set2.9", 0, Version::Int, 2},
                      DeltaCase{"%3", -7, Version::Float, -1}, DeltaCase{"==0.1", 0.1f, Version::Float, 1},
                      DeltaCase{"==2", 3, Version::Float, 0}, DeltaCase{"<=3", 3, Version::Float, 1},
                      DeltaCase{">=4", 3, Version::Float, 0}, DeltaCase{"<3", 3, Version::Float, 0},
                      DeltaCase{">2", 3, Version::Float, 1}, DeltaCase{"1<>5", 5, Version::Float, 0},
                      DeltaCase{"1<>5", 3, Version::Float, 1}, DeltaCase{"1<>=5", 5, Version::Float, 1},
                      DeltaCase{"1=<>5", 1, Version::Float, 1}, DeltaCase{"1=<>5", 5, Version::Float, 0},
                      DeltaCase{"1=<>=5", 5, Version::Float, 1}, DeltaCase{"1=<>=5", 6, Version::Float, 0},
                      DeltaCase{"-3<>0", -1, Version::Float, 1},
                      DeltaCase{"0Clamp10", 12, Version::Float, 10},
                      DeltaCase{"0Clamp10", -3, Version::Float, 0},
                      DeltaCase{"0Clamp10", 4, Version::Float, 4}, DeltaCase{"NP", 7, Version::Float, 11},
                      DeltaCase{"NP", 7.9f, Version::Float, 11}, DeltaCase{"NP10", 0, Version::Float, 11},
                      DeltaCase{"NP", -4, Version::Float, 2}, DeltaCase{"!", 4, Version::Float, -4},
                      DeltaCase{"Ceil", 2.1f, Version::Float, 3}, DeltaCase{"Floor", 2.9f, Version::Float, 2},
                      DeltaCase{"Sqrt", 9, Version::Float, 3}, DeltaCase{"Pow2", 3, Version::Float, 9},
                      DeltaCase{"[*V|a|Int]", 2, Version::Float, 10},
                      DeltaCase{"[*a|Int]", 2, Version::Float, 10}, DeltaCase{"Set", 4, Version::Float, 0},
                      DeltaCase{"[NP,/2]", 7, Version::Int, 6}),
    [](const auto& info) {
        // The index keeps the names distinct, which GoogleTest demands even where texts differ
        // only in signs. Empty text is spelled "nothing".
        return testing_support::CaseNameOf("{} {} on {} {}", info.index,
                                           *info.param.text ? info.param.text : "nothing", info.param.number,
                                           info.param.version == Version::Int ? "int" : "float");
    });

TEST_F(DataFixture, AnUnknownOperatorChangesNothingAndNamesItself) {
    data_test::LogCapture log;
    EXPECT_EQ(OperatorString::GetDeltaNumber("Bogus7", 5), 0);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("Bogus7", 2.5f), 0.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("[*2,Bogus7]", 3.0f),
                    3.0f);  // the known step still counts
    // The unit form knows fewer operators: "Ceil" works in GetDeltaNumber but is unknown here. It
    // leaves the number alone and logs the fourth error.
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumberWithUnit("Ceil", 4.0f), 0.0f);
    EXPECT_EQ(log.Count(platform::LogType::Error), 4);
    EXPECT_TRUE(log.Contains("unknown operator \"Bogus7\""));
    EXPECT_TRUE(log.Contains("unknown operator \"Ceil\""));
    // The message must quote the operator and not the number it was applied to.
    EXPECT_FALSE(log.Contains("\"5\""));
}

TEST_F(DataFixture, MalformedOperatorStringsAreErrors) {
    // Unlike an unknown operator, which is logged and skipped, broken syntax throws: an empty list
    // step, an unclosed bracket, a free number without its "^" part, or an operand that is no
    // number.
    for (const char* text : {"[*2,]", "*2&&+1", "[", "TSDkills", "FSDkills", "*abc", "1<>x"})
        EXPECT_THROW(OperatorString::GetDeltaNumber(text, 1.0f), DataError) << text;
    EXPECT_THROW(OperatorString::GetDeltaNumberWithUnit("*1.2.3", 1.0f), DataError);
    // The unit form returns a change too: "*3" on 2 is 6 - 2 = 4, and "Set1" on 2 is 1 - 2 = -1.
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumberWithUnit("*3", 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumberWithUnit("Set1", 2.0f), -1.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumberWithUnit("2", 2.0f), 2.0f);
}

TEST_F(DataFixture, DivisionByZeroFollowsFloatArithmetic) {
    EXPECT_TRUE(std::isinf(OperatorString::GetDeltaNumber("/0", 1.0f)));
    EXPECT_TRUE(std::isnan(OperatorString::GetDeltaNumber("%0", 1.0f)));
    // The infinite delta has to be capped at the largest int before it is returned, because a
    // plain C++ cast of infinity to int is undefined.
    EXPECT_EQ(OperatorString::GetDeltaNumber("/0", 1), 2147483647);
}

TEST_F(DataFixture, RunRecordFreeNumbersCountAcrossEvaluations) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // TSD applies the operator after "^" to the stored number, starting at 0 for a new key, and
    // stores the result. The same text therefore gives 1 and then 2.
    EXPECT_FLOAT_EQ(0 + OperatorString::GetDeltaNumber("TSDkills^+1", 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(0 + OperatorString::GetDeltaNumber("TSDkills^+1", 0.0f), 2.0f);
    // FSD only reads: the 0 after "^" is a default, unused here because "kills" already holds 2.
    // Both prefixes reach one entry, so the dictionary has size 1.
    EXPECT_FLOAT_EQ(0 + OperatorString::GetDeltaNumber("FSDkills^0", 0.0f), 2.0f);
    EXPECT_EQ(SaveData::Data->DataDict.size(), 1u);
    // The free number replaces the number evaluated: 7 is read for the new key, and 7 - 1 leaves a
    // delta of 6.
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("FSDother^7", 1.0f),
                    6.0f);  // a missing key stores the default
    EXPECT_EQ(SaveData::Data->DataDict.count("other"), 1u);
    // The part after "^" may itself be a list: 0 + 1 = 1, then 1 * 3 = 3.
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("TSDmul^[+1,*3]", 0.0f), 3.0f);
}

TEST_F(DataFixture, ProfileFreeNumbersAreKeptApartFromTheRunRecord) {
    UserData::Data = std::make_unique<UserDataStruct>();
    SaveData::Data = std::make_unique<SaveDataStruct>();
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("TUDwins^+1", 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("TUDwins^*5", 0.0f), 5.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("FUDwins^0", 0.0f), 5.0f);
    // The profile holds 5 under "wins" by now, but the run record has no such key, so the default
    // 0 comes back. One key name may thus serve both records.
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("FSDwins^0", 0.0f), 0.0f);
}

// With no record to hold the key, each evaluation starts from 0 again, so the second "+1" gives 1
// where a record would give 2.
TEST_F(DataFixture, WithoutARecordFreeNumbersGiveTheirDefaultAndStoreNothing) {
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("TSDkills^+1", 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("TSDkills^+1", 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(OperatorString::GetDeltaNumber("FUDx^4", 0.0f), 4.0f);
}

// The result is strictly greater than the argument, so a prime is not returned for itself: 7 gives
// 11. Anything below 2, negatives included, gives 2.
TEST(NextPrime, IsTheSmallestPrimeAboveTheNumber) {
    EXPECT_EQ(OperatorString::GetNextPrimeNumber(7), 11);
    EXPECT_EQ(OperatorString::GetNextPrimeNumber(1), 2);
    EXPECT_EQ(OperatorString::GetNextPrimeNumber(-10), 2);
    EXPECT_EQ(OperatorString::GetNextPrimeNumber(13), 17);
    EXPECT_EQ(OperatorString::GetNextPrimeNumber(24), 29);
}

TEST_F(DataFixture, DerivedValuesEvaluateTheirOperatorOnEveryRead) {
    MyIntPtr base = MyInt::From(4);
    // The derived value keeps the base object itself and stores no result, so setting the base to
    // 5 turns 8 into 10 without further calls.
    auto twice = std::make_shared<MyOpeInt>(base, "*2");
    EXPECT_EQ(twice->Value(), 8);
    base->SetValue(5);
    EXPECT_EQ(twice->Value(), 10);
    twice->SetValue(100);  // a write goes nowhere that is read
    twice->Add(3);
    twice->Inverse();
    EXPECT_EQ(twice->Value(), 10);
    EXPECT_EQ(twice->ToString(), "10");

    auto half = std::make_shared<MyOpeFloat>(MyFloat::From(3), "/2");
    EXPECT_FLOAT_EQ(half->Value(), 1.5f);
    EXPECT_EQ(half->ToString(), "1.5");

    MyBoolPtr flag = MyBool::From(true);
    // Only "!" flips the flag here; "!!" and a text that is no operator both leave it true.
    EXPECT_FALSE(std::make_shared<MyOpeBool>(flag, "!")->Value());
    EXPECT_TRUE(std::make_shared<MyOpeBool>(flag, "!!")->Value());
    EXPECT_TRUE(std::make_shared<MyOpeBool>(flag, "anything")->Value());

    // Text that reads as a number is calculated with and turned back into text. Other text is
    // handled as text, where "+" appends what follows it.
    EXPECT_EQ(std::make_shared<MyOpeString>(MyString::From("12"), "*2")->Value(), "24");
    EXPECT_EQ(std::make_shared<MyOpeString>(MyString::From("1.5"), "*3")->Value(), "4.5");
    auto appended = std::make_shared<MyOpeString>(MyString::From("abc"), "+def");
    EXPECT_EQ(appended->Value(), "abcdef");
    EXPECT_TRUE(appended->Contains("cd"));  // text operations read the derived text
    EXPECT_EQ(appended->Length(), 6u);
    // Text that is no number, with no operator to apply, has no result and throws.
    EXPECT_THROW(std::make_shared<MyOpeString>(MyString::From("abc"), "")->Value(), DataError);
}

TEST_F(DataFixture, DerivedUpdateFormsUpdateOnEveryRead) {
    // The record is needed for the counter to grow, since without one every read would give 1.
    SaveData::Data = std::make_unique<SaveDataStruct>();
    auto counter = std::make_shared<MyOpeInt>(MyInt::From(0), "TSDreads^+1");
    EXPECT_EQ(counter->Value(), 1);
    // Even a plain read has a side effect, so the number of reads matters. The sum below reads
    // three times, giving 3, 4 and 5, and ends with the last.
    EXPECT_EQ(counter->Value(), 2);
    // Each zero test of an operator reads again.
    EXPECT_EQ((counter + MyInt::From(0))->Value(), 5);
}

}  // namespace
