// 1,000 launches of a 3-shot weapon without carrier at a unit next to it, each shot ending in the
// shipped ship weapon's effect (its damage once effects deal damage), as a ratio against handing the
// same three effects per launch straight to the effect manager, as the shots end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "support/Ratio.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/Weapon.h"

namespace {
constexpr int kLaunches = 1000;
// 1 << 30 is 1,073,741,824, which still fits an int. One pass fires 1,000 x 3 = 3,000 shots at the
// same defender, so that pass alone could take about 357,900 health per shot before using it up;
// the health is not refilled between passes.
constexpr int kHealth = 1 << 30;

// Owns both sides and shares the weapon, while the units are plain pointers to engine components.
// The units keep the addresses of the sides, so the object is created on the heap and stays there.
struct Range {
    Player attackerSide, defenderSide;
    Unit* attacker = nullptr;
    Unit* defender = nullptr;
    std::shared_ptr<Weapon> weapon;
};

// Adds the cell to AllCells, which SetUpRange must have created first. The two cells used are x =
// 0 and x = 1 in the same row.
HexCell* MakeCell(int x) {
    auto* cell = platform::GameObject::Create("cell")->AddComponent<HexCell>();
    cell->Coordinates = {x, 0};
    CellManager::Instance().AllCells->Set(cell->Coordinates, cell);
    return cell;
}

// Attacker and defender are built alike. The shield is a Durable of 0, so it exists but holds
// nothing.
Unit* MakeUnit(Player* owner, HexCell* cell) {
    auto* unit = platform::GameObject::Create("unit")->AddComponent<Unit>();
    unit->Pointer = std::make_shared<MonoPointer<Unit>>(unit);
    unit->ConfigLine = std::make_shared<ItemConfigUnit>();
    unit->ConfigLine->PassCost = MyInt::From(-1);
    unit->Owner = owner;
    unit->Cell = cell;
    unit->Health = std::make_unique<Durable>(kHealth);
    unit->Shield = std::make_unique<Durable>(0);
    cell->SetUnit(unit);
    return unit;
}

// The effect of the shipped ship weapon, fired straight at the cell with three shots.
std::shared_ptr<ItemConfigWeapon> ThreeShotRow() {
    auto shipped = ConfigManager::Instance().GetConfig<ConfigWeapon>()->GetItem("main_weapon_1");
    // A new row is filled instead of changing the shipped one, which belongs to the loaded table
    // and would stay changed for later readers.
    auto row = std::make_shared<ItemConfigWeapon>();
    row->ID = "bench_three_shots";
    row->Ammo = MyInt::From(3);
    row->AttackRangeEfficiencyFactor = MyFloat::From(1);
    row->Selector = shipped->Selector;
    row->Filter = shipped->Filter;
    row->Effect = shipped->Effect;
    // Until the shipped row names its effect, an unknown one still goes through the effect manager.
    if (MyString::ToText(row->Effect).empty()) row->Effect = MyString::From("bench_hit");
    return row;
}

std::unique_ptr<Range> SetUpRange() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    CellManager::Instance().AllCells = std::make_unique<CellManager::CellMap>();
    auto range = std::make_unique<Range>();
    range->attackerSide.PlayerOwnership = EPlayerOwnership::Player;
    range->defenderSide.PlayerOwnership = EPlayerOwnership::Opponent;
    range->attacker = MakeUnit(&range->attackerSide, MakeCell(0));
    range->defender = MakeUnit(&range->defenderSide, MakeCell(1));
    range->weapon = Weapon::Get("main_weapon_1", range->attacker, range->attacker->Cell, {}, nullptr, nullptr, 1,
                                EWeaponBindType::BindToOwner, false);
    // The weapon is first built from the shipped ID and then given the three-shot row. The
    // benchmark reads its selector, filter, effect and shot count back from this row, so both ways
    // work from the same values.
    range->weapon->ConfigLine = ThreeShotRow();
    return range;
}

void BM_WeaponLaunchVsItsEffectsAlone(benchmark::State& state) {
    auto range = SetUpRange();
    int completions = 0;
    HexCell* target = range->defender->Cell;
    auto launchAll = [&] {
        // Neither body steps the engine, so a completion has to arrive within the launches or the
        // clearing to be counted in its pass.
        for (int i = 0; i < kLaunches; ++i) range->weapon->Launch(target, [&](Weapon::Record) { ++completions; });
        EffectManager::Instance().ClearAllEffects();
    };
    // Tables are read on first use; that is not what is measured.
    launchAll();
    Weapon& weapon = *range->weapon;
    const auto& row = *weapon.ConfigLine;
    // Converted once, outside the measured body, so the baseline pays for creating effects and not
    // for reading the row.
    const std::string selector = MyString::ToText(row.Selector), filter = MyString::ToText(row.Filter),
                      effect = MyString::ToText(row.Effect);
    const int shots = MyInt::ToInt(row.Ammo);
    int plainCompletions = 0;
    auto effectsAlone = [&] {
        for (int i = 0; i < kLaunches; ++i) {
            // One countdown is shared by the three effects of a launch: it goes 3, 2, 1, 0 and the
            // last effect to end adds one completion. 1,000 launches thus give 1,000 completions
            // from 3,000 effects. Each callback holds its own shared pointer, so the countdown
            // outlives this loop turn if an effect ends later.
            auto left = std::make_shared<int>(shots);
            for (int shot = 0; shot < shots; ++shot)
                EffectManager::Instance().CreateEffect(selector, filter, effect, target, weapon.GetWeaponMaster(),
                                                       nullptr, range->attacker, range->attacker, &weapon, 1, nullptr,
                                                       [&, left](const auto&) {
                                                           if (--*left == 0) ++plainCompletions;
                                                       });
        }
        EffectManager::Instance().ClearAllEffects();
    };
    // The warm-up has already counted its launches. plainCompletions needs no reset, because
    // effectsAlone has not run yet.
    completions = 0;
    bench::RunWithRatio(state, launchAll, effectsAlone);
    state.counters["completions_per_run"] = static_cast<double>(completions) / static_cast<double>(state.iterations());
    bench::Goal(state, 4);
    if (!bench::RequireWork(state, completions, "completions")) return;
    // Compares totals over the whole run, so it also depends on both bodies having run equally
    // often.
    if (completions != plainCompletions) state.SkipWithError("the launches and the plain effects finished apart");
}
BENCHMARK(BM_WeaponLaunchVsItsEffectsAlone)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
