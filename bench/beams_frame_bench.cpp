// A busy battle frame of beams: 60 live links rebuilding their ray meshes, 40 ray and lightning beams,
// 200 looping effects, a camera shake and two dissolving units, as a ratio against a frame of the
// same scene idle (links, beams and effects set aside, nothing shaking, the units shown).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/CellManager.h"
#include "cards/CardManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/RandomFloat.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"
#include "platform/vfx/CameraShake.h"
#include "presentation/DissolveManager.h"
#include "presentation/LinkRayRenderer.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "support/BattleSides.h"
#include "support/Ratio.h"
#include "support/ShippedBattlefield.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
// A hex range of radius r holds 3*r*(r+1)+1 cells, so 61 here. The units take every third cell up
// to index 11*3 = 33, so a smaller radius or more units must keep that index inside the list.
constexpr int kRadius = 4;
constexpr int kUnits = 12;
constexpr int kLinks = 60;
constexpr int kBeams = 40;
constexpr int kEffects = 200;

struct Scene : bench::TwoSides {
    MainScene* main = nullptr;
    std::vector<Unit*> units;
    std::vector<HexCell*> cells;
    std::vector<platform::GameObject*> busy;  // what the idle frame sets aside
    platform::CameraShake* shake = nullptr;
};

// Rows that last the whole run: the shipped ray and lightning beams and the shipped link.
void LastingRows() {
    // These edits go to the rows in the shared configuration, so they have to come before the
    // beams are created and the units start dissolving. The ids are looked up without a null test
    // and must exist in the shipped tables.
    auto& config = ConfigManager::Instance();
    for (const char* id : {"main_ray_1", "main_lightning_1"}) {
        auto row = config.GetConfig<ConfigLaser>()->GetItem(id);
        // Both bounds are equal, which leaves no random spread between beams.
        row->Duration = std::make_shared<RandomFloat>(MyFloat::From(1e6f), MyFloat::From(1e6f));
    }
    auto unit = config.GetConfig<ConfigUnit>()->GetItem("main_unit_frigate_2");
    unit->DissolveInDuration = MyFloat::From(1e6f);
}

// The scene lives on the heap because units are given the addresses of its two sides. Handing back
// the unique_ptr leaves those addresses unchanged.
std::unique_ptr<Scene> SetUp() {
    auto scene = std::make_unique<Scene>();
    scene->main = bench::SetUpShippedWorld();
    CardManager::RegisterTemplates();  // the card trail, the looping effect played below
    bench::BuildShippedCells(kRadius);
    bench::JoinRound(*scene);
    LastingRows();
    auto& cells = CellManager::Instance();
    for (auto c : platform::hexgrid::Range({0, 0}, kRadius)) scene->cells.push_back(cells.GetCell(c));
    for (int i = 0; i < kUnits; ++i) {
        // Even units belong to the human and odd ones to the opponent, so the two dissolving
        // units, 0 and 1, are one of each.
        Player* owner = i % 2 ? &scene->opponent : &scene->human;
        scene->units.push_back(bench::MakeUnit(owner, scene->cells[static_cast<size_t>(i * 3)]));
    }
    // Two units dissolving in for the whole run, as a unit of the frigate row does when it appears.
    auto frigate = ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem("main_unit_frigate_2");
    for (int i = 0; i < 2; ++i) {
        Unit* unit = scene->units[static_cast<size_t>(i)];
        // The unit gets the row with the lengthened dissolve time before its dissolve starts.
        unit->ConfigLine = frigate;
        DissolveManager::Instance().DissolveUnit(unit, true, nullptr);
    }
    auto& manager = UnitManager::Instance();
    for (int i = 0; i < kLinks; ++i) {
        Unit* source = scene->units[static_cast<size_t>(i % kUnits)];
        // Stepping by 7 over 61 cells spreads the targets without repeats: link 0 aims at cell 5,
        // link 8 at (56+5) % 61 = 0.
        LinkRayRenderer::Target target = scene->cells[static_cast<size_t>((i * 7 + 5) % scene->cells.size())];
        // Odd links aim at the next unit instead, so half the links end on units. Link 1 runs from
        // unit 1 to unit 2 and link 11 wraps from unit 11 to unit 0, so none targets its own
        // source.
        if (i % 2) target = scene->units[static_cast<size_t>((i + 1) % kUnits)];
        manager.CreateLink("main_link_1", source, source->Owner, source, target, nullptr);
    }
    for (int i = 0; i < kBeams; ++i) {
        HexCell* to = scene->cells[static_cast<size_t>((i * 5 + 3) % scene->cells.size())];
        // Every fourth beam is lightning, which makes 10 lightning beams and 30 rays.
        manager.CreateLaser(i % 4 ? "main_ray_1" : "main_lightning_1", nullptr,
                            scene->units[static_cast<size_t>(i % kUnits)]->transform()->position(), to->Position(), to,
                            nullptr);
    }
    auto& vfx = VFXManager::Instance();
    // 200 effects over 61 cells put four on each of the first 17 cells and three on the others.
    for (int i = 0; i < kEffects; ++i)
        vfx.PlayVFXAtPosLoop("main_vfx_card_trail", scene->cells[static_cast<size_t>(i % scene->cells.size())]->Position());
    platform::Engine::Get().RunFrames(3);
    // A camera shaking the whole run.
    auto* rig = platform::GameObject::Create("ShakeRig");
    // The camera hangs under the rig that carries the shake, so switching the rig off takes both
    // out of the idle frame.
    auto* camera = platform::GameObject::Create("ShakenCamera", rig->transform())->AddComponent<platform::Camera>();
    scene->shake = rig->AddComponent<platform::CameraShake>();
    scene->shake->cameras.push_back(camera);
    platform::ShakeSettings settings;
    // About a billion shakes with no decay outlast the run, and 1 << 30 still fits a 32-bit signed
    // int.
    settings.numberOfShakes = 1 << 30;
    settings.decay = 0;
    scene->shake->Shake(settings);
    scene->busy = {scene->main->ProjectileLayer.Get(), scene->main->VFXLayer.Get(), rig};
    return scene;
}

// Objects are switched off rather than destroyed, so each busy frame gets the same ones back. A
// layer that is null is passed over.
void SetBusy(Scene& scene, bool isBusy) {
    for (platform::GameObject* go : scene.busy)
        if (go) go->SetActive(isBusy);
}

void BM_BusyBeamsFrameVersusIdle(benchmark::State& state) {
    auto scene = SetUp();
    double liveLinks = 0;
    for (LinkRayRenderer* link : UnitManager::Instance().AllLinks) liveLinks += link->IsOK ? 1 : 0;
    const double beams = static_cast<double>(UnitManager::Instance().AllLasers.size());
    // Both timed bodies are the same engine step; only the switch made before each differs, so the
    // ratio shows the cost of what is switched.
    bench::RunWithRatio(
        state, [&] { platform::Engine::Get().Step(); }, [&] { platform::Engine::Get().Step(); },
        [&] { SetBusy(*scene, true); }, [&] { SetBusy(*scene, false); });
    if (!bench::RequireWork(state, liveLinks, "live links")) return;
    if (!bench::RequireWork(state, beams, "live beams")) return;
    // This is asked after the timed frames, so a shake that ran out during them fails the
    // benchmark.
    if (!bench::RequireWork(state, scene->shake->IsShaking() ? 1 : 0, "the camera shake")) return;
    state.counters["links"] = liveLinks;
    state.counters["beams"] = beams;
    // The scene holds raw pointers into the world, so the reset follows the last use of its links
    // and shake.
    platform::ResetWorld();
    bench::Goal(state, 3);
}
BENCHMARK(BM_BusyBeamsFrameVersusIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
