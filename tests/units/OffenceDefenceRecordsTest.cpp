// The stat records: the unit attack step, the chain calculator, copying and combining by operator,
// and the change events of the unit records.
#include <gtest/gtest.h>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/JsonStruct.h"
#include "platform/text/Format.h"
#include "data/StringIntPair.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/EnhanceCardOffenceProperties.h"
#include "data/cells/EnhanceUnitDefenceProperties.h"
#include "data/cells/EnhanceUnitOffenceProperties.h"
#include "units/ChainDamageCalculator.h"
#include "units/DamageFixture.h"
#include "units/Weapon.h"

namespace units_test {
namespace {

// Each call allocates a new entry, so lists built here share no objects, and a change to one
// record cannot reach another through them.
std::shared_ptr<StringIntPair> Pair(const std::string& key, int value) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str = MyString::From(key);
    pair->Int = MyInt::From(value);
    return pair;
}

// The text is a two-part array: first the list of values, then the operator as a string. Only the
// class chosen as Enhance decides how many values are expected; the tests pass six for offence
// records and four for defence.
template <class Enhance>
std::shared_ptr<Enhance> EnhanceFrom(const std::string& json) {
    return Enhance::__Create(JsonStruct::Parse(json));
}

// The first hit uses both kinds of values: (10 + 2 + 4) * 0.5 * 2 = 16. The call also spends the
// once values, so the second hit is (10 + 2) * 0.5 = 6. Asking for a result therefore changes the
// calculator, and the order of the two calls matters.
TEST(ChainDamageCalculator, AppliesTheOnceValuesToOneHitOnly) {
    ChainDamageCalculator chain;
    chain.ExtraDamage = 2;
    chain.ExtraFactor = 0.5f;
    chain.OnceExtraDamage = 4;
    chain.OnceExtraFactor = 2;
    EXPECT_EQ(chain.TriggerDamageOnce(10), 16);
    EXPECT_EQ(chain.TriggerDamageOnce(10), 6);
}

class UnitOffence : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        unit = MakeUnit("A", &human, Cell(0, 0), 10);
    }
    // The critical flag starts false on every call and is not handed back, so the tests judge the
    // returned number alone.
    int Calculate(int dmg, int dist, bool isIgnoreDist = false, bool isIgnoreWeapon = false) {
        bool isCrit = false;
        return unit->OffenceProperties->Calculate(dmg, true, isCrit, isIgnoreDist, dist, 1, isIgnoreWeapon);
    }
    Unit* unit = nullptr;
};

// A base of 0 with no bonuses is raised to 1. The chain calculator can still bring a result down
// to 0, as the weapon test below shows.
TEST_F(UnitOffence, NothingToAddStillGivesOne) { EXPECT_EQ(Calculate(0, 0), 1); }

TEST_F(UnitOffence, DistanceBonusesAddAtAnyDistanceAndAtTheirOwn) {
    // The key "-" matches every distance and a number matches only itself: distance 1 gives 10 + 2
    // = 12, distance 3 gives 10 + 2 + 5 = 17. Ignoring distance drops the "-" entry as well, which
    // leaves the plain 10.
    unit->OffenceProperties->ExtraDamageInDistance = {Pair("-", 2), Pair("3", 5)};
    EXPECT_EQ(Calculate(10, 1), 12);
    EXPECT_EQ(Calculate(10, 3), 17);
    EXPECT_EQ(Calculate(10, 3, true), 10);
}

TEST_F(UnitOffence, TheFirstWeaponsChainCalculatorChangesTheResultUnlessIgnored) {
    auto weapon = std::make_shared<Weapon>();
    weapon->DamageCalculator = std::make_shared<ChainDamageCalculator>();
    // The extra damage takes 10 to -10, and the result is held at 0 instead of going negative.
    weapon->DamageCalculator->ExtraDamage = -20;
    unit->WeaponList = {weapon};
    EXPECT_EQ(Calculate(10, 0), 0);
    // The weapon is still in the list here; the flag alone keeps its calculator out of the sum.
    EXPECT_EQ(Calculate(10, 0, false, true), 10);
}

TEST(UnitOffenceCritical, AChanceOfAQuarterIsCriticalForDrawsBelow25) {
    // The loop covers the hundred draws 0 to 99, so a chance of 0.25 makes exactly 25 of them
    // critical. Draw 25 is the first that is not.
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_EQ(UnitOffenceProperties::IsCriticalDraw(draw, 0.25f), draw <= 24) << "draw " << draw;
}

// The operator to apply, then the values expected in the record afterwards.
struct EnhanceCase {
    const char* op;
    int baseAttack, might;
    float multiplier, criticalDamageMultiplier, distanceMultiplier;
};
class UnitOffenceEnhance : public UnitOffence, public ::testing::WithParamInterface<EnhanceCase> {};

// A unit with BaseAttack 5 and Might 2 takes [1, 0, 0, 1.5, 0, 0]: "*" keeps only what the record
// gives 1, "+" adds and leaves the rest.
TEST_P(UnitOffenceEnhance, CombinesEveryFieldByTheOperator) {
    auto c = GetParam();
    auto& record = *unit->OffenceProperties;
    record.SetDefault(unit, 5);
    // Set after SetDefault, so Might holds 2 whatever the defaults put there.
    record.Might = MyInt::From(2);
    EnhanceFrom<EnhanceUnitOffenceProperties>(fmt::format(R"([[1, 0, 0, 1.5, 0, 0], "{}"])", c.op))->Calculate(record);
    EXPECT_EQ(ValueOr(record.BaseAttack), c.baseAttack);
    EXPECT_EQ(ValueOr(record.Might), c.might);
    EXPECT_FLOAT_EQ(ValueOr(record.Multiplier), c.multiplier);
    EXPECT_FLOAT_EQ(ValueOr(record.CriticalDamageMultiplier), c.criticalDamageMultiplier);
    EXPECT_FLOAT_EQ(ValueOr(record.ExtraDamageInDistanceMultiplier), c.distanceMultiplier);
}
// For "*" the multiplier becomes 1 * 1.5 = 1.5, for "+" it becomes 1 + 1.5 = 2.5. The "?" row is
// no known operator and must leave the record as it was, which also pins the three default
// multipliers at 1.
INSTANTIATE_TEST_SUITE_P(Units, UnitOffenceEnhance,
                         ::testing::Values(EnhanceCase{"*", 5, 0, 1.5f, 0, 0}, EnhanceCase{"+", 6, 2, 2.5f, 1, 1},
                                           EnhanceCase{"?", 5, 2, 1, 1, 1}));

TEST_F(UnitOffence, DistanceListsCombineByKey) {
    auto& record = *unit->OffenceProperties;
    record.ExtraDamageInDistance = {Pair("2", 4)};
    UnitOffenceProperties other;
    other.ExtraDamageInDistance = {Pair("2", 1), Pair("5", 3)};
    // Key "2" is in both lists and gives 4 - 1 = 3. Key "5" is missing from the record, so it
    // counts as 0 there and is appended as 0 - 3 = -3.
    record.Sub(other);
    ASSERT_EQ(record.ExtraDamageInDistance.size(), 2u);
    EXPECT_EQ(ValueOr(record.ExtraDamageInDistance[0]->Int), 3);
    EXPECT_EQ(MyString::ToText(record.ExtraDamageInDistance[1]->Str), "5");
    EXPECT_EQ(ValueOr(record.ExtraDamageInDistance[1]->Int), -3);
    // Both keys exist by now, so nothing is appended, and key "2" gives 3 * 1 = 3.
    record.Mul(other);
    EXPECT_EQ(record.ExtraDamageInDistance.size(), 2u);
    EXPECT_EQ(ValueOr(record.ExtraDamageInDistance[0]->Int), 3);
}

TEST_F(UnitOffence, CopySharesTheValuesAndAnnouncesTheChange) {
    std::vector<UnitOffenceProperties*> announced;
    auto& bus = GameEventDispatcher::Instance();
    auto listener = [&announced](Unit*, UnitOffenceProperties* p) { announced.push_back(p); };
    bus.AddListener(CommonValue::GameEvent_GamePlay_UnitOffencePropertyChanged, this, listener);
    UnitOffenceProperties source;
    // The source has no owner. Copy must not carry that over: the record still belongs to its unit
    // afterwards.
    source.SetDefault(nullptr, 9);
    source.ExtraDamageInDistance = {Pair("-", 2)};
    unit->OffenceProperties->Copy(source);
    EXPECT_EQ(unit->OffenceProperties->BaseAttack, source.BaseAttack);
    ASSERT_EQ(unit->OffenceProperties->ExtraDamageInDistance.size(), 1u);
    // The list entries are new objects although their contents compare equal, so replacing a value
    // in one record's entry leaves the other record's entry alone.
    EXPECT_NE(unit->OffenceProperties->ExtraDamageInDistance[0], source.ExtraDamageInDistance[0]);
    EXPECT_EQ(unit->OffenceProperties->ExtraDamageInDistance[0]->Int, source.ExtraDamageInDistance[0]->Int);
    EXPECT_EQ(unit->OffenceProperties->Owner, unit);
    EXPECT_EQ(announced, std::vector<UnitOffenceProperties*>{unit->OffenceProperties.get()});
    // The listener refers to a local vector, and the dispatcher outlives this test, so it has to
    // be removed before the vector goes out of scope.
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_UnitOffencePropertyChanged, this, listener);
}

TEST_F(UnitOffence, DefenceDividedByZeroGivesZero) {
    auto& defence = *unit->DefenceProperties;
    defence.Armor = MyInt::From(6);
    // Armor is 6 / 0, which is defined as 0 here instead of failing, while the multiplier is 1 / 1
    // = 1.
    EnhanceFrom<EnhanceUnitDefenceProperties>(R"([[0, 0, 0, 1], "/"])")->Calculate(defence);
    EXPECT_EQ(ValueOr(defence.Armor), 0);
    EXPECT_FLOAT_EQ(ValueOr(defence.Multiplier), 1);
}

TEST(CardOffence, CloneSharesTheValuesAndAnUnknownOperatorChangesNothing) {
    auto record = CardOffenceProperties::__Create(JsonStruct::Parse("[2, 1, 0, 0, 0, 0]"));
    auto clone = record->Clone();
    EXPECT_EQ(clone->ExtraDamage, record->ExtraDamage);
    EnhanceFrom<EnhanceCardOffenceProperties>(R"([[3, 0, 0, 0, 0, 0], "%"])")->Calculate(*clone);
    EXPECT_EQ(ValueOr(clone->ExtraDamage), 2);
    EnhanceFrom<EnhanceCardOffenceProperties>(R"([[3, 0, 0, 0, 0, 0], "+"])")->Calculate(*clone);
    EXPECT_EQ(ValueOr(clone->ExtraDamage), 5);
    // The addition gives the clone a value of its own, 2 + 3 = 5. The value it shared with the
    // original must not be changed in place, or the original would read 5 too.
    EXPECT_EQ(ValueOr(record->ExtraDamage), 2);
}

}  // namespace
}  // namespace units_test
