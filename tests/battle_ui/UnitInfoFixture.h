/*
 * Builds a small playable battle around the interface, so that tests can open the unit card and
 * panels through the pointer or through direct calls. SetUp makes the layers, the two sides, the
 * round, the field, a camera looking down and the texts, in that order. Tests then put units on
 * cells with Ship, give them weapons with Arm and open the detail panel with LongPress. The
 * managers are shared singletons that keep pointers to the sides and the round held here, so
 * TearDown takes those pointers out again.
 */
#pragma once
// The whole battle interface over a small battlefield seen from above: cells around (0, 0) that
// the pointer can press, a human side and an opponent, and units with health, speed, sight and a
// plain attack.
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"
#include "platform/pool/PoolManager.h"
#include "support/UiFixture.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/ViewRadius.h"
#include "units/Weapon.h"

namespace testing_support {

class UnitInfoFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UI().SwitchPanels(0);  // the battle's layers
        auto& pools = platform::PoolManager::Get();
        // The pool manager is shared, so a template is registered only when none of that name is
        // there yet. Both templates must exist before BuildField and Ship ask the factory for
        // them.
        if (!pools.HasTemplate("HexCell"))
            pools.RegisterTemplate("HexCell", [](platform::GameObject& go) { go.AddComponent<HexCell>(); });
        if (!pools.HasTemplate("Unit"))
            pools.RegisterTemplate("Unit", [](platform::GameObject& go) { go.AddComponent<Unit>(); });
        human.PlayerOwnership = EPlayerOwnership::Player;
        opponent.PlayerOwnership = EPlayerOwnership::Opponent;
        // Only the human side gets a state, one that allows selecting units; the opponent is left
        // without.
        auto state = std::make_shared<ItemConfigPlayerState>();
        state->ID = "s_select";
        state->CanSelectUnit = MyBool::From(true);
        human.State = state;
        PlayerManager::Instance().PlayerList = {&human, &opponent};
        round.ParticipantList = PlayerManager::Instance().PlayerList;
        TurnManager::Instance().CurrentRound = &round;
        BuildField();
        auto* cam = platform::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        // A pitch of 90 degrees turns the view straight down, so from (0, 10, 0) the centre cell
        // lies in the middle of the picture and pointer positions fall on cells.
        cam->transform()->SetEulerAngles({90, 0, 0});
        cam->AddComponent<platform::Camera>();
        AddTexts("Menu", {{"Base_HP", "HP"},
                          {"Base_Attack", "Attack"},
                          {"Base_Attack_Range", "Range"},
                          {"Base_Rank", "Rank"},
                          {"Base_Speed", "Speed"},
                          {"Base_View_Range", "View"},
                          {"Base_Category", "Category"}});
        AddTexts("Battle", {{"Opponent_Unit", " (enemy)"},
                            {"HP_Detail", "Health runs out: the unit is lost"},
                            {"Speed_Detail", "Cells per move"}});
        ui.Frames(2);
    }

    // The round and the player list point at members of this fixture, so they are let go before
    // the fixture is destroyed and before the base class tears down the rest.
    void TearDown() override {
        TurnManager::Instance().CurrentRound = nullptr;
        PlayerManager::Instance().PlayerList.clear();
        UiFixture::TearDown();
    }

    // Radius 1 gives seven cells: the centre and its six neighbours. Each is placed by the layout
    // calculator under the grid's transform and stored under the same coordinates it carries, so
    // Cell(x, y) and cell->Coordinates agree. InitBattleFieldCells comes first because the loop
    // uses the manager's calculator and grid.
    void BuildField() {
        auto& cells = CellManager::Instance();
        cells.InitBattleFieldCells();
        cells.AllCells = std::make_unique<CellManager::CellMap>();
        auto row = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem("cell_normal");
        for (auto c : platform::hexgrid::Range({0, 0}, 1)) {
            platform::Transform* t = Factory::Instance().Create("HexCell", cells.Calculator->HexToWorld(c),
                                                                platform::Quaternion::identity(),
                                                                cells.HexGrid->transform());
            auto* cell = t->gameObject()->GetComponent<HexCell>();
            cell->Coordinates = c;
            cell->Init(row, false);
            cells.AllCells->Set(c, cell);
        }
        // The battle starts with the fog cleared over the whole field.
        FogOfWarManager::Instance().FillFog(nullptr);
        FogOfWarManager::Instance().ClearAllFog();
    }

    static HexCell* Cell(int x, int y) { return CellManager::Instance().GetCell(x, y); }

    // A unit named by its row's name text; passable ones share a cell with others.
    Unit* Ship(const std::string& name, Player* owner, HexCell* cell, bool isPassable = false) {
        platform::Transform* t = Factory::Instance().Create("Unit", cell->transform());
        auto* unit = t->gameObject()->GetComponent<Unit>();
        t->gameObject()->SetName(name);
        auto row = std::make_shared<ItemConfigUnit>();
        row->ID = "unit_" + name;
        // The text goes in before TranslatedString asks for it, under the key "Unit|" plus the
        // name, so the title and the tab show the name itself.
        AddTexts("Unit", {{name, name}});
        row->Name = TranslatedString::Get("Unit|" + name);
        row->Health = MyInt::From(10);
        // A cost of 0 lets another unit stand on the same cell, while -1 makes the unit block it.
        row->PassCost = MyInt::From(isPassable ? 0 : -1);
        unit->ConfigLine = row;
        unit->Owner = unit->OriginalOwner = owner;
        unit->Cell = cell;
        unit->Health = std::make_unique<Durable>(10);
        // The maximum stays 10 while the value drops to 7, so the panel shows "HP 7/10" and a
        // mix-up of the two numbers would be noticed. Speed 2, sight 3 and attack 4 differ for the
        // same reason.
        unit->Health->SetValue(7);
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(2);
        unit->UnitViewRadius = std::make_unique<ViewRadius>();
        unit->UnitViewRadius->SetValue(3);
        unit->OffenceProperties = std::make_shared<UnitOffenceProperties>();
        unit->OffenceProperties->SetDefault(unit, 4);
        unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
        // The link runs both ways: the unit knows its cell and the cell lists the unit. Pointing
        // at a cell finds the unit only through the cell's side.
        cell->SetUnit(unit);
        UnitManager::Instance().AllUnits.push_back(unit);
        return unit;
    }

    // A gun reaching the range list's length less one, firing `ammo` shots per attack.
    static Weapon* Arm(Unit* unit, const std::vector<float>& range, int ammo = 1) {
        auto row = std::make_shared<ItemConfigWeapon>();
        row->ID = "weapon_gun";
        for (float e : range) row->AttackRange.push_back(MyFloat::From(e));
        row->Ammo = MyInt::From(ammo);
        auto weapon = std::make_shared<Weapon>();
        weapon->ConfigLine = row;
        weapon->Owner = unit;
        weapon->Master = unit->Owner;
        unit->WeaponList.push_back(weapon);
        return weapon.get();
    }

    // Presses the unit's cell until the detail panel opens.
    bool LongPress(HexCell* cell) {
        if (!ui.PointAt(cell->gameObject())) return false;
        ui.Press();
        bool opened = ui.WaitVisible("PanelUnitInfo", 60);
        // Released whether or not the panel opened, so that a failed wait does not leave the
        // pointer held down for the next step.
        ui.Release();
        return opened;
    }

    Player human, opponent;
    Round round;
};

}  // namespace testing_support
