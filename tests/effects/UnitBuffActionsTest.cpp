// Effect rows on a unit that give, dispel, copy and trigger its buffs and make it immune to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/BuffAndStacks.h"
#include "effects/BuffContainer.h"
#include "effects/EffectFlowFixture.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// The rows run on the human player's ship, with the opponent's raider as the attacker of the
// execution. The three standard buffs cover the three states of the debuff mark: true, false and
// not set.
class UnitBuffActions : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        ship = MakeUnit("ship", &human, Cell(0, 0), 10);
        raider = MakeUnit("raider", &opponent, Cell(1, 0), 10);
        exe->Attacker = raider->Pointer;
        BuffRow("debuff", true);
        BuffRow("boon", false);
        BuffRow("plain", std::nullopt);
    }

    // A buff row that stacks freely; `isDebuff` left unset when none.
    static ItemConfigBuff& BuffRow(const std::string& id, std::optional<bool> isDebuff,
                                   const Strings& tags = {}, bool isNamed = false) {
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = id;
        row->CanStack = MyBool::From(true);
        row->MaxStackCount = MyInt::From(99);
        // Without a value the field stays unset. That is a third state and not the same as false,
        // as the dispel and immunity tests show with "plain".
        if (isDebuff) row->IsDebuff = TernaryBool::__Create(JsonStruct::Parse(*isDebuff ? "true" : "false"));
        for (const auto& tag : tags) row->Tags.push_back(MyString::From(tag));
        // Name and description are set together or not at all, because the copy by tag passes over
        // a buff that has neither.
        if (isNamed) {
            row->Name = TranslatedString::Get(id);
            row->Desc = TranslatedString::Get(id + " does things.");
        }
        ConfigManager::Instance().GetConfig<ConfigBuff>()->AddItemConfig(id, row);
        return *row;
    }
    static std::shared_ptr<TernaryBool> Flag(bool value) {
        return TernaryBool::__Create(JsonStruct::Parse(value ? "true" : "false"));
    }
    void Give(Unit* unit, const std::string& id, int stacks) {
        // The human player is the giver whichever unit receives the buff. The half second
        // afterwards lets the buff arrive before a test reads the stacks.
        unit->AddBuff(&human, id, stacks, nullptr);
        Seconds(0.5f);
    }
    // The buff ids the unit holds, in its list order.
    static Strings Held(Unit* unit) {
        Strings ids;
        // A buff whose stacks have dropped to zero can still be in the list, so it is not counted
        // as held.
        for (const auto& buff : unit->BuffContainer->BuffList)
            if (buff->StackCount.GetValue() > 0) ids.push_back(buff->ConfigLine->ID);
        return ids;
    }
    // Runs the row on the ship and expects the step to end.
    void RunOnShip(const std::string& id, float efficiency = 1) {
        // The efficiency reaches only this step. A step still running after the 2 seconds is a
        // failure, so a test that uses this helper also checks that its effect comes to an end.
        auto step = OnUnit(id, ship, efficiency);
        Seconds(2);
        EXPECT_FALSE(step.IsRunning()) << id << " never ended";
    }
    int ErrorsNaming(const std::string& field) const {
        // Counts the recorded error lines that contain the text. Callers pass the row id together
        // with the field name, so a report about another row is not counted.
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(field) != std::string::npos;
        }));
    }

    Unit* ship = nullptr;
    Unit* raider = nullptr;
};

TEST_F(UnitBuffActions, DispelTakesOnlyTheBuffsMarkedAsTheFieldSaysAndNeverTheUnmarkedOnes) {
    struct Case {
        bool debuffs;
        Strings left;
    };
    for (const Case& c : {Case{true, {"boon", "plain"}}, Case{false, {"debuff", "plain"}}}) {
        SCOPED_TRACE(c.debuffs ? "debuffs" : "other buffs");
        // Both cases must start from the same three buffs, without what the previous case left
        // behind.
        ship->BuffContainer->BuffList.clear();
        for (const char* id : {"debuff", "boon", "plain"}) Give(ship, id, 2);
        auto row = Row(c.debuffs ? "dispel_debuffs" : "dispel_buffs", "Unit");
        // The flag chooses which mark is taken: true removes "debuff" and leaves "boon", false
        // does the opposite. Both stacks go, not just one. "plain" survives even the false case,
        // because an unset mark does not match false.
        row->DispelDebuff = Flag(c.debuffs);
        RunOnShip(row->ID);
        EXPECT_EQ(Held(ship), c.left);
    }
}

TEST_F(UnitBuffActions, ImmunitiesStackSoTwoGrantsNeedTwoRemovals) {
    struct Case {
        bool debuffs;
        const char* refused;
        const char* counter;
    };
    // The same field feeds two counters: true raises the one that refuses debuffs, false the one
    // that refuses marked non-debuffs.
    for (const Case& c : {Case{true, "debuff", CommonValue::IsCannotAddDebuff},
                          Case{false, "boon", CommonValue::IsCannotAddBuff}}) {
        SCOPED_TRACE(c.refused);
        // Without this, the debuff accepted at the end of the first case would still be held in
        // the second and would spoil the comparison with "plain" alone.
        ship->BuffContainer->BuffList.clear();
        auto grant = Row(std::string("grant_") + c.refused, "Unit");
        grant->ImmunityForDebuff = Flag(c.debuffs);
        auto lift = Row(std::string("lift_") + c.refused, "Unit");
        lift->RemoveImmunityForDebuff = Flag(c.debuffs);
        RunOnShip(grant->ID);
        RunOnShip(grant->ID);
        RunOnShip(lift->ID);
        // Two grants and one removal leave 1 + 1 - 1 = 1, and any count above zero still refuses
        // the buff.
        EXPECT_EQ(ship->PropertiesDict[c.counter], 1);
        Give(ship, c.refused, 1);
        Give(ship, "plain", 1);
        EXPECT_EQ(Held(ship), Strings{"plain"}) << "one immunity is left";
        RunOnShip(lift->ID);
        Give(ship, c.refused, 1);
        // Exactly 1 also shows that the stack refused earlier was discarded and not saved up until
        // the immunity ended.
        EXPECT_EQ(ship->GetBuffStacks(c.refused), 1);
    }
}

TEST_F(UnitBuffActions, AttachedStacksAreScaledOnlyWhereTheEntryAsksAndAnUnknownIdIsReported) {
    auto row = Row("attach", "Unit");
    // The third element asks for scaling. At efficiency 2 the 2 stacks of "boon" become 4, while
    // "plain" has no such element and keeps its 2. The unknown id stands between them to show that
    // the list is read on to its end.
    auto entries = JsonStruct::Parse(R"([["boon", "2", true], ["missing", "1"], ["plain", "2"]])");
    for (std::size_t i = 0; i < entries.Count(); ++i) row->AttachBuffs.push_back(BuffAndStacks::__Create(entries[i]));
    RunOnShip("attach", 2);
    EXPECT_EQ(ship->GetBuffStacks("boon"), 4);
    EXPECT_EQ(ship->GetBuffStacks("plain"), 2) << "the entry after the bad one is still given";
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ErrorsNaming("\"attach\" field AttachBuffs"), 1);
    for (const auto& buff : ship->BuffContainer->BuffList) EXPECT_EQ(buff->LastGiver, &human) << "the caster gives";
}

TEST_F(UnitBuffActions, ACopyGivesTheHoldersStacksUnscaledInTheDirectionTheFieldNames) {
    Give(raider, "boon", 3);
    Give(ship, "plain", 2);
    auto toUnit = Row("copy_to_unit", "Unit");
    toUnit->CopyBuffFromAttackerToUnit = MyString::From("boon");
    auto toAttacker = Row("copy_to_attacker", "Unit");
    toAttacker->CopyBuffFromUnitToAttacker = MyString::From("plain");
    // The efficiency of 2 is there to be ignored: 3 stacks of "boon" arrive as 3, and 2 of "plain"
    // as 2.
    RunOnShip("copy_to_unit", 2);
    RunOnShip("copy_to_attacker", 2);
    EXPECT_EQ(ship->GetBuffStacks("boon"), 3);
    EXPECT_EQ(raider->GetBuffStacks("plain"), 2);
    EXPECT_EQ(raider->GetBuffStacks("boon"), 3) << "the holder keeps its own";

    auto unknown = Row("copy_unknown", "Unit");
    unknown->CopyBuffFromAttackerToUnit = MyString::From("missing");
    RunOnShip("copy_unknown");
    EXPECT_EQ(ErrorsNaming("\"copy_unknown\" field CopyBuffFromAttackerToUnit"), 1);
}

TEST_F(UnitBuffActions, CopiesNeedAnAttackerThatStillStands) {
    Give(raider, "boon", 3);
    // The raider is still the attacker of the execution and still holds its 3 stacks of "boon".
    // Losing its cell alone is what stops the copy.
    raider->Cell = nullptr;
    auto row = Row("copy", "Unit");
    row->CopyBuffFromAttackerToUnit = MyString::From("boon");
    row->CopyBuffsContainTagsFromAttackerToUnit = {MyString::From("armour")};
    RunOnShip("copy");
    EXPECT_EQ(Held(ship), Strings{});
}

TEST_F(UnitBuffActions, TaggedCopiesTakeEveryNamedDescribedBuffWithTheTagAndItsEarlierStacks) {
    BuffRow("plating", false, {"armour"}, true);
    BuffRow("hull", std::nullopt, {"armour", "heavy"}, true);
    BuffRow("secret", false, {"armour"}, false);
    BuffRow("engine", false, {"thrust"}, true);
    // Only "plating" and "hull" meet the conditions: "secret" has the tag but no name or
    // description, and "engine" is described but has another tag. The expected list follows the
    // order in which the raider received them.
    for (auto [id, stacks] : {std::pair{"plating", 2}, {"secret", 1}, {"hull", 3}, {"engine", 1}})
        Give(raider, id, stacks);
    auto row = Row("copy_armour", "Unit");
    row->CopyBuffsContainTagsFromAttackerToUnit = {MyString::From("armour")};
    RunOnShip("copy_armour");
    EXPECT_EQ(Held(ship), (Strings{"plating", "hull"}));
    EXPECT_EQ(ship->GetBuffStacks("plating"), 2);
    EXPECT_EQ(ship->GetBuffStacks("hull"), 3);

    auto back = Row("copy_heavy_back", "Unit");
    // Several tags must all be present on a buff. "hull" has both, so the ship's 3 stacks are
    // added to the raider's own 3 and make 6, while "plating" has only "armour" and stays at 2.
    back->CopyBuffsContainTagsFromUnitToAttacker = {MyString::From("armour"), MyString::From("heavy")};
    RunOnShip("copy_heavy_back");
    EXPECT_EQ(raider->GetBuffStacks("hull"), 6) << "only the buff carrying both tags goes back";
    EXPECT_EQ(raider->GetBuffStacks("plating"), 2);
}

TEST_F(UnitBuffActions, ATriggeredEventReachesTheOwnersEnhancementsThenTheUnitsBuffs) {
    // Listens on the ship and on its owner, so the log shows both who heard the event and in which
    // order.
    HearEvents(ship, {"OnAlarm"});
    auto row = Row("alarm", "Unit");
    row->TriggerUnitBuff = MyString::From("OnAlarm");
    RunOnShip("alarm");
    EXPECT_EQ(log, (Strings{"human(ship):OnAlarm", "buff(ship):OnAlarm"}));
}

TEST_F(UnitBuffActions, AUnitKilledInItsOwnersReactionHearsNothingAndTheStepGoesOn) {
    HearEvents(ship, {"OnAlarm"});
    // Takes the ship off its cell between the two stages, while the owner is reacting. The unit
    // must therefore be looked at again before its buffs are told, and the step must still end,
    // which RunOnShip checks.
    human.OnEvent = [this](const std::string&) { ship->Cell = nullptr; };
    auto row = Row("alarm", "Unit");
    row->TriggerUnitBuff = MyString::From("OnAlarm");
    RunOnShip("alarm");
    // Cleared so that nothing raised after this point runs the reaction again.
    human.OnEvent = nullptr;
    EXPECT_EQ(log, (Strings{"human(ship):OnAlarm"}));
}

}  // namespace
}  // namespace effects_test
