// One event raised on 40 units with 5 buffs each and 3 world enhancements per side, through the
// side passes and the buffs, to the end, as a ratio against the same number of empty actions
// handed to the trigger queue.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "effects/WorldEnhancementContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "support/BattleSides.h"
#include "support/Ratio.h"
#include "units/Unit.h"

namespace {
// The counts set both checks below: 40 units with 5 buffs make 200 buffs that must hear the event,
// and 40 raises of 3 actions make 120 empty actions for the baseline.
constexpr int kUnits = 40;
constexpr int kBuffsPerUnit = 5;
constexpr int kWorldEnhancementsPerSide = 3;
// Used both to build the rows and to raise the event; the two texts must match for a buff to hear
// it.
const std::string kEvent = "OnUnitEnterPhase|phase_main";

// Kept on the heap and not moved once set up: the managers, the round and the units hold the
// addresses of the players and the round inside it.
struct Battle : bench::TwoSides {
    std::vector<Unit*> units;
    // Queue actions one raise hands in: the two side passes and the unit's buffs.
    int actionsPerRaise = 3;
};

// The rows go into the loaded tables first, because the sides and units then attach them by ID.
// Returns null when an attachment did not take, so a smaller battle is never timed.
std::unique_ptr<Battle> SetUpBattle() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto battle = std::make_unique<Battle>();
    // Comes after the reset, as it stores this battle in the managers of the new world.
    bench::JoinRound(*battle);
    auto& buffs = *ConfigManager::Instance().GetConfig<ConfigBuff>();
    // Each buff has an ID of its own, so a unit ends up with five separate list entries rather
    // than one stacked entry.
    for (int b = 0; b < kBuffsPerUnit; ++b) {
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = "bench_buff_" + std::to_string(b);
        row->CanStack = MyBool::From(true);
        row->MaxStackCount = MyInt::From(9);
        row->MaxCoexistCount = MyInt::From(1);
        // The effect list is empty: hearing the event runs no effect, which leaves the cost of the
        // dispatch itself.
        row->EventTriggerEffects = {EventTriggerEffects::__Create(JsonStruct::Parse("[\"" + kEvent + "\", []]"))};
        buffs.AddItemConfig(row->ID, row);
    }
    auto& worldEnhancements = *ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>();
    for (int w = 0; w < kWorldEnhancementsPerSide; ++w) {
        auto row = std::make_shared<ItemConfigWorldEnhancement>();
        row->ID = "bench_we_" + std::to_string(w);
        row->CanStack = MyBool::From(true);
        row->MaxStackCount = MyInt::From(9);
        // Both forms of the side pass find an entry.
        row->EventTriggerEffects = {
            EventTriggerEffects::__Create(JsonStruct::Parse("[\"" + kEvent + "|World\", []]")),
            EventTriggerEffects::__Create(JsonStruct::Parse("[\"" + kEvent + "\", []]"))};
        worldEnhancements.AddItemConfig(row->ID, row);
    }
    for (Player* side : {&battle->human, &battle->opponent}) {
        side->WorldEnhancementContainer = std::make_unique<WorldEnhancementContainer>(side);
        for (int w = 0; w < kWorldEnhancementsPerSide; ++w)
            side->WorldEnhancementContainer->AddWorldEnhancement("bench_we_" + std::to_string(w), 1, nullptr);
    }
    // Even indexes go to the human side and odd ones to the opponent, 20 units each.
    for (int i = 0; i < kUnits; ++i) {
        auto* unit = platform::GameObject::Create("unit")->AddComponent<Unit>();
        // Set before the buff container, which is constructed from it.
        unit->Pointer = std::make_shared<MonoPointer<Unit>>(unit);
        unit->ConfigLine = std::make_shared<ItemConfigUnit>();
        unit->Owner = i % 2 == 0 ? &battle->human : &battle->opponent;
        // A unit off the field counts as dead and takes no buffs.
        unit->Cell = platform::GameObject::Create("cell")->AddComponent<HexCell>();
        unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
        for (int b = 0; b < kBuffsPerUnit; ++b)
            unit->BuffContainer->AddBuff(nullptr, "bench_buff_" + std::to_string(b), 2, nullptr);
        battle->units.push_back(unit);
    }
    for (Player* side : {&battle->human, &battle->opponent})
        if (side->WorldEnhancementContainer->WorldEnhancementList.size() != kWorldEnhancementsPerSide) return nullptr;
    // The 2 passed to AddBuff must not add a second entry: the list has to hold exactly five, one
    // for each ID.
    for (Unit* unit : battle->units)
        if (unit->IsDead() || unit->BuffContainer->BuffList.size() != kBuffsPerUnit) return nullptr;
    return battle;
}

// One untimed raise in which every buff must hear the event, so the timed ones measure the buffs too.
bool EveryBuffHears(Battle& battle) {
    // The handlers capture this local by reference, so they are cleared before the function
    // returns; that also keeps them out of the timed raises.
    int heard = 0;
    for (Unit* unit : battle.units)
        for (const auto& buff : unit->BuffContainer->BuffList)
            buff->EventOnBuffTrigger.push_back([&heard](const std::string&) { ++heard; });
    // The buffs are triggered from the callback given to the side passes, the same path the timed
    // raise takes.
    for (Unit* unit : battle.units)
        unit->Owner->TriggerWorldEnhancement(kEvent, [unit] { unit->TriggerBuff(kEvent, nullptr); },
                                             {std::any(unit->Pointer), std::any()});
    for (Unit* unit : battle.units)
        for (const auto& buff : unit->BuffContainer->BuffList) buff->EventOnBuffTrigger.clear();
    // Expects exactly 200: a buff that stays silent fails the check, and so does one that hears
    // the event twice. The raises must have run to the end by this point.
    return heard == kUnits * kBuffsPerUnit;
}

void BM_EventOnUnitsAndSidesVsEmptyActions(benchmark::State& state) {
    auto battle = SetUpBattle();
    if (!battle) {
        state.SkipWithError("the world enhancements or the buffs were not attached");
        return;
    }
    if (!EveryBuffHears(*battle)) {
        state.SkipWithError("no work measured: the buffs did not hear the event");
        return;
    }
    // Counts the units whose buffs have finished, through the callback at the end of the chain, so
    // a raise that stops halfway shows up in the check after the loop.
    int finished = 0;
    auto raise = [&] {
        for (Unit* unit : battle->units)
            unit->Owner->TriggerWorldEnhancement(
                kEvent, [&finished, unit] { unit->TriggerBuff(kEvent, [&finished] { ++finished; }); },
                {std::any(unit->Pointer), std::any()});
    };
    // 40 units times 3 actions gives 120. If a raise comes to hand in more actions,
    // actionsPerRaise has to follow, or the ratio compares unequal counts.
    const int emptyActions = kUnits * battle->actionsPerRaise;
    int ran = 0;
    auto empty = [&] {
        for (int i = 0; i < emptyActions; ++i) Buff::TryTrigger([&ran] { ++ran; });
    };
    // No preparation is passed, so the same battle serves all the iterations and keeps whatever
    // state the raises leave.
    bench::RunWithRatio(state, raise, empty);
    bench::Goal(state, 50);
    // Each iteration must finish 40 raises, so 1,000 iterations need 40,000. The check comes after
    // the loop, once the iteration count is final.
    if (finished != kUnits * static_cast<int>(state.iterations())) state.SkipWithError("a raise did not finish");
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_EventOnUnitsAndSidesVsEmptyActions)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
