// The small composite cell types: random ranges, three-state flags, colours with intensity and
// spawn-position rules.
#include <gtest/gtest.h>

#include <set>

#include "DataTestSupport.h"
#include "battle/Player.h"
#include "data/CellConvert.h"
#include "data/CellValueTypes.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/cells/BuffAndStacks.h"
#include "platform/engine/Random.h"

using data_test::DataFixture;

namespace {

// Converts a text as a table cell of type T. The pointer is null where the cell stands for no
// object, so tests that dereference it rely on a cell that gives one.
template <class T>
std::shared_ptr<T> Cell(const std::string& text) {
    return CellConvert::MyChangeType<std::shared_ptr<T>>(text);
}

// Compares by component with a small margin, as turning a vector leaves rounding errors that an
// exact comparison would reject.
void ExpectNear(platform::Vector3 v, platform::Vector3 expected) {
    EXPECT_NEAR(v.x, expected.x, 1e-4f);
    EXPECT_NEAR(v.y, expected.y, 1e-4f);
    EXPECT_NEAR(v.z, expected.z, 1e-4f);
}

TEST_F(DataFixture, RandomIntRangesIncludeBothEnds) {
    // A fixed seed makes the draws the same on every run, so the check on the seen values cannot
    // fail by chance.
    platform::Random::InitState(7);
    auto single = Cell<RandomInt>("[3]");
    auto reversed = Cell<RandomInt>("[5,2]");
    auto range = Cell<RandomInt>("[1,3]");
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(single->GetValue(), 3);
        // With the ends reversed the first number is given every time; nothing is swapped or
        // drawn.
        EXPECT_EQ(reversed->GetValue(), 5);
        seen.insert(range->GetValue());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(RandomInt().GetValue(), 0);
}

TEST_F(DataFixture, RandomFloatRanges) {
    auto fixed = Cell<RandomFloat>("[0.5,0.5]");
    EXPECT_FLOAT_EQ(fixed->GetValue(), 0.5f);
    EXPECT_TRUE(fixed->IsNotRandom());
    auto range = Cell<RandomFloat>("[1,2]");
    EXPECT_FALSE(range->IsNotRandom());
    for (int i = 0; i < 50; ++i) {
        float v = range->GetValue();
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 2.0f);
    }
    // 1.0000001f is the next float above 1, so the ends are compared with a tolerance, not for
    // equality.
    EXPECT_TRUE(RandomFloat(MyFloat::From(1.0f), MyFloat::From(1.0000001f)).IsNotRandom());
}

TEST_F(DataFixture, TernaryBoolKeepsUnsetApartFromFalseAndFollowsConstants) {
    EXPECT_FALSE(Cell<TernaryBool>("")->TBool().has_value());
    EXPECT_EQ(Cell<TernaryBool>("False")->TBool(), std::optional<bool>(false));
    auto linked = Cell<TernaryBool>("V|a|Bool");
    EXPECT_EQ(linked->TBool(), std::optional<bool>(true));
    // Changed after linked was converted: the flag must read the constant at each call, not keep
    // the value it had at conversion.
    ConfigVal::Set("a", "Bool", std::string("False"));
    EXPECT_EQ(linked->TBool(), std::optional<bool>(false));
    EXPECT_EQ(Cell<TernaryBool>("V|a|Bool|!")->TBool(), std::optional<bool>(true));
}

TEST_F(DataFixture, HDRColorMultipliesEveryComponentByTheIntensity) {
    auto c = Cell<HDRColor>("[\"FF000080\",2]");
    platform::Vector4 v = c->GetValue();
    EXPECT_FLOAT_EQ(v.x, 2.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    // Alpha is scaled as well: 128/255 * 2 is about 1.004, which the margin of 0.01 allows for.
    EXPECT_NEAR(v.w, 1.0f, 0.01f);
    EXPECT_EQ(Cell<HDRColor>("FF0000"), nullptr);
}

TEST_F(DataFixture, CustomPosInLocalCoordinatesTurnsWithTheForwardDirection) {
    auto local = Cell<CustomPos>("[\"L\",[0],[1,0,0],[0],0]");
    // The offset counts from a forward of +z. With forward +x, one step to the right points to -z,
    // and the start (10,0,0) is added, giving (10,0,-1). The "W" cell below ignores both.
    ExpectNear(local->GetValue({10, 0, 0}, {1, 0, 0}, nullptr), {10, 0, -1});
    auto world = Cell<CustomPos>("[\"W\",[0],[1,0,0],[0],0]");
    ExpectNear(world->GetValue({10, 0, 0}, {1, 0, 0}, nullptr), {1, 0, 0});
    // Distance 2 at an angle of 90 degrees: forward +z turns to +x, which gives (2,0,0).
    auto pushed = Cell<CustomPos>("[\"W\",[2],[0,0,0],[90],0]");
    ExpectNear(pushed->GetValue({}, {0, 0, 1}, nullptr), {2, 0, 0});
}

TEST_F(DataFixture, CustomPosTurnsAroundForSidesOtherThanThePlayers) {
    // The cell stops after the radius, so both flags take their defaults, true and false.
    auto pos = Cell<CustomPos>("[\"W\",[0],[0,0,1],[0],0]");
    EXPECT_TRUE(pos->DependOnPlayer->Value());
    EXPECT_FALSE(pos->IsRotateWithCastAxis->Value());
    Player human, opponent;
    human.PlayerOwnership = EPlayerOwnership::Player;
    opponent.PlayerOwnership = EPlayerOwnership::Opponent;
    ExpectNear(pos->GetValue({}, {0, 0, 1}, &human), {0, 0, 1});
    // The opponent's position is turned half around, so z changes sign. The sixth element, false,
    // switches this off below.
    ExpectNear(pos->GetValue({}, {0, 0, 1}, &opponent), {0, 0, -1});
    auto fixed = Cell<CustomPos>("[\"W\",[0],[0,0,1],[0],0,false]");
    ExpectNear(fixed->GetValue({}, {0, 0, 1}, &opponent), {0, 0, 1});
}

TEST_F(DataFixture, CustomPosScattersWithinItsRadius) {
    platform::Random::InitState(3);
    auto pos = Cell<CustomPos>("[\"W\",[0],[0,0,0],[0],0.5]");
    // The bound is slightly above the radius of 0.5 to leave room for rounding.
    for (int i = 0; i < 50; ++i) EXPECT_LE(pos->GetValue({}, {0, 0, 1}, nullptr).Magnitude(), 0.5001f);
}

TEST_F(DataFixture, PairsAreArrayCellsOnly) {
    EXPECT_EQ(Cell<StringIntPair>("gold"), nullptr);
    EXPECT_EQ(Cell<StringIntPair>(""), nullptr);
    auto pair = Cell<StringIntPair>("[\"gold\",\"V|a|Int\"]");
    // A reference inside a composite cell shares the constant's object too.
    EXPECT_EQ(pair->Int.get(), ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem("a")->Int.get());
    // A pair made without a cell already holds both parts, so they can be read without a null
    // check.
    StringIntPair made;
    EXPECT_EQ(made.Str->Value(), "");
    EXPECT_EQ(made.Int->Value(), 0);
}

}  // namespace

namespace {

// The expected number is the change in stacks, not the new total.
struct IncreasedStacksCase {
    const char* cell;
    int current;
    float efficiency;
    int expected;
};

class IncreasedStacks : public DataFixture, public ::testing::WithParamInterface<IncreasedStacksCase> {};

// The stacks text is a change of the stacks held; only a flagged entry scales with efficiency.
TEST_P(IncreasedStacks, AreTheOperatorsChangeScaledWhenFlagged) {
    auto c = GetParam();
    auto entry = Cell<BuffAndStacks>(c.cell);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->CalculateIncreasedStacks(c.current, c.efficiency), c.expected);
}

// "*2" on 3 held gives 6, a change of 3; "Set1" on 4 gives 1, a change of -3. The flagged 3 at
// efficiency 0.5 is 1.5 and comes out as 1, while the first entry is not flagged and ignores its
// 2.0. An empty text changes nothing.
INSTANTIATE_TEST_SUITE_P(BuffAndStacks, IncreasedStacks,
                         ::testing::Values(IncreasedStacksCase{"[\"we\",\"3\"]", 5, 2.0f, 3},
                                           IncreasedStacksCase{"[\"we\",\"*2\"]", 3, 1.0f, 3},
                                           IncreasedStacksCase{"[\"we\",\"Set1\"]", 4, 1.0f, -3},
                                           IncreasedStacksCase{"[\"we\",\"3\",true]", 0, 0.5f, 1},
                                           IncreasedStacksCase{"[\"we\",\"\"]", 2, 1.0f, 0}));

}  // namespace
