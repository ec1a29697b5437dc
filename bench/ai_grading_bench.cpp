// A computer side grading every cell with the shipped profile, as the game runs it (spread over
// frames, the distances read again after each pause), as a ratio against the same grading made in
// one go with the same distance sweeps, followed by as many frames: on the largest shipped
// battlefield, and on a field of 169 cells with 20 units a side.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIActing.h"
#include "ai/AIManager.h"
#include "ai/AIProfile.h"
#include "ai/AIVariables.h"
#include "ai/ActionGradeCells.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindingDistances.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "presentation/MainScene.h"
#include "support/BattleSides.h"
#include "support/LargeField.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"
#include "units/UnitManager.h"

namespace {

// The grading's sums, in the grading's order, with no pause between its stages.
std::size_t GradeInOneGo(Player* side, const ItemConfigAI& profile) {
    auto& cells = CellManager::Instance();
    // The same ordered list serves every sum below, so each stage visits the cells in one fixed
    // order.
    const std::vector<HexCell*> all = AIActing::AllCellsInOrder();
    PathDistanceCache paths(side, true, false);
    CellsGrade grades;
    // Each cell gets an entry of zero before any sum is added. The returned size then equals the
    // number of cells even if no priority reaches some of them, and RunGrading compares that size
    // with the field's count.
    for (HexCell* c : all) grades[c] = 0;
    // Adds one list of priorities around a location, where the index in the list is the distance
    // from it. A list of 3 covers distances 0, 1 and 2, hence the radius of length - 1. An empty
    // list adds nothing and returns before a radius of -1 could be asked for.
    auto addLocation = [&](HexCell* location, const std::vector<std::shared_ptr<RandomFloat>>& priorities) {
        const int length = static_cast<int>(priorities.size());
        if (!length) return;
        for (HexCell* c : cells.GetCellsInRadius(location, length - 1)) {
            // The radius only picks candidates; the distance from the cache decides. With a list
            // of 3, a cell inside the radius whose distance comes back as 4 gets nothing, and so
            // does one with a negative distance. Without this check the index would run outside
            // the list.
            const int d = c == location ? 0 : paths.Distance(location, c);
            if (d >= 0 && d < length) grades[c] += AIProfile::DrawAt(priorities, d);
        }
    };
    for (HexCell* location : cells.GetTacticalLocationList()) addLocation(location, profile.TacticsLocationCellPriority);
    if (HexCell* centre = cells.GetCenterCellInBattleField()) addLocation(centre, profile.CenterCellPriority);
    // Both pylon terms go in before the copy below, so they count in both gradings.
    for (HexCell* c : all)
        grades[c] += AIProfile::DrawAt(profile.OpponentPylonPriority, paths.DistanceTo(PathGoal::OpponentPylon, c)) +
                     AIProfile::DrawAt(profile.SelfPylonPriority, paths.DistanceTo(PathGoal::MyPylon, c));
    // The sums so far are common to two gradings, which part here: the copy takes the opponent's
    // baseline terms and the original takes the side's own. A term added to only one map after
    // this line is missing from the other.
    CellsGrade mine = grades;
    auto addBaseline = [&](CellsGrade& into, const std::shared_ptr<RandomFloat>& priority,
                           const std::shared_ptr<RandomFloat>& decay, PathGoal goal) {
        // The value falls in a straight line with distance: a priority of 10 and a decay of 2 give
        // a cell at distance 3 the amount 10 - 2 * 3 = 4. Both numbers are drawn inside the loop,
        // once per cell, so the number of draws grows with the field.
        for (HexCell* c : all)
            into[c] += AIProfile::Draw(priority) - AIProfile::Draw(decay) * static_cast<float>(paths.DistanceTo(goal, c));
    };
    addBaseline(mine, profile.OpponentBaseLinePriority, profile.OpponentBaseLinePriorityDecay, PathGoal::OpponentBaseline);
    addBaseline(grades, profile.SelfBaseLinePriority, profile.SelfBaseLinePriorityDecay, PathGoal::MyBaseline);
    // Only the size of the other map is returned, so this keeps the compiler from treating the
    // work on the copy as unused.
    benchmark::DoNotOptimize(mine.size());
    return grades.size();
}

// Shipped frigates of both sides on the first and last cells of the field, as blockers of the paths.
void PlaceUnits(bench::TwoSides& sides, int perSide) {
    const auto frigate = ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem("main_unit_frigate_2");
    std::vector<HexCell*> all = AIActing::AllCellsInOrder();
    // The size test does not depend on i, so either all units are placed or none are. With 20 a
    // side the field needs at least 40 cells, and then the two groups, counted from opposite ends,
    // cannot meet on one cell. With 0 a side the loop does nothing.
    for (int i = 0; i < perSide && 2 * static_cast<std::size_t>(perSide) <= all.size(); ++i) {
        bench::MakeUnit(&sides.opponent, all[static_cast<std::size_t>(i)])->ConfigLine = frigate;
        bench::MakeUnit(&sides.human, all[all.size() - 1 - static_cast<std::size_t>(i)])->ConfigLine = frigate;
    }
}

// Builds the field, joins the sides and places the units in that order, since the units need both
// cells and owners. It then times the coroutine grading against GradeInOneGo and checks that both
// covered the whole field.
void RunGrading(benchmark::State& state, MainScene* scene, const std::string& field, int unitsPerSide,
                const std::string& label) {
    // This count is the yardstick for both gradings at the end.
    const std::size_t count = bench::BuildShippedField(scene, field);
    bench::TwoSides sides;
    bench::JoinRound(sides);
    PlaceUnits(sides, unitsPerSide);
    auto profile = ConfigManager::Instance().GetConfig<ConfigAI>()->GetItem("main_ai_1");
    // The coroutine runs on this component and leaves its result in one of its variables, where
    // the measured run reads it back.
    auto* owner = platform::GameObject::Create("agent")->AddComponent<platform::bt::BehaviorTree>();
    long long frames = 0, lastFrames = 0;
    int runs = 0;
    std::size_t graded = 0, gradedInOneGo = 0;
    bench::RunWithRatio(
        state,
        [&] {
            auto handle = owner->StartCoroutine(ActionGradeCells::Co_StartGrade(profile, owner, &sides.opponent));
            const long long before = platform::Time::frameCount();
            // The frame limit ends the wait if the coroutine never finishes, so the benchmark
            // cannot hang here.
            platform::Engine::Get().RunUntil([&] { return !handle.IsRunning(); }, 100000);
            lastFrames = platform::Time::frameCount() - before;
            frames += lastFrames;
            ++runs;
            // A missing variable or an empty result counts as 0 graded cells, which the checks
            // after the runs pick up.
            auto* grades = owner->GetVariableAs<SharedCellsGrade>(ActionGradeCells::FoeCellsGrade);
            graded = grades && grades->Value ? grades->Value->size() : 0;
        },
        [&] {
            gradedInOneGo = GradeInOneGo(&sides.opponent, *profile);
            // Replays as many frames as the latest measured run took, so the engine's own cost per
            // frame stands on both sides of the ratio. The number comes from the other lambda and
            // is 0 until that one has run.
            platform::Engine::Get().RunFrames(static_cast<int>(lastFrames));
        });
    state.counters["cells"] = static_cast<double>(count);
    state.counters["units"] = static_cast<double>(UnitManager::Instance().AllUnits.size());
    // Average frames per measured run; the test avoids dividing by zero when there was none.
    state.counters["frames"] = runs ? static_cast<double>(frames) / runs : 0;
    bench::Goal(state, 1.5);
    state.SetLabel(label);
    // If no work was done, this ends the function, so the more general message about missed cells
    // is not raised as well.
    if (!bench::RequireWork(state, static_cast<double>(graded), "graded cells")) return;
    if (graded != count || gradedInOneGo != count) state.SkipWithError("a grading missed cells of the field");
}

void BM_GradeCellsOfTheLargestShippedField(benchmark::State& state) {
    MainScene* scene = bench::SetUpShippedWorld();
    std::string sizes;
    const std::string field = bench::LargestShippedField(scene, sizes);
    // No units are placed here, so no unit blocks a path. The label uses the sizes string handed
    // to the call above, so that call has to come first.
    RunGrading(state, scene, field, 0, field + " of" + sizes);
    // The sides are locals of RunGrading and are already destroyed when the world is reset.
    platform::ResetWorld();
}
BENCHMARK(BM_GradeCellsOfTheLargestShippedField)->Unit(benchmark::kMillisecond);

void BM_GradeCellsOfALargeFieldWithTwentyUnitsASide(benchmark::State& state) {
    MainScene* scene = bench::SetUpShippedWorld();
    const std::string field = bench::AddLargeFieldRow();
    RunGrading(state, scene, field, bench::kLargeFieldUnitsPerSide, field);
    platform::ResetWorld();
}
BENCHMARK(BM_GradeCellsOfALargeFieldWithTwentyUnitsASide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
