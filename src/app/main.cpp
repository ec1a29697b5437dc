// The executable: reads the platform's own options, picks a backend and runs frames until quit.
// The game's own switches are passed on; anything else is refused before the start-up.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/text/Format.h"

#include "platform/audio/SoundOutput.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/render/headless/HeadlessBackend.h"
#include "platform/render/WindowModule.h"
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
    std::uint32_t seed = 0;
    std::vector<std::string> gameArgs;
};

void Usage(std::FILE* to) {
    fmt::print(
        to,
        "usage: startactics [--data DIR] [--save-dir DIR] [--headless | --window] [--frames N] [--seed N]\n"
        "                   [--screenshot FILE.png] [--stage IDS] [--ui-report FILE] [-EditorMode]\n"
        "                   [-lang-<code>]\n"
        "  --data DIR             the data folder (default: Data/ beside the executable, else the\n"
        "                         source tree's gamedata/Data)\n"
        "  --save-dir DIR         where saves and the profile go (default: $XDG_DATA_HOME/startactics,\n"
        "                         else ~/.local/share/startactics)\n"
        "  --headless             draw nothing; frames have a fixed length, so a run is deterministic\n"
        "  --window               open a window even when no display was detected\n"
        "                         (SDL_VIDEODRIVER=offscreen draws one without a display)\n"
        "  --frames N             stop after N frames (a whole number from 1)\n"
        "  --seed N               seed of the one random source (a whole number from 0 to 4294967295)\n"
        "  --screenshot FILE.png  write the last frame as a picture\n"
        "  --stage IDS            after start-up, make a new run from the shipped professions and\n"
        "                         start the stage of these ids (several joined by \",\" make a hybrid)\n"
        "  --ui-report FILE       for tests: keep in FILE the widgets that take a click and the texts\n"
        "                         on screen, with their rectangles in window pixels\n"
        "  -EditorMode            start the table editor instead of the game\n"
        "  -lang-<code>           the language of the texts, for example -lang-en_US\n"
        "  --help                 print these options\n"
        "Without --headless or --window, a window opens when a display is there.\n");
}

// The whole text must be the number: "10x", "-1" or a value out of range is refused.
template <class T>
bool ParseWhole(const std::string& text, T min, T max, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

// Arguments the game itself reads from the command line.
bool IsGameArgument(const std::string& a) {
    return a == "-EditorMode" || a.starts_with("-lang-");
}

std::string DefaultDataDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The executable's own folder holds "Data", in the build tree as in an installed copy.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(fs::path(argv0), ec);
    return (exe.parent_path() / "Data").string();
}

enum class ParseResult { Run, Help, Refused };

// A save folder the game cannot write into would lose every save of the session: refuse it before
// the start-up. The folder is made when missing, as the game would make it anyway; whether it takes
// files is tried with a file of its own, since permission bits do not tell (a root user, a
// read-only mount).
std::optional<std::string> CheckSaveDir(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return fmt::format("--save-dir: {} is not a folder", dir);
    if (!fs::exists(dir, ec) && !fs::create_directories(dir, ec))
        return fmt::format("--save-dir: {} cannot be made ({})", dir, ec ? ec.message() : "unknown error");
    fs::path probe = fs::path(dir) / ".write-test";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return fmt::format("--save-dir: {} cannot be written to", dir);
    std::fclose(f);
    fs::remove(probe, ec);
    return std::nullopt;
}

// The ids of the stage rows of a data folder (the "ID" cells; comment rows and "default" are no
// stages), or none when the table cannot be read: the start-up then reports the table itself.
std::optional<std::set<std::string>> StageIdsOf(const std::string& dataDir) {
    platform::JsonParseResult parsed = platform::JsonNode::ParseFile(dataDir + "/Config/ConfigStage.zqf");
    if (!parsed.Ok() || !parsed.root["Datas"].IsObject()) return std::nullopt;
    std::set<std::string> ids;
    for (platform::JsonMember row : parsed.root["Datas"].Members()) {
        if (row.key.empty() || row.key.starts_with("//") || !row.value.IsObject()) continue;
        std::string id = row.value["ID"].IsString() ? row.value["ID"].Text() : std::string();
        if (!id.empty() && id != "default") ids.insert(id);
    }
    return ids;
}

// The stage ids of --stage: every piece between commas must name a stage row.
std::optional<std::string> CheckStageIds(const std::string& list, const std::string& dataDir) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        std::size_t comma = list.find(',', start);
        pieces.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const std::string& piece : pieces)
        if (piece.empty()) return fmt::format("--stage: \"{}\" has an empty stage id", list);
    std::optional<std::set<std::string>> ids = StageIdsOf(dataDir);
    if (!ids) return std::nullopt;
    for (const std::string& piece : pieces)
        if (!ids->count(piece))
            return fmt::format("--stage: \"{}\" is not a stage id of {}/Config/ConfigStage.zqf",
                               piece.size() > 80 ? piece.substr(0, 80) + "..." : piece, dataDir);
    return std::nullopt;
}

ParseResult Parse(int argc, char** argv, Options& o, const char* argv0) {
    o.gameArgs.emplace_back(argv[0]);
    std::set<std::string> given;
    std::string stages;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto refuse = [&](const std::string& why) {
            fmt::print(stderr, "{}\n", why);
            return ParseResult::Refused;
        };
        // A value must be there, not empty, and not the next option: "--save-dir --headless" is a
        // forgotten value, not a folder of that name.
        std::string why;
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                why = fmt::format("{} needs a value", a);
                return false;
            }
            std::string next = argv[i + 1];
            if (next.empty()) {
                why = fmt::format("{}: the value is empty", a);
                return false;
            }
            if (next.starts_with("-") && !(a == "--frames" || a == "--seed")) {
                why = fmt::format("{} needs a value, not the option {}", a, next);
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Of two copies of an option one would silently win.
        std::string name = a.starts_with("-lang-") ? std::string("-lang-") : a;
        bool known = a == "--data" || a == "--save-dir" || a == "--headless" || a == "--window" ||
                     a == "--frames" || a == "--seed" || a == "--screenshot" || a == "--stage" || a == "--ui-report" ||
                     a == "--help" ||
                     IsGameArgument(a);
        if (known && !given.insert(name).second) return refuse(fmt::format("{} is given twice", name));
        std::string v;
        if (a == "--data") {
            if (!value(o.dataDir)) return refuse(why);
            std::error_code ec;
            if (!std::filesystem::is_directory(o.dataDir, ec))
                return refuse(fmt::format("--data: {} is not a folder", o.dataDir));
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return refuse(why);
            if (std::optional<std::string> bad = CheckSaveDir(o.saveDir)) return refuse(*bad);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--frames") {
            if (!value(v)) return refuse(why);
            if (!ParseWhole<long long>(v, 1, std::numeric_limits<long long>::max(), o.frames))
                return refuse(fmt::format("--frames: {} is not a whole number from 1", v));
        } else if (a == "--seed") {
            if (!value(v)) return refuse(why);
            if (!ParseWhole<std::uint32_t>(v, 0, std::numeric_limits<std::uint32_t>::max(), o.seed))
                return refuse(fmt::format("--seed: {} is not a whole number from 0 to 4294967295", v));
            o.seedSet = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return refuse(why);
        } else if (a == "--stage") {
            if (i + 1 < argc && argv[i + 1][0] == '\0') return refuse("--stage: no stage id given");
            if (!value(stages)) return refuse(why);
            o.gameArgs.push_back(a);
            o.gameArgs.push_back(stages);
        } else if (a == "--ui-report") {
            if (!value(v)) return refuse(why);
            o.gameArgs.push_back(a);
            o.gameArgs.push_back(v);
        } else if (a == "--help") {
            return ParseResult::Help;
        } else if (IsGameArgument(a)) {
            if (a == "-lang-") return refuse("-lang-: no language code given, for example -lang-en_US");
            o.gameArgs.push_back(a);
        } else {
            return refuse(fmt::format("unknown option: {}", a));
        }
    }
    // Checked once every option is read: --data may come after --stage.
    if (!stages.empty()) {
        std::string dataDir = o.dataDir.empty() ? DefaultDataDir(argv0) : o.dataDir;
        if (std::optional<std::string> why = CheckStageIds(stages, dataDir)) {
            fmt::print(stderr, "{}\n", *why);
            return ParseResult::Refused;
        }
    }
    return ParseResult::Run;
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
    switch (Parse(argc, argv, opt, argv[0])) {
        case ParseResult::Help:
            Usage(stdout);
            return 0;
        case ParseResult::Refused:
            Usage(stderr);
            return 2;
        case ParseResult::Run:
            break;
    }
    using namespace platform;
    Application::SetDataPath(opt.dataDir.empty() ? DefaultDataDir(argv[0]) : opt.dataDir);
    Application::SetPersistentDataPath(opt.saveDir.empty() ? DefaultSaveDir() : opt.saveDir);
    Application::SetCommandLineArgs(opt.gameArgs);
    if (opt.seedSet) Random::InitState(opt.seed);

    HeadlessBackend headless;
    std::unique_ptr<Backend> window;
    const WindowModule* windowModule = nullptr;
    std::string driver;  // the window's video driver
    // A screenshot needs something drawn, so it asks for a window as --window does.
    bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    bool wantWindow = !opt.headless && (opt.window || !opt.screenshot.empty() || hasDisplay);
    if (wantWindow) {
        bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
        // Without a display only the offscreen driver makes sense; never take over a console.
        if (!hasDisplay) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        windowModule = LoadWindowModule(&error);
        if (windowModule) window = windowModule->createWindow(&error);
        if (window) driver = windowModule->videoDriver(*window);
        if (!window) {
            if (opt.window) {
                Log::Error("no window: " + error);
                return 1;
            }
            Log::Info("no window (" + error + "); running headless");
        } else if (hasDisplay && !opt.window && !driverChosen && opt.screenshot.empty() &&
                   (driver == "offscreen" || driver == "dummy")) {
            // The display named in the environment could not be reached: an invisible window helps no one.
            Log::Info("the display could not be opened; running headless");
            window.reset();
        }
    } else if (!opt.headless) {
        Log::Info("no display; running headless");
    }
    if (opt.headless && !opt.screenshot.empty())
        Log::Warning("headless runs draw nothing: no screenshot is written");

    // An exception opens the error panel, whose close button quits; a headless run has no one to
    // close it, so the report ends the run. Either way the run has failed.
    bool failed = false;
    Log::AddHandler([&failed, headlessRun = !window](const std::string&, const std::string&, LogType type) {
        if (type != LogType::Exception) return;
        failed = true;
        if (headlessRun) Application::Quit();
    });

    // Sound is heard with the window only; a headless run records what it would have played.
    // An offscreen window has no one to listen, unless a sound driver is asked for by name.
    std::unique_ptr<platform::audio::SoundOutput> sound;
    bool offscreen = window && (driver == "offscreen" || driver == "dummy");
    if (window && (!offscreen || std::getenv("SDL_AUDIODRIVER")))
        sound = windowModule->openMixer();
    else if (window)
        Log::Info("audio: the window is offscreen; the game is silent");
    platform::audio::SetOutput(sound.get());

    Engine& engine = Engine::Get();
    engine.SetBackend(window ? window.get() : &headless);
    // The game starts from its first scene, which holds the root.
    GameScenes::Register();
    SceneManager::Get().LoadScene(GameScenes::FirstScene);

    long long frame = 0;
    for (; (opt.frames < 0 || frame < opt.frames) && !Application::IsQuitting(); ++frame) {
        // The engine reports what its frame calls throw; anything else that escapes a frame is
        // reported the same way rather than aborting the process.
        try {
            engine.Step();
        } catch (const std::exception& e) {
            Log::Exception(e.what(), "frame " + std::to_string(frame));
        } catch (...) {
            Log::Exception("unknown exception", "frame " + std::to_string(frame));
        }
    }
    Log::Info(fmt::format("stopped after {} frames", frame));
    int status = failed ? 1 : 0;
    if (window && !opt.screenshot.empty() && !windowModule->saveScreenshot(*window, opt.screenshot))
        status = 1;
    engine.Shutdown();
    engine.SetBackend(nullptr);
    platform::audio::SetOutput(nullptr);
    sound.reset();
    window.reset();
#ifndef __SANITIZE_ADDRESS__
    // Everything is saved and closed by now; what the process still holds (the tables, the texts,
    // the type registry) goes with it, which is quicker than freeing it piece by piece. The
    // sanitized build frees it all, so its leak check sees what was left over.
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
}
