// Start-up to the title screen, headless, with the ratio against only reading and parsing the
// files the start-up reads (every table, since each is checked at start-up, and the profile's
// localization file) with the JSON library alone: the same baseline both ways. Measured in this
// process from the first scene's root (wall time), and end to end as the CPU time of the game's
// own process launched to the title's frame, paired in each iteration with a process that reads
// and parses the same files and does nothing else.
// On this machine, idle, medians of 5: end to end 1.5-1.7x (the game's process about 64 ms of CPU
// against 41 ms), in process 1.4x. Before the window libraries moved into a module loaded with the
// window, the parsed documents became pooled 48-byte values read by the layer itself and the rows'
// cells were converted by per-column plans, the process took about 128 ms (3.2x); under callgrind
// its instructions went from 395 M to 158 M.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/ConfigManager.h"
#include "data/JsonConfigObject.h"
#include "data/LocalizationManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/headless/HeadlessBackend.h"
#include "app/GameScenes.h"
#include "support/ParseWithTheLibrary.h"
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

// Frames until the title screen is fully shown (-1 when it never is); `atTitle` runs there, while
// the started world is still up.
int StartToTitle(const std::function<void()>& atTitle = {}) {
    World world;
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    for (int frame = 1; frame <= 2000; ++frame) {
        platform::Engine::Get().Step();
        if (auto* menu = UIPanelMainMenu::Get(); menu && menu->IsShow()) {
            if (atTitle) atTitle();
            return frame;
        }
    }
    return -1;
}

// The files the start-up read: every table it registered and the language file.
std::vector<std::string> StartupFiles(int* frames = nullptr) {
    std::vector<std::string> files;
    int title = StartToTitle([&] {
        for (const auto& [name, file] : ConfigManager::Instance().ConfigJSONDict)
            if (file && !file->Path.empty()) files.push_back(file->Path);
        files.push_back(LocalizationManager::LocalizationFilePath(LocalizationManager::Instance().CurrentLanguage));
    });
    if (frames) *frames = title;
    return files;
}

void BM_StartupToTitleVsReadingItsFiles(benchmark::State& state) {
    const std::vector<std::string> files = StartupFiles();
    int frames = 0;
    bool parsed = true;
    bench::RunWithRatio(
        state, [&] { frames = StartToTitle(); },
        [&] {
            std::optional<std::size_t> members = bench::ParseWithTheLibrary(files);
            parsed = parsed && members && *members > 0;
            benchmark::DoNotOptimize(members);
        });
    if (!parsed) return state.SkipWithError("the baseline could not parse the start-up's files");
    state.counters["frames"] = frames;
    state.counters["files"] = static_cast<double>(files.size());
    bench::Goal(state, 2);
    if (frames < 0) state.SkipWithError("the title screen never showed");
}
BENCHMARK(BM_StartupToTitleVsReadingItsFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seconds of CPU (user and system) a child process took from its launch to its exit; negative when
// it could not run or did not exit with status 0.
double ProcessCpuSeconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_StartupProcessToTitleVsReadingItsFiles(benchmark::State& state) {
    int frames = 0;
    const std::vector<std::string> files = StartupFiles(&frames);
    if (frames < 0) return state.SkipWithError("the title screen never showed");
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "startup_bench_process_saves";
    const std::vector<std::string> game = {GAME_EXECUTABLE, "--headless", "--frames", std::to_string(frames),
                                           "--data", kData, "--save-dir", saves.string()};
    std::vector<std::string> baseline = {READ_AND_PARSE_FILES};
    baseline.insert(baseline.end(), files.begin(), files.end());
    std::vector<double> ratios;
    double gameCpu = 0, baseCpu = 0;
    for (auto _ : state) {
        // Every launch makes its profile anew, as a first start does.
        std::filesystem::remove_all(saves);
        double g = ProcessCpuSeconds(game);
        double b = ProcessCpuSeconds(baseline);
        if (g < 0 || b <= 0) return state.SkipWithError("the game or the baseline process failed");
        ratios.push_back(g / b);
        gameCpu += g;
        baseCpu += b;
    }
    std::filesystem::remove_all(saves);
    // Paired per run: the median of the runs' ratios, so a run slowed by the machine's other work
    // moves it little.
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["game_cpu_ms"] = benchmark::Counter(gameCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["baseline_cpu_ms"] = benchmark::Counter(baseCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = frames;
    state.counters["files"] = static_cast<double>(files.size());
    bench::Goal(state, 2);
}
BENCHMARK(BM_StartupProcessToTitleVsReadingItsFiles)->Unit(benchmark::kMillisecond)->Iterations(15);
}  // namespace

BENCHMARK_MAIN();
