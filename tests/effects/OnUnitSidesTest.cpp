// Effect rows aimed at units that act on the sides the unit reaches: its owner, or the other sides
// of the round; a unit that dies meanwhile stops all but the hand limit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/Opponent.h"
#include "data/cells/AddCardSetting.h"
#include "data/cells/BuffAndStacks.h"
#include "effects/Buff.h"
#include "effects/Selector.h"
#include "effects/WorldEnhancementFixture.h"
#include "save/SaveData.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;
using Sides = std::vector<Player*>;

// Gives each test a unit of the human side with 10 health on cell (0, 0). Rows are started on this
// unit, and its owner or the owner's rivals become the sides under test.
class OnUnitSides : public WorldEnhancementFixture {
protected:
    // The base fixture goes first because the lines after it build on the sides and the log it
    // prepares. The neutral side writes to the same log, so the order of its lines relative to the
    // opponent's can be compared. The human's gold is read from the save data, so a save with a
    // zero balance has to exist. The money effects sit in a singleton that outlives a test and are
    // emptied here.
    void SetUp() override {
        WorldEnhancementFixture::SetUp();
        neutral.Name = "neutral";
        neutral.Log = &log;
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->Money["gold"] = 0;
        VFXManager::Instance().MoneyVFXs.clear();
        target = MakeUnit("target", &human, Cell(0, 0), 10);
    }
    void TearDown() override {
        SaveData::Data.reset();
        WorldEnhancementFixture::TearDown();
    }
    // Starts the row on the target, lets two seconds pass and fails with the row's id if the step
    // is still going. The row must be registered before, and a test can call this again to run the
    // same row twice.
    void Run(const std::string& id, float efficiency = 1) {
        auto step = OnUnit(id, target, efficiency);
        Seconds(2);
        EXPECT_FALSE(step.IsRunning()) << id << " never ended";
    }
    // The first flag switches the row from the unit's owner to the other sides; the second decides
    // whether the neutral side joins them.
    static void ThroughOpponents(ItemConfigEffect& row, bool isIncludeNeutral) {
        row.IsExecuteEffectToOpponentViaUnit = MyBool::From(true);
        row.IsIncludeNeutralPlayer = MyBool::From(isIncludeNeutral);
    }
    // The sides whose short bandwidth went up, in the fixture's side order.
    Sides Raised() {
        // Tests for a value above zero, not for a change, so the caller has to zero the bandwidths
        // first. The result follows the fixed order of this loop and says nothing about the order
        // in which the sides were served.
        Sides raised;
        for (Player* side : Sides{&human, &opponent, &neutral})
            if (side->ShortBandwidth > 0) raised.push_back(side);
        return raised;
    }
    // The unit dies as soon as the pylon hears it is being healed.
    void KillTargetWhenHealed(Unit* pylon) {
        // Hangs a one-entry trigger buff on the pylon. The buff and its row share an id, and the
        // callback runs when the pylon is told of the coming heal, which is in the middle of the
        // running effect row.
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = "tripwire";
        auto entry = std::make_shared<EventTriggerEffects>();
        entry->EventName = MyString::From("OnUnitWillHealed");
        row->EventTriggerEffects.push_back(entry);
        auto buff = std::make_shared<Buff>(pylon->Pointer, row->ID);
        buff->ConfigLine = row;
        buff->StackCount.GetValue(1);
        // Taking the unit off its cell is what kills it here: no health is touched, and the test
        // then reads IsDead() as true. The callback holds the fixture, whose target it looks up
        // only when it fires.
        buff->EventOnBuffTrigger.push_back([this](const std::string&) { target->Cell = nullptr; });
        pylon->BuffContainer->BuffList.push_back(buff);
    }

    Unit* target = nullptr;
};

TEST_F(OnUnitSides, TheSideListIsTheOwnerOrTheOtherSidesOfTheRound) {
    struct Case {
        const char* name;
        bool isViaUnit, isIncludeNeutral;
        Sides sides;
    } cases[] = {
        {"the owner", false, false, {&human}},
        {"the opponent only", true, false, {&opponent}},
        {"the opponent, then the neutral side", true, true, {&opponent, &neutral}},
    };
    // Numbers the rows, sides0 to sides2, so that each case registers and runs a row of its own.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sides live through the whole loop, so the raise left by one case would show up in
        // the next.
        for (Player* side : Sides{&human, &opponent, &neutral}) side->ShortBandwidth = 0;
        VFXManager::Instance().MoneyVFXs.clear();
        auto row = Row("sides" + std::to_string(n++), "Unit");
        if (c.isViaUnit) ThroughOpponents(*row, c.isIncludeNeutral);
        row->AddShortBandwidth = MyString::From("1");
        row->AddMoney = {MyString::From("gold"), MyString::From("2")};
        Run(row->ID);
        EXPECT_EQ(Raised(), c.sides);
        // The effects are recorded in the order they are played, so this list proves the order of
        // the sides, which Raised() cannot.
        Sides paid;
        for (const auto& vfx : VFXManager::Instance().MoneyVFXs) paid.push_back(vfx.To);
        EXPECT_EQ(paid, c.sides) << "each listed side is paid, in list order";
    }
    EXPECT_TRUE(errors.empty());
}

// The opponent is served first: hand limit and bandwidth rise, then the heal of its pylon kills
// the target. What follows for the opponent, the relay, is dropped, and the neutral side still
// gets its hand limit but no bandwidth.
TEST_F(OnUnitSides, AUnitDyingWhileTheFirstSideWaitsLeavesTheSecondSideOnlyItsHandLimit) {
    // The pylon belongs to the first listed side, so the death falls into that side's turn and
    // before the neutral side's.
    Unit* pylon = MakeUnit("pylon", &opponent, Cell(1, 0), 5);
    pylon->ConfigLine->IsPylon = MyBool::From(true);
    KillTargetWhenHealed(pylon);
    WE("relay");
    auto row = Row("dying", "Unit");
    ThroughOpponents(*row, true);
    row->AddHandLimit = MyString::From("1");
    row->AddShortBandwidth = MyString::From("1");
    row->HealToPylons = MyInt::From(2);
    row->AttachWorldEnhancements.push_back(BuffAndStacks::__Create(JsonStruct::Parse(R"(["relay", "1"])")));
    // Both counters start at zero, so each 1 expected below comes from this row.
    for (Player* side : Sides{&opponent, &neutral}) side->ExtraHandLimit = side->ShortBandwidth = 0;
    Run("dying");
    EXPECT_TRUE(target->IsDead());
    // 5 + 2 = 7: the heal that sets off the death is still carried out.
    EXPECT_EQ(pylon->Health->GetValue(), 7);
    EXPECT_EQ(opponent.ExtraHandLimit, 1);
    EXPECT_EQ(opponent.ShortBandwidth, 1);
    EXPECT_EQ(neutral.ExtraHandLimit, 1) << "the hand limit does not ask for the unit";
    EXPECT_EQ(neutral.ShortBandwidth, 0) << "bandwidth needs the unit alive";
    EXPECT_EQ(opponent.GetWorldEnhancementStacks("relay"), 0) << "the unit actions need the unit alive";
    EXPECT_TRUE(exe->CreatedWorldEnhancement.empty());
}

TEST_F(OnUnitSides, StealingTakesFromTheListedSideForTheCaster) {
    Opponent raider;
    raider.PlayerOwnership = EPlayerOwnership::Opponent;
    raider.Money = {{"gold", 3}};
    // With the default flags the listed side is the unit's owner. Handing the unit to the raider
    // makes the raider the one who is robbed, while the human stays the caster who receives the
    // gold.
    target->Owner = &raider;
    auto row = Row("raid", "Unit");
    // Asks for 5 where the raider has only 3, so the theft is capped: the raider ends at 0, and
    // the human's balance and the played effect both show 3.
    row->StealMoney = {MyString::From("gold"), MyString::From("5")};
    Run("raid");
    // The raider is a local of this test, so the unit must not keep pointing at it when the
    // fixture is torn down.
    target->Owner = &human;
    EXPECT_EQ(raider.Money["gold"], 0);
    EXPECT_EQ(SaveData::Data->Money["gold"], 3);
    const auto& played = VFXManager::Instance().MoneyVFXs;
    // Stops the test on a wrong count, since the lines below index the first entry.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].From, &raider);
    EXPECT_EQ(played[0].To, &human);
    EXPECT_EQ(played[0].Amount, 3);
}

// Unlike the to-player field, the execution's attacker deals the damage with its own strength.
TEST_F(OnUnitSides, PylonDamageCountsTheAttackersStrengthOnlyWithAnAttacker) {
    Unit* pylon = MakeUnit("pylon", &human, Cell(1, 0), 10);
    pylon->ConfigLine->IsPylon = MyBool::From(true);
    Unit* attacker = MakeUnit("attacker", &opponent, Cell(-1, 0), 10);
    attacker->OffenceProperties->SetDefault(attacker, 3);
    auto row = Row("overload", "Unit");
    Deals(*row, "2");
    // The warhead is built in the ordinary damage field and then moved, so that the row hurts
    // pylons only and leaves the target alone.
    row->DamageToPylons = row->Damage;
    row->Damage = nullptr;
    Run("overload");
    EXPECT_EQ(pylon->Health->GetValue(), 8) << "no attacker: the warhead's 2";
    // The pylon is not healed between the runs: it goes from 10 to 8 by the warhead's 2, then from
    // 8 to 3 by 2 + 3.
    exe->Attacker = attacker->Pointer;
    Run("overload");
    EXPECT_EQ(pylon->Health->GetValue(), 3) << "the attacker's 3 on top";
}

// Both other sides must get the complete set of actions, and the human, who owns the unit, none of
// the enhancements or cards.
TEST_F(OnUnitSides, TheSideActionsAmongTheUnitActionsRunForEveryListedSideInTurn) {
    WE("relay");
    WE("jammer");
    auto row = Row("fleet", "Unit");
    ThroughOpponents(*row, true);
    for (const char* cell : {R"(["relay", "1"])", R"(["jammer", "2"])"})
        row->AttachWorldEnhancements.push_back(BuffAndStacks::__Create(JsonStruct::Parse(cell)));
    row->AddCardsTo.push_back(AddCardSetting::__Create(JsonStruct::Parse(R"(["other", 2, "DiscardPile"])")));
    row->TriggerPlayerWorldEnhancement = MyString::From("OnPing");
    row->RotateCastAxis = MyString::From("2");
    // Read before the run because the row turns the axis by 2 from wherever it stands; the check
    // wraps at six, so a start of 5 would end at 1.
    const int axis = Selector::GetPlayerAxis(&opponent);
    Run("fleet");
    // The map is keyed by side, so it shows the order of enhancements within a side but not the
    // order of the sides; the pings below show that one.
    EXPECT_EQ(exe->CreatedWorldEnhancement,
              (std::map<Player*, Strings>{{&opponent, {"relay", "jammer"}}, {&neutral, {"relay", "jammer"}}}));
    EXPECT_EQ(neutral.GetWorldEnhancementStacks("jammer"), 2);
    EXPECT_EQ(human.GetWorldEnhancementStacks("relay"), 0);
    EXPECT_EQ(opponent.DiscardPile.size(), 2u);
    EXPECT_EQ(neutral.DiscardPile.size(), 2u);
    EXPECT_TRUE(human.DiscardPile.empty());
    // The log also takes other lines, so only those of the triggered event are kept, in the order
    // they were written.
    Strings pings;
    for (const auto& line : log)
        if (line.find("OnPing") != std::string::npos) pings.push_back(line);
    EXPECT_EQ(pings, (Strings{"opponent(target):OnPing", "neutral(target):OnPing"})) << "each names the unit";
    EXPECT_EQ(Selector::GetPlayerAxis(&opponent), (axis + 2) % 6);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace effects_test
