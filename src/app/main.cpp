// The executable: reads the platform's own options, picks a backend and runs frames until quit.
// Every other argument is passed to the game untouched.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/Format.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/render/headless/HeadlessBackend.h"
#include "platform/render/sdl/SdlBackend.h"
#include "app/GameScenes.h"

namespace {

struct Options {
    std::string dataDir;
    std::string saveDir;
    bool headless = false;
    bool window = false;
    long long frames = -1;   // run until quit
    std::string screenshot;  // written after the last frame
    bool seedSet = false;
    unsigned seed = 0;
    std::vector<std::string> gameArgs;
};

void Usage() {
    fmt::print(
        "usage: startactics [--data DIR] [--save-dir DIR] [--headless | --window] [--frames N] [--seed N]\n"
        "                   [--screenshot FILE.png] [game arguments: -EditorMode, -lang-<code>]\n"
        "  --window forces a window (SDL_VIDEODRIVER=offscreen draws one without a display);\n"
        "  without either, a window opens when a display is there. --screenshot writes the last frame.\n");
}

bool Parse(int argc, char** argv, Options& o) {
    o.gameArgs.emplace_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            o.frames = std::strtoll(v.c_str(), nullptr, 10);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
            o.seedSet = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--help") {
            Usage();
            std::exit(0);
        } else {
            o.gameArgs.push_back(a);
        }
    }
    return true;
}

std::string DefaultDataDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The executable's own folder holds "Data", in the build tree as in an installed copy.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(fs::path(argv0), ec);
    return (exe.parent_path() / "Data").string();
}

std::string DefaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/startactics";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/startactics";
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage();
        return 2;
    }
    using namespace platform;
    Application::SetDataPath(opt.dataDir.empty() ? DefaultDataDir(argv[0]) : opt.dataDir);
    Application::SetPersistentDataPath(opt.saveDir.empty() ? DefaultSaveDir() : opt.saveDir);
    Application::SetCommandLineArgs(opt.gameArgs);
    if (opt.seedSet) Random::InitState(opt.seed);

    HeadlessBackend headless;
    std::unique_ptr<SdlBackend> window;
    // A screenshot needs something drawn, so it asks for a window as --window does.
    bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    bool wantWindow = !opt.headless && (opt.window || !opt.screenshot.empty() || hasDisplay);
    if (wantWindow) {
        bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
        // Without a display only the offscreen driver makes sense; never take over a console.
        if (!hasDisplay) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window = SdlBackend::Create({}, &error);
        if (!window) {
            if (opt.window) {
                Log::Error("no window: " + error);
                return 1;
            }
            Log::Info("no window (" + error + "); running headless");
        } else if (hasDisplay && !opt.window && !driverChosen && opt.screenshot.empty() &&
                   (window->videoDriver() == "offscreen" || window->videoDriver() == "dummy")) {
            // The display named in the environment could not be reached: an invisible window helps no one.
            Log::Info("the display could not be opened; running headless");
            window.reset();
        }
    } else if (!opt.headless) {
        Log::Info("no display; running headless");
    }
    if (opt.headless && !opt.screenshot.empty())
        Log::Warning("headless runs draw nothing: no screenshot is written");

    Engine& engine = Engine::Get();
    engine.SetBackend(window ? static_cast<Backend*>(window.get()) : &headless);
    // The game starts from its first scene, which holds the root.
    GameScenes::Register();
    SceneManager::Get().LoadScene(GameScenes::FirstScene);

    long long frame = 0;
    for (; (opt.frames < 0 || frame < opt.frames) && !Application::IsQuitting(); ++frame) engine.Step();
    Log::Info(fmt::format("stopped after {} frames", frame));
    int status = 0;
    if (window && !opt.screenshot.empty() && !window->SaveScreenshot(opt.screenshot)) status = 1;
    engine.SetBackend(nullptr);
    window.reset();
    return status;
}
