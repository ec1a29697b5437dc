// Mods under the data folder's "Mods": listing, load passes, and the overlay of tables, constants
// and texts onto the base data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/LocalizationManager.h"
#include "data/Mod.h"
#include "data/ModManager.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "support/WorldFixture.h"

namespace {
// Runs the mod manager over the "mods" test data and compares the lists it leaves behind, the
// overlaid tables and the log. Most tests let LoadModsAndWait step frames until the manager calls
// back. Echo is off, yet the messages still reach the error counter and the log handlers that the
// tests rely on.
class Mods : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("mods");
        platform::Log::SetEcho(false);
    }
    // Loading ends through a callback, so frames are run until it arrives. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void LoadModsAndWait() {
        bool done = false;
        ModManager::Instance().LoadMods([&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        // As the start-up's mod step does once the mods are in.
        FilePathAndExtensionManager::Instance().CurrentLoadingMod.reset();
    }
    // Keeps the order of the list, so comparing ids also checks the order of loading.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Mod>>& mods) {
        std::vector<std::string> ids;
        for (const auto& m : mods) ids.push_back(m->ID);
        return ids;
    }
};
}  // namespace

TEST_F(Mods, LoadsInPriorityPassesAndOverlaysRowsConstantsAndTexts) {
    // Tables, constants and texts are loaded before the mods, so the test sees an overlay onto
    // data already in use and not a first read that includes the mods.
    auto* achievements = ConfigManager::Instance().GetConfig<ConfigAchievement>();
    ConfigManager::Instance().GetConfig<ConfigVal>();
    bool textsLoaded = false;
    LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { textsLoaded = true; });
    ASSERT_TRUE(RunUntil([&] { return textsLoaded; }));
    // Errors are compared as a difference, so any logged while the base data loaded do not count.
    int errorsBefore = Errors();

    LoadModsAndWait();
    auto& mods = ModManager::Instance();
    EXPECT_EQ(Ids(mods.AllLoadedMods), (std::vector<std::string>{"first", "alpha", "gamma"}))
        << "priority order first, and a mod whose prerequisite loaded in a pass loads in the next";
    EXPECT_EQ(Ids(mods.AllNotLoadedMods), (std::vector<std::string>{"delta"}));
    // The three loaded mods plus delta, which waits for the absent zeta.
    EXPECT_EQ(Ids(mods.AllMods).size(), 4u) << "a folder without modinfo.ini is not a mod";
    EXPECT_EQ(Errors() - errorsBefore, 1) << "the folder without modinfo.ini is named in one error line";
    EXPECT_EQ(mods.AllNotLoadedMods[0]->GetNotLoadedPrerequisites(), (std::vector<std::string>{"zeta"}));
    EXPECT_NE(mods.AllNotLoadedMods[0]->GetDesc().find("[zeta]\n"), std::string::npos);

    // Table overlay: a changed cell, an empty cell that leaves its field, and a new row.
    auto row = achievements->GetItem("ach_item");
    EXPECT_EQ(row->PrerequisiteTarget->Value(), "item_b");
    EXPECT_EQ(row->Prerequisite->Value(), "GetItem");
    EXPECT_EQ(row->Tier->Value(), 2);
    ASSERT_TRUE(achievements->IsIDExist("ach_new"));
    EXPECT_EQ(achievements->GetItem("ach_new")->Prerequisite->Value(), "WinInCombat");
    EXPECT_EQ(achievements->GetItem("ach_guide")->Prerequisite->Value(), "FinishGuide");

    // Texts: the mod's key replaces the base text, others stay.
    std::string title = "Title", other = "Other";
    LocalizationManager::Instance().GetText("Menu", title);
    LocalizationManager::Instance().GetText("Menu", other);
    EXPECT_EQ(title, "Alpha title");
    EXPECT_EQ(other, "Kept");

    // Constants: overlaid when the constants are reset, into the live objects; the mod without a
    // constants file still lets the reset finish.
    auto speed = ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem("speed")->Int;
    EXPECT_EQ(speed->Value(), 5);
    bool rewritten = false;
    ConfigManager::Instance().RewriteConfigVal([&] { rewritten = true; });
    ASSERT_TRUE(RunUntil([&] { return rewritten; }, 120)) << "the reset never finished";
    EXPECT_EQ(speed->Value(), 9);
    EXPECT_EQ(ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem("label")->String->Value(), "base");
}

TEST_F(Mods, MissingOrBrokenConstantsFileLogsThePathAndFinishes) {
    std::vector<std::string> warnings;
    // Collects into a local list, and warnings alone, so other log lines do not disturb the counts
    // below.
    platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Warning) warnings.push_back(line);
    });
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Config");
    auto mod = std::make_shared<Mod>("broken", dir.str(), false);

    ConfigManager::Instance().GetConfig<ConfigVal>();
    int finished = 0;
    // The folder has no constants file yet. No frame is run before the next check, so the callback
    // must come during the call itself.
    mod->LoadConfigVal(ConfigManager::Instance().GetConfig("ConfigVal"), [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(dir.str() + "/Config/ConfigVal.zqf"), std::string::npos) << warnings[0];

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mod reads it.
    std::ofstream(dir.path() / "Config" / "ConfigVal.zqf") << "{ not json";
    mod->LoadConfigVal(ConfigManager::Instance().GetConfig("ConfigVal"), [&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }, 30));
    // Gives a second, unwanted callback a few frames in which to show up.
    Frames(3);
    EXPECT_EQ(finished, 2) << "called exactly once";
    // One warning from the missing file and one from the broken file.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("ConfigVal.zqf"), std::string::npos);
}

TEST_F(Mods, FileNamesStayInsideTheModFolder) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "mod" / "Config");
    testing_support::TempDir outside;
    // The target of the link really exists, so a refusal is due to where it lies and not to a
    // missing file.
    std::ofstream(outside.path() / "ConfigAchievement.zqf") << "{}";
    std::filesystem::create_symlink(outside.path() / "ConfigAchievement.zqf",
                                    dir.path() / "mod" / "Config" / "ConfigAchievement.zqf");
    Mod mod("mod", (dir.path() / "mod").string(), false);

    // This file was never created: the check judges the location, not whether something is there.
    EXPECT_TRUE(mod.PathInside("Config/ConfigVal.zqf").has_value());
    // Four ways out: a step up, a step up hidden behind a subfolder (Config/.. is the mod folder,
    // the next .. leaves it), an absolute path, and a link whose name looks harmless but whose
    // target lies outside.
    for (const char* escape :
         {"../x.zqf", "Config/../../x.zqf", "/etc/passwd", "Config/ConfigAchievement.zqf"})
        EXPECT_FALSE(mod.PathInside(escape).has_value()) << escape;
    EXPECT_TRUE(mod.TableFiles().empty()) << "a table file linked from outside is skipped";
}

// A mod whose second file cannot be read is refused whole: its first file changes nothing, it is
// named once in one error line, and the mod beside it loads with its cells in bounds.
TEST_F(Mods, AModWithOneBrokenFileIsRefusedWholeAndTheOthersLoad) {
    namespace fs = std::filesystem;
    testing_support::TempDir data;
    const fs::path fixture = fs::path(TEST_FIXTURE_DIR) / "mods";
    // Copies the base tables alone. The mods of the fixture stay behind, so the two written below
    // are the whole list.
    fs::copy(fixture / "Config", data.path() / "Config");
    // Creates the folders on the way and closes the file at once, so the mods are complete before
    // loading starts.
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((data.path() / file).parent_path());
        std::ofstream(data.path() / file) << text;
    };
    // Priority 1 puts this mod ahead of the whole one, so the refusal has to leave the later mod
    // unaffected.
    write("Mods/half/modinfo.ini", "ID=half\nName=Half a mod\nPriority=1\n");
    // Valid by itself: if it were applied before the second file is found unreadable, the tier of
    // ach_item would become 7.
    write("Mods/half/Config/ConfigAchievement.zqf",
          R"({"ConfigName": "ConfigAchievement", "Heads": [], "Datas": {"ach_item": {"Tier": "7"}}})");
    // "fast" is not a number, and this one cell is what gets the mod refused.
    write("Mods/half/Config/ConfigVal.zqf", R"({"ConfigName": "ConfigVal", "Heads": [], "Datas": {"speed": {"Int": "fast"}}})");
    write("Mods/whole/modinfo.ini", "ID=whole\nName=Whole mod\nPriority=2\n");
    // Three cases in one table: a new row whose tier is above the limit, a changed row without an
    // ID cell, and a row that leaves the tier of ach_item alone, so that value still shows whether
    // the refused mod touched it.
    write("Mods/whole/Config/ConfigAchievement.zqf",
          R"({"ConfigName": "ConfigAchievement", "Heads": [], "Datas": {"ach_new": {"ID": "ach_new", "Tier": "5000000"},
              "ach_guide": {"Tier": "4"}, "ach_item": {"Prerequisite": "GetItem"}}})");
    // Has to come before the first GetConfig of this test, so that the base table is read from the
    // new folder.
    platform::Application::SetDataPath(data.str());
    std::vector<std::string> errors, warnings;
    platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(line);
        if (type == platform::LogType::Warning) warnings.push_back(line);
    });
    auto* achievements = ConfigManager::Instance().GetConfig<ConfigAchievement>();

    LoadModsAndWait();
    auto& mods = ModManager::Instance();
    EXPECT_EQ(Ids(mods.AllLoadedMods), std::vector<std::string>{"whole"});
    EXPECT_EQ(Ids(mods.AllNotLoadedMods), std::vector<std::string>{"half"});
    EXPECT_EQ(achievements->GetItem("ach_item")->Tier->Value(), 2) << "the refused mod changed a row";
    EXPECT_EQ(achievements->GetItem("ach_guide")->Tier->Value(), 4) << "rows overlaid without their ID";
    // The trial read before the overlay checks the cell without a word; the overlay brings it in once.
    EXPECT_EQ(achievements->GetItem("ach_new")->Tier->Value(), 999999);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("row \"ach_new\", column \"Tier\": 5000000 is above 999999"), std::string::npos)
        << warnings[0];
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The mod \"Half a mod\" (folder half) is not loaded: "), std::string::npos) << errors[0];
    // The error names the second file with its row and column, so the broken cell can be found
    // from the log line alone.
    EXPECT_NE(errors[0].find("ConfigVal.zqf: row \"speed\", column \"Int\""), std::string::npos) << errors[0];
    EXPECT_NE(mods.AllNotLoadedMods[0]->GetDesc().find("Mod_Is_Disactive"), std::string::npos)
        << mods.AllNotLoadedMods[0]->GetDesc();
}

TEST_F(Mods, NoModsFolderEndsAtOnceWithEmptyLists) {
    // Replaces the folder chosen in SetUp.
    UseDataFolder("none");
    bool done = false;
    ModManager::Instance().LoadMods([&] { done = true; });
    // Checked without running a frame, so with nothing to load the callback must come before
    // LoadMods returns.
    EXPECT_TRUE(done);
    EXPECT_TRUE(ModManager::Instance().AllMods.empty());
    EXPECT_TRUE(ModManager::Instance().AllLoadedMods.empty());
}
