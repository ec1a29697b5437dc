// Which units and cells get a predicted-effect billboard when an action is aimed at a cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/EffectPredictionFixture.h"
#include "cards/Card.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "ui/BillboardManager.h"

namespace battle_test {
namespace {

using Strings = std::vector<std::string>;

// Adds a selector for just the aimed cell, beside the base fixture's "around", so a test can tell
// the aimed unit from its neighbours.
class EffectPrediction : public EffectPredictionFixture {
protected:
    void SetUp() override {
        EffectPredictionFixture::SetUp();
        AddSelector("single", [](ItemConfigSelector& r) { r.IsSingleCell = MyBool::From(true); });
    }
};

// Selector and effect are the same in both calls and just the filter differs. With a filter the
// two units are listed; without one the seven cells of radius 1 are, the centre first, and the
// units standing on them do not appear.
TEST_F(EffectPrediction, AFilterMakesTheUnitsTheTargetsAndWithoutOneTheCellsAre) {
    NoteRow("fx_note");
    MakeUnit("U1", &opponent, Cell(0, 0), 10);
    MakeUnit("U2", &opponent, Cell(1, 0), 10);

    Predict("around", "anyone", "fx_note", Cell(0, 0));
    EXPECT_EQ(Shown(), (Strings{"U1:  | Noted", "U2:  | Noted"}));

    Predict("around", "", "fx_note", Cell(0, 0));
    const Strings cells = Shown();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells.front(), "(0,0):  | Noted");
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const std::string& s) { return s.front() == '('; }));
}

TEST_F(EffectPrediction, AUnitThatAlreadyCarriesABillboardGetsNoPrediction) {
    NoteRow("fx_note");
    Unit* first = MakeUnit("U1", &opponent, Cell(0, 0), 10);
    MakeUnit("U2", &opponent, Cell(1, 0), 10);
    // This billboard is made outside the prediction path. It does not enter the list that Shown
    // reads, but it occupies the unit, so only U2 gets a prediction.
    UIManager::Instance().CreateBillboard("Scout", "Moves far", "", first->transform(), EBillboardSide::Right, 0);

    Predict("around", "anyone", "fx_note", Cell(0, 0));
    EXPECT_EQ(Shown(), (Strings{"U2:  | Noted"}));
    // The test takes away the billboard it put up itself, addressed by the unit's transform.
    BillboardManager::Instance().RemoveBillboard(first->transform());
}

// The selector picks A alone, and B is reached by the chain. In the first case the main row has no
// text of its own, so A shows the sub-effect; that row then counts as done and leaves B with
// nothing. In the second case the main effect is predicted again at B.
TEST_F(EffectPrediction, ChainedUnitsRepeatTheShotButShareWhatTheFirstTargetResearched) {
    struct Case {
        const char* name;
        bool isMainShown;
        Strings expected;
    };
    const Case cases[] = {
        // The sub-effect shown on the first target is already researched when the chain reaches B.
        {"sub-effect", false, {"A:  | Noted"}},
        {"own effect", true, {"A:  | Noted", "B:  | Noted"}},
    };
    auto weaponRow = AddRow<ItemConfigWeapon, ConfigWeapon>("chain");
    weaponRow->IsChainLightning = MyBool::From(true);
    weaponRow->MaxChainCount = MyInt::From(2);
    // B is one cell from A but two from the shooter, so radius 1 reaches it only when measured
    // from A.
    weaponRow->MaxChainRadius = MyInt::From(1);
    weaponRow->AttackRangeEfficiencyFactor = MyFloat::From(1);
    Unit* shooter = MakeUnit("X", &human, Cell(0, 0), 10);
    MakeUnit("A", &opponent, Cell(1, 0), 10);
    MakeUnit("B", &opponent, Cell(2, 0), 10);
    // The returned pointer is kept for the whole test, because the predictions below are handed
    // just the raw pointer.
    auto launcher = Weapon::Get("chain", shooter, shooter->Cell, {}, &human, nullptr, 1,
                                EWeaponBindType::BindToOwner, false);
    NoteRow("fx_sub");
    for (const Case& c : cases) {
        // A separate id for each case keeps the second main row from clashing with the first in
        // the table.
        const std::string id = std::string("fx_main_") + c.name;
        auto main = c.isMainShown ? NoteRow(id) : AddRow<ItemConfigEffect, ConfigEffect>(id);
        main->SubEffectsGroup = Ids({"fx_sub"});
        Predict("single", "anyone", id, Cell(1, 0), shooter, launcher.get());
        EXPECT_EQ(Shown(), c.expected) << c.name;
    }
}

// The failing checker brings the fallback row into play. Whether a prediction at zero efficiency
// goes on is decided by the first row's flag: true shows the fallback's text although the
// fallback's own flag is false, and false shows nothing.
TEST_F(EffectPrediction, ACheckerFallbackPredictsTheFallbackUnderTheFirstRowsFlags) {
    struct Case {
        const char* name;
        Strings checker;
        bool isContinueAtZero;
        Strings expected;
    };
    const Case cases[] = {
        {"fallback at zero efficiency, first row goes on", {"never", "fx_fallback"}, true, {"U:  | Noted"}},
        {"fallback at zero efficiency, first row stops", {"never", "fx_fallback"}, false, {}},
        {"no fallback", {"never"}, true, {}},
    };
    // The fallback's own rule brings the efficiency to 0, and its own flag would stop there.
    auto fallback = NoteRow("fx_fallback");
    fallback->CustomEfficiencyWithUnitBuff = MyString::From("missing_buff");
    fallback->IsContinueIfEfficiencyEqualToZero = MyBool::From(false);
    MakeUnit("U", &opponent, Cell(0, 0), 10);
    for (const Case& c : cases) {
        const std::string id = std::string("fx_gate: ") + c.name;
        auto gate = AddRow<ItemConfigEffect, ConfigEffect>(id);
        // The first id is the checker and the second, if there is one, is the effect to take when
        // the checker fails. With no second id a failed check ends the prediction.
        gate->ContinueIfCheckerIsPass = Ids(c.checker);
        gate->IsContinueIfEfficiencyEqualToZero = MyBool::From(c.isContinueAtZero);
        Predict("single", "anyone", id, Cell(0, 0));
        EXPECT_EQ(Shown(), c.expected) << c.name;
    }
}

// The shield of 2 is multiplied by the number of cards paid. A fixed cost of 2 gives 4. A cost of
// -1 means the rest of the hand: four cards less the one played are 3, which gives 6. Without the
// flag the cost is ignored and 2 stays 2.
TEST_F(EffectPrediction, ACardPaidInCardsScalesItsEffectByTheCardsItCosts) {
    struct Case {
        const char* name;
        bool isCostCount;
        int cost;
        const char* expected;
    };
    const Case cases[] = {
        {"plain card", false, 2, "U: <size=1.5em>2</size> | "},
        {"fixed cost", true, 2, "U: <size=1.5em>4</size> | "},
        // The card itself is in the hand and is not counted.
        {"negative cost", true, -1, "U: <size=1.5em>6</size> | "},
    };
    auto shield = AddRow<ItemConfigEffect, ConfigEffect>("fx_shield");
    shield->Shield = MyString::From("2");
    auto play = AddRow<ItemConfigCardEffect, ConfigCardEffect>("ce_shield");
    play->Selector = MyString::From("single");
    play->Filter = MyString::From("anyone");
    play->Effect = MyString::From("fx_shield");
    MakeUnit("U", &opponent, Cell(0, 0), 10);
    // A card predicts only where it can be played.
    HexCell* target = Cell(0, 0);
    // Stops the test here if the cell has no row, since the next line writes through that pointer.
    ASSERT_NE(target->ConfigLine, nullptr);
    target->ConfigLine->CanPlayCardAtVFX = MyString::From("vfx_can_play");
    // The effect name is set before the cell is told to show itself as playable, and the assertion
    // after it confirms that the cell now accepts a card.
    target->ShowCanPlayAtThisCell(true);
    ASSERT_TRUE(target->IsCanPlayCardAtThisCell());
    Card* card = platform::GameObject::Create("card")->AddComponent<Card>();
    card->Owner = &human;
    // The same card fills all four places. The count goes by places in the hand, so three remain
    // besides the one being played.
    human.Hand = {card, card, card, card};
    for (const Case& c : cases) {
        // A new row for each case keeps settings of the previous case from leaking in.
        card->ConfigLine = std::make_shared<ItemConfigCard>();
        card->ConfigLine->CardEffects = Ids({"ce_shield"});
        card->ConfigLine->IsSetEfficiencyToCostCardCount = MyBool::From(c.isCostCount);
        card->ConfigLine->CardCostCount = MyInt::From(c.cost);
        UIManager::Instance().ShowPredictEffectBillboards(Cell(0, 0), nullptr, card);
        EXPECT_EQ(Shown(), (Strings{c.expected})) << c.name;
    }
    // Empties the hand so that the player does not keep pointers to the card after the test.
    human.Hand.clear();
}

// The range list holds one efficiency for each distance: 0 on the shooter's own cell and 0.8 one
// cell away. D at distance 1 is therefore shown 10 * 0.8 = 8, with the warning because 0.8 is
// below 1. Distance 2 has no entry and is out of reach.
TEST_F(EffectPrediction, AUnitAimingItsWeaponPredictsTheShotAtTheWeaponsEfficiencyThere) {
    auto gun = AddRow<ItemConfigWeapon, ConfigWeapon>("gun");
    gun->AttackRange = {MyFloat::From(0), MyFloat::From(0.8f)};
    gun->AttackRangeEfficiencyFactor = MyFloat::From(1);
    gun->IsCanAttackEvenIfNoValidTarget = MyBool::From(true);
    gun->Selector = MyString::From("single");
    gun->Filter = MyString::From("anyone");
    gun->Effect = MyString::From("fx_hit");
    DamageRow("fx_hit", "10");
    Unit* shooter = MakeUnit("X", &human, Cell(0, 0), 10);
    // SetWeapons takes a pointer, so the list needs a name and cannot be a temporary.
    const std::vector<std::string> weapons{"gun"};
    shooter->SetWeapons(&weapons);
    MakeUnit("D", &opponent, Cell(1, 0), 10);
    MakeUnit("Far", &opponent, Cell(2, 0), 10);

    UIManager::Instance().ShowPredictEffectBillboards(Cell(1, 0), shooter, nullptr);
    EXPECT_EQ(Shown(), (Strings{"D: <size=1.5em>8</size> | \nWeak weapon"}));
    // Out of reach: the earlier prediction goes and none replaces it.
    UIManager::Instance().ShowPredictEffectBillboards(Cell(2, 0), shooter, nullptr);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EffectPrediction, ARowMissingFromItsTableIsReportedOnceAndTheDefaultRowIsUsed) {
    struct Case {
        const char* sid;
        const char* eid;
        const char* missing;
        Strings expected;
    };
    const Case cases[] = {
        // Without a default row there is no effect to predict.
        {"around", "fx_missing", "fx_missing", {}},
        // Without a default row the selector picks no cell.
        {"sel_missing", "fx_note", "sel_missing", {}},
    };
    NoteRow("fx_note");
    MakeUnit("U1", &opponent, Cell(0, 0), 10);
    MakeUnit("U2", &opponent, Cell(1, 0), 10);
    for (const Case& c : cases) {
        // Drops the lines of the previous case, so the count below belongs to this case.
        errors.clear();
        UIManager::Instance().ShowPredictEffectBillboards(Cell(0, 0), nullptr, nullptr);
        Predict(c.sid, "anyone", c.eid, Cell(0, 0));
        EXPECT_EQ(Shown(), c.expected) << c.missing;
        // Counts the lines that name the missing id and ignores other errors. Two units stand in
        // the selected area, yet an effect row that is missing must be reported once and not once
        // for each unit.
        const auto lines = std::count_if(errors.begin(), errors.end(), [&c](const std::string& line) {
            return line.find(c.missing) != std::string::npos;
        });
        EXPECT_EQ(lines, 1) << c.missing;
    }
}

TEST_F(EffectPrediction, ClearingRemovesEveryPredictionBillboard) {
    NoteRow("fx_note");
    Unit* unit = MakeUnit("U1", &opponent, Cell(0, 0), 10);
    Predict("around", "anyone", "fx_note", Cell(0, 0));
    // Makes sure there is something to clear; without it the checks below would pass on an empty
    // screen.
    ASSERT_EQ(Shown().size(), 1u);
    UIManager::Instance().ClearAllPredictBillboards();
    EXPECT_TRUE(UIManager::Instance().PredictBillboardList.empty());
    // Asks by the unit as well as through the list, so a leftover mark on the unit would also be
    // noticed.
    EXPECT_FALSE(UIManager::Instance().IsPredictBillboardExist(unit->transform()));
}

}  // namespace
}  // namespace battle_test
