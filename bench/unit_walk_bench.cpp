// A unit walking 10 cells among 60 armed units of the other side, raising the radius and
// attack-range events at every cell it enters, as a ratio against a plain loop that puts it on the
// same cells and raises the same events (sides, then buffs) with no move, steps or frames.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/hexgrid/HexLayout.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "support/Ratio.h"
#include "units/CommandPoint.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace {
// Sets both the number of cells in the path and the walker's speed value in MakeUnit. The path
// comes from row 0 after the start cell, so kSide must be at least kSteps + 1.
constexpr int kSteps = 10;
constexpr int kOthers = 60;
constexpr int kSide = 16;

// Counts the radius and attack-range events the sides are asked to raise.
class CountingPlayer : public Player {
public:
    // Both sides point this at the same counter in Field, so events raised by either one add up.
    // Null switches counting off.
    long* Nearby = nullptr;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs) override {
        // The pipe in the first pattern limits the match to radius names that have a distance
        // appended, such as those WalkByHand formats.
        if (Nearby && (eventName.find("Radius|") != std::string::npos ||
                       eventName.find("AttackRange") != std::string::npos))
            ++*Nearby;
        // Runs the callback at once, because a caller may wait for it before it goes on. The
        // events raised by hand pass null here.
        if (callback) callback();
    }
};

// Holds the two sides by value. The sides' Nearby pointers, the units' Owner pointers and the
// PlayerManager list all refer into this object, so it has to stay at one address; SetUpField
// therefore creates it on the heap.
struct Field {
    CountingPlayer walkerSide, otherSide;
    Unit* walker = nullptr;
    std::vector<HexCell*> path;
    HexCell* start = nullptr;
    long nearby = 0;
};

// Needs the HexGrid, Calculator and AllCells of the CellManager in place, so SetUpField prepares
// them before building the rows. Pointer is filled in here because RaiseOnSelf hands it on as an
// event argument.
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

// Builds a unit without reading a unit table. Pointer must exist before the BuffContainer that
// takes it, and ConfigLine before its fields are written.
Unit* MakeUnit(Player* owner, HexCell* cell, const std::string& id) {
    auto* unit = platform::GameObject::Create(id)->AddComponent<Unit>();
    unit->Pointer = std::make_shared<MonoPointer<Unit>>(unit);
    unit->ConfigLine = std::make_shared<ItemConfigUnit>();
    unit->ConfigLine->ID = id;
    unit->ConfigLine->PassCost = MyInt::From(-1);
    unit->ConfigLine->MoveVelocity = MyFloat::From(1000);
    unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
    unit->UnitSpeed = std::make_unique<Speed>();
    // Equals the cost of the full path: ten cells with a PassCost of 1 each.
    unit->UnitSpeed->SetValue(kSteps);
    unit->Health = std::make_unique<Durable>(100);
    unit->Owner = owner;
    unit->Cell = cell;
    unit->transform()->SetPosition(cell->Position());
    // The link between unit and cell is set in both directions, here and through unit->Cell above.
    cell->SetUnit(unit);
    // WalkByHand finds the other units through this list, so a unit left out of it would raise no
    // events there.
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
    // Starts from an empty map after the initialisation, so that the field consists of the 16 x 16
    // = 256 cells made below.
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
        // Both ends shift left by y / 2, so a row keeps 16 cells while its first x moves. Row 3
        // runs from -1 to 14. The index into rows is therefore a position in the row and equals
        // the coordinate x just for rows 0 and 1.
        for (int x = -y / 2; x < kSide - y / 2; ++x) rows.back().push_back(MakeCell({x, y}));
    }
    field->start = rows[0][0];
    // The start cell is not part of the path: start is position 0 and the path holds positions 1
    // to 10.
    for (int i = 1; i <= kSteps; ++i) field->path.push_back(rows[0][static_cast<size_t>(i)]);
    field->walker = MakeUnit(&field->walkerSide, field->start, "walker");
    int placed = 0;
    for (int y = 2; y < kSide && placed < kOthers; ++y)
        for (size_t x = 0; x < rows[static_cast<size_t>(y)].size() && placed < kOthers; ++x) {
            // Skips positions 4, 9 and 14, which leaves 13 units to a row. Rows 2 to 5 take 52 of
            // the 60 and the last 8 stand in row 6.
            if (x % 5 == 4) continue;
            Unit* other = MakeUnit(&field->otherSide, rows[static_cast<size_t>(y)][x], "other");
            other->CommandPointList.push_back(std::make_shared<CommandPoint>("cp_attack"));
            other->WeaponList.push_back(Weapon::Get("main_weapon_1", other, other->Cell, {}, &field->otherSide,
                                                    nullptr, 1, EWeaponBindType::BindToOwner, false));
            ++placed;
        }
    return field;
}

// A's side and buffs about B, then B's about A.
void RaiseBoth(Unit* a, Unit* b, const std::string& nameA, const std::string& nameB) {
    // The side is told about both units, the subject first and the other one third, with empty
    // values between and after. The buffs belong to the subject, so their arguments name just the
    // other unit.
    a->Owner->TriggerWorldEnhancement(nameA, nullptr, {std::any(a->Pointer), std::any(), std::any(b->Pointer), std::any()});
    a->TriggerBuff(nameA, nullptr, {std::any(b->Pointer), std::any()});
    b->Owner->TriggerWorldEnhancement(nameB, nullptr, {std::any(b->Pointer), std::any(), std::any(a->Pointer), std::any()});
    b->TriggerBuff(nameB, nullptr, {std::any(a->Pointer), std::any()});
}

const char* ShipWord(const Unit& u) { return MyBool::IsTrue(u.ConfigLine->IsShip) ? "IsShip" : "IsNotShip"; }
const char* TrapWord(const Unit& u) { return MyBool::IsTrue(u.ConfigLine->IsTrap) ? "IsTrap" : "IsNotTrap"; }

// Raises an event that concerns one unit and a cell, the side before the buffs. The name goes out
// without a distance.
void RaiseOnSelf(Unit* unit, EBuffEventsName name, HexCell* cell) {
    const std::string text = ToString(name);
    unit->Owner->TriggerWorldEnhancement(text, nullptr, {std::any(unit->Pointer), std::any(), std::any(cell->Pointer), std::any()});
    unit->TriggerBuff(text, nullptr, {std::any(cell->Pointer), std::any()});
}

// The baseline. At each cell it raises the leave event, places the unit, raises the enter event,
// then goes through all other units for the radius events and a second time for the attack ranges.
void WalkByHand(Field& field) {
    Unit* w = field.walker;
    for (HexCell* cell : field.path) {
        // Must come before the cell changes, because w->Cell still has to be the cell being left.
        RaiseOnSelf(w, EBuffEventsName::OnUnitLeaveCell, w->Cell);
        w->ChangeCellInstantly(cell);
        w->transform()->SetPosition(cell->Position());
        RaiseOnSelf(w, EBuffEventsName::OnUnitEnterCell, cell);
        for (Unit* other : UnitManager::Instance().AllUnits) {
            if (other == w) continue;
            // Measured from the cell just entered, since ChangeCellInstantly has already run.
            const int d = CellManager::GetDirectDistance(w->Cell, other->Cell);
            const bool isFriend = w->IsFriend(other);
            const std::string a = ToString(isFriend ? EBuffEventsName::OnUnitEnterFriendRadius
                                                    : EBuffEventsName::OnUnitEnterEnemyRadius);
            const std::string b = ToString(isFriend ? EBuffEventsName::OnFriendEnterUnitRadius
                                                    : EBuffEventsName::OnEnemyEnterUnitRadius);
            // Three forms of each name go out. At distance 2 the endings are "|2", then
            // "|2|IsNotShip|IsNotTrap" for a unit that is neither, then "|2|other" with the ID.
            // The ending describes the unit the event is about, so a and b take theirs from
            // opposite units. That makes six side events per other unit and cell, or 6 x 60 x 10 =
            // 3,600 in a walk before attack ranges.
            RaiseBoth(w, other, fmt::format("{}|{}", a, d), fmt::format("{}|{}", b, d));
            RaiseBoth(w, other, fmt::format("{}|{}|{}|{}", a, d, ShipWord(*other), TrapWord(*other)),
                      fmt::format("{}|{}|{}|{}", b, d, ShipWord(*w), TrapWord(*w)));
            RaiseBoth(w, other, fmt::format("{}|{}|{}", a, d, other->ConfigLine->ID),
                      fmt::format("{}|{}|{}", b, d, w->ConfigLine->ID));
        }
        for (Unit* other : UnitManager::Instance().AllUnits)
            if (other != w && w->IsInAnotherAttackCells(other, true))
                RaiseBoth(w, other, ToString(EBuffEventsName::OnUnitEnterAnotherAttackRange),
                          ToString(EBuffEventsName::OnAnotherEnterUnitAttackRange));
    }
    // Puts the walker back so that the next pass crosses the same cells at the same distances.
    w->ChangeCellInstantly(field.start);
    w->transform()->SetPosition(field.start->Position());
}

void BM_UnitWalkVsRaisingTheEventsByHand(benchmark::State& state) {
    auto field = SetUpField();
    auto walk = [&] {
        bool done = false;
        // Move ends over several frames, so the callback sets a flag and the loop below steps the
        // engine until it is set. The path is passed in ready-made, which keeps both ways on the
        // same cells.
        field->walker->Move(field->path.back(), [&](ActionBase*) { done = true; }, "", nullptr, field->path);
        while (!done) platform::Engine::Get().Step(1.0f / 60);
        // The path is valid from the start cell, so the walker returns there before the next pass.
        field->walker->ChangeCellInstantly(field->start);
        EffectManager::Instance().ClearAllEffects();
    };
    // Tables are read on first use; that is not what is measured.
    walk();
    // Both ways must raise the same nearby events, or the baseline does other work.
    field->nearby = 0;
    // Counts a single walk from zero, because the first walk has already added its own events to
    // the counter.
    walk();
    const long walked = field->nearby;
    field->nearby = 0;
    WalkByHand(*field);
    const long byHand = field->nearby;
    // Both bodies clear the effects they leave behind, so these do not pile up from one pass to
    // the next. The counter keeps rising during the measurement, which is why walked and byHand
    // were copied beforehand.
    bench::RunWithRatio(state, walk, [&] {
        WalkByHand(*field);
        EffectManager::Instance().ClearAllEffects();
    });
    state.counters["nearby_events_per_walk"] = static_cast<double>(walked);
    bench::Goal(state, 3);
    // Checked before the comparison, since two counts of zero would be equal and pass it.
    if (!bench::RequireWork(state, static_cast<double>(walked), "nearby events")) return;
    if (walked != byHand) state.SkipWithError("the walk and the plain loop raised different nearby events");
}
BENCHMARK(BM_UnitWalkVsRaisingTheEventsByHand)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
