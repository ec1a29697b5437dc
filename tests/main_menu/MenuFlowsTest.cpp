// What the main menu's ways into a run do: a new game asks a profile that never played the guide
// (marking and saving it first), skipping gives every guide item before the run, the guide starts
// its own run; Continue counts a reload inside the window and, when the run cannot be loaded or
// played, ends back on the menu saying so; a chapter hands its galaxy's forced difficulties to the new run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelCreateRole.h"
#include "main_menu/MainMenuFixture.h"
#include "platform/engine/Log.h"
#include "platform/kvstore/KvStore.h"
#include "data/records/StarNodeData.h"
#include "save/SaveData.h"
#include "support/PlayableRun.h"

namespace {

using main_menu_test::MainMenuFixture;
using Strings = std::vector<std::string>;

// Starts at PanelMainMenu because the difficulty menu is part of the main menu panel, not a panel
// of its own like PanelCreateRole.
const char* const kDifficultyOK = "PanelMainMenu/Content/DifficultyMenu/Box/BtnOK";

// Copies the IDs in list order, so comparing with a Strings literal checks order and duplicates as
// well as which items were given. An empty result means nothing was acquired.
Strings AcquiredIDs() {
    Strings ids;
    for (const auto& item : ItemManager::Instance().AcquiredItems) ids.push_back(item.ID);
    return ids;
}

// Brings a test up to the open guide question and leaves the answer to it. The helper returns void
// because gtest's ASSERT macros need that.
class NewGame : public MainMenuFixture {
protected:
    // A profile that never played the guide, asked at its first New game.
    void AskForTheGuide() {
        // Has to be cleared before the click, since New game decides by it whether to ask. A test
        // that leaves the fixture's profile alone goes straight to the difficulty menu.
        UserData::Data->IsGuidePlayed = false;
        ASSERT_TRUE(PassTitle());
        // With no profile file here, one found after the click can only come from the click
        // itself.
        ASSERT_FALSE(UserData::IsFileExist());
        ASSERT_TRUE(ui.Click(Button("BtnNewGame")));
        ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText("Not trained yet") != nullptr; }, "the guide prompt"));
    }
};

TEST_F(NewGame, WithoutTheGuidePlayedMarksAndSavesItBeforeAsking) {
    AskForTheGuide();
    EXPECT_TRUE(UserData::Data->IsGuidePlayed);
    ASSERT_TRUE(UserData::IsFileExist()) << "saved before the question shows";
    // Reading the profile back replaces the one in memory, so the next check tests what was
    // written to disk. The assert above has already ruled out a missing file.
    UserData::LoadOrCreate(UserData::CurrentUserName);
    EXPECT_TRUE(UserData::Data->IsGuidePlayed);
    EXPECT_FALSE(ui.IsVisible("PanelTransition")) << "nothing starts before an answer";
}

TEST_F(NewGame, SkipGivesEveryGuideItemThenStartsTheRun) {
    AskForTheGuide();
    ASSERT_TRUE(ui.ClickText("Skip training"));
    // Both guide items are expected exactly once and in this order; a second grant would lengthen
    // the list and fail.
    EXPECT_EQ(AcquiredIDs(), (Strings{"item_guide_1", "item_guide_2"})) << "given at the click, before the run";
    for (const auto& item : ItemManager::Instance().AcquiredItems) EXPECT_TRUE(item.IsNewGet);
    // The difficulty menu comes between the answer and the run.
    ASSERT_TRUE(ui.WaitUntil([this] { return testing_support::IsReachable(ui, kDifficultyOK); }, "the difficulty menu"));
    // No run exists while the difficulty is still being chosen. This also gives the wait below its
    // meaning: the run it finds was made after the role was confirmed.
    EXPECT_EQ(SaveData::Data, nullptr);
    ASSERT_TRUE(ui.Click(kDifficultyOK));
    ASSERT_TRUE(ConfirmRole());
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data != nullptr; }, "the new run"));
    EXPECT_EQ(SaveData::Data->GalaxyID, "galaxy_one") << "a custom game plays the profile's galaxy shape";
    EXPECT_EQ(SaveData::Data->ProfessionsList, Strings{"test_profession"});
}

TEST_F(NewGame, PlayStartsTheGuidesOwnRun) {
    AskForTheGuide();
    ASSERT_TRUE(ui.ClickText("Play training"));
    // Only skipping hands out the guide items; choosing to play leaves the list empty.
    EXPECT_TRUE(AcquiredIDs().empty());
    EXPECT_TRUE(ui.WaitUntil([this] { return ui.FindByText("Basic training") != nullptr; }, "the guide's transition"));
    // Waits for the galaxy as well as the record, so a run whose GalaxyID is still empty does not
    // end the wait. The pointer is tested first because it is null until the run is made.
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data && !SaveData::Data->GalaxyID.empty(); }, "the guide's run"));
    EXPECT_EQ(SaveData::Data->GalaxyID, "galaxy_guide");
    EXPECT_EQ(SaveData::Data->GalaxyOverlordID, "");
    EXPECT_EQ(SaveData::Data->ExtraPlayerBandwidthLimit, 0);
    EXPECT_EQ(SaveData::Data->ProfessionsList, Strings{"test_profession"});
    EXPECT_TRUE(ui.WaitHidden("PanelMainMenu")) << "the main menu hides under the transition";
}

TEST_F(NewGame, WithTheGuidePlayedStartsAtOnce) {
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(ui.Click(Button("BtnNewGame")));
    EXPECT_EQ(ui.FindByText("Not trained yet"), nullptr);
    // Reaching this menu also backs the check above: the flow has moved on, so the question was
    // left out and is not merely late.
    ASSERT_TRUE(ui.WaitVisible(kDifficultyOK)) << "the difficulty menu, without a question";
    ASSERT_TRUE(ui.Click(kDifficultyOK));
    EXPECT_TRUE(ui.WaitVisible("PanelCreateRole")) << "then role creation";
    EXPECT_TRUE(AcquiredIDs().empty());
    // A profile already marked as having played the guide needs no marking, so getting as far as
    // role creation writes no file.
    EXPECT_FALSE(UserData::IsFileExist());
}

struct ReloadCase {
    const char* name;
    float window;  // the reload window's time left at the click; below 0 when it is over
    // SLCount expected in the loaded run: a timer of 3 gives 1, a timer of -1 gives 0.
    int slCount;
};

class ContinueReload : public MainMenuFixture, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ContinueReload, CountsOneReloadOnlyInsideTheWindow) {
    const ReloadCase& c = GetParam();
    // The run is saved and then dropped from memory, so the record found after the click must have
    // come from the file. The save comes before the title because Continue is enabled only when
    // there is a run to load.
    SaveData::Data = testing_support::PlayableRun("test_profession", "galaxy_one");
    ASSERT_TRUE(SaveData::Save());
    SaveData::Data.reset();
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(ui.IsInteractable(Button("BtnContinue")));
    // Set last, just before the click, so that frames spent on the title cannot use up the window.
    BattleManager::Instance().SLTimeTimer = c.window;
    ASSERT_TRUE(ui.Click(Button("BtnContinue")));
    // The count is read only after the menu has gone, when the load is over and the loaded record
    // is in place.
    ASSERT_TRUE(ui.WaitHidden("PanelMainMenu")) << "the star map took over";
    ASSERT_NE(SaveData::Data, nullptr);
    EXPECT_EQ(SaveData::Data->SLCount, c.slCount);
}

// The last argument turns each row's name into the test's suffix. gtest accepts only letters,
// digits and underscores there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(MainMenu, ContinueReload,
                         ::testing::Values(ReloadCase{"InsideTheWindow", 3, 1}, ReloadCase{"AfterTheWindow", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two ways for a load to fail, told apart by the message: bytes that cannot be read as a run, and
// a file that vanished after Continue was clicked.
struct LoadFailCase {
    const char* name;
    bool isDamaged;  // damaged bytes; else the file is gone by the time the load runs
    const char* message;
};

class ContinueFails : public MainMenuFixture, public ::testing::WithParamInterface<LoadFailCase> {
protected:
    // Builds the path from the fixture's save root so that the test can write raw bytes there,
    // which SaveData::Save would not produce.
    std::filesystem::path SaveFile() const {
        return std::filesystem::path(m_saveRoot.str()) / platform::KvStore::kDefaultFile;
    }
};

TEST_P(ContinueFails, EndsBackOnTheMenuWithAMessageAndTheFileLeftAlone) {
    const LoadFailCase& c = GetParam();
    const std::string garbage = "{ not a run";
    if (c.isDamaged) {
        // An output stream does not create missing folders, and nothing has been saved yet that
        // would have made this one.
        std::filesystem::create_directories(SaveFile().parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes are on disk before the title opens.
        std::ofstream(SaveFile()) << garbage;
    } else {
        // An empty record is enough: the file only has to exist so that Continue is enabled, and
        // it is deleted before its content matters.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        ASSERT_TRUE(SaveData::Save());
        SaveData::Data.reset();
    }
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(ui.IsInteractable(Button("BtnContinue")));
    ASSERT_TRUE(ui.Click(Button("BtnContinue")));
    // Must come after the click, since without a file the button could not be clicked, and before
    // the wait, which lets the load run and find nothing.
    if (!c.isDamaged) SaveData::Delete();
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(c.message) != nullptr; }, "the message"));
    EXPECT_TRUE(ui.WaitHidden("PanelTransition")) << "the transition finishes";
    EXPECT_TRUE(Menu()->IsShow());
    EXPECT_TRUE(ui.IsVisible(Button("BtnNewGame")));
    EXPECT_FALSE(ui.IsInteractable(Button("BtnContinue"))) << "Continue is refreshed";
    EXPECT_FALSE(StrategyManager::Instance().IsInStrategy());
    EXPECT_EQ(SaveData::Data, nullptr);
    if (c.isDamaged) {
        bool kept = false;
        // Searches the whole folder, so the test does not depend on the name the damaged bytes are
        // kept under. One regular file with exactly the same text is enough.
        for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path())) {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            kept = kept || (entry.is_regular_file() && text == garbage);
        }
        EXPECT_TRUE(kept) << "the damaged bytes are kept aside";
    }
}

INSTANTIATE_TEST_SUITE_P(MainMenu, ContinueFails,
                         ::testing::Values(LoadFailCase{"Damaged", true, "The save is damaged."},
                                           LoadFailCase{"GoneBeforeTheLoad", false, "The run could not be loaded."}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs that can be read but not played. Unlike a damaged file, such a file stays in its place, so
// Continue remains enabled after the refusal.
struct UnplayableCase {
    const char* name;
    // Changes the run in memory before it is saved, so the file itself is well formed and only its
    // content is wrong.
    std::function<void(SaveDataStruct&)> mangle;
    const char* message;
    const char* line;  // in the error line, after the file
};

class ContinueRefuses : public MainMenuFixture, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(ContinueRefuses, AnUnplayableRunWithAMessageAndALineAndKeepsTheFile) {
    const UnplayableCase& c = GetParam();
    // Gives the messages known texts. {0} takes the field and {1} the value found in it:
    // ProfessionsList holding "nowhere" becomes "Its ProfessionsList holds nowhere; kept."
    AddTexts("Menu", {{"Save_Field_Empty", "Its {0} is empty; kept."},
                      {"Save_Field_Unknown", "Its {0} holds {1}; kept."},
                      {"Save_Galaxy_Unplayable", "Its star map is damaged; kept."}});
    SaveData::Data = testing_support::PlayableRun("test_profession", "galaxy_one");
    c.mangle(*SaveData::Data);
    ASSERT_TRUE(SaveData::Save());
    SaveData::Data.reset();
    const std::string file = SaveData::FilePath();
    std::vector<std::string> errors;
    // Collects only error lines that start with the run save's prefix, so other errors do not
    // disturb the count of one checked below.
    const int handler = platform::Log::AddHandler([&](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error && text.starts_with("The run save ")) errors.push_back(text);
    });
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(ui.Click(Button("BtnContinue")));
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(c.message) != nullptr; }, "the message"));
    EXPECT_TRUE(ui.WaitHidden("PanelTransition"));
    platform::Log::RemoveHandler(handler);
    EXPECT_FALSE(StrategyManager::Instance().IsInStrategy());
    EXPECT_EQ(SaveData::Data, nullptr);
    EXPECT_TRUE(ui.IsInteractable(Button("BtnContinue"))) << "the file is kept where it was";
    ASSERT_EQ(errors.size(), 1u) << "one line for the run";
    // Searching backwards from position 0 can match only at the very start, so 0 means the line
    // begins with the prefix and the full path.
    EXPECT_EQ(errors[0].rfind("The run save " + file, 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("the run is not continued and the file is kept"), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, ContinueRefuses,
    ::testing::Values(
        UnplayableCase{"NoNodes", [](SaveDataStruct& r) { r.StarNodeData.clear(); }, "Its StarNodeData is empty; kept.",
                       ", the run, field \"StarNodeData\": is empty"},
        UnplayableCase{"UnknownProfession", [](SaveDataStruct& r) { r.ProfessionsList = {"nowhere"}; },
                       "Its ProfessionsList holds nowhere; kept.",
                       "field \"ProfessionsList\": names \"nowhere\", which is no row of ConfigProfession"},
        UnplayableCase{"TwoNodesInOneSlot",
                       [](SaveDataStruct& r) {
                           // A default node claims slot (0, 0), which the playable run's own node
                           // already holds. It is the second record, counted from 0, hence "record
                           // 1"; the index set on the next line gives "(index 1)".
                           r.StarNodeData.push_back(std::make_shared<StarNodeData>());
                           r.StarNodeData.back()->Index = 1;
                       },
                       "Its star map is damaged; kept.", " holds a galaxy that cannot be loaded: record 1 (index 1) takes slot (0, 0) a second time"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChapterStartCase {
    const char* name;
    const char* galaxy;
    Strings forced;      // the hand-over's difficulty rows
    Strings difficulty;  // the run's difficulty list: the forced rows only
};

class StartChapter : public MainMenuFixture, public ::testing::WithParamInterface<ChapterStartCase> {};

TEST_P(StartChapter, HandsTheGalaxysForcedDifficultiesToTheRun) {
    const ChapterStartCase& c = GetParam();
    ASSERT_TRUE(PassTitle());
    // A leftover from an earlier choice. If StartChapter added to the list instead of replacing
    // it, the result would hold one entry too many, which also gives the NoneForced row something
    // to clear.
    UIPanelCreateRole::SelectedDifficultyList.push_back(std::make_shared<ItemConfigDifficulty>());
    Menu()->StartChapter(c.galaxy);
    Strings ids;
    // A null row becomes "(none)", so it shows up as a readable mismatch and is not dereferenced.
    for (const auto& row : UIPanelCreateRole::SelectedDifficultyList) ids.push_back(row ? row->ID : "(none)");
    EXPECT_EQ(ids, c.forced) << "in the galaxy's order, the old list gone";
    EXPECT_EQ(UIPanelCreateRole::ChapterGalaxy, c.galaxy);
    // The chapter reaches the new run through UIPanelCreateRole's static members, so the checks
    // above cover the hand-over and those below what the confirmed run made of it.
    ASSERT_TRUE(ConfirmRole());
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data != nullptr; }, "the chapter's run"));
    EXPECT_EQ(SaveData::Data->GalaxyID, c.galaxy);
    EXPECT_EQ(SaveData::Data->DifficultyList, c.difficulty);
}

// "diff_b" stands before "diff_a", so a list that was sorted on the way would fail.
INSTANTIATE_TEST_SUITE_P(MainMenu, StartChapter,
                         ::testing::Values(ChapterStartCase{"Forced", "galaxy_one", {"diff_b", "diff_a"}, {"diff_b", "diff_a"}},
                                           ChapterStartCase{"NoneForced", "galaxy_two", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
