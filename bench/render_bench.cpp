// Cost of drawing a battle frame in the window backend (offscreen, software renderer, 1920 x 1080),
// as a ratio against clearing and presenting an empty frame on the same window; the time itself is
// the frame. A battle-sized set-up (400 hex cells under a tilted camera, 60 unit sprites and 300
// interface widgets), and the shipped demo battle as the game shows it. Also the CPU a frame costs
// when the frame rate is capped, against the same frame uncapped: waiting out the frame is sleep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "battlefield/CellManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HexPrismCollider.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/Ratio.h"

using namespace platform;

namespace {
constexpr int kHexSide = 20;  // 20 x 20 = 400 cells
constexpr int kSprites = 60;
constexpr int kPanels = 30;  // 10 widgets each

// A data folder of its own with one unit picture, so the sprites draw textured.
std::string MakeDataFolder() {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "startactics-render-bench";
    fs::create_directories(root / "Assets" / "Atlas" / "Units");
    PixelImage unit(64, 64, {200, 140, 40, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 30 * 30) unit.Set(x, y, {0, 0, 0, 0});
    unit.SavePng((root / "Assets" / "Atlas" / "Units" / "Unit.png").string());
    return root.string();
}

GameObject* Widget(const std::string& name, Transform* parent, Vector2 bottomLeft, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectTransform::GetOrAdd(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(bottomLeft);
    rt->SetSizeDelta(size);
    return go;
}

void BuildBattle() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 22, -22});
    camGo->transform()->SetRotation(Quaternion::Euler(50, 0, 0));
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.03f, 0.04f, 0.08f, 1});

    auto ground = std::make_shared<Material>("Default", "Ground");
    ground->SetColor({0.25f, 0.45f, 0.35f, 1});
    for (int r = 0; r < kHexSide; ++r)
        for (int q = 0; q < kHexSide; ++q) {
            GameObject* cell = GameObject::Create("Cell");
            float x = std::sqrt(3.0f) * (static_cast<float>(q) + 0.5f * static_cast<float>(r % 2)) - 17;
            cell->transform()->SetPosition({x, 0, 1.5f * static_cast<float>(r) - 14});
            auto* prism = cell->AddComponent<HexPrismCollider>();
            prism->SetCircumradius(0.97f);
            prism->SetHeight(0.3f);
            cell->AddComponent<Renderer>()->SetSharedMaterial(ground);
        }
    for (int i = 0; i < kSprites; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        unit->transform()->SetPosition(
            {static_cast<float>(i % 12) * 2.6f - 15, 1, static_cast<float>(i / 12) * 4.5f - 10});
        unit->transform()->SetRotation(Quaternion::Euler(50, 0, 0));
        auto* sr = unit->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite{"Units/Unit", {64, 64}, 48, {0.5f, 0.5f}, "Unit"});
    }

    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    for (int p = 0; p < kPanels; ++p) {
        Vector2 at{static_cast<float>(p % 6) * 210 + 10, static_cast<float>(p / 6) * 140 + 10};
        GameObject* panel = Widget("Panel", canvas->transform(), at, {200, 130});
        panel->AddComponent<Image>()->SetColor({0.1f, 0.12f, 0.25f, 0.85f});
        GameObject* icon = Widget("Icon", panel->transform(), {8, 80}, {40, 40});
        icon->AddComponent<Image>()->SetSprite("Units/Unit");
        GameObject* title = Widget("Title", panel->transform(), {56, 90}, {140, 30});
        title->AddComponent<Label>()->SetText("Squadron <color=#ffcc00>" + std::to_string(p + 1) +
                                              "</color>");
        title->GetComponent<Label>()->SetFontSize(18);
        for (int b = 0; b < 3; ++b) {
            GameObject* button =
                Widget("Button", panel->transform(), {8 + static_cast<float>(b) * 64, 10}, {58, 30});
            button->AddComponent<Image>()->SetColor({0.6f, 0.2f, 0.2f, 1});
            GameObject* text = Widget("Text", button->transform(), {0, 0}, {58, 30});
            auto* label = text->AddComponent<Label>();
            label->SetText(b == 0 ? "Move" : b == 1 ? "Fire" : "Hold");
            label->SetFontSize(14);
            label->SetAlignment(TextAlignment::Center);
        }
        GameObject* bar = Widget("Shield", panel->transform(), {8, 50}, {184, 20});
        auto* fill = bar->AddComponent<Image>();
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(0.3f + 0.02f * static_cast<float>(p));
        fill->SetColor({0.2f, 0.6f, 0.9f, 1});
    }
}

// A hidden 1920 x 1080 window with unlimited frames (or frames held to the target rate); none (and
// the benchmark skipped) without one.
std::unique_ptr<SdlBackend> OpenBenchWindow(benchmark::State& state, bool software, bool limitFrameRate = false) {
    SdlBackendOptions options;
    options.width = 1920;
    options.height = 1080;
    options.hidden = true;
    options.software = software;
    options.limitFrameRate = limitFrameRate;
    options.fixedDelta = 1.0f / 60;
    std::string error;
    auto window = SdlBackend::Create(options, &error);
    if (!window) state.SkipWithError(("no offscreen window: " + error).c_str());
    return window;
}

void BM_BattleFrameVsEmptyFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ResetWorld();
    Log::SetEcho(false);
    Application::SetDataPath(MakeDataFolder());
    auto window = OpenBenchWindow(state, false);
    if (!window) return;
    Engine::Get().SetBackend(window.get());
    BuildBattle();
    Engine::Get().RunFrames(2);  // layouts made, pictures and glyphs loaded
    bench::RunWithRatio(
        state, [&] { window->Present(); }, [&] { window->PresentEmpty(); });
    const SdlFrameStats& stats = window->lastFrameStats();
    state.counters["scene_items"] = stats.sceneItems;
    state.counters["widgets"] = stats.graphics;
    state.counters["triangles"] = stats.triangles;
    state.counters["batches"] = stats.batches;
    if (bench::RequireWork(state, stats.sceneItems, "scene_items")) bench::RequireWork(state, stats.graphics, "widgets");
    Engine::Get().SetBackend(nullptr);
    ResetWorld();
    bench::Goal(state, 60);
}
BENCHMARK(BM_BattleFrameVsEmptyFrame)->Unit(benchmark::kMillisecond);

// The shipped demo battle as the game starts it with "--stage", drawn at 1920 x 1080 once it has
// settled, against an empty frame on the same window.
void BM_DemoBattleFrameVsEmptyFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto saves = std::filesystem::temp_directory_path() / "startactics-render-bench-saves";
    std::filesystem::remove_all(saves);
    ResetWorld();
    Log::SetEcho(false);
    Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    Application::SetPersistentDataPath(saves.string());
    Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo"});
    auto window = OpenBenchWindow(state, true);
    if (!window) return;
    Engine::Get().SetBackend(window.get());
    GameScenes::Register();
    SceneManager::Get().LoadScene(GameScenes::FirstScene);
    // As far as the game's own screenshot of the demo battle: dealt, shown and settled.
    Engine::Get().RunFrames(240);
    // The game opens at its own window size; the player's 1920 x 1080 is set as its settings set it.
    Screen::SetResolution(1920, 1080, false);
    Engine::Get().RunFrames(30);
    const int cells = CellManager::Instance().AllCells ? static_cast<int>(CellManager::Instance().AllCells->size()) : 0;
    bench::RunWithRatio(
        state, [&] { window->Present(); }, [&] { window->PresentEmpty(); });
    const SdlFrameStats& stats = window->lastFrameStats();
    state.counters["cells"] = cells;
    state.counters["width"] = window->width();
    state.counters["height"] = window->height();
    state.counters["scene_items"] = stats.sceneItems;
    state.counters["widgets"] = stats.graphics;
    state.counters["triangles"] = stats.triangles;
    state.counters["batches"] = stats.batches;
    if (bench::RequireWork(state, cells, "cells")) bench::RequireWork(state, stats.graphics, "widgets");
    Engine::Get().Shutdown();
    Engine::Get().SetBackend(nullptr);
    ResetWorld();
    std::filesystem::remove_all(saves);
    bench::Goal(state, 25);
}
BENCHMARK(BM_DemoBattleFrameVsEmptyFrame)->Unit(benchmark::kMillisecond);

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The battle-sized frame held to 30 frames a second against the same frame drawn with no cap, in
// CPU time of the whole process: the cap should add the wait in wall time only.
void BM_CappedFrameCpuVsUncapped(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ResetWorld();
    Log::SetEcho(false);
    Application::SetDataPath(MakeDataFolder());
    QualitySettings::SetVSyncCount(0);
    Application::SetTargetFrameRate(0);
    Application::SetRunInBackground(true);  // the hidden window has no focus
    auto window = OpenBenchWindow(state, false, true);
    if (!window) return;
    Engine::Get().SetBackend(window.get());
    BuildBattle();
    Engine::Get().RunFrames(2);
    double cappedMs = 0, uncappedMs = 0;
    for (auto _ : state) {
        Application::SetTargetFrameRate(30);
        const double t0 = ProcessCpuMs();
        window->Present();
        const double t1 = ProcessCpuMs();
        Application::SetTargetFrameRate(0);
        window->Present();
        const double t2 = ProcessCpuMs();
        cappedMs += t1 - t0;
        uncappedMs += t2 - t1;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ratio"] = uncappedMs > 0 ? cappedMs / uncappedMs : 0;
    state.counters["capped_cpu_ms"] = cappedMs / frames;
    state.counters["uncapped_cpu_ms"] = uncappedMs / frames;
    state.counters["extra_cpu_ms"] = (cappedMs - uncappedMs) / frames;
    bench::RequireWork(state, window->lastFrameStats().graphics, "widgets");
    // The cap waits by sleeping: a capped frame costs the CPU of an uncapped one (0.99x measured),
    // and the goal leaves room for the noise of a frame of about 12 ms.
    bench::Goal(state, 1.25);
    Application::SetTargetFrameRate(-1);
    Engine::Get().SetBackend(nullptr);
    ResetWorld();
}
BENCHMARK(BM_CappedFrameCpuVsUncapped)->Unit(benchmark::kMillisecond)->Iterations(100);
}  // namespace

BENCHMARK_MAIN();
