/*
 * Pins down the results of the shared helpers for numbers, text, colours, random choice,
 * collections, geometry, scene objects, config values, flag filters and reflected names.
 * Conversions run as tables: a row carries its input or a function to call, plus the expected
 * result, and one test body reads it through GetParam. Tests that create scene objects or draw
 * random numbers run on WorldFixture under two aliases. Where an outcome depends on the draws, the
 * generator is seeded first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/FieldRegistry.h"
#include "core/FlagsManager.h"
#include "core/Util.h"
#include "data/DataError.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

using platform::Color;
using platform::Vector3;

namespace {

// ---- numbers ----

// Each case calls the code under test only when it runs, so a fault fails that case, not start-up.
struct IntCase {
    const char* name;
    // A plain function pointer, so the lambdas in the rows cannot capture; their declared int
    // return lets a yes or no answer be compared as 1 or 0.
    int (*got)();
    // The rows sit on edges. Floor division gives -1 for -1/4 and -2 for -5/4, where C++ division
    // would give 0 and -1, and a zero divisor gives 0. 125.5 minutes are 2 hours and 5.5 minutes,
    // shown as 6, while 124.5 leaves 4.5, shown as 4, so these halves go to the even minute. The
    // comparers return a sign: 1 puts the second value first, -1 the first, and 0 is a tie.
    int expected;
};
class UtilNumbers : public ::testing::TestWithParam<IntCase> {};
TEST_P(UtilNumbers, GiveTheExpectedInteger) {
    EXPECT_EQ(GetParam().got(), GetParam().expected) << GetParam().name;
}
// 2.9999999f is already 3 once stored as a float, but -6.9999995f stays just short of -7, so its
// row proves that a value a hair from a whole number is taken as that number, not cut to -6. NaN
// and 1e20 have no int value, and a bare cast of them is undefined in C++, so the rows fix 0 and
// the largest int as the answers. A width of 64 stays, while 64.5 moves up to 128.
INSTANTIATE_TEST_SUITE_P(
    Util, UtilNumbers,
    ::testing::Values(
        IntCase{"Float2Int(2.5)", []() -> int { return Util::Float2Int(2.5f); }, 2},
        IntCase{"Float2Int(-2.5)", []() -> int { return Util::Float2Int(-2.5f); }, -2},
        IntCase{"Float2Int(3.0)", []() -> int { return Util::Float2Int(3.0f); }, 3},
        IntCase{"Float2Int(-0.5)", []() -> int { return Util::Float2Int(-0.5f); }, 0},
        IntCase{"Float2Int(7.0)", []() -> int { return Util::Float2Int(7.0f); }, 7},
        IntCase{"Float2Int(2.9999999)", []() -> int { return Util::Float2Int(2.9999999f); }, 3},
        IntCase{"Float2Int(-6.9999995)", []() -> int { return Util::Float2Int(-6.9999995f); }, -7},
        IntCase{"Float2Int(NaN)", []() -> int { return Util::Float2Int(std::nanf("")); }, 0},
        IntCase{"Float2Int(1e20)", []() -> int { return Util::Float2Int(1e20f); }, 2147483647},
        IntCase{"GetDeltaNumber(*2, 5)", []() -> int { return Util::GetDeltaNumber("*2", 5); }, 5},
        IntCase{"RoundDownDivide(-1,4)", []() -> int { return Util::RoundDownDivide(-1, 4); }, -1},
        IntCase{"RoundDownDivide(-4,4)", []() -> int { return Util::RoundDownDivide(-4, 4); }, -1},
        IntCase{"RoundDownDivide(-5,4)", []() -> int { return Util::RoundDownDivide(-5, 4); }, -2},
        IntCase{"RoundDownDivide(7,2)", []() -> int { return Util::RoundDownDivide(7, 2); }, 3},
        IntCase{"RoundDownDivide(5,0)", []() -> int { return Util::RoundDownDivide(5, 0); }, 0},
        IntCase{"IsPrimeNumber(1)", []() -> int { return Util::IsPrimeNumber(1); }, 0},
        IntCase{"IsPrimeNumber(2)", []() -> int { return Util::IsPrimeNumber(2); }, 1},
        IntCase{"IsPrimeNumber(49)", []() -> int { return Util::IsPrimeNumber(49); }, 0},
        IntCase{"IsPrimeNumber(97)", []() -> int { return Util::IsPrimeNumber(97); }, 1},
        IntCase{"GetApproximateWidth(64)", []() -> int { return Util::GetApproximateWidth(64); }, 64},
        IntCase{"GetApproximateWidth(64.5)", []() -> int { return Util::GetApproximateWidth(64.5f); }, 128},
        IntCase{"GetApproximateWidth(128)", []() -> int { return Util::GetApproximateWidth(128); }, 128},
        IntCase{"GetApproximateWidth(200)", []() -> int { return Util::GetApproximateWidth(200); }, 256},
        IntCase{"ToHoursAndMinutes(125.5).h", []() -> int { return Util::ToHoursAndMinutes(125.5f).first; },
                2},
        IntCase{"ToHoursAndMinutes(125.5).m", []() -> int { return Util::ToHoursAndMinutes(125.5f).second; },
                6},
        IntCase{"ToHoursAndMinutes(124.5).m", []() -> int { return Util::ToHoursAndMinutes(124.5f).second; },
                4},
        IntCase{"ToHoursAndMinutes(-3).h", []() -> int { return Util::ToHoursAndMinutes(-3).first; }, 0},
        IntCase{"SortAscent(2,1)", []() -> int { return CommonValue::SortAscent(2, 1); }, 1},
        IntCase{"SortDescent(2.f,1.f)", []() -> int { return CommonValue::SortDescent(2.f, 1.f); }, -1},
        IntCase{"SortAscent(1,1)", []() -> int { return CommonValue::SortAscent(1, 1); }, 0}),
    testing_support::ByName());

struct TextCase {
    const char* name;
    std::string (*got)();
    const char* expected;
};
class UtilTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(UtilTexts, GiveTheExpectedText) {
    // The std::string on the left makes this a comparison of characters, not of addresses.
    EXPECT_EQ(GetParam().got(), GetParam().expected) << GetParam().name;
}
// The minus sign does not count towards the width, so -5 with width 3 gives -005, and a number
// longer than the width keeps all its digits. A channel of 0.5 is 127.5 out of 255, which rounds
// to the even 128, hex 80. A colour given as text may carry a hash or not, and an empty one leaves
// the text without a tag; a Color writes eight digits with alpha last.
INSTANTIATE_TEST_SUITE_P(
    Util, UtilTexts,
    ::testing::Values(
        TextCase{"GetPreZeroNum(5,3)", []() -> std::string { return Util::GetPreZeroNum(5, 3); }, "005"},
        TextCase{"GetPreZeroNum(-5,3)", []() -> std::string { return Util::GetPreZeroNum(-5, 3); }, "-005"},
        TextCase{"GetPreZeroNum(0,3)", []() -> std::string { return Util::GetPreZeroNum(0, 3); }, "000"},
        TextCase{"GetPreZeroNum(1234,2)", []() -> std::string { return Util::GetPreZeroNum(1234, 2); },
                 "1234"},
        TextCase{"ColorToHex(red half)",
                 []() -> std::string { return Util::ColorToHex(Color(1, 0, 0, 128 / 255.0f)); }, "FF000080"},
        TextCase{"ColorToHex(0.5 rounds to even)",
                 []() -> std::string { return Util::ColorToHex(Color(0.5f, 0, 1, 1)); }, "8000FFFF"},
        TextCase{"ColoredString(hash ff0000)",
                 []() -> std::string { return Util::ColoredString("#ff0000", "Hi"); },
                 "<color=#ff0000>Hi</color>"},
        TextCase{"ColoredString(ff0000)", []() -> std::string { return Util::ColoredString("ff0000", "Hi"); },
                 "<color=#ff0000>Hi</color>"},
        TextCase{"ColoredString(empty)", []() -> std::string { return Util::ColoredString("", "Hi"); }, "Hi"},
        TextCase{"ColoredString(Color)",
                 []() -> std::string { return Util::ColoredString(Color(0, 1, 0, 1), "x"); },
                 "<color=#00FF00FF>x</color>"},
        TextCase{"GetEmojiText", []() -> std::string { return Util::GetEmojiText("Bandwidth"); },
                 "[E:Bandwidth]"},
        TextCase{"GetEmojiText(empty)", []() -> std::string { return Util::GetEmojiText(""); }, ""},
        TextCase{"GetVariableNameByExpr",
                 []() -> std::string { return Util::GetVariableNameByExpr("row.Owner->Name"); }, "Name"}),
    testing_support::ByName());

struct HexCase {
    const char* hex;
    Color expected;
};
class UtilHexColours : public ::testing::TestWithParam<HexCase> {};
TEST_P(UtilHexColours, ReadSixOrEightDigits) {
    Color c = Util::HexToColor(GetParam().hex);
    // One step of a colour byte is 1/255, about 0.004, so this tolerance forgives float error yet
    // catches a channel that is off by one.
    EXPECT_NEAR(c.r, GetParam().expected.r, 1e-6);
    EXPECT_NEAR(c.g, GetParam().expected.g, 1e-6);
    EXPECT_NEAR(c.b, GetParam().expected.b, 1e-6);
    EXPECT_NEAR(c.a, GetParam().expected.a, 1e-6);
}
// Six digits leave alpha at 1, and eight give it as the last pair: hex 80 is 128, so 128/255. A
// hash and surrounding quotes are ignored, an empty string reads as white, and DDECFB splits into
// 221, 236 and 251.
INSTANTIATE_TEST_SUITE_P(
    Util, UtilHexColours,
    ::testing::Values(HexCase{"#FF000080", Color(1, 0, 0, 128 / 255.0f)}, HexCase{"", Color::white()},
                      HexCase{"00ff00", Color(0, 1, 0, 1)}, HexCase{"\"#0000FF\"", Color(0, 0, 1, 1)},
                      HexCase{"DDECFB", Color(221 / 255.f, 236 / 255.f, 251 / 255.f, 1)}),
    [](const ::testing::TestParamInfo<HexCase>& info) {
        return *info.param.hex ? testing_support::CaseName(info.param.hex) : std::string("Empty");
    });

TEST(UtilErrors, RaiseTheirErrors) {
    EXPECT_THROW(Util::HexToColor("#FFF"), DataError);
    EXPECT_THROW(Util::HexToColor("GG0000"), DataError);
    EXPECT_THROW(Util::GetVariableNameByExpr("count"), std::invalid_argument);
    // The first pair fits int and string, but the second holds an int where a string is wanted, so
    // one bad value fails the whole conversion.
    std::vector<std::pair<std::any, std::any>> untyped{{std::any(1), std::any(std::string("a"))},
                                                       {std::any(2), std::any(3)}};
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((Util::TransformDict<int, std::string>(untyped)), std::invalid_argument);
    std::map<std::string, int> d{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(ExtendFunc::At(d, 2).first, "c");
    try {
        ExtendFunc::At(d, 3);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(
            e.what(),
            "Index is out of boundary of dictionary! Max index of dictionary is 2 and parameter index is 3.");
    }
    EXPECT_THROW(ExtendFunc::At(d, -1), std::out_of_range);
    struct Row {
        int Cost = 0;
    } row;
    EXPECT_EQ(UTIL_NAMEOF(row.Cost), "Cost");
}

// ---- randomness ----

using UtilRandom = testing_support::WorldFixture;

TEST_F(UtilRandom, WeightedChoiceSkipsZeroWeightsAndFallsBackToTheFirst) {
    std::vector<std::pair<std::string, int>> zeros{{"a", 0}, {"b", 0}, {"c", 0}};
    std::vector<std::pair<std::string, int>> second{{"a", 0}, {"b", 5}};
    std::vector<std::pair<std::string, int>> empty;
    std::map<std::string, int> counts;
    platform::Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        // When the weights add up to 0 there is nothing to draw by, and the first entry is the
        // answer.
        EXPECT_EQ(Util::GetRandomWithWeights(zeros), "a");
        EXPECT_EQ(Util::GetRandomWithWeights(second), "b");
        counts[Util::GetRandomWithWeights(std::vector<std::pair<std::string, int>>{{"x", 1}, {"y", 3}})]++;
    }
    EXPECT_EQ(Util::GetRandomWithWeights(empty), "");
    EXPECT_EQ(Util::GetRandomWithWeights(std::map<int, int>{}), 0);
    // Weights 1 and 3 give y about 150 of the 200 draws and x about 50; asking for more than
    // double, not triple, leaves room for chance.
    EXPECT_GT(counts["y"], counts["x"] * 2);
}

TEST_F(UtilRandom, ProbabilityEndsNeedNoRandomNumber) {
    platform::Random::InitState(5);
    auto state = platform::Random::GetState();
    EXPECT_TRUE(Util::Probability(1.0f));
    EXPECT_FALSE(Util::Probability(0.0f));
    EXPECT_FALSE(Util::Probability(-1.0f));
    EXPECT_TRUE(Util::Probability(100));
    EXPECT_FALSE(Util::Probability(0));
    auto after = platform::Random::GetState();
    // Certain and impossible chances must not use up a number, or the draws that follow under the
    // same seed would shift.
    EXPECT_TRUE(std::equal(std::begin(state.s), std::end(state.s), std::begin(after.s)));
}

TEST_F(UtilRandom, ShufflesRepeatUnderASeedAndKeepTheElements) {
    // Seeding inside the lambda makes the order depend on the seed alone, not on what was drawn
    // before.
    auto shuffled = [](uint32_t seed) {
        platform::Random::InitState(seed);
        std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
        Util::Shuffle(v);
        return v;
    };
    auto a = shuffled(3), b = shuffled(3);
    EXPECT_EQ(a, b);
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(shuffled(3), shuffled(4));
    std::vector<int> one{9};
    Util::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(UtilRandom, RandomPicksFromCollections) {
    platform::Random::InitState(1);
    std::vector<int> single{42};
    auto state = platform::Random::GetState();
    EXPECT_EQ(ExtendFunc::GetRandom(single), 42);
    EXPECT_EQ(platform::Random::GetState().s[0], state.s[0]) << "one element draws nothing";
    EXPECT_EQ(ExtendFunc::GetRandom(std::vector<int>{}), 0);
    std::vector<int> three{1, 2, 3};
    // Asking for 5 of 3 takes what there is and stops, leaving the list empty.
    auto taken = ExtendFunc::RemoveRandom(three, 5);
    EXPECT_TRUE(three.empty());
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
}

// ---- collections and dictionaries ----

TEST(UtilCollections, ReorderAndCopy) {
    std::vector<int> v{1, 2, 3, 4, 5};
    Util::Reverse(v);
    EXPECT_EQ(v, (std::vector<int>{5, 4, 3, 2, 1}));
    std::vector<std::pair<int, std::string>> dict{{3, "c"}, {1, "a"}, {2, "b"}};
    Util::DictionarySort(dict);
    EXPECT_EQ(dict, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}, {3, "c"}}));
    // The comparer returns a signed difference, not a bool: for 3 and 1 it gives 1 - 3 = -2, which
    // puts 3 first and so sorts downwards.
    Util::DictionarySort(dict, [](int a, int b) { return b - a; });
    EXPECT_EQ(dict.front().first, 3);
    std::vector<int> target{1, 2};
    ExtendFunc::AddRangeNorepeatedly(target, std::vector<int>{2, 3, 3, 4});
    EXPECT_EQ(target, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(ExtendFunc::IsEachEqual(target, std::vector<int>{1, 2, 3, 4}));
    // The cast gives the null pointer a vector type, which a bare nullptr would not carry; null
    // counts as unequal.
    EXPECT_FALSE(ExtendFunc::IsEachEqual(target, static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_EQ(ExtendFunc::Pop(target), 4);
    // Assigning to a temporary yields an lvalue, which can bind to a non-const reference. Popping
    // from an empty list gives 0.
    EXPECT_EQ(ExtendFunc::Pop(std::vector<int>{} = {}), 0);
}

TEST(UtilCollections, DictionaryHelpersAddWhatIsMissing) {
    std::map<std::string, int> d;
    // A missing key is stored with the fallback, not just answered with it, so the size becomes 1.
    EXPECT_EQ(ExtendFunc::TryGet(d, "a", 5), 5);
    EXPECT_EQ(d.size(), 1u);
    // The return value tells whether the key was there before: false here, yet 2 is stored as the
    // starting value.
    EXPECT_FALSE(ExtendFunc::TryIncrease(d, "b", 2));
    EXPECT_EQ(d["b"], 2);
    EXPECT_TRUE(ExtendFunc::TryIncrease(d, "b", 3));
    EXPECT_EQ(d["b"], 5);
    EXPECT_TRUE(ExtendFunc::TrySet(d, "a", 1));
    EXPECT_FALSE(ExtendFunc::TrySet(d, "c", 1));
    std::map<std::string, float> f;
    ExtendFunc::TryIncrease(f, "x", 0.5f);
    ExtendFunc::TryIncrease(f, "x", 0.25f);
    EXPECT_FLOAT_EQ(f["x"], 0.75f);
}

// ---- geometry ----

TEST(UtilGeometry, OrdersPointsByTheirAngleAroundZ) {
    std::vector<Vector3> pts{{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0.1f, 0}};
    // The angles from the x axis are about 90, 0, -90 and 174 degrees, and clockwise means falling
    // angle, so the point at 174 leads. With false the order turns round and -90 comes first.
    Util::GetPointsListOrderedByClockwise(pts, true);
    EXPECT_EQ(pts, (std::vector<Vector3>{{-1, 0.1f, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}));
    Util::GetPointsListOrderedByClockwise(pts, false);
    EXPECT_EQ(pts.front(), Vector3(0, -1, 0));
    auto r = Util::GetRotatedCoordinate(1, 0, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    // The offset from the pivot is (1, 0, 0); a quarter turn about y makes it (0, 0, -1), and
    // adding the pivot back gives (1, 0, -1).
    Vector3 p = Util::RotateAround({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, -1, 1e-5);
}

using UtilScene = testing_support::WorldFixture;

TEST_F(UtilScene, HandCardsByIndexes) {
    Player player;
    std::vector<Card*> cards;
    for (int i = 0; i < 3; ++i) cards.push_back(platform::GameObject::Create("Card")->AddComponent<Card>());
    player.Hand = cards;
    // The cards come back in hand order, not in the order of the indexes, and 999 is accepted
    // although the hand holds three cards. Other indexes outside the hand, such as 5 and -1, are
    // dropped.
    EXPECT_EQ(Util::GetCardsInPlayerHandByIndexes(&player, {1, 999, 0}, 0), cards);
    EXPECT_TRUE(Util::GetCardsInPlayerHandByIndexes(&player, {5, -1}, 0).empty());
    // The last argument is added to each index: 0, 0, 1 become 1, 1, 2. Repeated indexes give
    // repeated cards.
    EXPECT_EQ(Util::GetCardsInPlayerHandByIndexes(&player, {0, 0, 1}, 1),
              (std::vector<Card*>{cards[1], cards[1], cards[2]}));
    EXPECT_EQ(Util::GetCardsInPlayerHandByIndex(&player, 2, 0), cards[2]);
    EXPECT_EQ(Util::GetCardsInPlayerHandByIndex(&player, 2, 1), nullptr);
    EXPECT_EQ(Util::GetCardsInPlayerHandByIndex(nullptr, 0, 0), nullptr);
}

TEST_F(UtilScene, RectanglesHoldScreenPointsSeenWithoutAnInterfaceCamera) {
    auto* rect = platform::GameObject::Create("Box")->AddComponent<platform::RectTransform>();
    // With its pivot in the middle the box covers 75 to 125 on both axes, so (110, 90) is inside
    // and x = 130 is 5 past the edge.
    rect->SetSizeDelta({50, 50});
    rect->transform()->SetPosition({100, 100, 0});
    EXPECT_TRUE(Util::RectangleContainsScreenPoint(rect, {110, 90}));
    EXPECT_FALSE(Util::RectangleContainsScreenPoint(rect, {130, 100}));
    EXPECT_FALSE(Util::RectangleContainsScreenPoint(nullptr, {100, 100}));
}

TEST_F(UtilScene, ChangesOnlyOnDifference) {
    auto* go = platform::GameObject::Create("A");
    auto* child = platform::GameObject::Create("B", go->transform());
    EXPECT_FALSE(ExtendFunc::TrySetActive(go, true));
    EXPECT_TRUE(ExtendFunc::TrySetActive(go, false));
    ExtendFunc::SwitchActive(go);
    ExtendFunc::SwitchActive(go);
    EXPECT_FALSE(go->activeSelf());
    ExtendFunc::ChangeLayer(go, "NoSuchLayer");
    EXPECT_EQ(child->layer(), 0);
    ExtendFunc::ChangeLayer(go, "Water");
    // The check reads the child though the call names the parent: the change reaches down the
    // hierarchy.
    EXPECT_EQ(child->layer(), 4);
    // No battlefield: weapon visuals go back to the default layer.
    Util::SetLayerWithTwoPosition(go, {0, 20, 0}, {0, 20, 0});
    EXPECT_EQ(child->layer(), CommonValue::Layer_Default);
    // Odd sizes show the halving: 1921 / 2 is 960.5 and 1081 / 2 is 540.5, and both lose the half.
    platform::Screen::SetWindowSize(1921, 1081);
    EXPECT_EQ(CommonValue::CenterOfScreen(), platform::Vector2(960, 540));
}

}  // namespace

#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"

namespace {

// Each call makes a new object, so tests that compare the returned pointers know exactly which
// entry was chosen.
std::shared_ptr<StringIntPair> Pair(const std::string& s, int w) {
    auto p = std::make_shared<StringIntPair>();
    p->Str = MyString::From(s);
    p->Int = MyInt::From(w);
    return p;
}

TEST_F(UtilRandom, WeightedPairsFollowTheirIntegerWeights) {
    std::vector<std::shared_ptr<StringIntPair>> zeros{Pair("a", 0), Pair("b", 0)};
    std::vector<std::shared_ptr<StringIntPair>> second{Pair("a", 0), Pair("b", 5)};
    auto unweighted = Pair("c", 0);
    // A missing weight counts as none: the entry stays in the list, but d with weight 2 wins each
    // time.
    unweighted->Int = nullptr;
    std::vector<std::shared_ptr<StringIntPair>> withMissing{unweighted, Pair("d", 2)};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Util::GetRandomWithWeights(zeros), zeros[0]);
        EXPECT_EQ(Util::GetRandomWithWeights(second), second[1]);
        EXPECT_EQ(Util::GetRandomWithWeights(withMissing), withMissing[1]);
    }
    EXPECT_EQ(Util::GetRandomWithWeights(std::vector<std::shared_ptr<StringIntPair>>{}), nullptr);
}

TEST(UtilConfigValues, ValidityAndConversions) {
    EXPECT_FALSE(Util::IsValid(std::shared_ptr<MyString>()));
    EXPECT_FALSE(Util::IsValid(MyString::From("")));
    EXPECT_TRUE(Util::IsValid(MyString::From("x")));
    EXPECT_FALSE(Util::IsValid(std::string()));
    EXPECT_TRUE(Util::IsValid(std::vector<int>{1}));
    EXPECT_FALSE(Util::IsValid(TranslatedString::Get("")));
    EXPECT_TRUE(Util::IsValid(TranslatedString::Get("Menu|Sure")));
    EXPECT_EQ(ExtendFunc::ToIntArray({MyInt::From(1), MyInt::From(-2)}), (std::vector<int>{1, -2}));
    auto made = ExtendFunc::ToMyIntArray({3, 3});
    ASSERT_EQ(made.size(), 2u);
    // Both hold 3, so this compares the pointers; a shared object would let a change to one
    // element show up in the other.
    EXPECT_NE(made[0], made[1]) << "a new config value for each element";
    EXPECT_EQ(ExtendFunc::ToStringArray(ExtendFunc::ToMyStringArray({"a", "b"})),
              (std::vector<std::string>{"a", "b"}));
    std::vector<float> floats{0.5f};
    ExtendFunc::AddRange(floats, ExtendFunc::ToMyFloatArray({1.5f}));
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(Util::GetStarsStr(0, true), "");
    EXPECT_EQ(Util::GetStarsStr(-2, false), "");
    std::string star = TranslatedString::Get("Punctuation|Star")->ToString();
    EXPECT_EQ(Util::GetStarsStr(3, false), star + star + star);
}

}  // namespace

namespace {

enum class Flags : int { None = 0, A = 1, B = 2, C = 4 };

struct FlagCase {
    Flags target, filter;
    EFilterRelation relation;
    EFilterInclusive inclusive;
    bool expected;
};
class FlagFilters : public ::testing::TestWithParam<FlagCase> {};
TEST_P(FlagFilters, TestAnyAllNotAllOrNone) {
    auto [target, filter, relation, inclusive, expected] = GetParam();
    EXPECT_EQ(FlagsManager::Instance().IsValid(target, filter, relation, inclusive), expected);
}
constexpr Flags AB = static_cast<Flags>(3);
using R = EFilterRelation;
using I = EFilterInclusive;
// Inclusive asks which filter bits the target has, Exclusive which it lacks; Or wants at least
// one, And wants all. Against AB, target A passes Or both ways, as it has 1 and lacks 2, and fails
// And Inclusive. An empty filter has no bit to satisfy Or, which is false, and none to break And,
// which is true.
INSTANTIATE_TEST_SUITE_P(FlagsManager, FlagFilters,
                         ::testing::Values(FlagCase{Flags::A, Flags::None, R::Or, I::Inclusive, false},
                                           FlagCase{Flags::A, Flags::None, R::And, I::Inclusive, true},
                                           FlagCase{Flags::A, Flags::None, R::Or, I::Exclusive, false},
                                           FlagCase{Flags::A, Flags::None, R::And, I::Exclusive, true},
                                           FlagCase{Flags::A, AB, R::Or, I::Inclusive, true},
                                           FlagCase{Flags::A, AB, R::And, I::Inclusive, false},
                                           FlagCase{Flags::A, AB, R::Or, I::Exclusive, true},
                                           FlagCase{Flags::C, AB, R::And, I::Exclusive, true},
                                           FlagCase{AB, AB, R::Or, I::Exclusive, false}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) {
                             const FlagCase& c = info.param;
                             auto flags = [](Flags f) { return std::to_string(static_cast<int>(f)); };
                             return "Target" + flags(c.target) + "Filter" + flags(c.filter) +
                                    (c.relation == R::Or ? "Or" : "And") +
                                    (c.inclusive == I::Inclusive ? "Inclusive" : "Exclusive");
                         });

struct OneMember {
    REFLECTED(OneMember);
    int Health = 0;
};
void OneMember::Reflect(ClassBuilder<OneMember>& r) {
    REFLECT_FIELDS(r, Health);
}
struct Several {
    REFLECTED(Several);
    int Speed = 0;
    std::string Title;
    int Twice() const { return Speed * 2; }
};
void Several::Reflect(ClassBuilder<Several>& r) {
    // Registered ahead of the fields, so the test also shows that a method is passed over when the
    // first member's name is taken.
    r.Method("Twice", &Several::Twice);
    REFLECT_FIELDS(r, Speed, Title);
}

TEST(Util, VariableNameIsTheFirstMemberDeclared) {
    EXPECT_EQ(Util::GetVariableName(OneMember{}), "Health");
    EXPECT_EQ(Util::GetVariableName(Several{}), "Speed");
}

TEST_F(UtilScene, CentreOfTheScreenSeenByTheInterfaceCamera) {
    platform::Screen::SetWindowSize(1921, 1081);
    // Without a camera the pixel centre itself is returned, with z at 0.
    EXPECT_EQ(CommonValue::CenterOfScreenInUICameraWorldPos(), platform::Vector3(960, 540, 0)) << "no camera";
    platform::Screen::SetWindowSize(1920, 1080);  // a centre pixel exactly in the middle
    auto* uiCamera = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
    uiCamera->transform()->SetPosition({3, 4, -500});
    platform::MasterCanvas::Create(uiCamera);
    // Straight ahead of the camera, on the canvas plane.
    platform::Vector3 centre = CommonValue::CenterOfScreenInUICameraWorldPos();
    EXPECT_NEAR(centre.x, 3, 0.01f);
    EXPECT_NEAR(centre.y, 4, 0.01f);
    // The camera is not turned and looks along z, so the canvas plane lies planeDistance beyond
    // its own z of -500.
    EXPECT_NEAR(centre.z, -500 + platform::MasterCanvas::Get()->planeDistance(), 0.01f);
}

}  // namespace
