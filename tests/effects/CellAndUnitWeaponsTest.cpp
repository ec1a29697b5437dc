// Effect rows at cells and units that fire weapons, mark cells, clear fog, link, turn the cast axis,
// change command points and order attacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/JsonStruct.h"
#include "data/RandomInt.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "effects/Effect.h"
#include "effects/ErrorLines.h"
#include "effects/Selector.h"
#include "effects/ShotActions.h"
#include "platform/engine/Time.h"
#include "presentation/LinkRayRenderer.h"
#include "units/AirDrop.h"
#include "units/Projectile.h"
#include "units/WeaponFixture.h"

namespace effects_test {
namespace {

using platform::hexgrid::AxialCoordinates;
using Strings = std::vector<std::string>;

// Runs effect rows that make units shoot, link, turn, clear fog or change command points, each as
// a whole step on a small field with one armed human ship and one enemy next to it. Tests add a
// row with Effect, fill its fields, run it with AtCell or OnUnit and read cells, units and
// UnitManager afterwards. All steps of a test share one execution context, exe, whose attacker,
// launcher and cast cell the tests set before a run. Hits are counted through marks that the
// fixture's weapon effect leaves on cells, and ErrorLines collects what the steps report.
class CellAndUnitWeapons : public units_test::WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // Tests use ids they never add themselves, such as ring1, link_tether and proj_timed, and
        // the end of this method changes the effect_hit row, so the tables have to be filled
        // first.
        UseDataFolder("shots");
        UnitManager::RegisterTemplates();
        platform::PoolManager::Get().RegisterTemplate("Shell", [](platform::GameObject&) {});
        errorLines = std::make_unique<ErrorLines>();
        // Attacker, Launcher and TargetCell are not set here. Some tests depend on there being no
        // attacker until they name one.
        exe = std::make_shared<EffectExecuteStruct>();
        exe->OriginalCaster = &human;
        exe->Binder = scene;
        exe->EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
        attacker = Ship("attacker", &human, Cell(0, 0));
        // The list is read by distance from the weapon: nothing on its own cell, a hit at distance
        // 1 and at distance 2. The enemy at (1,0) is therefore in reach from (0,0).
        Arm(attacker, Row({0, 1, 1}))->ConfigLine->IsIgnoreSniperSign = MyBool::From(false);
        enemy = Ship("enemy", &opponent, Cell(1, 0));
        // Each hit of a fixture weapon leaves one more opponent-baseline mark on its cell.
        ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem("effect_hit")->IsSetOpponentBaseLine = Ternary(true);
    }
    // Counts marks on the cell the unit stands on now, not on the unit. The number grows through
    // the whole test, so later checks expect running totals.
    static int HitsOn(const Unit* unit) { return unit->Cell->OpponentBaseLineCounter; }
    void TearDown() override {
        // The error collector goes before the base fixture is taken down.
        errorLines.reset();
        WeaponFixture::TearDown();
    }

    // Adds the row under its id and returns the same object, so fields may still be filled after
    // the call, as long as that happens before the step starts.
    static std::shared_ptr<ItemConfigEffect> Effect(const std::string& id, const std::string& type) {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(type);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        return row;
    }
    static std::shared_ptr<TernaryBool> Ternary(bool value) {
        return TernaryBool::__Create(JsonStruct::Parse(value ? "True" : "False"));
    }
    // A list with a single number, such as [2], leaves nothing to chance.
    static std::shared_ptr<RandomInt> Int(int value) { return RandomInt::__Create(JsonStruct::Parse("[" + std::to_string(value) + "]")); }
    static Strings Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }
    // Appends to the column and does not empty it first.
    static void Fill(std::vector<MyStringPtr>& column, const Strings& texts) {
        for (const auto& t : texts) column.push_back(MyString::From(t));
    }

    // Runs the row's step at the cell (or on the unit) to its end.
    void AtCell(const std::string& id, HexCell* cell, float efficiency = 1) {
        exe->OriginalEfficiency = efficiency;
        // The leading colons are needed because the fixture's own Effect method hides the class of
        // that name here.
        auto effect = std::make_shared<::Effect>(id, efficiency);
        auto step = scene->StartCoroutine(effect->Co_StartPlayEffectOnLocation(&human, cell, exe, true));
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(RunUntil([&] { return !step.IsRunning(); })) << id << " never ended";
    }
    // Returns without waiting, for tests that look at the world while the step is still under way.
    platform::RoutineHandle StartOnUnit(const std::string& id, Unit* unit, float efficiency = 1) {
        exe->OriginalEfficiency = efficiency;
        auto effect = std::make_shared<::Effect>(id, efficiency);
        return scene->StartCoroutine(effect->Co_StartPlayEffectOnUnit(&human, unit->Pointer, exe, true));
    }
    void OnUnit(const std::string& id, Unit* unit, float efficiency = 1) {
        auto step = StartOnUnit(id, unit, efficiency);
        ASSERT_TRUE(RunUntil([&] { return !step.IsRunning(); })) << id << " never ended";
    }

    std::shared_ptr<EffectExecuteStruct> exe;
    std::unique_ptr<ErrorLines> errorLines;
    Unit* attacker = nullptr;
    Unit* enemy = nullptr;
};

// ---- command points ----

TEST_F(CellAndUnitWeapons, EachCommandPointIdTakesItsCountAndTheLastCountServesTheRest) {
    // Three new ids, so the points a fresh ship brings along cannot blur the counts.
    for (const char* id : {"cp_a", "cp_b", "cp_c"}) {
        auto row = std::make_shared<ItemConfigCommandPoint>();
        row->ID = id;
        row->Priority = MyInt::From(1);
        ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->AddItemConfig(id, row);
    }
    struct Case {
        const char* Name;
        Strings Counts;
        float Efficiency;
        int A, B, C;
    };
    // Ids and counts are paired by position, and the last count is reused once the list runs out:
    // 1 and 2 for three ids give 1, 2, 2. Efficiency 2 doubles each to 2, 4, 4. A lone Set3 gives
    // every id 3.
    const Case cases[] = {
        {"plain counts", {"1", "2"}, 1, 1, 2, 2},
        {"scaled", {"1", "2"}, 2, 2, 4, 4},
        {"one set text for all", {"Set3"}, 1, 3, 3, 3},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string id = "points" + std::to_string(n++);
        auto row = Effect(id, "Unit");
        Fill(row->AddCommandPoints, {"cp_a", "cp_b", "cp_c"});
        Fill(row->AddCommandPointsCount, k.Counts);
        // A new ship for each case, because points would otherwise add up from one case to the
        // next.
        Unit* unit = Ship(id, &human, Cell(-1, 0));
        OnUnit(id, unit, k.Efficiency);
        EXPECT_EQ(unit->GetCommandPointsCount("cp_a"), k.A) << k.Name;
        EXPECT_EQ(unit->GetCommandPointsCount("cp_b"), k.B) << k.Name;
        EXPECT_EQ(unit->GetCommandPointsCount("cp_c"), k.C) << k.Name;
        // The attack point a ship starts with must survive a row that names other ids.
        EXPECT_EQ(unit->GetCommandPointsCount("cp_attack"), 1) << k.Name;
    }

    auto clearOne = Effect("clear_one", "Unit");
    clearOne->ClearCommandPoints = MyString::From("cp_a");
    auto clearAll = Effect("clear_all", "Unit");
    clearAll->ClearCommandPoints = MyString::From("-");
    Unit* unit = Ship("cleared", &human, Cell(0, -1));
    // Together with its starting attack point the ship now holds four points: two cp_a, one
    // cp_move and one cp_attack. Clearing cp_a leaves the two counted below.
    unit->AddCommandPoint("cp_a", 2, nullptr);
    unit->AddCommandPoint("cp_move", 1, nullptr);
    OnUnit("clear_one", unit, 3);
    EXPECT_EQ(unit->GetCommandPointsCount("cp_a"), 0) << "cleared whatever the efficiency";
    EXPECT_EQ(unit->GetCommandPointsCount(), 2);
    OnUnit("clear_all", unit);
    EXPECT_EQ(unit->GetCommandPointsCount(), 0) << "every command-point row is visited";

    // Ids without any counts add nothing, and the one error line names the row and the empty
    // column.
    auto noCounts = Effect("no_counts", "Unit");
    Fill(noCounts->AddCommandPoints, {"cp_a"});
    OnUnit("no_counts", unit);
    EXPECT_EQ(unit->GetCommandPointsCount(), 0);
    ASSERT_EQ(errorLines->Lines.size(), 1u);
    EXPECT_NE(errorLines->Lines[0].find("\"no_counts\""), std::string::npos) << errorLines->Lines[0];
    EXPECT_NE(errorLines->Lines[0].find("AddCommandPointsCount"), std::string::npos) << errorLines->Lines[0];
}

// ---- marks ----

TEST_F(CellAndUnitWeapons, MarksFollowTheFieldValueAndTheCasterOrOwnerKind) {
    struct Case {
        const char* Name;
        // A pointer to the column under test, so one loop can set and unset different fields of
        // the row.
        std::shared_ptr<TernaryBool> ItemConfigEffectColumns::*Field;
        bool IsOnUnit;
        Player* Owner;
        bool IsPlayerMark, IsOpponentMark;
    };
    const Case cases[] = {
        {"player baseline", &ItemConfigEffectColumns::IsSetPlayerBaseLine, false, nullptr, true, false},
        {"opponent baseline", &ItemConfigEffectColumns::IsSetOpponentBaseLine, false, nullptr, false, true},
        {"the human caster's kind", &ItemConfigEffectColumns::IsSetCasterBaseLine, false, nullptr, true, false},
        {"on the unit's cell", &ItemConfigEffectColumns::IsSetPlayerBaseLine, true, &opponent, true, false},
        {"an opponent owner's kind", &ItemConfigEffectColumns::IsSetUnitOwnerBaseLine, true, &opponent, false, true},
        {"a human owner's kind", &ItemConfigEffectColumns::IsSetUnitOwnerBaseLine, true, &human, true, false},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string id = "mark" + std::to_string(n);
        // The second coordinate runs 0, 1, 2 and starts over, so the fourth case uses the first
        // one's cell again. That works because each case removes its mark before it ends.
        HexCell* cell = Cell(-2, n++ % 3);
        auto set = Effect(id, k.IsOnUnit ? "Unit" : "Location");
        (*set).*k.Field = Ternary(true);
        // A second row with the same field set to False; it has to take away what the first row
        // set.
        auto unset = Effect(id + "_off", k.IsOnUnit ? "Unit" : "Location");
        (*unset).*k.Field = Ternary(false);
        Unit* unit = k.IsOnUnit ? Ship(id, k.Owner, cell) : nullptr;
        if (unit) OnUnit(id, unit); else AtCell(id, cell);
        EXPECT_EQ(cell->IsPlayerBaseLine(), k.IsPlayerMark) << k.Name;
        EXPECT_EQ(cell->IsOpponentBaseLine(), k.IsOpponentMark) << k.Name;
        if (unit) OnUnit(id + "_off", unit); else AtCell(id + "_off", cell);
        EXPECT_FALSE(cell->IsPlayerBaseLine() || cell->IsOpponentBaseLine()) << k.Name << ": removed again";
    }

    auto tactical = Effect("tactical", "Location");
    tactical->IsSetTacticalLocation = Ternary(true);
    AtCell("tactical", Cell(0, 1));
    EXPECT_TRUE(Cell(0, 1)->IsTacticalLocation);
    // The same field in a row aimed at a unit marks the cell under that unit.
    auto onEnemy = Effect("tactical_enemy", "Unit");
    onEnemy->IsSetTacticalLocation = Ternary(true);
    OnUnit("tactical_enemy", enemy);
    EXPECT_TRUE(enemy->Cell->IsTacticalLocation);
    EXPECT_TRUE(errorLines->Lines.empty());
}

// ---- fog ----

TEST_F(CellAndUnitWeapons, FogClearsInARadiusAShapeAndARayTurnedByOffsetAndCastAxis) {
    // A cast axis other than 0 makes a shape that follows the caster differ from one that does
    // not.
    Selector::SetPlayerAxis(&human, 1);
    struct Case {
        const char* Name;
        std::function<void(ItemConfigEffect&)> Set;
        std::vector<AxialCoordinates> Cleared, Fogged;
    };
    // Each case lists cells that must be clear and cells that must still be covered, so clearing
    // too much fails as well. The plain shape {0,1} ignores the axis of 1, and the same shape with
    // the rotate flag clears only its turned copy.
    const Case cases[] = {
        {"radius 1", [](ItemConfigEffect& r) { r.ClearFOWInRadius = Int(1); },
         {{0, 0}, {1, 0}, {0, 1}, {-1, 1}}, {{2, 0}, {0, 2}}},
        {"shape unturned", [](ItemConfigEffect& r) { r.ClearFOWInCustomShape = {{0, 1}}; }, {{0, 1}}, {{0, 0}, {1, 0}}},
        {"shape turned by the caster's axis alone",
         [](ItemConfigEffect& r) {
             r.ClearFOWInCustomShape = {{0, 1}};
             r.IsClearFOWAreaRotateWithPlayer = MyBool::From(true);
         },
         {CellManager::RotateCoordinate(AxialCoordinates{0, 1}, 1)}, {{0, 1}}},
        {"ray of 2 from the offset direction",
         [](ItemConfigEffect& r) {
             // The length counts the starting cell: a ray of 2 from (0,0) clears (0,0) and the
             // next cell, while the one after it stays covered. The direction is the offset of 2
             // alone; the caster's axis of 1 is not added because the rotate flag is unset.
             r.ClearFOWInRay = Int(2);
             r.ClearFOWAreaRotateOffset = Int(2);
         },
         {{0, 0}, CellManager::RotateCoordinate(AxialCoordinates{0, 1}, 2)}, {CellManager::RotateCoordinate(AxialCoordinates{0, 2}, 2), {0, 1}}},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string id = "fog" + std::to_string(n++);
        auto row = Effect(id, "Location");
        k.Set(*row);
        // Cleared cells stay clear, so the fog has to be laid again before each case.
        CoverAllWithFog();
        AtCell(id, Cell(0, 0));
        for (AxialCoordinates c : k.Cleared) EXPECT_FALSE(Fogged(c.X, c.Y)) << k.Name << " (" << c.X << "," << c.Y << ")";
        for (AxialCoordinates c : k.Fogged) EXPECT_TRUE(Fogged(c.X, c.Y)) << k.Name << " (" << c.X << "," << c.Y << ")";
    }

    auto scan = Effect("scan_unit", "Unit");
    // Radius 0 means the centre cell alone, here (1,0) under the enemy.
    scan->ClearFOWInRadius = Int(0);
    CoverAllWithFog();
    OnUnit("scan_unit", enemy);
    EXPECT_FALSE(Fogged(1, 0)) << "centred on the unit's cell";
    EXPECT_TRUE(Fogged(0, 0));
}

// ---- links ----

TEST_F(CellAndUnitWeapons, LinksGoFromALivingAttackerToTheCellOrAPointAndBreakAtTheCell) {
    // A reference to the manager's own list, so later sizes show links being added and removed.
    auto& links = UnitManager::Instance().AllLinks;
    auto toCell = Effect("to_cell", "Location");
    toCell->EstablishLinkBetweenAttackerAndCell = MyString::From("link_tether");
    toCell->EstablishLinkBetweenAttackerAndPosition =
        StringStringArray::__Create(JsonStruct::Parse(R"(["link_tether", ["1", "2", "3"]])"));

    // The same row runs twice. Without an attacker neither of its two link fields makes a link;
    // with one, both do.
    AtCell("to_cell", Cell(0, 2));
    EXPECT_TRUE(links.empty()) << "no attacker, no link";

    exe->Attacker = attacker->Pointer;
    AtCell("to_cell", Cell(0, 2));
    // One step makes both links, the one to the cell first and the one to the point second. The
    // index checks below depend on that order.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->TargetAsCell(), Cell(0, 2));
    EXPECT_EQ(links[0]->Source, attacker);
    EXPECT_EQ(links[0]->Master, &human);
    // The link target is a variant, and get_if gives null when it holds something other than a
    // point.
    auto* point = std::get_if<platform::Vector3>(&links[1]->LinkTarget);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(*point, (platform::Vector3{1, 2, 3}));

    auto cut = Effect("cut", "Location");
    cut->DestroyAllLinksLinkedWithCell = MyString::From("-");
    AtCell("cut", Cell(0, 1));
    EXPECT_EQ(links.size(), 2u) << "only links at the step's cell break";
    AtCell("cut", Cell(0, 2));
    // A broken link may leave the list a few frames after the step has ended, so the size is
    // awaited here and asserted afterwards.
    RunUntil([&] { return links.size() == 1; });
    ASSERT_EQ(links.size(), 1u);
    // The link to the fixed point is the one that remains, as it is not tied to the cell.
    EXPECT_NE(std::get_if<platform::Vector3>(&links[0]->LinkTarget), nullptr);
    EXPECT_TRUE(errorLines->Lines.empty());
}

// ---- unknown ids ----

TEST_F(CellAndUnitWeapons, AnUnknownIdGivesOneLineNamingTheRowAndTheIdAndTheStepGoesOn) {
    // Link rows do nothing without an attacker, so their unknown ids need one to be looked up at
    // all.
    exe->Attacker = attacker->Pointer;
    struct Case {
        const char* Field;
        std::function<void(ItemConfigEffect&)> Set;
        bool IsOnUnit;
    };
    const Case cases[] = {
        {"CreateProjectile", [](ItemConfigEffect& r) { r.CreateProjectile = MyString::From("nowhere"); }, false},
        {"CreateLaser", [](ItemConfigEffect& r) { r.CreateLaser = MyString::From("nowhere"); }, true},
        {"CreateAirDrop", [](ItemConfigEffect& r) { r.CreateAirDrop = MyString::From("nowhere"); }, true},
        {"EstablishLinkBetweenAttackerAndCell",
         [](ItemConfigEffect& r) { r.EstablishLinkBetweenAttackerAndCell = MyString::From("nowhere"); }, false},
        {"EstablishLinkBetweenAttackerAndPosition",
         [](ItemConfigEffect& r) {
             r.EstablishLinkBetweenAttackerAndPosition =
                 StringStringArray::__Create(JsonStruct::Parse(R"(["nowhere", ["1", "2", "3"]])"));
         },
         false},
        {"MakeUnitAttackWithSF", [](ItemConfigEffect& r) { r.MakeUnitAttackWithSF = {MyString::From("nowhere")}; }, true},
        {"RotateCastAxisBySelectors",
         [](ItemConfigEffect& r) { r.RotateCastAxisBySelectors = {MyString::From("-"), MyString::From("nowhere")}; },
         false},
    };
    for (const Case& k : cases) {
        const std::string id = std::string("bad_") + k.Field;
        auto row = Effect(id, k.IsOnUnit ? "Unit" : "Location");
        k.Set(*row);
        row->ClearFOWInRadius = Int(0);  // a later action of the same pass
        // Fog cleared by an earlier case would hide a step that stopped at its bad id.
        CoverAllWithFog();
        errorLines->Lines.clear();
        if (k.IsOnUnit) OnUnit(id, enemy); else AtCell(id, enemy->Cell);
        // Exactly one line: neither silence nor a repeat is accepted.
        ASSERT_EQ(errorLines->Lines.size(), 1u) << k.Field;
        EXPECT_NE(errorLines->Lines[0].find("\"" + id + "\""), std::string::npos) << errorLines->Lines[0];
        EXPECT_NE(errorLines->Lines[0].find(k.Field), std::string::npos) << errorLines->Lines[0];
        EXPECT_NE(errorLines->Lines[0].find("\"nowhere\""), std::string::npos) << errorLines->Lines[0];
        EXPECT_FALSE(Fogged(1, 0)) << k.Field << ": the step went on";
    }
    // None of the bad rows may leave a half-made link or projectile behind.
    EXPECT_TRUE(UnitManager::Instance().AllLinks.empty());
    EXPECT_TRUE(UnitManager::Instance().AllProjectiles.empty());
}

// ---- shots ----

TEST_F(CellAndUnitWeapons, ShotsStartFromTheLauncherTheAttackersWeaponTheAttackerOrTheOrigin) {
    Unit* bare = Ship("bare", &human, Cell(-1, 0));
    // A launcher that belongs to no unit. It is bound to itself, so its origin is the stored
    // position (5,0,0).
    auto launcher = Arm(nullptr, Row({1}));
    launcher->WeaponBindType = EWeaponBindType::BindToWeaponSelf;
    launcher->WeaponPosWhenCreated = {5, 0, 0};
    struct Case {
        const char* Name;
        Weapon* Launcher;
        Unit* Attacker;
        platform::Vector3 Origin;
    };
    // The cases run in order of precedence: the launcher wins even with an attacker present, then
    // the attacker's weapon, then the attacker itself, and the zero point when there is nobody.
    const Case cases[] = {
        {"the launcher", launcher.get(), attacker, {5, 0, 0}},
        {"the attacker's first weapon", nullptr, attacker, attacker->transform()->position()},
        {"an unarmed attacker", nullptr, bare, bare->transform()->position()},
        {"nobody", nullptr, nullptr, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        exe->Launcher = k.Launcher;
        exe->Attacker = k.Attacker ? k.Attacker->Pointer : nullptr;
        // The origin is worked out from the execution context alone, so nothing else is filled in.
        EffectActions::ActionContext c;
        c.Exe = exe;
        EXPECT_EQ(ShotActions::LaunchOrigin(c), k.Origin) << k.Name;
    }

    auto shot = Effect("shot", "Unit");
    shot->CreateProjectile = MyString::From("proj_timed");
    // Fog clearing runs after the shot in the same step, so the cell at (1,0) shows whether the
    // step has got past the projectile.
    shot->ClearFOWInRadius = Int(0);
    exe->Launcher = nullptr;
    exe->Attacker = attacker->Pointer;
    CoverAllWithFog();
    auto step = StartOnUnit("shot", enemy);
    // One frame is enough to launch the projectile but not for it to arrive.
    Frame();
    ASSERT_EQ(UnitManager::Instance().AllProjectiles.size(), 1u);
    EXPECT_TRUE(step.IsRunning()) << "the step waits for the arrival";
    EXPECT_TRUE(Fogged(1, 0)) << "later actions wait too";
    ASSERT_TRUE(RunUntil([&] { return !step.IsRunning(); }));
    EXPECT_FALSE(Fogged(1, 0));
    EXPECT_TRUE(errorLines->Lines.empty());
}

TEST_F(CellAndUnitWeapons, ATemporaryWeaponFiresOnceAtTheCellFromThisCellOrTheCastCell) {
    // Reaches two cells only, so it hits the enemy from the cast cell but not from the enemy's own.
    auto gun = Row({0, 0, 1});
    // The temporary weapon below is given by the id weapon_test, so the row must be in the table
    // under that id before the step looks for it.
    ConfigManager::Instance().GetConfig<ConfigWeapon>()->AddItemConfig(gun->ID, gun);
    auto here = Effect("mortar", "Location");
    here->CreateTemporaryWeapon = TemporaryWeapon::__Create(JsonStruct::Parse(R"(["weapon_test"])"));
    auto fromCast = Effect("mortar_cast", "Unit");
    fromCast->CreateTemporaryWeapon = here->CreateTemporaryWeapon;
    fromCast->IsCreateTemporaryWeaponAtCastCell = MyBool::From(true);
    // From (-1,0) the enemy at (1,0) is two cells away, the only distance at which this gun hits.
    // On the enemy's own cell the distance is 0 and the shot does nothing.
    exe->TargetCell = Cell(-1, 0);
    AtCell("mortar", enemy->Cell);
    EXPECT_EQ(HitsOn(enemy), 0) << "made on the enemy's cell, out of reach";
    OnUnit("mortar_cast", enemy);
    // One mark and not more: the weapon fires a single time.
    EXPECT_EQ(HitsOn(enemy), 1) << "made on the cast cell";
    EXPECT_TRUE(errorLines->Lines.empty());
}

// A craft without weapons hands control back when it sets off.
TEST_F(CellAndUnitWeapons, AnAirDropIsAimedAtTheUnitsCellAndTheStepGoesOn) {
    auto drop = Effect("drop", "Unit");
    drop->CreateAirDrop = MyString::From("drop_empty");
    drop->ClearFOWInRadius = Int(0);
    CoverAllWithFog();
    auto step = StartOnUnit("drop", enemy);
    Frame();
    // The craft is in the list after one frame, before the step is awaited.
    ASSERT_EQ(UnitManager::Instance().AllAirDrops.size(), 1u);
    EXPECT_EQ(UnitManager::Instance().AllAirDrops[0]->TargetCell, enemy->Cell);
    ASSERT_TRUE(RunUntil([&] { return !step.IsRunning(); }));
    EXPECT_FALSE(Fogged(1, 0));
    EXPECT_TRUE(errorLines->Lines.empty());
}

// ---- attack orders ----

TEST_F(CellAndUnitWeapons, TheAttackerAttacksTheUnitOnTheCellAndNeedsAPointOnlyWhenAsked) {
    exe->Attacker = attacker->Pointer;
    auto free = Effect("strike_free", "Location");
    free->MakeAttackerAttackUnit = MyBool::From(true);
    auto paid = Effect("strike_paid", "Location");
    paid->MakeAttackerAttackUnit = MyBool::From(true);
    paid->IsAttackNeedAttackPoint = MyBool::From(true);
    auto onUnit = Effect("strike_unit", "Unit");
    onUnit->MakeAttackerAttackUnit = MyBool::From(true);

    // The list stays empty from here on, so the hits of the free strikes also prove that they need
    // no point.
    attacker->CommandPointList.clear();
    AtCell("strike_paid", enemy->Cell);
    EXPECT_EQ(HitsOn(enemy), 0) << "no attack point";
    AtCell("strike_free", enemy->Cell);
    EXPECT_EQ(HitsOn(enemy), 1);
    // Aimed at a unit, the row strikes that unit without looking for one on a cell.
    OnUnit("strike_unit", enemy);
    EXPECT_EQ(HitsOn(enemy), 2);
    // The wreck is armed and only one cell from the enemy, so neither weapon nor range explains
    // the missing hit. Taking its owner away is what makes it count as dead.
    Unit* wreck = Ship("wreck", &human, Cell(2, 0));
    Arm(wreck, Row({0, 1, 1}));
    wreck->Owner = nullptr;
    exe->Attacker = wreck->Pointer;
    AtCell("strike_free", enemy->Cell);
    EXPECT_EQ(HitsOn(enemy), 2) << "a dead attacker attacks nothing";
}

TEST_F(CellAndUnitWeapons, TheUnitAttacksWhatItsSelectorAndFilterPickOrItsNearestTarget) {
    Unit* second = Ship("second", &opponent, Cell(-1, 0));
    // At distance 2 this ship is still within the attacker's reach, so it is spared only because
    // it was not picked.
    Unit* far = Ship("far", &opponent, Cell(2, 0));
    auto filtered = Effect("sf_filtered", "Unit");
    filtered->MakeUnitAttackWithSF = {MyString::From("ring1"), MyString::From("filter_any")};
    OnUnit("sf_filtered", attacker);
    EXPECT_EQ(HitsOn(enemy), 1);
    EXPECT_EQ(HitsOn(second), 1);
    EXPECT_EQ(HitsOn(far), 0) << "only the kept units";

    auto cellsOnly = Effect("sf_cells", "Unit");
    // Without a filter the attacker goes through the picked cells themselves. Both neighbours are
    // hit once more, which takes the total from 2 to 4.
    cellsOnly->MakeUnitAttackWithSF = {MyString::From("ring1")};
    OnUnit("sf_cells", attacker);
    EXPECT_EQ(HitsOn(enemy) + HitsOn(second), 4) << "every picked cell in turn";

    auto nearest = Effect("nearest", "Unit");
    nearest->MakeUnitAttackNearestTarget = MyBool::From(true);
    auto cells = CellManager::Instance().GetPossibleAttackCells(attacker, true, false);
    ASSERT_TRUE(cells && !cells->empty());
    HexCell* first = nullptr;
    // Both neighbours stand at distance 1, so the list order decides between them. The loop finds
    // the cell the step is expected to choose.
    for (HexCell* cell : *cells)
        if (!first && CellManager::GetDirectDistance(cell, attacker->Cell) == 1) first = cell;
    ASSERT_NE(first, nullptr);
    // Earlier rows have already marked this cell, so the check is for one more mark and not for a
    // fixed number.
    const int before = first->OpponentBaseLineCounter;
    OnUnit("nearest", attacker);
    EXPECT_EQ(first->OpponentBaseLineCounter, before + 1) << "the first of the nearest in list order";
    EXPECT_EQ(HitsOn(enemy) + HitsOn(second), 5);
    EXPECT_EQ(HitsOn(far), 0);
}

// ---- facing and the cast axis ----

TEST_F(CellAndUnitWeapons, TheAttackerFacesTheCellAndTheCastAxisTurnsToIt) {
    exe->Attacker = attacker->Pointer;
    // At 360 degrees a second even a half turn takes only half a second.
    attacker->ConfigLine->AngleVelocity = MyFloat::From(360);
    auto face = Effect("face", "Location");
    face->MakeAttackerFaceToCell = MyBool::From(true);
    face->RotateCastAxisByLocation = MyBool::From(true);
    AtCell("face", Cell(0, 1));
    platform::Vector3 toCell = Cell(0, 1)->Position() - attacker->transform()->position();
    // Compares directions and allows one degree, as a turn made frame by frame need not end on the
    // exact angle.
    EXPECT_NEAR(platform::Vector3::Angle(attacker->transform()->forward(), toCell), 0, 1);
    // The axis is measured from the attacker's cell, (0,0), to the cell of the step.
    EXPECT_EQ(Selector::GetPlayerAxis(&human), Cell(0, 0)->GetDirection(Cell(0, 1)));

    auto bySelectors = Effect("by_selectors", "Location");
    bySelectors->RotateCastAxisBySelectors = {MyString::From("-"), MyString::From("ring2")};
    exe->TargetCell = Cell(0, 0);
    AtCell("by_selectors", Cell(0, 0));
    // Asks the same selector again to learn which cell comes first, so the test does not have to
    // hard-code the order.
    std::vector<HexCell*> ring = Selector("ring2").SelectCells(&human, Cell(0, 0), attacker);
    // Reading the front of an empty vector is undefined, so the test stops here if nothing was
    // picked.
    ASSERT_FALSE(ring.empty());
    EXPECT_EQ(Selector::GetPlayerAxis(&human), Cell(0, 0)->GetDirection(ring.front()))
        << "from the cast cell to the first picked cell";
    EXPECT_TRUE(errorLines->Lines.empty());
}

}  // namespace
}  // namespace effects_test
