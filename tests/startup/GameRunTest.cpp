// The game program itself, run headless as a player or a script would: its command line, and a
// start-up whose data cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/sdl/PixelImage.h"
#include "support/GameProgram.h"
#include "support/WorldFixture.h"

namespace {
namespace fs = std::filesystem;

using RunResult = testing_support::ProgramRun;
using testing_support::HasLine;

RunResult RunGame(const std::vector<std::string>& args) {
    return testing_support::RunProgram(GAME_EXECUTABLE, args, 300);
}

bool Has(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

const std::string kShippedData = std::string(GAME_SOURCE_DIR) + "/gamedata/Data";

// ---- command line ----

struct ArgsCase {
    std::vector<std::string> args;
    int status;
    std::string shown;  // a text the program prints
    bool starts;        // whether the game itself starts
};
class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, TakesOnlyWholeNumbersAndKnownOptions) {
    testing_support::TempDir saves;
    std::vector<std::string> args = {"--headless", "--save-dir", saves.str()};
    // An option may be given once: a case that names its own data folder replaces the shipped one.
    const auto& own = GetParam().args;
    if (std::find(own.begin(), own.end(), "--data") == own.end()) args.insert(args.end(), {"--data", kShippedData});
    args.insert(args.end(), own.begin(), own.end());
    RunResult run = RunGame(args);
    EXPECT_EQ(run.status, GetParam().status) << run.output;
    EXPECT_TRUE(Has(run.output, GetParam().shown)) << run.output;
    // A refused command line stops before the game starts.
    EXPECT_EQ(Has(run.output, "Launch Game At"), GetParam().starts) << run.output;
}
INSTANTIATE_TEST_SUITE_P(
    Game, CommandLine,
    ::testing::Values(
        ArgsCase{{"--frames", "-1"}, 2, "usage: startactics", false},
        ArgsCase{{"--frames", "abc"}, 2, "--frames: abc is not a whole number", false},
        ArgsCase{{"--frames", "10x"}, 2, "usage: startactics", false},
        ArgsCase{{"--frames", "0"}, 2, "usage: startactics", false},
        ArgsCase{{"--frames"}, 2, "--frames needs a value", false},
        ArgsCase{{"--seed", "-1"}, 2, "usage: startactics", false},
        ArgsCase{{"--seed", "4294967296"}, 2, "usage: startactics", false},
        ArgsCase{{"--seed", "7x"}, 2, "usage: startactics", false},
        ArgsCase{{"--fps", "30"}, 2, "unknown option: --fps", false},
        ArgsCase{{"-EditorMod"}, 2, "unknown option: -EditorMod", false},
        ArgsCase{{"--data", "/no/such/folder"}, 2, "--data: /no/such/folder is not a folder", false},
        ArgsCase{{"--stage"}, 2, "--stage needs a value", false},
        ArgsCase{{"--stage", ""}, 2, "--stage: no stage id given", false},
        ArgsCase{{"--help"}, 0, "--seed N", false},
        ArgsCase{
            {"--frames", "1", "--seed", "4294967295", "-lang-en_US"}, 0, "stopped after 1 frames", true}),
    [](const auto& info) {
        std::string name;
        for (const auto& a : info.param.args)
            for (char c : a) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

// The help lists every option, the game's own switches included.
TEST(CommandLineHelp, ListsEveryOption) {
    RunResult run = RunGame({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--data DIR", "--save-dir DIR", "--headless", "--window", "--frames N",
                               "--seed N", "--screenshot FILE.png", "--stage IDS", "-EditorMode", "-lang-<code>", "--help"})
        EXPECT_TRUE(Has(run.output, option)) << option << "\n" << run.output;
}

// ---- start-up data that cannot be read ----

struct DataCase {
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    int status;
    std::vector<std::vector<std::string>> logged;  // lines the run logs, each by the texts it holds
    std::vector<std::string> notLogged;            // what it never reaches
};
class UnreadableStartupData : public ::testing::TestWithParam<DataCase> {};

TEST_P(UnreadableStartupData, EndsTheHeadlessRunInsteadOfWaiting) {
    testing_support::TempDir data, saves;
    fs::copy(kShippedData, data.path(), fs::copy_options::recursive);
    GetParam().spoil(data.path());
    RunResult run =
        RunGame({"--headless", "--frames", "600", "--data", data.str(), "--save-dir", saves.str()});
    EXPECT_EQ(run.status, GetParam().status) << run.output;
    for (const auto& line : GetParam().logged)
        EXPECT_TRUE(HasLine(run.output, line)) << line.front() << "\n" << run.output;
    for (const auto& text : GetParam().notLogged)
        EXPECT_FALSE(Has(run.output, text)) << text << "\n" << run.output;
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Game, UnreadableStartupData,
    ::testing::Values(
        DataCase{"MissingFirstTable",
                 [](const fs::path& d) { fs::remove(d / "Config/ConfigVal.zqf"); },
                 1,
                 {{"[Exception] ", "ConfigVal.zqf"}},
                 {"FinishLoadAllConfig", "StartLoadScene----", "stopped after 600 frames"}},
        DataCase{"BrokenLaterTable",
                 [](const fs::path& d) { WriteFile(d / "Config/ConfigStructure.zqf", "{\"ConfigName\": "); },
                 1,
                 {{"[Exception] ", "ConfigStructure.zqf"}},
                 {"FinishLoadAllConfig", "stopped after 600 frames"}},
        // The game's language file that cannot be read ends the start-up like a broken table: a
        // game of keys only is no game.
        DataCase{"UnreadableLanguageFile",
                 [](const fs::path& d) {
                     WriteFile(d / "Localization/zh_CN/LocalizationFile.zqf", "{\"Menu\": ");
                 },
                 1,
                 {{"[Exception] ", "zh_CN/LocalizationFile.zqf:1:10", "not valid JSON"}},
                 {"FinishLoadScene----MainScene", "stopped after 600 frames"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the window module ----

// Sets an environment variable for the programs this test starts, and takes it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// The loader's own list of the files it maps (LD_DEBUG=files) tells which libraries a run used.
TEST(WindowModule, AHeadlessRunMapsNoWindowLibraryAndAWindowedRunLoadsTheModuleAndDraws) {
    ScopedEnv loaderLog("LD_DEBUG", "files");
    {
        testing_support::TempDir saves;
        RunResult run = RunGame({"--headless", "--frames", "5", "--data", kShippedData, "--save-dir", saves.str()});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(Has(run.output, "file=libstdc++")) << "the loader's list is missing:\n" << run.output;
        EXPECT_FALSE(Has(run.output, "libstartactics_window.so")) << run.output;
        EXPECT_FALSE(Has(run.output, "libSDL2")) << run.output;
    }
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    testing_support::TempDir saves;
    const std::string shot = (saves.path() / "title.png").string();
    RunResult run = RunGame({"--frames", "200", "--data", kShippedData, "--save-dir", saves.str(), "--screenshot", shot});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "libstartactics_window.so")) << run.output;
    EXPECT_TRUE(HasLine(run.output, {"[Log] window ", " on offscreen"})) << run.output;
    // The module drew the frame (by frame 200 the first screen is up): the picture is the window's
    // size and not one flat colour.
    std::optional<platform::PixelImage> picture = platform::PixelImage::Load(shot);
    ASSERT_TRUE(picture.has_value()) << run.output;
    EXPECT_GE(picture->width(), 1024);
    const platform::Color32 corner = picture->At(0, 0);
    const auto& pixels = picture->pixels();
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [&](platform::Color32 c) {
        return c.r != corner.r || c.g != corner.g || c.b != corner.b;
    }));
}

// ---- the developer start ----

// The shipped demo stage with the human side's row stripped of its phases: the set-up refuses it
// with a line naming the stage and the row, instead of running rounds that have nothing to run.
TEST(DeveloperStart, TheDemoStageBuildsItsFieldAndWaitsForTheHumanInRoundOne) {
    testing_support::TempDir saves;
    RunResult run = RunGame({"--headless", "--frames", "300", "--data", kShippedData, "--save-dir",
                             saves.str(), "--stage", "main_stage_demo"});
    EXPECT_EQ(run.status, 0) << run.output;
    // Both pylons, both sides' frigates, and the human side's phase current in round 1.
    EXPECT_TRUE(HasLine(run.output, {"stage main_stage_demo in combat: round 1, 37 cells, 2 pylons, 2 other units, "
                                     "the human side in phase main_turnphase_1"}))
        << run.output;
    // Both sides checked in with their draw piles built from their decks (22 human cards, two of them
    // drawn once the opening camera move is over): the ship card drew itself into the human hand in
    // round 1, the phase's draw brought the laser, and the opponent holds its forced card.
    EXPECT_TRUE(HasLine(run.output, {"cards in round 1: the human side draws from 20 cards and holds main_card_ship_1, "
                                     "main_card_laser_1; "
                                     "the opponent draws from 7 cards and holds main_card_laser_1"}))
        << run.output;
    EXPECT_FALSE(Has(run.output, "[Error]")) << run.output;
}

TEST(DeveloperStart, RefusesAStageWhoseSideRowListsNoPhases) {
    testing_support::TempDir data, saves;
    fs::copy(kShippedData, data.path(), fs::copy_options::recursive);
    const fs::path sides = data.path() / "Config/ConfigPlayer.zqf";
    std::ifstream in(sides, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Empty the human side's phases in its row (the column's type comes earlier, under Comments).
    const std::size_t row = text.find("\"main_player_1\": {");
    ASSERT_NE(row, std::string::npos);
    text = text.substr(0, row) + std::regex_replace(text.substr(row), std::regex(R"re("TurnPhases": "(\\.|[^"\\])*")re"),
                                                    R"("TurnPhases": "")", std::regex_constants::format_first_only);
    WriteFile(sides, text);
    RunResult run = RunGame({"--headless", "--frames", "300", "--data", data.str(), "--save-dir", saves.str(),
                             "--stage", "main_stage_demo"});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(HasLine(run.output, {"[Error] ", "Stage \"main_stage_demo\": side row \"main_player_1\" lists no "
                                                 "TurnPhases; the stage does not start"}))
        << run.output;
}

}  // namespace
