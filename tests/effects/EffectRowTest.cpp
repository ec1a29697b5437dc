// What an effect row says of itself: whether it acts on a side, and whether a unit handle still
// holds a living unit.
#include <gtest/gtest.h>

#include <memory>

#include "core/MonoPointer.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "units/DamageFixture.h"

namespace {

// The lower-case "player" in the last case is turned away, so the prefix is compared with its
// case.
TEST(EffectRow, OnlyAnEmptyTargetTypeOrOneStartingWithPlayerActsOnASide) {
    struct Case {
        const char* type;
        bool toPlayer;
    };
    for (const Case& c : {Case{"", true}, Case{"PlayerSelf", true}, Case{"PlayerAll", true},
                          Case{"PlayerOpponents", true}, Case{"Unit", false}, Case{"Location", false},
                          Case{"player", false}}) {
        SCOPED_TRACE(c.type);
        ItemConfigEffect row;
        row.TargetType = MyString::From(c.type);
        EXPECT_EQ(row.IsToPlayer(), c.toPlayer);
    }
    // TargetType keeps its constructed state here, and the answer has to match that of a row whose
    // text is empty.
    EXPECT_TRUE(ItemConfigEffect().IsToPlayer());
}

class EffectRowUnits : public units_test::DamageFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("battle");
        BuildField(1);
    }
};

// A handle fails in three ways: it is null, its target is null, or its unit has no owner. The last
// check reuses the handle that counted as living a moment before, so clearing Owner alone turns
// the answer.
TEST_F(EffectRowUnits, AHandleWithoutALivingUnitCountsAsDead) {
    Unit* unit = MakeUnit("u", &human, Cell(0, 0), 10);
    EXPECT_FALSE(ItemConfigEffect::IsUnitDead(unit->Pointer));
    EXPECT_TRUE(ItemConfigEffect::IsUnitDead(nullptr));
    EXPECT_TRUE(ItemConfigEffect::IsUnitDead(std::make_shared<MonoPointer<Unit>>(nullptr)));
    unit->Owner = nullptr;
    EXPECT_TRUE(ItemConfigEffect::IsUnitDead(unit->Pointer));
}

}  // namespace
