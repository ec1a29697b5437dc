// Creating units: the feature rules and chain reactions, one impassable unit per cell, forced owners,
// the counters, the creating card's buffs and effects, and the features a unit brings along.
#include <set>

#include "cards/Card.h"
#include "data/cells/BuffAndStacks.h"
#include "data/records/OneCard.h"
#include "units/Unit.h"
#include "units/UnitManagerFixture.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"

namespace units_test {
namespace {

struct PlaceCase {
    std::string Name;
    std::string Standing;  // created first on the cell, "" for an empty cell
    std::string Placed;
    std::string Result;                // row of the unit the callback gets, "none" for nothing
    std::vector<std::string> OnCell = {};   // rows the cell lists afterwards
    std::vector<std::string> Effects = {};  // effects run, in order, with their caster
    std::vector<std::string> VFXs = {};     // one-shot effects played at the cell, in order
    int Warnings = 0;
    int Errors = 0;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.Name;
}

class PlacingAUnit : public UnitManagerFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlacingAUnit, FollowsTheFeatureRulesOfTheCell) {
    const PlaceCase& c = GetParam();
    HexCell* cell = Cell(0, 0);
    if (!c.Standing.empty()) {
        ASSERT_EQ(RowOf(Create(c.Standing, cell, &human)), c.Standing);
    }
    effects.clear();
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int warningsBefore = Warnings(), errorsBefore = Errors();

    Unit* result = Create(c.Placed, cell, &human);

    EXPECT_EQ(RowOf(result), c.Result);
    EXPECT_EQ(RowsOn(cell), c.OnCell);
    EXPECT_EQ(effects, c.Effects);
    std::vector<std::string> vfxs;
    for (const auto& v : VFXManager::Instance().PlayedOneShotVFXs) vfxs.push_back(v.ID);
    EXPECT_EQ(vfxs, c.VFXs);
    EXPECT_EQ(Warnings() - warningsBefore, c.Warnings);
    EXPECT_EQ(Errors() - errorsBefore, c.Errors);
    // Whatever the cell lists is what the manager holds: no unit is left behind unlisted.
    std::vector<std::string> listed;
    for (Unit* u : UnitManager::Instance().AllUnits) listed.push_back(RowOf(u));
    std::multiset<std::string> held(listed.begin(), listed.end()), shown(c.OnCell.begin(), c.OnCell.end());
    EXPECT_EQ(held, shown);
}

INSTANTIATE_TEST_SUITE_P(
    UnitManager, PlacingAUnit,
    ::testing::Values(
        PlaceCase{"OnAnEmptyCell", "", "unit_oil", "unit_oil", {"unit_oil"}, {}, {"vfx_oil_spill"}},
        PlaceCase{"SameFeatureGivesNone", "unit_oil", "unit_oil", "none", {"unit_oil"}},
        PlaceCase{"OverlappableFeatureIsReplaced", "unit_oil", "unit_water", "unit_water", {"unit_water"}, {},
                  {"vfx_oil_gone"}},
        PlaceCase{"NonOverlappableFeatureRefuses", "unit_wall", "unit_oil", "none", {"unit_wall"}},
        // Both rows react: the new one's entries first; the old feature's owner casts; the last
        // entry's result stands.
        PlaceCase{"ReactionReplacesWithTheLastResult",
                  "unit_oil",
                  "unit_fire",
                  "unit_smoke",
                  {"unit_smoke"},
                  {"eff_fire_spread by human", "eff_oil_burst by human"},
                  {"vfx_oil_gone", "vfx_blaze", "vfx_flare"}},
        PlaceCase{"ReactionWithoutResultLeavesTheCellEmpty", "unit_water", "unit_spark", "none", {}, {},
                  {"vfx_steam"}},
        PlaceCase{"PassableFeatureJoinsAShip", "unit_ship", "unit_oil", "unit_oil", {"unit_ship", "unit_oil"}, {},
                  {"vfx_oil_spill"}},
        // An impassable unit never displaces another one: the first would stay on a cell that no
        // longer lists it.
        PlaceCase{"ImpassableOnImpassableCreatesNothing", "unit_ship", "unit_pylon", "none", {"unit_ship"}, {}, {}, 1},
        PlaceCase{"ImpassableFeatureOnAShipCreatesNothing", "unit_ship", "unit_rock", "none", {"unit_ship"}, {}, {},
                  1},
        PlaceCase{"UnknownFeatureTakesTheDefaultRow", "", "unit_mystery", "unit_mystery", {"unit_mystery"}, {}, {}, 0,
                  1}),
    [](const auto& info) { return info.param.Name; });

TEST_F(UnitManagerFixture, RefusedImpassableUnitNamesBothRowsInItsWarning) {
    Create("unit_ship", Cell(0, 0), &human);
    std::vector<std::string> lines;
    platform::Log::AddHandler([&](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Warning) lines.push_back(text);
    });
    Create("unit_pylon", Cell(0, 0), &human);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unit_pylon"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("unit_ship"), std::string::npos) << lines[0];
}

TEST_F(UnitManagerFixture, NewUnitStandsOnItsCellForItsOwnerAndIsCounted) {
    Unit* ship = Create("unit_ship", Cell(1, 0), &opponent);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Cell, Cell(1, 0));
    EXPECT_EQ(ship->Owner, &opponent);
    EXPECT_EQ(ship->OriginalOwner, &opponent);
    EXPECT_EQ(ship->transform()->parent(), scene->UnitsLayer.Get()->transform());
    EXPECT_FALSE(ship->IsDead());
    auto& battle = BattleManager::Instance();
    EXPECT_EQ(battle.CreatedOpponentUnitsCount, 1);
    EXPECT_EQ(battle.CreatedPlayerUnitsCount, 0);
}

TEST_F(UnitManagerFixture, ForcedNeutralUnitOfTheHumanSideIsNeutralAndCountsForTheOpponent) {
    Unit* probe = Create("unit_probe", Cell(0, 0), &human);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Owner, &neutral);
    EXPECT_EQ(probe->OriginalOwner, &neutral);
    EXPECT_EQ(BattleManager::Instance().CreatedOpponentUnitsCount, 1);
    EXPECT_EQ(BattleManager::Instance().CreatedPlayerUnitsCount, 0);
}

TEST_F(UnitManagerFixture, ForcedSideMissingFromTheBattleLeavesTheOwner) {
    PlayerManager::Instance().PlayerList = {&human, &opponent};
    EXPECT_EQ(Create("unit_probe", Cell(0, 0), &human)->Owner, &human);
}

TEST_F(UnitManagerFixture, CreatingCardBindsItsCardsAndStartsItsTriplesOnTheCell) {
    auto* cardGo = platform::GameObject::Create("card");
    Card* card = cardGo->AddComponent<Card>();
    card->ThisOneCard = std::make_shared<OneCard>();
    card->ThisOneCard->ID = "card_frigate";
    card->ThisOneCard->Attachments = {"att_sfe_a", "att_sfe_b"};
    Unit* created = nullptr;
    int finishedWhenCreated = 0;
    auto& running = EffectManager::Instance().Effects;
    UnitManager::Instance().CreateUnitAtCell("unit_ship", Cell(0, 0), &human, card, nullptr, false, [&](Unit* u) {
        created = u;
        for (const auto& e : running) finishedWhenCreated += e->Result != EEffectExecuteResult::Unknown;
    });
    // Both triples start; the unit arrives when both have finished.
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[0]->EffectID, "eff_a");
    EXPECT_EQ(running[1]->EffectID, "eff_b");
    EXPECT_EQ(finishedWhenCreated, 2);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->BindOneCard, card->ThisOneCard);
    EXPECT_EQ(created->CreatedByOneCard, nullptr);
    ASSERT_EQ(created->SourceCards.size(), 1u);
}

TEST_F(UnitManagerFixture, UnitRemovedDuringItsCreationStillCompletesIt) {
    auto* cardGo = platform::GameObject::Create("card");
    Card* card = cardGo->AddComponent<Card>();
    card->ThisOneCard = std::make_shared<OneCard>();
    // The creation's effect waits a second before it acts, so the unit can go meanwhile.
    card->ThisOneCard->Attachments = {"att_sfe_hold"};
    int calls = 0;
    Unit* created = nullptr;
    UnitManager::Instance().CreateUnitAtCell("unit_carrier", Cell(0, 0), &human, card, nullptr, false, [&](Unit* u) {
        created = u;
        ++calls;
    });
    ASSERT_EQ(UnitManager::Instance().AllUnits.size(), 1u);
    Unit* carrier = UnitManager::Instance().AllUnits[0];
    UnitManager::Instance().RemoveUnit(carrier, true, nullptr);
    ASSERT_TRUE(RunUntil([&calls] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(created, carrier);
    // The dead carrier brings no debris.
    EXPECT_TRUE(UnitManager::Instance().AllUnits.empty());
}

TEST_F(UnitManagerFixture, CreatingCardsBuffsDoNotHoldTheCreationBack) {
    auto* cardGo = platform::GameObject::Create("card");
    Card* card = cardGo->AddComponent<Card>();
    card->ThisOneCard = std::make_shared<OneCard>();
    card->ThisOneCard->Attachments = {"att_armour", "att_armour"};
    Unit* created = nullptr;
    UnitManager::Instance().CreateUnitAtCell("unit_ship", Cell(0, 0), &human, card, card, false,
                                             [&](Unit* u) { created = u; });
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->CreatedByOneCard, card->ThisOneCard);
}

TEST_F(UnitManagerFixture, AmbientSoundStartsOnTheNewUnit) {
    Unit* ship = Create("unit_ship", Cell(0, 0), &human);
    auto sounds = testing_support::SoundsOnObjects();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].ID, "sfx_engine_hum");
    EXPECT_EQ(sounds[0].Target, ship->gameObject());
    UnitManager::Instance().RemoveUnit(ship, true, nullptr);
    EXPECT_TRUE(testing_support::SoundsOnObjects().empty());
}

// Ten of the nineteen cells are empty when the carrier arrives: 0.1 of them is 1, below the
// minimum of 3, so 3 empty cells and the first 2 occupied cells get debris.
TEST_F(UnitManagerFixture, ComeWithFeaturesMakesUpTheMinimumFromOccupiedCells) {
    BuildField(2);
    std::vector<HexCell*> order;
    for (const auto& [c, cell] : *CellManager::Instance().AllCells) order.push_back(cell);
    for (size_t i = 0; i < 8; ++i) Create("unit_ship", order[i], &human);
    std::set<HexCell*> emptyBefore(order.begin() + 9, order.end());

    Unit* carrier = Create("unit_carrier", order[8], &human);

    ASSERT_NE(carrier, nullptr);
    std::vector<HexCell*> onEmpty, onOccupied;
    for (Unit* u : UnitManager::Instance().AllUnits) {
        if (RowOf(u) != "unit_debris") continue;
        EXPECT_EQ(u->Owner, &neutral);
        (emptyBefore.count(u->Cell) ? onEmpty : onOccupied).push_back(u->Cell);
    }
    EXPECT_EQ(onEmpty.size(), 3u);
    EXPECT_EQ(std::set<HexCell*>(onOccupied.begin(), onOccupied.end()), (std::set<HexCell*>{order[0], order[1]}));
}

}  // namespace
}  // namespace units_test
