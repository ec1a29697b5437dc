// Start-up to the title screen, headless, from the first scene's root: reported as frames and as
// wall time, with the ratio against only reading and parsing the files the start-up reads (the
// five start-up tables and the profile's localization file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/json/JsonNode.h"
#include "platform/render/headless/HeadlessBackend.h"
#include "app/GameScenes.h"
#include "support/Ratio.h"

namespace {
const std::string kData = std::string(GAME_SOURCE_DIR) + "/gamedata/Data";

struct World {
    platform::HeadlessBackend backend;
    std::filesystem::path saves;
    World() : saves(std::filesystem::temp_directory_path() / "startup_bench_saves") {
        std::filesystem::remove_all(saves);
        platform::ResetWorld();
        platform::Log::SetEcho(false);
        platform::Engine::Get().SetBackend(&backend);
        platform::Application::SetDataPath(kData);
        platform::Application::SetPersistentDataPath(saves.string());
        platform::Application::SetCommandLineArgs({"startactics"});
    }
    ~World() {
        platform::ResetWorld();
        platform::Engine::Get().SetBackend(nullptr);
        std::filesystem::remove_all(saves);
    }
};

// Frames until the title screen is fully shown (-1 when it never is); `textFile` gets the path of
// the localization file the start-up read.
int StartToTitle(std::string* textFile = nullptr) {
    World world;
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    for (int frame = 1; frame <= 2000; ++frame) {
        platform::Engine::Get().Step();
        if (auto* menu = UIPanelMainMenu::Get(); menu && menu->IsShow()) {
            if (textFile)
                *textFile = LocalizationManager::LocalizationFilePath(
                    LocalizationManager::Instance().CurrentLanguage);
            return frame;
        }
    }
    return -1;
}

std::vector<std::string> StartupFiles() {
    std::vector<std::string> files;
    for (const char* table :
         {"ConfigVal", "ConfigGlobalSetting", "ConfigEffect", "ConfigStructure", "ConfigAttachment"})
        files.push_back(kData + "/Config/" + table + ".zqf");
    std::string textFile;
    StartToTitle(&textFile);
    files.push_back(textFile);
    return files;
}

void BM_StartupToTitleVsReadingItsFiles(benchmark::State& state) {
    const std::vector<std::string> files = StartupFiles();
    int frames = 0;
    bench::RunWithRatio(
        state, [&] { frames = StartToTitle(); },
        [&] {
            for (const auto& file : files) {
                auto parsed = platform::JsonNode::ParseFile(file);
                benchmark::DoNotOptimize(parsed);
            }
        });
    state.counters["frames"] = frames;
    if (frames < 0) state.SkipWithError("the title screen never showed");
}
BENCHMARK(BM_StartupToTitleVsReadingItsFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
