// Building a four-value random battlefield (distance 12, 3 growth passes, chance 0.5) through the
// builder, as a ratio against spawning and initialising as many cells directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/hexgrid/HexLayout.h"
#include "presentation/MainScene.h"
#include "support/Ratio.h"

namespace {
constexpr const char* kRow = "bench_random_field";

// Starts from an empty world and returns the scene on which the build coroutine is run. The
// field's row is added to the table here once, and each build then looks it up by its ID.
MainScene* SetUpWorld() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    CellManager::RegisterTemplates();
    auto* sceneGo = platform::GameObject::Create("MainScene");
    sceneGo->SetActive(false);
    MainScene* scene = sceneGo->AddComponent<MainScene>();
    sceneGo->SetActive(true);
    auto row = std::make_shared<ItemConfigBattleField>();
    row->ID = kRow;
    row->HexCell = MyString::From("main_hexcell_normal");
    row->BaseLineHexCell = MyString::From("main_hexcell_baseline");
    // The values are stored as strings and have no names, so their meaning rests on their order
    // alone.
    for (const char* v : {"12", "3", "0.5", "0.1"}) row->RandomGenerateParams.push_back(MyString::From(v));
    ConfigManager::Instance().GetConfig<ConfigBattleField>()->AddItemConfig(kRow, row);
    return scene;
}

// Each build starts by initialising the cells again, so it does not add to the previous field. The
// random generator is seeded with the same 42 every time, so repeated builds draw the same numbers
// and the cell count taken from the first one holds for the rest.
void BuildRandomField(MainScene* scene) {
    CellManager::Instance().InitBattleFieldCells();
    platform::Random::InitState(42);
    // Nothing waits without sides to place pylons for, so the build ends inside this call.
    scene->StartCoroutine(CellManager::Instance().Co_ExpandCells(kRow, {}, nullptr, nullptr));
}

// The reference work: the same prefab, row and Init call for a given number of cells, without the
// random growth.
void SpawnCellsDirectly(size_t count) {
    auto& cells = CellManager::Instance();
    cells.InitBattleFieldCells();
    auto row = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem("main_hexcell_normal");
    // A new map for each run, so the entries of the last one are gone.
    cells.AllCells = std::make_unique<CellManager::CellMap>();
    for (size_t i = 0; i < count; ++i) {
        // Lays the cells out in rows of 40: index 85 becomes column 5 of row 2. No two indices
        // share coordinates, so no entry in the map replaces another and the count comes out
        // exact.
        platform::hexgrid::AxialCoordinates c{static_cast<int>(i % 40), static_cast<int>(i / 40)};
        platform::Transform* t = Factory::Instance().Create("HexCell", cells.Calculator->HexToWorld(c),
                                                            platform::Quaternion::identity(),
                                                            cells.HexGrid->transform());
        auto* cell = t->gameObject()->GetComponent<HexCell>();
        cell->Init(row, false);
        cell->Coordinates = c;
        cells.AllCells->Set(c, cell);
    }
}

void BM_BuildRandomBattlefield(benchmark::State& state) {
    MainScene* scene = SetUpWorld();
    // This build is not timed. It supplies the number of cells the reference has to spawn, and it
    // takes the cost of first use out of the measurement.
    BuildRandomField(scene);
    // Without a cell map the count is 0; the reference then spawns nothing and RequireWork below
    // is given 0 cells.
    const size_t count = CellManager::Instance().AllCells ? CellManager::Instance().AllCells->size() : 0;
    bench::RunWithRatio(
        state, [&] { BuildRandomField(scene); }, [&] { SpawnCellsDirectly(count); });
    state.counters["cells"] = static_cast<double>(count);
    bench::RequireWork(state, static_cast<double>(count), "cells");
    bench::Goal(state, 2);
}
BENCHMARK(BM_BuildRandomBattlefield)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
