// The pointer entering and leaving an attack-highlighted cell while a ship with a 4-hop chain weapon
// is selected among 20 enemy units (highlights, sounds, lines, the prediction), as a ratio against
// the same hover with nothing selected. The field is clear of fog, so the hover reaches the selected
// unit's work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/hexgrid/HexLayout.h"
#include "presentation/MainScene.h"
#include "support/Ratio.h"
#include "support/BattleSides.h"
#include "support/ShippedBattlefield.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace {
constexpr int kRadius = 5;
constexpr int kEnemies = 20;

struct Field : bench::TwoSides {
    Unit* ship = nullptr;
    HexCell* target = nullptr;
};

using bench::MakeUnit;

// The shipped ship weapon, chaining four times between units up to two cells apart.
std::shared_ptr<ItemConfigWeapon> ChainRow() {
    auto shipped = ConfigManager::Instance().GetConfig<ConfigWeapon>()->GetItem("main_weapon_1");
    auto row = std::make_shared<ItemConfigWeapon>();
    row->ID = "bench_chain";
    row->AttackRange = shipped->AttackRange;
    row->AttackRangeEfficiencyFactor = MyFloat::From(1);
    row->Selector = shipped->Selector;
    row->Filter = shipped->Filter;
    row->Effect = shipped->Effect;
    row->IsChainLightning = MyBool::From(true);
    row->MaxChainCount = MyInt::From(4);
    row->MaxChainRadius = MyInt::From(2);
    return row;
}

std::unique_ptr<Field> SetUpField() {
    bench::SetUpShippedBattlefield(kRadius);
    BattleManager::RegisterLineTemplates();
    auto& cells = CellManager::Instance();

    auto field = std::make_unique<Field>();
    bench::JoinRound(*field);
    auto state = std::make_shared<ItemConfigPlayerState>();
    state->IsSelectingUnit = MyBool::From(true);
    state->CanSelectUnit = MyBool::From(true);
    field->human.State = state;

    HexCell* home = cells.GetCell(0, -2);
    field->ship = MakeUnit(&field->human, home);
    field->ship->WeaponList.push_back(Weapon::Get("main_weapon_1", field->ship, home, home->Position(), &field->human,
                                                  nullptr, 1, EWeaponBindType::BindToOwner, false));
    field->ship->WeaponList.back()->ConfigLine = ChainRow();
    int placed = 0;
    for (auto c : platform::hexgrid::Range({0, 1}, 3)) {
        if (placed == kEnemies) break;
        HexCell* cell = cells.GetCell(c);
        if (!cell || !cell->IsEmpty()) continue;
        MakeUnit(&field->opponent, cell);
        ++placed;
    }
    field->target = cells.GetCell(0, 0);
    field->target->ShowAttackHighlight(true, 1);
    field->target->ShowMoveHighlight(false);
    return field;
}

void Hover(HexCell* cell) {
    cell->OnMouseEnterCell();
    cell->OnMouseExitCell();
}

void BM_CellHoverWithUnitSelected(benchmark::State& state) {
    auto field = SetUpField();
    Player& human = field->human;
    HexCell* target = field->target;
    Unit* ship = field->ship;
    // One untimed hover shows whether the selected unit's work is reached: its attack line is drawn.
    human.SelectedUnit = ship;
    target->OnMouseEnterCell();
    const bool reached = BattleManager::Instance().LastAttackLineTargetCell == target;
    target->OnMouseExitCell();
    bench::RunWithRatio(
        state,
        [&] {
            human.SelectedUnit = ship;
            Hover(target);
        },
        [&] {
            human.SelectedUnit = nullptr;
            Hover(target);
        });
    human.SelectedUnit = nullptr;
    bench::Goal(state, 60);
    bench::RequireWork(state, reached ? 1 : 0, "the attack line of the selected unit");
    platform::ResetWorld();
}
BENCHMARK(BM_CellHoverWithUnitSelected);

}  // namespace

BENCHMARK_MAIN();
