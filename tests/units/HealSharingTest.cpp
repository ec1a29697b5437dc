// Heals and shields passed along father and child links: each linked unit gets the shared amount
// once, even when fathers and children share back, and the caller hears back once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "units/HealFixture.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;

class HealSharing : public HealFixture {
protected:
    // A child and its father that both share heals and shields both ways, plus the father's second
    // child that shares nothing.
    void SetUp() override {
        HealFixture::SetUp();
        child = MakeUnit("C", &human, Cell(0, 0), 1);
        father = MakeUnit("F", &human, Cell(1, 0), 1);
        sibling = MakeUnit("S", &human, Cell(0, 1), 1);
        Link(father, child);
        Link(father, sibling);
        for (Unit* u : {child, father}) {
            auto& row = *u->ConfigLine;
            row.IsShareHealWithAllFatherUnits = MyBool::From(true);
            row.IsShareHealWithAllChildUnits = MyBool::From(true);
            row.IsShareShieldWithAllFatherUnits = MyBool::From(true);
            row.IsShareShieldWithAllChildUnits = MyBool::From(true);
        }
    }
    Unit* child = nullptr;
    Unit* father = nullptr;
    Unit* sibling = nullptr;
};

TEST_F(HealSharing, AHealReachesEveryLinkedUnitOnceAndEnds) {
    child->DefenceProperties->FixedValueOfHealEnhance = MyInt::From(1);
    int calls = 0;
    child->Heal(3, [&calls] { ++calls; }, true, false);
    EXPECT_EQ(calls, 1);
    // The shared heal is the amount asked for, before the healer's own enhancement.
    EXPECT_EQ(child->Health->GetValue(), 5);
    EXPECT_EQ(father->Health->GetValue(), 4);
    EXPECT_EQ(sibling->Health->GetValue(), 4);
    EXPECT_THAT(Numbers(), ElementsAre("4", "3", "3"));
}

TEST_F(HealSharing, AShieldReachesEveryLinkedUnitOnceAndEnds) {
    int calls = 0;
    father->Shielding(2, [&calls] { ++calls; }, false, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(father->Shield->GetValue(), 2);
    EXPECT_EQ(child->Shield->GetValue(), 2);
    EXPECT_EQ(sibling->Shield->GetValue(), 2);
    // Linked units always show their share.
    EXPECT_THAT(Numbers(), ElementsAre("2", "2"));
}

TEST_F(HealSharing, ALinkedUnitThatIsGoneCountsAtOnce) {
    sibling->ChangeCellInstantly(nullptr);
    int calls = 0;
    father->HealChildren(2, [&calls] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(child->Health->GetValue(), 3);
    EXPECT_EQ(sibling->Health->GetValue(), 1);
    // The child shares back with its father, who started the fan-out and is not healed by it.
    EXPECT_EQ(father->Health->GetValue(), 1);
}

}  // namespace
}  // namespace units_test
