// Father and child links on both ends, the damage shared along them, and the units a dying unit
// takes with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "units/DeathFixture.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Parentage = DeathFixture;

// Either call links both ends, so making the same link from each side leaves two entries in each
// list. Duplicates are kept and counted, not merged.
TEST_F(Parentage, LinksAreHeldOnBothEndsOncePerLink) {
    Unit* f = MakeUnit("F", &human, Cell(0, 0), 10);
    Unit* c = MakeUnit("C", &human, Cell(1, 0), 10);
    c->AddFather(f);
    f->AddChild(c);
    EXPECT_EQ(f->ChildUnitList.size(), 2u);
    EXPECT_EQ(c->FatherUnitList.size(), 2u);

    // One removal takes one entry from each end. The second link survives, so both units still
    // recognise each other.
    f->RemoveChild(c);
    EXPECT_EQ(f->ChildUnitList.size(), 1u);
    EXPECT_EQ(c->FatherUnitList.size(), 1u);
    EXPECT_TRUE(c->IsMyFather(f->Pointer));
    EXPECT_TRUE(f->IsMyChild(c->Pointer));

    // Clearing from the child's side must also empty the father's list, or the father would keep
    // pointing at a unit that no longer knows it.
    c->RemoveAllFathers();
    EXPECT_THAT(f->ChildUnitList, IsEmpty());
    EXPECT_THAT(c->FatherUnitList, IsEmpty());
}

TEST_F(Parentage, ADeadUnitIsNeverLinked) {
    Unit* f = MakeUnit("F", &human, Cell(0, 0), 10);
    // A unit made without a cell plays the dead one. It is tried both as child and as father, and
    // neither end may record anything.
    Unit* gone = MakeUnit("G", &human, nullptr, 10);
    f->AddChild(gone);
    f->AddFather(gone);
    EXPECT_THAT(f->ChildUnitList, IsEmpty());
    EXPECT_THAT(f->FatherUnitList, IsEmpty());
    EXPECT_THAT(gone->ChildUnitList, IsEmpty());
    EXPECT_THAT(gone->FatherUnitList, IsEmpty());
}

TEST_F(Parentage, SharedDamageHitsEveryFatherInFullBeforeTheUnitCompletes) {
    Unit* f1 = MakeUnit("F1", &human, Cell(0, 0), 30);
    Unit* f2 = MakeUnit("F2", &human, Cell(0, 1), 30);
    Unit* c = MakeUnit("C", &human, Cell(1, 0), 30);
    c->AddFather(f1);
    c->AddFather(f2);
    c->ConfigLine->IsShareDamageWithAllFatherUnits = MyBool::From(true);
    // Written only by the completion callback, so its single entry shows that the callback ran
    // exactly once, and its text holds the fathers' health at that moment.
    std::vector<std::string> seen;
    c->Damage(10, false, nullptr, &opponent, true,
              [&] { seen.push_back("done " + std::to_string(f1->Health->GetValue()) + " " +
                                   std::to_string(f2->Health->GetValue())); },
              false, false, "-", false, true);
    // Damage is not divided among the linked units: the child and both fathers each go from 30 to
    // 20.
    EXPECT_EQ(c->Health->GetValue(), 20);
    EXPECT_THAT(seen, ElementsAre("done 20 20"));
}

TEST_F(Parentage, FanOutsOverNoLinksCallBackAtOnce) {
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 10);
    int calls = 0;
    // Callers wait on this callback to go on, so a fan-out with nobody to reach must still call
    // it, once and before returning. Seven calls below make seven counts.
    auto count = [&calls] { ++calls; };
    u->DamageFathers(5, false, nullptr, nullptr, count, false, false, "-", false, true);
    u->DamageChildren(5, false, nullptr, nullptr, count, false, false, "-", false, true);
    u->HealFathers(5, count, false);
    u->ShieldChildren(5, count, false);
    u->KillAllFathers(nullptr, nullptr, count);
    u->KillAllChildren(nullptr, nullptr, count);
    u->ClearParentage(true, nullptr, nullptr, count);
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(u->Health->GetValue(), 10);
}

TEST_F(Parentage, FatherKillingItsChildrenKillsThemBeforeItsKillerHearsOfIt) {
    Unit* killer = MakeUnit("K", &opponent, Cell(0, 0), 10);
    // Health 2 against a hit of 5, so this one hit kills the father and starts the chain.
    Unit* f = MakeUnit("F", &human, Cell(1, 0), 2);
    Unit* c1 = MakeUnit("C1", &human, Cell(0, 1), 10);
    Unit* c2 = MakeUnit("C2", &human, Cell(1, -1), 10);
    f->AddChild(c1);
    f->AddChild(c2);
    // A child that would take its father along must not reach back to it.
    c1->ConfigLine->IsKillAllFatherUnitsWhenDied = MyBool::From(true);
    f->ConfigLine->IsKillAllChildUnitsWhenDied = MyBool::From(true);
    HearEvents(killer, {"OnUnitKilledAnother"});

    EXPECT_EQ(Hit(f, 5, killer, &opponent), 1);

    EXPECT_TRUE(f->IsDead());
    EXPECT_TRUE(c1->IsDead());
    EXPECT_TRUE(c2->IsDead());
    std::vector<std::string> order;
    // The search text is also the beginning of "OnUnitKilledAnother", so the filter keeps both
    // events: three deaths and two notices about the killer make the five entries.
    for (const auto& e : log)
        if (e.find(":OnUnitKilled") != std::string::npos) order.push_back(e);
    // Both children start dying side by side; kills are no general deaths, so only the father's
    // death reaches the killer, and only after the children's.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], "human(F):OnUnitKilled");
    // Compared without order, because either child may be reported first. What counts is that both
    // come after the father and before the killer's notices.
    EXPECT_THAT(std::vector<std::string>(order.begin() + 1, order.begin() + 3),
                UnorderedElementsAre("human(C1):OnUnitKilled", "human(C2):OnUnitKilled"));
    EXPECT_THAT(std::vector<std::string>(order.begin() + 3, order.end()),
                ElementsAre("opponent(K):OnUnitKilledAnother", "buff(K):OnUnitKilledAnother"));
}

TEST_F(Parentage, RemovalUnlinksWithoutKillingTheLinkedUnits) {
    Unit* f = MakeUnit("F", &human, Cell(0, 0), 10);
    Unit* c = MakeUnit("C", &human, Cell(1, 0), 10);
    Unit* g = MakeUnit("G", &human, Cell(0, 1), 10);
    f->AddChild(c);
    f->AddFather(g);
    // Both flags are on, so the linked units would die if removal were handled as a death.
    f->ConfigLine->IsKillAllChildUnitsWhenDied = MyBool::From(true);
    f->ConfigLine->IsKillAllFatherUnitsWhenDied = MyBool::From(true);

    f->Remove(false, nullptr, nullptr);

    // The linked units keep their cells and lose only their entry for the removed unit, so neither
    // is left holding a link to it.
    EXPECT_TRUE(IsOnField(c, Cell(1, 0)));
    EXPECT_TRUE(IsOnField(g, Cell(0, 1)));
    EXPECT_THAT(c->FatherUnitList, IsEmpty());
    EXPECT_THAT(g->ChildUnitList, IsEmpty());
}

}  // namespace
}  // namespace units_test
