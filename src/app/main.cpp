// The executable: reads the platform's own options, picks a backend and runs frames until quit.
// Every other argument is passed to the game untouched.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/headless/HeadlessBackend.h"

namespace {

struct Options {
    std::string dataDir;
    std::string saveDir;
    bool headless = false;
    bool window = false;
    long long frames = -1;  // run until quit
    bool seedSet = false;
    unsigned seed = 0;
    std::vector<std::string> gameArgs;
};

void Usage() {
    fmt::print(
        "usage: startactics [--data DIR] [--save-dir DIR] [--headless | --window] [--frames N] [--seed N]\n"
        "                   [game arguments: -EditorMode, -lang-<code>]\n");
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
    fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "Data";
        if (fs::is_directory(beside)) return beside.string();
    }
    return std::string(GAME_SOURCE_DIR) + "/gamedata/Data";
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
    Engine& engine = Engine::Get();
    engine.SetBackend(&headless);

    for (long long frame = 0; (opt.frames < 0 || frame < opt.frames) && !Application::IsQuitting(); ++frame)
        engine.Step();
    Log::Info(fmt::format("stopped after {} frames", headless.presentedFrames()));
    engine.SetBackend(nullptr);
    return 0;
}
