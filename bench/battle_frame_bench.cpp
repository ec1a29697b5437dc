// One frame of a battle with 60 units, each with its health, property, command point, buff and
// buff-text bars and three buff icons on its buff bar, plus the battle's grading and the cells'
// frame work, as a ratio against a frame that only walks the same objects. The benchmark's time is
// the frame's logic time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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
#include "data/MyInt.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/hexgrid/HexLayout.h"
#include "presentation/MainScene.h"
#include "support/BattleSides.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"
#include "ui/UIPieces.h"
#include "units/BuffBar.h"
#include "units/CommandPointBar.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
// A full hexagon of this radius has 1 + 3 * 5 * 6 = 91 cells, more than the 60 units need.
constexpr int kRadius = 5;
constexpr int kUnits = 60;
constexpr int kIconsPerUnit = 3;

// Adds the units, as plain pointers, and shared ownership of every buff whose icon was put on a
// bar.
struct Battle : bench::TwoSides {
    std::vector<Unit*> units;
    std::vector<std::shared_ptr<Buff>> buffs;
};

// A unit row made in code with every bar switched on, shared by all 60 units.
std::shared_ptr<ItemConfigUnit> BarredRow() {
    auto row = std::make_shared<ItemConfigUnit>();
    row->ID = "bench_unit";
    row->PassCost = MyInt::From(-1);
    // The loop takes the addresses of the four columns, so it fills in the row itself and not
    // copies of the pointers.
    for (auto* flag : {&row->IsHaveHealthBar, &row->IsHavePropertyBar, &row->IsHaveCommandPoint, &row->IsHaveBuffBar})
        *flag = MyBool::From(true);
    row->HowToShowUnitUIBar = MyString::From("Always");
    return row;
}

// Builds a unit by hand. Its row, owner, cell, health, shield and buff container are all set
// before the bars are created, so a bar never meets a half-filled unit.
Unit* MakeUnit(Battle& battle, const std::shared_ptr<ItemConfigUnit>& row, Player* owner, HexCell* cell) {
    auto* unit = Factory::Instance().Create("Ship_1", cell->transform())->gameObject()->GetComponent<Unit>();
    unit->ConfigLine = row;
    unit->Owner = owner;
    unit->Cell = cell;
    unit->Health = std::make_unique<Durable>(250);
    unit->Health->SetValue(180);
    unit->Shield = std::make_unique<Durable>(99999);
    unit->Shield->SetValue(30);
    unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
    // The link between unit and cell has two ends: the unit's Cell is set above, and the cell
    // learns of its unit here.
    cell->SetUnit(unit);
    UnitManager::Instance().AllUnits.push_back(unit);
    auto& units = UnitManager::Instance();
    units.CreateHealthBarToUnit(unit);
    units.CreateCommandPointBarToUnit(unit);
    units.CreatePropertyBarToUnit(unit);
    units.CreateBuffBarToUnit(unit);
    units.CreatePopBuffAttachTextBarToUnit(unit);
    // The cast gives null if there is no buff bar or it is of another type. The buffs still join
    // the unit's list then, only without icons.
    auto* bar = dynamic_cast<BuffBar*>(unit->UIBuffBar);
    for (int i = 0; i < kIconsPerUnit; ++i) {
        auto buff = std::make_shared<Buff>(unit->Pointer, "main_buff_beacon");
        // The stacks become 1, 2 and 3, so the icons of one unit differ.
        buff->StackCount.SetValue(i + 1);
        unit->BuffContainer->BuffList.push_back(buff);
        // The bar receives a plain pointer; the unit's buff list and the battle's own list hold
        // the shared ones that keep the buff alive.
        if (bar) bar->AddNewBuff(buff.get());
        battle.buffs.push_back(buff);
    }
    unit->ShowBars(-1);
    return unit;
}

std::unique_ptr<Battle> SetUpBattle() {
    bench::SetUpShippedBattlefield(kRadius);
    UIPieces::RegisterTemplates();
    auto& cells = CellManager::Instance();
    auto battle = std::make_unique<Battle>();
    bench::JoinRound(*battle);
    auto row = BarredRow();
    for (auto c : platform::hexgrid::Range({0, 0}, kRadius)) {
        // Stops at 60 units and leaves the remaining cells of the range empty.
        if (static_cast<int>(battle->units.size()) == kUnits) break;
        // The side depends on how many units are already placed, so the two alternate and end with
        // 30 each.
        Player* owner = battle->units.size() % 2 ? &battle->opponent : &battle->human;
        battle->units.push_back(MakeUnit(*battle, row, owner, cells.GetCell(c)));
    }
    // One frame is stepped before any timing, so work done only on the first frame after creation
    // stays out of the measurement.
    platform::Engine::Get().Step();
    return battle;
}

// Touches every object the frame would: cells, units, their bars and the bars' children.
float Walk(const Battle& battle) {
    // Every value read goes into this sum, which is returned and handed to DoNotOptimize;
    // otherwise the compiler could drop the walk.
    float sum = 0;
    for (const auto& [coor, cell] : *CellManager::Instance().AllCells) sum += cell->transform()->position().x;
    for (Unit* unit : battle.units) {
        sum += unit->transform()->position().x;
        // A braced list needs a single element type, hence the cast of the command point bar to
        // the common base.
        for (BaseUnitBar* bar : {unit->UIHealthBar, static_cast<BaseUnitBar*>(unit->UICommandPointBar),
                                 unit->UIPropertyBar, unit->UIBuffBar, unit->UIBuffAttachTextBar}) {
            // A unit may lack some of its bars; those are passed over.
            if (!bar) continue;
            sum += bar->transform()->position().y;
            bar->transform()->WalkDescendants([&](platform::Transform* t) { sum += t->localPosition().z; });
        }
    }
    return sum;
}

void BM_BattleFrameWithBars(benchmark::State& state) {
    auto battle = SetUpBattle();
    bench::RunWithRatio(
        state,
        [&] {
            platform::Engine::Get().Step();
            // The battle manager is updated by an explicit call after the engine's step, and both
            // belong to the timed frame.
            BattleManager::Instance().Update();
        },
        [&] { benchmark::DoNotOptimize(Walk(*battle)); });
    state.counters["units"] = kUnits;
    // Counts the units that have both a health bar and a buff bar, 60 when all went well. It has
    // to be taken before the reset, after which the unit pointers must not be used.
    int barred = 0;
    for (Unit* unit : battle->units) barred += unit->UIHealthBar && unit->UIBuffBar;
    // Gives up this list's hold on the buffs while the world still exists, so that they do not
    // outlive it through the battle.
    battle->buffs.clear();
    platform::ResetWorld();
    bench::Goal(state, 3);
    bench::RequireWork(state, barred, "units with bars");
}
BENCHMARK(BM_BattleFrameWithBars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
