// Chain-lightning shots: where each hop goes and what it carries.
#include <gtest/gtest.h>

#include "data/cells/ChainDamageChangeSetting.h"
#include "units/ChainDamageCalculator.h"
#include "units/WeaponFixture.h"

namespace units_test {
namespace {

// Puts ships on a small hex field, fires a chain-lightning row at one cell and compares the units
// hit, in order, with the expected hops. SetUp seats the human owner at (-2, 0), two cells from
// where the first target stands, and the tests add opposing ships around (0, 0). ChainRow builds
// the row, and FireChainAt arms the owner, launches and reads the hit order back from the effects
// that the manager still lists. Tests that need more than names look at those effects, at the
// weapon's damage calculator or at the row's own prediction.
class WeaponChainTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        owner = Ship("owner", &human, Cell(-2, 0));
    }

    // The range table stays empty, which puts no limit on distance, so the owner reaches the first
    // target from two cells away and only the chain settings decide what follows.
    std::shared_ptr<ItemConfigWeapon> ChainRow(int count, int radius) {
        auto row = Row({});
        row->IsChainLightning = MyBool::From(true);
        row->MaxChainCount = MyInt::From(count);
        row->MaxChainRadius = MyInt::From(radius);
        return row;
    }

    // Hits returns whatever the manager lists, not just this launch, so a second call in the same
    // test would also return the earlier names. No frame runs between the launch and the check, so
    // the completion has to come within Launch itself.
    std::vector<std::string> FireChainAt(const std::shared_ptr<ItemConfigWeapon>& row, HexCell* at) {
        int completions = 0;
        Arm(owner, row)->Launch(at, [&](Weapon::Record) { ++completions; });
        EXPECT_EQ(completions, 1);
        return Hits();
    }

    Unit* owner = nullptr;
};

struct HopCase {
    const char* name;
    bool isChainChainedTarget;
    int count;
    int radius;
    std::vector<std::string> hits;
};

class WeaponChainHopTest : public WeaponChainTest, public testing::WithParamInterface<HopCase> {};

TEST_P(WeaponChainHopTest, HopsGoBetweenUnitsWithinTheRadius) {
    const HopCase& c = GetParam();
    Ship("A", &opponent, Cell(0, 0));
    Ship("B", &opponent, Cell(1, 0));
    auto row = ChainRow(c.count, c.radius);
    row->IsChainChainedTarget = MyBool::From(c.isChainChainedTarget);
    // Only the unlimited case lets the chain turn on its owner. With radius 1 the owner is out of
    // reach anyway, two cells from A and three from B.
    row->IsChainSelf = MyBool::From(c.radius < 0);
    EXPECT_EQ(FireChainAt(row, Cell(0, 0)), c.hits) << c.name;
}

// With count 4 and radius 1, the chain bounces A, B, A, B if struck units may be struck again, and
// stops after A, B if not. In the last case it goes from A to B, then three cells back to the
// owner, where count 3 ends it.
INSTANTIATE_TEST_SUITE_P(Cases, WeaponChainHopTest,
                         testing::Values(HopCase{"back and forth", true, 4, 1, {"A", "B", "A", "B"}},
                                         HopCase{"each unit once", false, 4, 1, {"A", "B"}},
                                         HopCase{"count includes the first target", true, 2, 1, {"A", "B"}},
                                         HopCase{"unset radius allows no jump", true, 4, 0, {"A"}},
                                         HopCase{"negative radius is unlimited", false, 3, -1,
                                                 {"A", "B", "owner"}}));

TEST_F(WeaponChainTest, EveryHopUsesTheEfficiencyOfTheFirstTarget) {
    Ship("A", &opponent, Cell(0, 0));
    Ship("B", &opponent, Cell(1, 0));
    auto row = ChainRow(2, 1);
    // The index is the distance from the owner: A at two cells reads 0.5 and B at three would read
    // 0.25, so an efficiency worked out anew for B would show.
    row->AttackRange = {MyFloat::From(1), MyFloat::From(1), MyFloat::From(0.5f), MyFloat::From(0.25f)};
    FireChainAt(row, Cell(0, 0));
    const auto& created = EffectManager::Instance().Effects;
    ASSERT_EQ(created.size(), 2u);
    EXPECT_FLOAT_EQ(created[0]->OriginalEfficiency, 0.5f);
    EXPECT_FLOAT_EQ(created[1]->OriginalEfficiency, 0.5f) << "B stands three cells away but takes the first hop's";
}

struct PriorityCase {
    const char* name;
    std::string distancePriority;
    std::string second;
};

class WeaponChainPriorityTest : public WeaponChainTest, public testing::WithParamInterface<PriorityCase> {};

TEST_P(WeaponChainPriorityTest, NearestTiesGoToTheLowerHealth) {
    const PriorityCase& c = GetParam();
    // Strong and weak are both one cell from A, so health 3 against 8 decides between them.
    // Distant is two cells away. Radius 3 covers all three, and count 2 leaves a single hop to
    // choose.
    Ship("A", &opponent, Cell(0, 0));
    Ship("strong", &opponent, Cell(1, 0), 8);
    Ship("weak", &opponent, Cell(0, 1), 3);
    Ship("distant", &opponent, Cell(2, 0), 9);
    auto row = ChainRow(2, 3);
    row->ChainDistancePriority = MyString::From(c.distancePriority);
    EXPECT_EQ(FireChainAt(row, Cell(0, 0)), (std::vector<std::string>{"A", c.second})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponChainPriorityTest,
                         testing::Values(PriorityCase{"nearest, lower health wins", "", "weak"},
                                         PriorityCase{"furthest", "Furthest", "distant"}));

TEST_F(WeaponChainTest, ChainDamageGrowsWithEveryUnitHit) {
    Ship("A", &opponent, Cell(0, 0));
    Ship("B", &opponent, Cell(1, 0));
    auto setting = std::make_shared<ChainDamageChangeSetting>();
    setting->FilterID = MyString::From("-");
    // Applied once for A and once for B: the damage goes 0, 2, 4, the factor 1, 0.5, 0.25, and the
    // once-only damage 0, 4, 8.
    setting->ExtraDamage = MyString::From("+2");
    setting->ExtraFactor = MyString::From("*0.5");
    setting->OnceExtraDamage = MyString::From("+4");
    setting->OnceExtraFactor = MyString::From("");
    auto row = ChainRow(2, 1);
    row->ChangeChainDamageWhenFilterPass = {setting};
    auto weapon = Arm(owner, row);
    weapon->Launch(Cell(0, 0), nullptr);
    ASSERT_TRUE(weapon->DamageCalculator) << "kept on the weapon after the shot";
    EXPECT_EQ(weapon->DamageCalculator->ExtraDamage, 4);
    EXPECT_FLOAT_EQ(weapon->DamageCalculator->ExtraFactor, 0.25f);
    EXPECT_EQ(weapon->DamageCalculator->OnceExtraDamage, 8);
    EXPECT_FLOAT_EQ(weapon->DamageCalculator->OnceExtraFactor, 1.0f);

    // The weapon shares this row object, so the change reaches the weapon that is already armed.
    row->IsChainLightning = MyBool::From(false);
    weapon->Launch(Cell(0, 0), nullptr);
    EXPECT_EQ(weapon->DamageCalculator, nullptr) << "the next launch starts without it";
}

TEST_F(WeaponChainTest, FirstTargetPassingTheEndFilterEndsTheChainThere) {
    Ship("A", &opponent, Cell(0, 0));
    Ship("B", &opponent, Cell(1, 0));
    // Count 3 and radius 1 would let the chain go on to B, so only the end filter can stop it. The
    // target that passes the filter is still hit.
    auto row = ChainRow(3, 1);
    row->EndChainWhenFilterPass = MyString::From("filter_any");
    EXPECT_EQ(FireChainAt(row, Cell(0, 0)), (std::vector<std::string>{"A"}));
}

TEST_F(WeaponChainTest, PredictedChainListsTheJumpsInOrder) {
    Unit* a = Ship("A", &opponent, Cell(0, 0));
    Unit* b = Ship("B", &opponent, Cell(1, 0));
    auto row = ChainRow(4, 1);
    row->IsChainChainedTarget = MyBool::From(true);
    // The first target is not part of the list: count 4 leaves three jumps, and count 1 leaves
    // none.
    EXPECT_EQ(row->GetAllChainedTarget(owner, a->Cell, &human), (std::vector<Unit*>{b, a, b}));
    row->MaxChainCount = MyInt::From(1);
    EXPECT_TRUE(row->GetAllChainedTarget(owner, a->Cell, &human).empty());
}

}  // namespace
}  // namespace units_test
