// The can-play markers of the shipped missile card (enemies within one cell) over 400 cells with 30
// enemy units, as a ratio against one pass of its selector and filter per cell.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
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

namespace {
constexpr int kCells = 400;
constexpr int kUnits = 30;

using Field = bench::TwoSides;

// The sides stay at one heap address while units and the card point to them, so the caller must
// keep the result alive for the whole run.
std::unique_ptr<Field> SetUpField() {
    // Radius 12 spans 469 cells, enough for 400, while radius 11 would give only 397.
    bench::SetUpShippedBattlefield(12, kCells);
    auto& cells = CellManager::Instance();

    auto field = std::make_unique<Field>();
    bench::JoinRound(*field);
    int placed = 0;
    for (auto& [c, cell] : *cells.AllCells) {
        if (placed == kUnits) break;
        // This picks about one cell in 13, scattered over the field, or roughly 400/13 = 30. Cell
        // (1,2) gives 13 and is taken, (1,0) gives 7 and is skipped. A negative sum works too,
        // since -13 % 13 is 0.
        if ((c.X * 7 + c.Y * 3) % 13 != 0) continue;
        bench::MakeUnit(&field->opponent, cell);
        ++placed;
    }
    return field;
}

void BM_CanPlayMarkersOf400Cells(benchmark::State& state) {
    auto field = SetUpField();
    Card* card = CardManager::Instance().CreateCardInHandUI(&field->human, OneCard::Create("main_card_missile_2", false));
    // Selector and filter are built once, outside the timed code, so the baseline pays only for
    // selecting and filtering.
    Selector selector("main_selector_radius_1");
    Filter filter("main_filter_enemy_1");
    auto& cells = *CellManager::Instance().AllCells;
    bench::RunWithRatio(
        state, [&] { card->RefreshAllCellsToWhetherCanPlayAtIt(); },
        [&] {
            for (auto& [c, cell] : cells) {
                auto selected = selector.SelectCells(&field->human, cell, nullptr);
                // The result is handed to DoNotOptimize so the compiler can't drop the work as
                // unused.
                benchmark::DoNotOptimize(filter.FilterCells(selected, nullptr, &field->human));
            }
        });
    int marked = 0;
    // The baseline sets no markers, so these are the ones left by the card's last refresh. They
    // must be counted before the world is reset.
    for (auto& [c, cell] : cells) marked += cell->IsCanPlayCardAtThisCell();
    state.counters["marked"] = marked;
    bench::Goal(state, 15);
    bench::RequireWork(state, marked, "cells marked as playable");
    platform::ResetWorld();
}
BENCHMARK(BM_CanPlayMarkersOf400Cells);

}  // namespace

BENCHMARK_MAIN();
