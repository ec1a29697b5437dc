/*
 * Checks buffs as seen from a unit, together with the cast axis of a side and the selector, filter
 * and checker rows. The buff tests work through the unit's container and its TriggerBuff, and
 * expect the finish callback even from calls that change nothing. The axis tests need no unit,
 * only a side, so they use a plainer fixture. A unit counts as living while it has both a cell and
 * an owner, and several tests take one of these away to see what still works.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/BattlefieldFixture.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/tables/CardTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "effects/Checker.h"
#include "effects/EBuffEventsName.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/VFXManager.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"

namespace {

// One unit standing on a cell, owned by the human side.
class Buffs : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        cell = Factory::Instance().Create("HexCell", nullptr)->gameObject()->GetComponent<HexCell>();
        unit = AddUnit("unit", &side, cell, {.PassCost = 0});
    }
    // The underscore is needed: inside this class, a member called Buffs would be taken for its
    // constructor.
    BuffContainer& Buffs_() { return *unit->BuffContainer; }

    // Another name for the fixture's human player, not a second one. SetUp uses it as the owner of
    // the unit.
    Player& side = human;
    HexCell* cell = nullptr;
    Unit* unit = nullptr;
};

TEST_F(Buffs, StacksStayWithinTheRowsLimitsAndFinishRunsOnce) {
    int finished = 0;
    auto done = [&] { ++finished; };
    Buffs_().AddBuff(nullptr, "buff_armor", 3, done);
    Buffs_().AddBuff(nullptr, "buff_armor", 4, done);  // 5 and 2
    EXPECT_EQ(Buffs_().GetBuffStacks("buff_armor"), 7);
    Buffs_().AddBuff(nullptr, "buff_mark", 3, done);  // cannot stack: an instance of one per stack
    Buffs_().AddBuff(nullptr, "buff_mark", 3, done);
    EXPECT_EQ(Buffs_().GetBuffStacks("buff_mark"), 6);
    // Two instances of armor, 5 and 2, plus six marks of one stack each.
    ASSERT_EQ(Buffs_().BuffList.size(), 8u);
    EXPECT_EQ(Buffs_().BuffList[0]->Owner, unit->Pointer);

    // Takes the newest armor instance, the one with 2, and leaves the full one. The next removal
    // empties that as well, so only the six marks remain.
    Buffs_().RemoveBuff(nullptr, "buff_armor", 2, done);
    EXPECT_EQ(Buffs_().GetBuffStacks("buff_armor"), 5);
    Buffs_().RemoveBuff(nullptr, "buff_armor", 5, done);
    EXPECT_EQ(Buffs_().GetBuffStacks("buff_armor"), 0);
    EXPECT_EQ(Buffs_().BuffList.size(), 6u);
    // Four additions and two removals, one callback each.
    EXPECT_EQ(finished, 6);
}

// The mark only keeps world enhancements from being removed; a unit's buff of the row goes.
TEST_F(Buffs, TheCannotBeRemovedMarkLeavesAUnitsBuffRemovable) {
    Buffs_().AddBuff(nullptr, "buff_core", 2, nullptr);
    Buffs_().RemoveBuff(nullptr, "buff_core", 2, nullptr);
    EXPECT_EQ(Buffs_().GetBuffStacks("buff_core"), 0);
    EXPECT_TRUE(Buffs_().BuffList.empty());
}

TEST_F(Buffs, ADeadUnitChangesNothingButStillFinishes) {
    // Taking the cell away is enough to make the unit dead for its buffs.
    unit->Cell = nullptr;
    int finished = 0;
    Buffs_().AddBuff(nullptr, "buff_armor", 1, [&] { ++finished; });
    Buffs_().RemoveBuff(nullptr, "buff_armor", 1, [&] { ++finished; });
    Buffs_().Clear([&] { ++finished; });
    EXPECT_EQ(finished, 3);
    EXPECT_TRUE(Buffs_().BuffList.empty());
}

TEST_F(Buffs, ClearRemovesEveryBuffOfALivingUnitAndClearSilentlyOfAnyUnit) {
    Buffs_().AddBuff(nullptr, "buff_armor", 1, nullptr);
    Buffs_().AddBuff(nullptr, "buff_mark", 1, nullptr);
    int finished = 0;
    Buffs_().Clear([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Buffs_().BuffList.empty());
    Buffs_().AddBuff(nullptr, "buff_armor", 1, nullptr);
    // Without an owner the unit no longer counts as living, and ClearSilently has to empty the
    // list all the same.
    unit->Owner = nullptr;
    Buffs_().ClearSilently();
    EXPECT_TRUE(Buffs_().BuffList.empty());
}

TEST_F(Buffs, OnlyBuffsListeningToTheExactEventTextTrigger) {
    Buffs_().AddBuff(nullptr, "buff_armor", 1, nullptr);
    Buffs_().AddBuff(nullptr, "buff_mark", 1, nullptr);
    std::vector<std::string> heard;
    // The row ID is copied into each listener, while heard is shared by reference, so the entries
    // show which buff reacted and in what order.
    for (auto& buff : Buffs_().BuffList)
        buff->EventOnBuffTrigger.push_back(
            [&heard, id = buff->ConfigLine->ID](const std::string& e) { heard.push_back(id + ":" + e); });
    int calls = 0;
    // The part after the bar belongs to the event's name. The plain event reaches only the armor
    // and the longer one only the mark, so neither is a prefix match of the other. No buff listens
    // to the healing event, but its callback still comes, which makes three calls for two entries.
    unit->TriggerBuff("OnUnitDamaged", [&] { ++calls; });
    unit->TriggerBuff("OnUnitDamaged|IsShip", [&] { ++calls; });
    unit->TriggerBuff("OnUnitHealed", [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"buff_armor:OnUnitDamaged", "buff_mark:OnUnitDamaged|IsShip"}));
}

TEST_F(Buffs, AttachedEffectsFollowTheShowSwitch) {
    Buffs_().AddBuff(nullptr, "buff_armor", 1, nullptr);
    auto& buff = *Buffs_().BuffList.front();
    buff.CreateVFX("vfx_glow");
    ASSERT_EQ(buff.AttachVFXList.size(), 1u);
    // Hiding only switches the effect off. It stays on the buff's list, so it can be shown again
    // without being created anew.
    Buffs_().ShowAllBuffVFXsAttached(false);
    EXPECT_FALSE(buff.AttachVFXList[0]->IsActive);
    Buffs_().ShowAllBuffVFXsAttached(true);
    EXPECT_TRUE(buff.AttachVFXList[0]->IsActive);
}

using TriggerQueue = testing_support::WorldFixture;

// A stored value, the axis from 0 to 5 it should read as, and the rotation about the vertical axis
// in degrees, which is 30 plus 60 per step: axis 1 gives 90 and axis 5 gives 330.
struct AxisCase {
    int stored;
    int axis;
    float degrees;
};

class CastAxis : public testing_support::WorldFixture, public ::testing::WithParamInterface<AxisCase> {};

// The wrap works in both directions: 7 becomes 1 and -1 becomes 5. A bare C++ remainder would
// leave -1 as it is, so negative values need care in the selector.
TEST_P(CastAxis, IsTheStoredValueWrappedIntoSixSteps) {
    Player side;
    Selector::SetPlayerAxis(&side, GetParam().stored);
    EXPECT_EQ(Selector::GetPlayerAxis(&side), GetParam().axis);
    const platform::Quaternion expected = platform::Quaternion::Euler(0, GetParam().degrees, 0);
    const platform::Quaternion rotation = Selector::GetPlayerAxisRotation(&side);
    // This is the dot product of two unit quaternions, which is 1 or -1 for equal rotations, as q
    // and -q turn the same way. The absolute value accepts both signs.
    EXPECT_NEAR(std::abs(rotation.x * expected.x + rotation.y * expected.y + rotation.z * expected.z +
                         rotation.w * expected.w),
                1.0f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Sides, CastAxis,
                         ::testing::Values(AxisCase{0, 0, 30}, AxisCase{7, 1, 90}, AxisCase{-1, 5, 330},
                                           AxisCase{5, 5, 330}));

// Reading the axis needs no earlier call to SetPlayerAxis.
TEST_F(TriggerQueue, ASideNeverGivenAnAxisHasAxisZero) {
    Player side;
    EXPECT_EQ(Selector::GetPlayerAxis(&side), 0);
}

TEST_F(Buffs, SelectorRowWithoutShapesPicksNothingAndFiltersKeepLivingUnits) {
    Selector selector("any_selector");
    EXPECT_TRUE(selector.SelectCells(&side, cell, nullptr).empty());
    // A missing target cell is allowed and also selects nothing.
    EXPECT_TRUE(selector.SelectCells(&side, nullptr, nullptr).empty());
    // A row without shapes selects no cells but does not reject a given one either.
    EXPECT_TRUE(Selector::CheckCell("any_selector", cell, &side));
    Filter filter("any_filter");
    EXPECT_EQ(filter.FilterUnit(unit, unit, &side), unit);
    EXPECT_TRUE(Filter::CheckSingleUnit("any_filter", unit, unit, &side));
    EXPECT_TRUE(Checker::Check("any_checker", &side, unit, nullptr, cell, &side, nullptr));
    // Done last, because the checks above need a living unit. Without an owner the same filter
    // returns null for the unit and the single check turns false.
    unit->Owner = nullptr;
    EXPECT_EQ(filter.FilterUnit(unit, unit, &side), nullptr);
    EXPECT_FALSE(Filter::CheckSingleUnit("any_filter", unit, unit, &side));
}

}  // namespace
