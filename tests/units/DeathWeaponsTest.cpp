// Weapons that fire when a unit dies: its death weapons at its own cell, and the pylon feedback
// weapons at its side's living pylons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cells/TemporaryWeapon.h"
#include "units/DeathFixture.h"
#include "units/WeaponFixture.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Kills units that carry weapons and checks where the shots go. Death weapons come from the unit's
// row and are read back as the target cells of the started effects; pylon feedback weapons come
// from a list on the unit and are read back through Hits. The effect manager outlives a test, so
// SetUp clears it before anything is counted.
class DeathWeapons : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        EffectManager::Instance().ClearAllEffects();
    }

    // A weapon row of that id that reaches any distance.
    static void AddWeaponRow(const std::string& id) {
        auto row = Row({});
        row->ID = id;
        ConfigManager::Instance().GetConfig<ConfigWeapon>()->AddItemConfig(id, row);
    }

    // The target cell of every effect started so far; the dying unit is gone by the time we look.
    static std::vector<HexCell*> TargetCells() {
        std::vector<HexCell*> cells;
        for (const auto& e : EffectManager::Instance().Effects) cells.push_back(e->TargetCell);
        return cells;
    }

    static std::vector<std::string> FeedbackIDs(const Unit* unit) {
        std::vector<std::string> ids;
        for (const auto& w : unit->PylonFeedbackWeapons) ids.push_back(MyString::ToText(w->WeaponID));
        return ids;
    }
};

TEST_F(DeathWeapons, FireInOrderAtTheDeathCellUnlessTheUnitCannotTriggerThem) {
    AddWeaponRow("weapon_last_a");
    AddWeaponRow("weapon_last_b");
    for (bool isBlocked : {false, true}) {
        // Without this the second round would still find the two effects of the first.
        EffectManager::Instance().ClearAllEffects();
        Unit* d = Ship("D", &opponent, Cell(1, 0), 3);
        d->ConfigLine->DeathWeapons = {MyString::From("weapon_last_a"), MyString::From("weapon_last_b")};
        // The property silences the weapons only: the unit still dies and the completion still
        // runs once.
        if (isBlocked) d->AddProperty("IsCannotTriggerDeathWeapon", true);
        int calls = 0;
        d->Kill(nullptr, &human, [&calls] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(d->IsDead());
        if (isBlocked)
            EXPECT_THAT(TargetCells(), IsEmpty());
        else
            EXPECT_THAT(TargetCells(), ElementsAre(Cell(1, 0), Cell(1, 0))) << "both at the dying unit's own cell";
    }
}

TEST_F(DeathWeapons, ACancelledDeathHasFiredThemAndTheUnitStays) {
    AddWeaponRow("weapon_last_a");
    Unit* d = Ship("D", &opponent, Cell(1, 0), 3);
    d->ConfigLine->DeathWeapons = {MyString::From("weapon_last_a")};
    // Raises the health during the killed events, which cancels the death.
    OnEvent(d, "OnUnitKilled", [d] { d->Health->SetValue(2); });

    d->Kill(nullptr, &human, nullptr);

    // The weapon goes off before the death is confirmed, and the cancelling does not take the shot
    // back.
    EXPECT_THAT(TargetCells(), ElementsAre(Cell(1, 0)));
    EXPECT_EQ(Cell(1, 0)->GetUnit(), d);
    EXPECT_EQ(d->Health->GetValue(), 2);
}

TEST_F(DeathWeapons, FeedbackWeaponsFireFromTheDeathCellAtEveryLivingPylonAndCompleteOnce) {
    AddWeaponRow("weapon_feedback");
    Unit* alive = Ship("P1", &opponent, Cell(0, 2));
    alive->ConfigLine->IsPylon = MyBool::From(true);
    Unit* gone = Ship("P2", &opponent, Cell(0, -2));
    gone->ConfigLine->IsPylon = MyBool::From(true);
    Unit* d = Ship("D", &opponent, Cell(1, 0));
    // The same id twice gives two weapons, not one.
    d->AddPylonFeedbackWeapons({"weapon_feedback", "weapon_feedback"});
    // A pylon that stands on no cell only counts.
    gone->Cell->RemoveUnit(gone);
    gone->Cell = nullptr;

    int calls = 0;
    d->TriggerPylonFeedbackWeapon(&opponent, d->Cell, [&calls] { ++calls; });

    // Two weapons and two pylons make four pairs, and the completion must run once for all of
    // them, not once per shot.
    EXPECT_EQ(calls, 1);
    // Both weapons reach P1. The two pairs with P2 hit nothing, as it has no cell to aim at, but
    // they must not hold up the completion.
    EXPECT_THAT(Hits(), ElementsAre("P1", "P1"));
}

TEST_F(DeathWeapons, AKillingBlowFiresTheFeedbackWeaponsAndEmptiesTheList) {
    AddWeaponRow("weapon_feedback");
    Unit* pylon = Ship("P", &opponent, Cell(0, 2));
    pylon->ConfigLine->IsPylon = MyBool::From(true);
    Unit* d = Ship("D", &opponent, Cell(1, 0), 3);
    d->AddPylonFeedbackWeapons({"weapon_feedback"});

    d->Kill(nullptr, &human, nullptr);

    EXPECT_TRUE(d->IsDead());
    EXPECT_THAT(Hits(), ElementsAre("P"));
    // The death uses the list up, so the same weapons cannot fire a second time.
    EXPECT_THAT(d->PylonFeedbackWeapons, IsEmpty());
}

TEST_F(DeathWeapons, FeedbackListAddsPerIdAndRemovesTheFirstMatchOnly) {
    Unit* u = Ship("U", &human, Cell(0, 0));
    u->AddPylonFeedbackWeapons({"w_a", "w_b", "w_a"});
    // Takes out one entry per id given: the first w_a goes, the later one stays behind w_b, and an
    // id that is not in the list is passed over.
    u->RemovePylonFeedbackWeapons({"w_a", "w_missing"});
    EXPECT_THAT(FeedbackIDs(u), ElementsAre("w_b", "w_a"));
    u->ClearPylonFeedbackWeapon();
    EXPECT_THAT(FeedbackIDs(u), IsEmpty());
}

}  // namespace
}  // namespace units_test
