// A unit walking 10 cells among 60 armed units of the other side, raising the radius and
// attack-range events at every cell it enters, as a ratio against moving it as far with
// ChangeCellInstantly, which raises nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "effects/EffectManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/hexgrid/HexLayout.h"
#include "presentation/MainScene.h"
#include "support/Ratio.h"
#include "units/CommandPoint.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace {
constexpr int kSteps = 10;
constexpr int kOthers = 60;
constexpr int kSide = 16;

// Counts the radius and attack-range events the sides are asked to raise.
class CountingPlayer : public Player {
public:
    long* Nearby = nullptr;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs) override {
        if (Nearby && (eventName.find("Radius|") != std::string::npos ||
                       eventName.find("AttackRange") != std::string::npos))
            ++*Nearby;
        if (callback) callback();
    }
};

struct Field {
    CountingPlayer walkerSide, otherSide;
    Unit* walker = nullptr;
    std::vector<HexCell*> path;
    HexCell* start = nullptr;
    long nearby = 0;
};

HexCell* MakeCell(platform::hexgrid::AxialCoordinates c) {
    auto& cells = CellManager::Instance();
    auto* cell = platform::GameObject::Create("cell", cells.HexGrid->transform())->AddComponent<HexCell>();
    cell->Pointer = std::make_shared<MonoPointer<HexCell>>(cell);
    cell->Coordinates = c;
    cell->PassCost = 1;
    cell->transform()->SetPosition(cells.Calculator->HexToWorld(c));
    cells.AllCells->Set(c, cell);
    return cell;
}

Unit* MakeUnit(Player* owner, HexCell* cell, const std::string& id) {
    auto* unit = platform::GameObject::Create(id)->AddComponent<Unit>();
    unit->Pointer = std::make_shared<MonoPointer<Unit>>(unit);
    unit->ConfigLine = std::make_shared<ItemConfigUnit>();
    unit->ConfigLine->ID = id;
    unit->ConfigLine->PassCost = MyInt::From(-1);
    unit->ConfigLine->MoveVelocity = MyFloat::From(1000);
    unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
    unit->UnitSpeed = std::make_unique<Speed>();
    unit->UnitSpeed->SetValue(kSteps);
    unit->Health = std::make_unique<Durable>(100);
    unit->Owner = owner;
    unit->Cell = cell;
    unit->transform()->SetPosition(cell->Position());
    cell->SetUnit(unit);
    UnitManager::Instance().AllUnits.push_back(unit);
    return unit;
}

std::unique_ptr<Field> SetUpField() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto* sceneGo = platform::GameObject::Create("MainScene");
    sceneGo->AddComponent<MainScene>();
    auto& cells = CellManager::Instance();
    cells.InitBattleFieldCells();
    cells.AllCells = std::make_unique<CellManager::CellMap>();
    auto field = std::make_unique<Field>();
    field->walkerSide.PlayerOwnership = EPlayerOwnership::Player;
    field->otherSide.PlayerOwnership = EPlayerOwnership::Opponent;
    field->walkerSide.Nearby = field->otherSide.Nearby = &field->nearby;
    PlayerManager::Instance().PlayerList = {&field->walkerSide, &field->otherSide};

    // Row 0 is the walk; the others stand on rows 2 to 5, four in every five columns.
    std::vector<std::vector<HexCell*>> rows;
    for (int y = 0; y < kSide; ++y) {
        rows.emplace_back();
        for (int x = -y / 2; x < kSide - y / 2; ++x) rows.back().push_back(MakeCell({x, y}));
    }
    field->start = rows[0][0];
    for (int i = 1; i <= kSteps; ++i) field->path.push_back(rows[0][static_cast<size_t>(i)]);
    field->walker = MakeUnit(&field->walkerSide, field->start, "walker");
    int placed = 0;
    for (int y = 2; y < kSide && placed < kOthers; ++y)
        for (size_t x = 0; x < rows[static_cast<size_t>(y)].size() && placed < kOthers; ++x) {
            if (x % 5 == 4) continue;
            Unit* other = MakeUnit(&field->otherSide, rows[static_cast<size_t>(y)][x], "other");
            other->CommandPointList.push_back(std::make_shared<CommandPoint>("cp_attack"));
            other->WeaponList.push_back(Weapon::Get("main_weapon_1", other, other->Cell, {}, &field->otherSide,
                                                    nullptr, 1, EWeaponBindType::BindToOwner, false));
            ++placed;
        }
    return field;
}

void BM_UnitWalkVsInstantCellChanges(benchmark::State& state) {
    auto field = SetUpField();
    auto walk = [&] {
        bool done = false;
        field->walker->Move(field->path.back(), [&](ActionBase*) { done = true; }, "", nullptr, field->path);
        while (!done) platform::Engine::Get().Step(1.0f / 60);
        field->walker->ChangeCellInstantly(field->start);
        EffectManager::Instance().ClearAllEffects();
    };
    // Tables are read on first use; that is not what is measured.
    walk();
    field->nearby = 0;
    bench::RunWithRatio(state, walk, [&] {
        for (HexCell* cell : field->path) field->walker->ChangeCellInstantly(cell);
        field->walker->ChangeCellInstantly(field->start);
        benchmark::DoNotOptimize(field->walker->Cell);
    });
    state.counters["nearby_events_per_walk"] =
        static_cast<double>(field->nearby) / static_cast<double>(state.iterations());
    bench::RequireWork(state, static_cast<double>(field->nearby), "nearby events");
}
BENCHMARK(BM_UnitWalkVsInstantCellChanges)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
