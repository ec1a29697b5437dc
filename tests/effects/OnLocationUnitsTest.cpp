// Effect rows aimed at cells create units there, bind the played card to them, relate them to the
// attacker, and change the caster's hand limit and bandwidth.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "core/ExtendFunc.h"
#include "data/records/OneCard.h"
#include "data/records/Profession.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectFlowFixture.h"
#include "units/UnitManager.h"

namespace effects_test {
namespace {

// Runs Location rows through Run and reads the results from the cell, the execution and the human
// player. The execution is shared by all runs of a test, so values left in it, such as the
// attacker or the bound units, carry over until a test resets them.
class OnLocationUnits : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        UnitManager::RegisterTemplates();
        // The units ship_a, trap_a and rock_a and the link tether are rows of the fixture tables.
        CardType("type_bind", "BindToUnit");
        // The two card types differ in AfterUse alone, which lets a test show that this text
        // decides whether a card binds.
        CardType("type_pile", "BindToPile");
        for (const char* id : {"card_ship_a", "card_trap_a", "card_rock_a"}) CardRow(id, "type_bind");
    }

    static void CardType(const std::string& id, const std::string& afterUse) {
        auto row = std::make_shared<ItemConfigCardType>();
        row->ID = id;
        row->AfterUse = MyString::From(afterUse);
        ConfigManager::Instance().GetConfig<ConfigCardType>()->AddItemConfig(id, row);
    }
    static std::shared_ptr<ItemConfigCard> CardRow(const std::string& id, const std::string& type) {
        auto row = std::make_shared<ItemConfigCard>();
        row->ID = id;
        row->Type = MyString::From(type);
        ConfigManager::Instance().GetConfig<ConfigCard>()->AddItemConfig(id, row);
        return row;
    }
    // The human side's professions list these cards in their primary set.
    void Professions(const std::vector<std::string>& cards) {
        // Each call replaces the player's whole list with one profession. An empty argument
        // therefore leaves a profession without cards, not a player without professions.
        auto row = std::make_shared<ItemConfigProfession>();
        row->ID = "fleet";
        for (const auto& card : cards) row->PrimaryCardSet.push_back(MyString::From(card));
        auto profession = std::make_shared<Profession>();
        profession->ConfigLine = row;
        profession->Owner = &human;
        human.ProfessionList = {profession};
    }
    // The played card of the execution, of that card row.
    Card* Played(const std::shared_ptr<ItemConfigCard>& row) {
        auto* card = platform::GameObject::Create("played")->AddComponent<Card>();
        card->ConfigLine = row;
        // The record, not the Card component, is what a created unit keeps as BindOneCard, so the
        // tests compare against this pointer.
        card->ThisOneCard = std::make_shared<OneCard>();
        // The execution gets both the card and its row, and the row is the same object the card
        // holds.
        exe->SourceCard = card;
        exe->SourceCardConfig = row;
        return card;
    }
    // Runs the row at the cell to its end; the effect is kept to read what it created.
    std::shared_ptr<Effect> Run(const std::string& id, HexCell* cell, float efficiency = 1) {
        // The same efficiency goes to the execution and to the effect, so the two agree during the
        // run.
        exe->OriginalEfficiency = efficiency;
        auto effect = std::make_shared<Effect>(id, efficiency);
        auto step = scene->StartCoroutine(effect->Co_StartPlayEffectOnLocation(&human, cell, exe, true));
        Seconds(2);
        EXPECT_FALSE(step.IsRunning()) << id << " never ended";
        EXPECT_EQ(exe->FinishedEffectsCount, 1);
        // Starting again from zero lets a test call Run several times and still expect one
        // finished effect each time.
        exe->FinishedEffectsCount = 0;
        return effect;
    }
    // Empty cells of the field, one per case; (-1, 0) is the attacker's.
    HexCell* Spot(int n) {
        // There are nine cells, so n has to stay between 0 and 8. A table of cases longer than
        // that needs more entries here.
        static const int at[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, -1}, {0, -1}, {-1, 1}, {2, 0}, {0, 2}, {1, 1}};
        return Cell(at[n][0], at[n][1]);
    }
    static std::string RowOn(HexCell* cell) {
        Unit* unit = cell->GetUnit();
        // A unit without a config row also reads as "none", the same as an empty cell.
        return unit && unit->ConfigLine ? unit->ConfigLine->ID : "none";
    }
};

TEST_F(OnLocationUnits, TheCreatedUnitStandsAtTheCellForTheCasterAndIsRememberedByTheEffect) {
    auto row = Row("deploy", "Location");
    row->CreateUnit = MyString::From("ship_a");
    auto effect = Run("deploy", Cell(1, 0));
    ASSERT_EQ(RowOn(Cell(1, 0)), "ship_a");
    Unit* unit = Cell(1, 0)->GetUnit();
    EXPECT_EQ(unit->Owner, &human);
    ASSERT_TRUE(effect->CreatedUnit);
    EXPECT_EQ(effect->CreatedUnit->Target, unit);
    EXPECT_TRUE(exe->CardBindUnits.empty()) << "nothing binds without the flag";
    EXPECT_TRUE(errors.empty());
}

// Binding needs everything at once: the flag on the row, both counters at zero, and a card type
// whose row says BindToUnit. Each later case breaks one of these, and the unit is still created in
// all of them. A type without a row counts as one that does not bind.
TEST_F(OnLocationUnits, APlayedCardBindsOnlyWhenItStaysInPlayAndItsTypeBindsToTheUnit) {
    struct Case {
        const char* name;
        bool isBindFlag;
        const char* type;
        int exhaust, annihilation;
        bool bound;
    } cases[] = {
        {"binding card", true, "type_bind", 0, 0, true},
        {"without the flag", false, "type_bind", 0, 0, false},
        {"exhaust card", true, "type_bind", 1, 0, false},
        {"annihilation card", true, "type_bind", 0, 1, false},
        {"card of a pile type", true, "type_pile", 0, 0, false},
        {"card of a type without a row", true, "type_gone", 0, 0, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "bind" + std::to_string(n++);
        auto row = Row(id, "Location");
        row->CreateUnit = MyString::From("ship_a");
        row->IsBindCardWithUnit = MyBool::From(c.isBindFlag);
        Card* card = Played(CardRow("card_" + id, c.type));
        card->ExhaustCounter = c.exhaust;
        card->AnnihilationCounter = c.annihilation;
        // The list belongs to the shared execution, so the unit bound by the first case would
        // otherwise be counted in the next.
        exe->CardBindUnits.clear();
        // The counter has already moved on when the id was made, so n - 1 pairs bind0 with the
        // first cell.
        HexCell* cell = Spot(n - 1);
        Run(id, cell);
        ASSERT_EQ(RowOn(cell), "ship_a") << "the unit is created either way";
        Unit* unit = cell->GetUnit();
        // Both outcomes are covered by one comparison: the unit holds exactly this card's record,
        // or it does not.
        EXPECT_EQ(unit->BindOneCard == card->ThisOneCard, c.bound);
        EXPECT_EQ(exe->CardBindUnits.size(), c.bound ? 1u : 0u);
        if (c.bound) {
            EXPECT_EQ(exe->CardBindUnits[0]->Target, unit);
        }
    }
}

// The professions offer one unit of each sort, so a kind that keeps a single sort has one possible
// result. ShipOrTrap leaves two candidates and the pick is random, so either is accepted. A text
// that is no known kind, here "Anything", gives the same result as NotShipAndNotTrap.
TEST_F(OnLocationUnits, ARandomUnitOfTheCastersProfessionsIsOfTheAskedKind) {
    Professions({"card_ship_a", "card_trap_a", "card_rock_a"});
    struct Case {
        const char* kind;
        std::vector<std::string> allowed;
    } cases[] = {
        {"Ship", {"ship_a"}},
        {"Trap", {"trap_a"}},
        {"ShipOrTrap", {"ship_a", "trap_a"}},
        {"NotShipAndNotTrap", {"rock_a"}},
        {"Anything", {"rock_a"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string id = "random" + std::to_string(n);
        auto row = Row(id, "Location");
        row->CreateRandomUnitWithinCasterProfessions = MyString::From(c.kind);
        HexCell* cell = Spot(n++);
        Run(id, cell);
        const std::string created = RowOn(cell);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), created), c.allowed.end()) << created;
    }
    EXPECT_TRUE(errors.empty());
}

// The random field is looked at first. If it is set and the professions offer no units, nothing is
// created, even though CreateUnit names a valid one. Once the professions have a card, CreateUnit
// is used and the kind no longer matters: asking for a Ship from a set holding just a trap logs no
// error.
TEST_F(OnLocationUnits, WithoutProfessionUnitsTheRandomFieldSkipsEvenTheFixedUnit) {
    auto row = Row("both", "Location");
    row->CreateUnit = MyString::From("ship_a");
    row->CreateRandomUnitWithinCasterProfessions = MyString::From("Ship");
    Professions({});
    Run("both", Cell(0, 0));
    EXPECT_EQ(RowOn(Cell(0, 0)), "none");

    Professions({"card_trap_a"});
    Run("both", Cell(1, 0));
    EXPECT_EQ(RowOn(Cell(1, 0)), "ship_a") << "the fixed id wins over the kind once there are profession units";
    EXPECT_TRUE(errors.empty());
}

// The case names serve as row ids, so the error line has to quote them along with the field and
// the bad text. In the second case the professions hold just a trap, so the kind Ship leaves
// nothing to choose from. An unknown link comes to light after the unit was made, so the ship
// stays and no link exists.
TEST_F(OnLocationUnits, BadIdsCreateNothingOrNoLinkLogOneLineAndTheStepGoesOn) {
    Professions({"card_trap_a"});
    exe->Attacker = MakeUnit("attacker", &human, Cell(-1, 0), 10)->Pointer;
    struct Case {
        const char* name;
        const char* unit;
        const char* kind;
        const char* link;
        const char* created;
        std::vector<std::string> error;  // texts the one error line holds
    } cases[] = {
        {"unknown unit", "no_such_unit", "", "", "none", {"\"unknown unit\"", "CreateUnit", "no_such_unit"}},
        {"kind that keeps no row", "", "Ship", "", "none",
         {"\"kind that keeps no row\"", "CreateRandomUnitWithinCasterProfessions", "Ship"}},
        {"unknown link", "ship_a", "", "no_such_link", "ship_a",
         {"\"unknown link\"", "EstablishLinkBetweenAttackerAndCreateUnit", "no_such_link"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        auto row = Row(c.name, "Location");
        row->CreateUnit = MyString::From(c.unit);
        row->CreateRandomUnitWithinCasterProfessions = MyString::From(c.kind);
        row->EstablishLinkBetweenAttackerAndCreateUnit = MyString::From(c.link);
        // This action shows that the pass went on after the error. The bandwidth is set back to 0
        // for each case, so it has to read 1 every time.
        row->AddShortBandwidth = MyString::From("1");
        human.ShortBandwidth = 0;
        HexCell* cell = Spot(n++);
        Run(c.name, cell);
        EXPECT_EQ(RowOn(cell), c.created);
        EXPECT_TRUE(UnitManager::Instance().AllLinks.empty());
        EXPECT_EQ(human.ShortBandwidth, 1) << "the later actions of the pass still run";
        ASSERT_EQ(errors.size(), 1u);
        for (const auto& text : c.error) EXPECT_NE(errors[0].find(text), std::string::npos) << errors[0];
    }
}

// Both parentage flags are set on one row, so the same unit has to appear as child and as father
// of the attacker.
TEST_F(OnLocationUnits, ALivingAttackerGetsTheUnitAsChildAndFatherAndALinkToIt) {
    Unit* attacker = MakeUnit("attacker", &human, Cell(-1, 0), 10);
    exe->Attacker = attacker->Pointer;
    auto row = Row("kin", "Location");
    row->CreateUnit = MyString::From("ship_a");
    row->SetCreateUnitAsChildOfAttacker = MyBool::From(true);
    row->SetCreateUnitAsFatherOfAttacker = MyBool::From(true);
    row->EstablishLinkBetweenAttackerAndCreateUnit = MyString::From("tether");
    Run("kin", Cell(1, 0));
    Unit* unit = Cell(1, 0)->GetUnit();
    ASSERT_TRUE(unit);
    EXPECT_TRUE(attacker->IsMyChild(unit->Pointer));
    EXPECT_TRUE(attacker->IsMyFather(unit->Pointer));
    ASSERT_EQ(UnitManager::Instance().AllLinks.size(), 1u);
    EXPECT_EQ(UnitManager::Instance().AllLinks[0]->ID, "tether");

    // A dead attacker, like none, is not related to the next unit.
    attacker->Health->SetValue(0);
    attacker->Cell = nullptr;
    Run("kin", Cell(0, 1));
    Unit* second = Cell(0, 1)->GetUnit();
    ASSERT_TRUE(second);
    EXPECT_FALSE(attacker->IsMyChild(second->Pointer));
    EXPECT_EQ(UnitManager::Instance().AllLinks.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

// Each amount is multiplied by 0.5 before it is added. The hand limit goes from 1 to 2. "Set4" is
// first turned into the difference to the current 2, then halved, so the limit becomes 3 and not
// 4. Half of 9 is 4.5, above that new limit, so the long bandwidth stops at 3; this needs the
// limit to change before the bandwidth does.
TEST_F(OnLocationUnits, TheCastersResourcesChangeScaledByThePassEfficiency) {
    auto row = Row("supply", "Location");
    row->AddHandLimit = MyString::From("2");
    row->AddLongBandwidthLimit = MyString::From("Set4");
    row->AddLongBandwidth = MyString::From("9");
    row->AddShortBandwidth = MyString::From("3");
    human.ExtraHandLimit = 1;
    human.LongBandwidthLimit = 2;
    human.LongBandwidth = 0;
    human.ShortBandwidth = 0;
    opponent.ShortBandwidth = 0;
    Run("supply", Cell(0, 0), 0.5f);
    EXPECT_EQ(human.ExtraHandLimit, 1 + ExtendFunc::ToInt(0.5f * 2));
    EXPECT_EQ(human.LongBandwidthLimit, 2 + ExtendFunc::ToInt(0.5f * 2)) << "Set4 on 2 is a delta of 2";
    EXPECT_EQ(human.LongBandwidth, human.LongBandwidthLimit) << "taken up to the limit the step before left";
    // Half of 3 is 1.5, no whole number, so the expected value goes through the same conversion as
    // the effect.
    EXPECT_EQ(human.ShortBandwidth, ExtendFunc::ToInt(1.5f));
    // The effect was cast by human, so the other side's bandwidth must stay as it was.
    EXPECT_EQ(opponent.ShortBandwidth, 0);
}

}  // namespace
}  // namespace effects_test
