// The pointer over battlefield cells as the player meets it: the sounds a hover plays, what a press
// and a release select or open, the highlight effects a cell shows, and the mine-killer strikes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battle/UIPanelUnitInfo.h"
#include "battlefield/BattlefieldFixture.h"
#include "data/MyString.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/pool/PoolManager.h"
#include "platform/engine/LineRenderer.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "support/HostRoot.h"
#include "support/UiDriver.h"
#include "units/Weapon.h"
#include "support/SoundRecord.h"

namespace {

using battlefield_test::BattlefieldFixture;

// The bits of the player state row that these tests switch, all off by default, so a test names
// only what it grants. Designated initializers must follow declaration order, so reordering the
// fields breaks calls such as SetState({.IsSelectingUnit = true, .CanSelectUnit = true}).
struct StateFlags {
    bool IsSelectingUnit = false;
    bool CanSelectUnit = false;
    bool CanKillMine = false;
};

class CellInput : public BattlefieldFixture {
protected:
    // The data folder is switched before BuildField, so the new cells find the cellinput tables in
    // place. A test that needs other rows has to switch the folder again itself.
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("cellinput");
        BattleManager::RegisterLineTemplates();
        BuildField(3);
        // Every frame lasts a quarter of a second. The long press test counts its frames by this
        // value, so changing it means recounting there.
        SetDelta(0.25f);
    }

    // Builds a new row in memory and hangs it on the human side directly. Calls do not add up: a
    // second one drops the flags of the first. PlayerStateID is not written here, so a test that
    // reads it sees what the game code put there.
    void SetState(StateFlags flags) {
        auto row = std::make_shared<ItemConfigPlayerState>();
        row->ID = "s_test";
        row->IsSelectingUnit = MyBool::From(flags.IsSelectingUnit);
        row->CanSelectUnit = MyBool::From(flags.CanSelectUnit);
        row->CanKillMine = MyBool::From(flags.CanKillMine);
        human.State = row;
    }

    // A human unit with the fixture's gun (full to distance 2, half at 3).
    Unit* Ship(const std::string& name, HexCell* cell, const std::string& weapon = "w_gun") {
        // The weapon is added by hand because units from AddUnit are used here without one. It is
        // owned by the human side, so an armed enemy cannot come from this helper.
        Unit* unit = AddUnit(name, &human, cell);
        unit->WeaponList.push_back(Weapon::Get(weapon, unit, cell, cell->Position(), &human, nullptr, 1,
                                               EWeaponBindType::BindToOwner, false));
        return unit;
    }

    // The sounds played on a cell, in order.
    static std::vector<std::string> SoundsOn(HexCell* cell) {
        // Filters the record by the cell's own object. An empty result means that this cell stayed
        // silent, not that nothing was played elsewhere.
        std::vector<std::string> ids;
        for (const auto& sound : testing_support::SoundsOnObjects())
            if (sound.Target == cell->gameObject()) ids.push_back(sound.ID);
        return ids;
    }

    // Counts the direct children of the layer that holds the drawn lines. Zero means no line is
    // left on the board.
    static int LinePieces() {
        return MainScene::Instance()->MoveLineLayer->transform()->childCount();
    }

    // Looks straight down from height 10, so that UiDriver can point at cells through the screen.
    // Tests that call the cell's mouse methods themselves do without it.
    void MakeCamera() {
        auto* cam = platform::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetEulerAngles({90, 0, 0});
        cam->AddComponent<platform::Camera>();
    }
};

// The cases fill this by position, and four bools stand in a row: swapping two of them still
// compiles and tests something else. Name becomes part of the test's name, so it has to be unique
// and made of letters and digits.
struct HoverCase {
    std::string Name;
    bool HasSelectedUnit;
    bool Move;
    bool Attack;
    bool Tactical;
    std::vector<std::string> Sounds;
};

class CellHoverSound : public CellInput, public ::testing::WithParamInterface<HoverCase> {};

// Move outranks attack, and both outrank the tactical location. MoveAndAttack sets both highlights
// and expects only sfx_hover_can_move. The whole list is compared, so a second sound fails the
// case as surely as a wrong one.
TEST_P(CellHoverSound, PlaysTheOneSoundThatFitsTheHighlights) {
    const HoverCase& c = GetParam();
    // The state stays the same even when no unit is selected. NeitherOnTacticalLocation and
    // TacticalLocationWithoutSelection therefore differ only in SelectedUnit, and that alone turns
    // the cannot-move sound into the tactical one.
    SetState({.IsSelectingUnit = true});
    if (c.HasSelectedUnit) human.SelectedUnit = Ship("ship", Cell(0, 0));
    HexCell* target = Cell(2, 0);
    target->IsTacticalLocation = c.Tactical;
    // The highlights must be in place before the pointer enters, since the sound is chosen from
    // them at that moment.
    target->ShowMoveHighlight(c.Move);
    target->ShowAttackHighlight(c.Attack, 1);

    target->OnMouseEnterCell();

    EXPECT_EQ(SoundsOn(target), c.Sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellHoverSound,
    ::testing::Values(HoverCase{"AttackOnly", true, false, true, false, {"sfx_hover_can_attack"}},
                      HoverCase{"MoveAndAttack", true, true, true, false, {"sfx_hover_can_move"}},
                      HoverCase{"Neither", true, false, false, false, {"sfx_hover_cannot_move"}},
                      HoverCase{"NeitherOnTacticalLocation", true, false, false, true, {"sfx_hover_cannot_move"}},
                      HoverCase{"TacticalLocationWithoutSelection", false, false, false, true, {"sfx_hover_tactical"}},
                      HoverCase{"MoveOnTacticalLocation", true, true, false, true, {"sfx_hover_can_move"}}),
    [](const auto& info) { return info.param.Name; });

struct ClickCase {
    std::string Name;
    bool InGuideGalaxy;
    bool MoveHighlight;
    bool OnOwnCell;
    std::vector<std::string> Sounds;
};

class CellClick : public CellInput, public ::testing::WithParamInterface<ClickCase> {};

// Covers three refusals: a neighbour without highlight, the ship's own cell, which stays silent,
// and a highlighted cell in the guide galaxy with a fresh save, where the highlight alone does not
// carry the move.
TEST_P(CellClick, AMoveThatCannotHappenPlaysTheFailSoundAndLeavesTheShipWhereItIs) {
    const ClickCase& c = GetParam();
    // The save and the galaxy flag are global state, so each case sets both, including the false
    // value, and does not depend on what ran before it.
    SaveData::Data = std::make_unique<SaveDataStruct>();
    StarNodeManager::Instance().IsInGuideGalaxy = c.InGuideGalaxy;
    SetState({.IsSelectingUnit = true});
    Unit* ship = Ship("ship", Cell(0, 0));
    human.SelectedUnit = ship;
    HexCell* target = c.OnOwnCell ? Cell(0, 0) : Cell(1, 0);
    target->ShowMoveHighlight(c.MoveHighlight);

    target->ClickCell();

    EXPECT_EQ(SoundsOn(target), c.Sounds);
    EXPECT_EQ(ship->Cell, Cell(0, 0));
    // No frame runs after the click, so the ship's cell alone would look right even with a move
    // waiting. The empty action list shows that none was queued.
    EXPECT_TRUE(ship->ActionContainer.ActionList.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellClick,
    ::testing::Values(ClickCase{"NotHighlighted", false, false, false, {"sfx_move_here_fail"}},
                      ClickCase{"OwnCellNotHighlighted", false, false, true, {}},
                      ClickCase{"GuideGalaxyBeforeAnyStarNode", true, true, false, {"sfx_move_here_fail"}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(CellInput, HoverHighlightsTheBorderAndLeavingRestoresIt) {
    HexCell* cell = Cell(1, 0);
    // Taken before the hover, so the later comparison is with this cell's own colour and not with
    // a fixed one.
    const platform::Color normal = cell->NormalColor;
    cell->OnMouseEnterCell();
    Frames(1);
    EXPECT_TRUE(cell->IsPointerHoveringThisCell);
    EXPECT_EQ(cell->HexBorder->startColor(), (platform::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(cell->HexBorder->startWidth(), 0.05f);
    // The hovered border is raised from 10 to 20 so that it draws over borders still at the normal
    // order.
    EXPECT_EQ(cell->HexBorder->sortingOrder(), 20);

    cell->OnMouseExitCell();
    Frames(1);
    EXPECT_FALSE(cell->IsPointerHoveringThisCell);
    EXPECT_EQ(cell->HexBorder->startColor(), normal);
    EXPECT_FLOAT_EQ(cell->HexBorder->startWidth(), 0.03f);
    EXPECT_EQ(cell->HexBorder->sortingOrder(), 10);
}

struct AttackHighlightCase {
    std::string Name;
    float Efficiency;
    std::string Effect;
};

class CellAttackHighlight : public CellInput, public ::testing::WithParamInterface<AttackHighlightCase> {};

// The comparison with one has a tolerance: 0.999999 still gives vfx_attack_full, so a rounding
// error in the efficiency does not drop a cell to the half effect, while 0.5 does get it. Hiding
// clears the pointer at once, without a frame in between.
TEST_P(CellAttackHighlight, ShowsTheFullEffectOnlyFromAboutOne) {
    HexCell* cell = Cell(1, 0);
    cell->ShowAttackHighlight(true, GetParam().Efficiency);
    ASSERT_NE(cell->AttackHighlightVFX, nullptr);
    EXPECT_EQ(cell->AttackHighlightVFX->ID, GetParam().Effect);
    cell->ShowAttackHighlight(false, 0);
    EXPECT_EQ(cell->AttackHighlightVFX, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellAttackHighlight,
                         ::testing::Values(AttackHighlightCase{"AlmostOne", 0.999999f, "vfx_attack_full"},
                                           AttackHighlightCase{"Above", 1.5f, "vfx_attack_full"},
                                           AttackHighlightCase{"Half", 0.5f, "vfx_attack_half"}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(CellInput, FoggedCellsShowNoHighlightsButTheCanEffectArea) {
    HexCell* cell = Cell(1, 0);
    // The fog comes first, so every call below meets a covered cell. What happens to highlights
    // already showing when fog arrives is not tested here.
    CoverWithFog({cell->Coordinates});
    const platform::Color normal = cell->NormalColor;
    cell->ShowCanPlayAtThisCell(true);
    cell->ShowMoveHighlight(true);
    cell->ShowAttackHighlight(true, 1);
    cell->ShowMoveSymbol(true, "vfx_symbol");
    cell->SetSuperHighlight();
    cell->SetCanEffectHighlight();
    Frames(1);
    // On an open cell the can-play mark changes the border's look and widens it to 0.06. Unchanged
    // colour and 0.03 show that the call was ignored, not just hidden under the fog.
    EXPECT_EQ(cell->NormalColor, normal);
    EXPECT_FLOAT_EQ(cell->HexBorder->startWidth(), 0.03f);
    EXPECT_FALSE(cell->IsCanPlayCardAtThisCell());
    EXPECT_EQ(cell->MoveHighlightVFX, nullptr);
    EXPECT_EQ(cell->AttackHighlightVFX, nullptr);
    EXPECT_EQ(cell->MoveSymbolVFX, nullptr);
    EXPECT_EQ(cell->SuperHighlightVFX, nullptr);
    EXPECT_NE(cell->CanEffectHighlightVFX, nullptr);
}

TEST_F(CellInput, TheCanEffectAreaOfAFoggedCellDrawsAboveTheFog) {
    // The fixture's cells with an effect row for their can-effect look.
    testing_support::TempDir data;
    // Works on a copy because the next step overwrites a table, and the fixture folder is shared
    // with the other tests.
    std::filesystem::copy(std::string(TEST_FIXTURE_DIR) + "/cellinput", data.path(),
                          std::filesystem::copy_options::recursive);
    // The stream is a temporary, closed at the end of this statement. The table is therefore
    // complete on disk before the data path is pointed at it.
    std::ofstream(data.path() / "Config" / "ConfigVFX.zqf")
        << R"({"ConfigName": "ConfigVFX", "Heads": ["PrefabName", "ID"],
               "Comments": {"PrefabName": "MyString", "ID": "string"},
               "Datas": {"vfx_can_effect": {"PrefabName": "CanEffectRing", "ID": "vfx_can_effect"}}})";
    platform::Application::SetDataPath(data.str());
    // The template's name must match PrefabName in the row above, or the effect has no object
    // whose layer could be checked.
    platform::PoolManager::Get().RegisterTemplate("CanEffectRing", platform::PoolFiller([](platform::GameObject& go) {
        go.AddComponent<platform::ParticleSystem>()->emissionRate = 4;
        go.AddComponent<platform::ParticleSystemRenderer>();
    }));
    HexCell* fogged = Cell(1, 0);
    // The uncovered cell is the control: the forced layer belongs to the can-effect look and does
    // not depend on fog.
    HexCell* open = Cell(-1, 0);
    CoverWithFog({fogged->Coordinates});
    fogged->SetCanEffectHighlight();
    open->SetCanEffectHighlight();
    Frames(2);
    ASSERT_TRUE(fogged->CanEffectHighlightVFX && fogged->CanEffectHighlightVFX->Effect.Get());
    ASSERT_TRUE(open->CanEffectHighlightVFX && open->CanEffectHighlightVFX->Effect.Get());
    EXPECT_EQ(fogged->CanEffectHighlightVFX->Effect.Get()->gameObject()->layer(), CommonValue::Layer_AfterFOW)
        << "above the fog, not under it";
    EXPECT_EQ(open->CanEffectHighlightVFX->Effect.Get()->gameObject()->layer(), CommonValue::Layer_AfterFOW);
    // Back in its pool the effect forgets the forced layer: another use at the fogged cell lies under the fog.
    fogged->RemoveCanEffectHighlight();
    open->RemoveCanEffectHighlight();
    Frames(1);
    // Plays the same row directly, without the cell's highlight call, so nothing forces a layer
    // this time.
    LoopVFX* plain = VFXManager::Instance().PlayVFXAtPosLoop("vfx_can_effect", fogged->Position());
    Frames(2);
    ASSERT_TRUE(plain && plain->Effect.Get());
    EXPECT_EQ(plain->Effect.Get()->gameObject()->layer(), CommonValue::Layer_Default);
    VFXManager::Instance().RemoveLoopVFX(plain, true);
}

TEST_F(CellInput, CanPlayMarkTakesTheRowsLookAndHidingRestoresTheNormalOne) {
    HexCell* cell = Cell(1, 0);
    cell->ShowCanPlayAtThisCell(true);
    Frames(1);
    EXPECT_TRUE(cell->IsCanPlayCardAtThisCell());
    EXPECT_EQ(cell->HexBorder->startColor(), (platform::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(cell->HexBorder->startWidth(), 0.06f);

    // Passing false does not hide the mark: it shows the refusing look, a red border. Only
    // HideCanPlayAtThisCell brings back the normal colour and width.
    cell->ShowCanPlayAtThisCell(false);
    Frames(1);
    EXPECT_FALSE(cell->IsCanPlayCardAtThisCell());
    EXPECT_EQ(cell->HexBorder->startColor(), (platform::Color{1, 0, 0, 1}));

    cell->HideCanPlayAtThisCell();
    Frames(1);
    EXPECT_EQ(cell->NormalColor, cell->ConfigLine->NormalBorderColor);
    EXPECT_FLOAT_EQ(cell->HexBorder->startWidth(), 0.03f);
}

// The release decides what is clicked, not the press. The press lands on an empty cell, whose long
// press timer must still return to -1, its idle value, although the button came up elsewhere.
TEST_F(CellInput, ReleasingOverAnotherCellClicksThatCell) {
    MakeCamera();
    SetState({.CanSelectUnit = true});
    Unit* other = AddUnit("other", &human, Cell(1, 0));
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.PointAt(Cell(-1, 0)->gameObject()));
    ui.Press();
    ASSERT_TRUE(ui.PointAt(Cell(1, 0)->gameObject()));
    ui.Release();
    EXPECT_EQ(human.SelectedUnit, other);
    EXPECT_EQ(Cell(-1, 0)->LongPressHexCellTimer, -1);
}

// At 0.25 s a frame the press has lasted 0.75 s after Hold(2), short of 0.9, so the panel is still
// empty. One more frame makes it 1.0 s and the panel opens. The ship is selected beforehand to
// show that holding does not deselect it.
TEST_F(CellInput, LongPressOnTheSelectedUnitKeepsItAndOpensItsPanelAfterNineTenths) {
    MakeCamera();
    platform::MasterCanvas::Create();
    UIPanelUnitInfo::Create(platform::MasterCanvas::Get()->transform());
    SetState({.CanSelectUnit = true});
    Unit* ship = AddUnit("ship", &human, Cell(0, 0));
    human.SelectedUnit = ship;
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.PointAt(Cell(0, 0)->gameObject()));
    ui.Press();  // 0.25 s of the press pass in this frame
    ui.Hold(2);
    EXPECT_EQ(human.SelectedUnit, ship);
    EXPECT_EQ(UIPanelUnitInfo::Get()->ShowingUnit, nullptr);
    ui.Hold(1);
    EXPECT_EQ(UIPanelUnitInfo::Get()->ShowingUnit, ship);
    EXPECT_EQ(Cell(0, 0)->LongPressHexCellTimer, -1);
}

TEST_F(CellInput, DeselectingOverAnotherUnitShowsItsRangeJustAfterwards) {
    MakeCamera();
    testing_support::ScopedHostRoot timers(scene);
    SetState({.IsSelectingUnit = true, .CanSelectUnit = true});
    Unit* ship = Ship("ship", Cell(0, 0));
    Unit* enemy = AddUnit("enemy", &opponent, Cell(-2, 0));
    // Ship() would give the gun to the human side, so the enemy's weapon is built here with the
    // opponent as its owner.
    auto gun = Weapon::Get("w_gun", enemy, enemy->Cell, enemy->Cell->Position(), &opponent, nullptr, 1,
                           EWeaponBindType::BindToOwner, false);
    gun->ConfigLine->FullEfficiencyCellSymbolVFX = MyString::From("vfx_symbol_full");
    enemy->WeaponList.push_back(gun);
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.ClickObject(Cell(0, 0)->gameObject()));
    ASSERT_EQ(human.SelectedUnit, ship);
    ASSERT_TRUE(ui.PointAt(enemy->Cell->gameObject()));
    // This cell lies one step from the enemy, within the gun's full range of 2, so it is where the
    // full symbol has to appear later.
    EXPECT_EQ(Cell(-1, 0)->AttackSymbolVFX, nullptr) << "no range preview while the ship is selected";

    CancelKeyManager::Instance().HandleCancel();  // what the cancel key does
    EXPECT_EQ(human.SelectedUnit, nullptr);
    EXPECT_EQ(Cell(-1, 0)->AttackSymbolVFX, nullptr) << "the preview waits for the selection to be gone";
    // The pointer has not moved since it reached the enemy. The preview comes from the deselection
    // alone, one frame later.
    Frames(1);
    ASSERT_NE(Cell(-1, 0)->AttackSymbolVFX, nullptr);
    EXPECT_EQ(Cell(-1, 0)->AttackSymbolVFX->ID, "vfx_symbol_full");
}

TEST_F(CellInput, PressOnAFoggedMineFiresTheFailWeaponAndTheHumanSideWins) {
    auto stage = std::make_shared<ItemConfigStage>();
    stage->PossibleInDepth = MyString::From("Mine");
    StageManager::Instance().ConfigLine = stage;
    StageManager::Instance().IsInStage = true;
    SetState({.CanKillMine = true});
    HexCell* mine = Cell(1, 0);
    mine->IsMineKillerStage = true;
    mine->MineCountRenderer->SetSprite(MainScene::Instance()->BlueNumbers[7]);
    CoverWithFog({mine->Coordinates});
    // Checks the setup before the press. If the stage row, the flag and the sprite no longer added
    // up to a mine cell, the test would stop here and not blame the strike.
    ASSERT_TRUE(mine->IsHaveMineCell());

    mine->OnMouseLeftButtonDownCell();
    Frames(2);

    EXPECT_FALSE(mine->IsCoveredByFog(&human));
    EXPECT_EQ(human.PlayerStateID, "s_wait");
    EXPECT_TRUE(BattleManager::Instance().IsWinLose);
    // Pressing the mine ends the battle in the human side's favour: the losing side is the
    // opponent.
    EXPECT_EQ(BattleManager::Instance().LosePlayer, &opponent);
}

TEST_F(CellInput, PressOnAFoggedCellOutsideAMineStageDoesNothing) {
    // Both permissions are granted and an own unit stands under the fog, so a missing right cannot
    // explain the silence. The press neither selects the unit, starts the long press timer nor
    // lifts the fog.
    SetState({.CanSelectUnit = true, .CanKillMine = true});
    AddUnit("hidden", &human, Cell(1, 0));
    CoverWithFog({Cell(1, 0)->Coordinates});
    Cell(1, 0)->OnMouseLeftButtonDownCell();
    EXPECT_EQ(human.SelectedUnit, nullptr);
    EXPECT_EQ(Cell(1, 0)->LongPressHexCellTimer, -1);
    EXPECT_TRUE(Cell(1, 0)->IsCoveredByFog(&human));
}

// The error must not cut the hover short: the super highlight and the line still appear. Leaving
// then has to clear everything the hover set up, including the manager's selected area and last
// target, without reporting the error again.
TEST_F(CellInput, MissingSelectorIsReportedOnceAndTheHoverStillEndsClean) {
    SetState({.IsSelectingUnit = true});
    human.SelectedUnit = Ship("ship", Cell(0, 0), "w_gun_bad");
    HexCell* target = Cell(2, 0);
    target->ShowAttackHighlight(true, 1);
    target->OnMouseEnterCell();
    EXPECT_EQ(Errors(), 1);
    EXPECT_NE(target->SuperHighlightVFX, nullptr);
    EXPECT_GT(LinePieces(), 0);

    target->OnMouseExitCell();
    Frames(1);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(target->SuperHighlightVFX, nullptr);
    EXPECT_TRUE(CellManager::Instance().SelectAreaCells.empty());
    EXPECT_EQ(LinePieces(), 0);
    EXPECT_EQ(BattleManager::Instance().LastAttackLineTargetCell, nullptr);
}

}  // namespace
