// Effect rows aimed at sides that reach them through their world enhancements, units and pylons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "effects/WorldEnhancementFixture.h"
#include "presentation/LinkRayRenderer.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Runs effect rows that reach a side through its world enhancements, its units' buffs, its pylons
// or a link. WE registers an enhancement, Add gives a side stacks of it, and ToPlayer starts the
// row and returns a step. Such a step can need time, so most tests let Seconds pass, check that it
// has ended, and only then read the stacks, health or log. The record of created enhancements is
// kept by exe, and the links by the UnitManager singleton.
class ToPlayerWorld : public WorldEnhancementFixture {
protected:
    // Turns a JSON array into entries of the row. Each cell is an array of an ID, an amount and an
    // optional flag for scaling, such as ["relay", "2", true]. Entries are appended, so calling it
    // twice on one row adds up.
    static void Attaches(ItemConfigEffect& row, const std::string& cells) {
        auto array = JsonStruct::Parse(cells);
        for (std::size_t i = 0; i < array.Count(); ++i)
            row.AttachWorldEnhancements.push_back(BuffAndStacks::__Create(array[i]));
    }
    // Returns the record by value, so the result does not follow later changes.
    std::map<Player*, Strings> Created() const { return exe->CreatedWorldEnhancement; }
    // Makes a normal unit first and then marks its config line, the only difference between a
    // pylon and the other units here.
    Unit* Pylon(const std::string& name, Player* owner, HexCell* cell, int health) {
        Unit* unit = MakeUnit(name, owner, cell, health);
        unit->ConfigLine->IsPylon = MyBool::From(true);
        return unit;
    }
};

TEST_F(ToPlayerWorld, AttachedStacksFollowTheOperatorAndTheEfficiencyAndEveryIdIsRecorded) {
    WE("relay");
    WE("jammer");
    // Stacks follow the amount's operator: "-2" on 3 leaves 1 and "Set1" on 4 leaves 1. Efficiency
    // counts only with the flag true: 2 * 1.5 = 3, while "2" with false stays 2 at efficiency 3.
    struct Case {
        std::string cells;
        float efficiency;
        int relayBefore;
        int relayAfter;
        int jammerAfter;
    } cases[] = {
        {R"([["relay", "2"], ["jammer", "0"]])", 1, 0, 2, 0},
        {R"([["relay", "2", true], ["jammer", "1"]])", 1.5f, 0, 3, 1},
        {R"([["relay", "2", false]])", 3, 0, 2, 0},
        {R"([["relay", "Set1"]])", 1, 4, 1, 0},
        {R"([["relay", "-2"]])", 1, 3, 1, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        // The cases share one side and one exe, so stacks and records from the case before must go
        // first.
        Of(human).ClearSilently();
        exe->CreatedWorldEnhancement.clear();
        // With 0 before, the enhancement is not added at all, so the row has to create it.
        if (c.relayBefore > 0) Add(human, "relay", c.relayBefore);
        auto row = Row("attach" + std::to_string(n++));
        Attaches(*row, c.cells);
        auto step = ToPlayer(row->ID, c.efficiency);
        // Attaching may go on after ToPlayer returns; the stacks are read only once the step is
        // over.
        Seconds(2);
        EXPECT_FALSE(step.IsRunning());
        EXPECT_EQ(human.GetWorldEnhancementStacks("relay"), c.relayAfter);
        EXPECT_EQ(human.GetWorldEnhancementStacks("jammer"), c.jammerAfter);
        // The expected record is built from the row itself, in its order and without regard to the
        // amounts.
        Strings ids;
        for (const auto& e : row->AttachWorldEnhancements) ids.push_back(MyString::ToText(e->BuffID));
        EXPECT_EQ(Created(), (std::map<Player*, Strings>{{&human, ids}})) << "0 stacks is still recorded";
    }
    EXPECT_TRUE(errors.empty());
}

// "PlayerAll" covers the human side and the opponent. The record is keyed by side, so one entry in
// the row leaves one ID under each of them.
TEST_F(ToPlayerWorld, EachTargetSideGetsItsOwnStacksAndItsOwnRecord) {
    WE("relay");
    auto row = Row("both", "PlayerAll");
    Attaches(*row, R"([["relay", "1"]])");
    ToPlayer("both");
    Seconds(2);
    EXPECT_EQ(human.GetWorldEnhancementStacks("relay"), 1);
    EXPECT_EQ(opponent.GetWorldEnhancementStacks("relay"), 1);
    EXPECT_EQ(neutral.GetWorldEnhancementStacks("relay"), 0) << "neutral only when asked";
    EXPECT_EQ(Created(), (std::map<Player*, Strings>{{&human, {"relay"}}, {&opponent, {"relay"}}}));
}

TEST_F(ToPlayerWorld, RandomRemovalTakesOnlyRemovableStacksAndStopsWhenNoneIsLeft) {
    WE("a");
    WE("b");
    WE("fixed")->IsCannotBeRemoved = MyBool::From(true);
    WE("hidden")->IsHideIcon = MyBool::From(true);
    for (const char* id : {"a", "b", "fixed", "hidden"}) Add(human, id, 1);
    auto row = Row("purge");
    // Asks for 3 removals while only "a" and "b" can be taken, so the outcome is the same
    // whichever is drawn first, and the third draw has nothing left.
    row->RemoveWorldEnhancementsRandomly = MyInt::From(3);
    auto step = ToPlayer("purge");
    Seconds(2);
    // Running out of removable stacks ends the step instead of leaving it waiting.
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(human.GetWorldEnhancementStacks("a"), 0);
    EXPECT_EQ(human.GetWorldEnhancementStacks("b"), 0);
    EXPECT_EQ(human.GetWorldEnhancementStacks("fixed"), 1);
    EXPECT_EQ(human.GetWorldEnhancementStacks("hidden"), 1);
}

TEST_F(ToPlayerWorld, UnitBuffsHearTheEventAfterTheirOwnersWorldEnhancements) {
    Unit* first = MakeUnit("first", &human, Cell(0, 0), 10);
    Unit* second = MakeUnit("second", &human, Cell(1, 0), 10);
    // A unit without a cell is a dead one.
    MakeUnit("dead", &human, Cell(0, 1), 0)->Cell = nullptr;
    // A living unit of the other side, which the row must pass over since it aims at the human
    // side.
    MakeUnit("enemy", &opponent, Cell(-1, 0), 10);
    HearEvents(first, {"OnAlarm"});
    HearEvents(second, {"OnAlarm"});
    auto row = Row("alarm");
    row->TriggerUnitBuff = MyString::From("OnAlarm");
    ToPlayer("alarm");
    Seconds(1);
    // The order is unit by unit: the owner's enhancements and then the buffs of the first unit,
    // before the second unit is reached. Neither the dead unit nor the enemy leaves a line.
    EXPECT_EQ(log, (Strings{"human(first):OnAlarm", "buff(first):OnAlarm", "human(second):OnAlarm",
                            "buff(second):OnAlarm"}));
}

TEST_F(ToPlayerWorld, TriggeringReachesEveryParticipantOrOnlyTheTargetSide) {
    auto row = Row("ping");
    row->TriggerPlayerWorldEnhancement = MyString::From("OnPing");
    ToPlayer("ping");
    EXPECT_EQ(log, (Strings{"human(?):OnPing"}));

    // Only the target side's own enhancements react to the self-only trigger.
    On(*WE("mine"), "OnSelf|World", "mine_reacts");
    On(*WE("theirs"), "OnSelf|World", "theirs_reacts");
    Add(human, "mine", 1);
    Add(opponent, "theirs", 1);
    // The first row may have played a visual, which would otherwise stand in the list beside the
    // reaction.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    auto self = Row("self");
    // Without a visual of its own, the row leaves only those played by the enhancements that
    // react.
    self->VFX = nullptr;
    self->TriggerPlayerWorldEnhancementSelfOnly = MyString::From("OnSelf");
    auto step = ToPlayer("self");
    Seconds(2);
    EXPECT_FALSE(step.IsRunning());
    // Both sides own an enhancement for the same event, so a trigger that also went to the
    // opponent would add "theirs_reacts".
    EXPECT_EQ(Played(), (Strings{"mine_reacts"}));
}

TEST_F(ToPlayerWorld, PylonsAreHealedAndDamagedTogetherAndOtherUnitsAreLeftAlone) {
    Unit* east = Pylon("east", &human, Cell(1, 0), 4);
    Unit* west = Pylon("west", &human, Cell(-1, 0), 6);
    Unit* ship = MakeUnit("ship", &human, Cell(0, 0), 5);
    Unit* theirs = Pylon("theirs", &opponent, Cell(0, 1), 5);
    auto heal = Row("heal");
    heal->HealToPylons = MyInt::From(3);
    // Efficiency 2 tells a scaled amount from a plain one: the east pylon goes from 4 to 4 + 3 =
    // 7, where scaling would have given 10.
    auto step = ToPlayer("heal", 2);
    Seconds(2);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(east->Health->GetValue(), 7) << "the amount is not scaled by efficiency";
    EXPECT_EQ(west->Health->GetValue(), 9);
    EXPECT_EQ(ship->Health->GetValue(), 5);
    EXPECT_EQ(theirs->Health->GetValue(), 5);

    // The same kind of unit, now on the opposing side: 5 - 2 = 3 there, while the human side's
    // pylon keeps the 7 it was healed to.
    auto hit = Row("hit", "PlayerOpponents");
    hit->DamageToPylons = WarheadInfo::__Create(JsonStruct::Parse(R"(["w", "2"])"));
    step = ToPlayer("hit");
    Seconds(2);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(theirs->Health->GetValue(), 3);
    EXPECT_EQ(east->Health->GetValue(), 7);
}

TEST_F(ToPlayerWorld, ALinkGoesFromALivingAttackerToThePositionOncePerSide) {
    // Comes before the first row that asks for a link.
    UnitManager::Instance().RegisterTemplates();
    auto row = Row("tether", "PlayerAll");
    row->EstablishLinkBetweenAttackerAndPosition =
        StringStringArray::__Create(JsonStruct::Parse(R"(["", ["1.5", "2", "-3"]])"));
    // No attacker has been set on exe yet, so this run must end without a link.
    ToPlayer("tether");
    EXPECT_TRUE(UnitManager::Instance().AllLinks.empty()) << "no attacker, no link";

    Unit* attacker = MakeUnit("attacker", &human, Cell(0, 0), 10);
    // Exe takes the unit's handle and not the raw pointer.
    exe->Attacker = attacker->Pointer;
    auto step = ToPlayer("tether");
    Seconds(1);
    EXPECT_FALSE(step.IsRunning());
    ASSERT_EQ(UnitManager::Instance().AllLinks.size(), 2u) << "one link per target side";
    for (LinkRayRenderer* link : UnitManager::Instance().AllLinks) {
        // Both links start at the same attacker and belong to its side, including the one made for
        // the opponent as target.
        EXPECT_EQ(link->Owner, attacker);
        EXPECT_EQ(link->Master, &human);
        // The target can hold different types; get_if gives null if it is not a position, and the
        // assertion stops before the read.
        auto* to = std::get_if<platform::Vector3>(&link->LinkTarget);
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(*to, (platform::Vector3{1.5f, 2, -3}));
    }

    // Two coordinates instead of three: the row is reported by name and field, and no link is
    // made.
    auto bad = Row("short");
    bad->EstablishLinkBetweenAttackerAndPosition =
        StringStringArray::__Create(JsonStruct::Parse(R"(["", ["1", "2"]])"));
    step = ToPlayer("short");
    // No time has passed since the call, so a bad position ends the step at once.
    EXPECT_FALSE(step.IsRunning());
    // Still the two links of the row before, so none was added.
    EXPECT_EQ(UnitManager::Instance().AllLinks.size(), 2u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"short\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("EstablishLinkBetweenAttackerAndPosition"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace effects_test
