// The star map's pause menu in the shipped game, driven as a player: leaving for the main menu
// writes the map as the player left it before the map is cleared, Continue brings back the same
// nodes and money, a cancelled question leaves the run alone, and quitting saves first.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/records/StarNodeData.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelOption.h"
#include "platform/engine/Application.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Scene.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/GameProgram.h"
#include "support/RunOnStarMap.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

using NodeStates = std::map<int, EStarNodeStatus>;

// The prefix ends with a slash, so a button's name is appended to it directly, as in OpenPause and
// Ask.
constexpr const char* kMenu = "PanelESC/MenuInStrategy/";
constexpr const char* kQuestion = "UIQuestion/Panel/Node/Desc";
// Btn0 declines the question and Btn1 confirms it; both questions of the pause menu are answered
// through these two paths.
constexpr const char* kCancel = "UIQuestion/Panel/Node/ButtonContent/Btn0";
constexpr const char* kSure = "UIQuestion/Panel/Node/ButtonContent/Btn1";

// Starts each test at the loaded main menu and then drives the game by key presses and clicks,
// while the checks read the game's singletons. Snapshots of nodes, money and files are plain
// ordered maps, so the live run, the run on disk and an earlier moment can be compared with one
// equality.
class StrategyPauseMenu : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The data path and the arguments are set before the first scene loads. The questions are
        // later matched against English text, hence the language argument.
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        // A visible menu is not enough: UserData::Data must exist too. The panel is looked up
        // again on each poll because it may still be null while the scene loads.
        ASSERT_TRUE(ui.WaitUntil(
            [] {
                platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                return menu && menu->IsVisible() && UserData::Data;
            },
            "the main menu"));
        ASSERT_TRUE(ui.WaitUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, "the studio show", 900));
    }

    // Keyed by node index, so two snapshots are equal whatever order the nodes were visited in.
    static NodeStates States() {
        NodeStates out;
        StarNodeManager::Instance().Foreach([&](StarNode* n) { out[n->Index] = n->Status; });
        return out;
    }
    // Same shape as the live snapshot, taken from a run record. Null entries are skipped, so an
    // empty slot in the record does not count as a node.
    static NodeStates States(const SaveDataStruct& run) {
        NodeStates out;
        for (const auto& n : run.StarNodeData)
            if (n) out[n->Index] = n->Status;
        return out;
    }
    // Explores an exposed node and changes the money, as a played run would have.
    static void PlaySomething() {
        // Only the first exposed node found is kept and changed. The assertion below returns from
        // this helper alone, not from the test that called it.
        StarNode* exposed = nullptr;
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (!exposed && n->Status == EStarNodeStatus::Exposed) exposed = n;
        });
        ASSERT_TRUE(exposed);
        exposed->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
        // The tests look for this amount again in the run record, on disk and after Continue.
        MoneyManager::Instance().SetMoney("main_money_1", 321);
    }
    // Escape closes what is open first, newest first; then it opens the pause menu.
    bool OpenPause() {
        // A press may be used up by something else that is open. With one such thing open, the
        // first press closes it, the wait runs out, and the second press opens the menu. The loop
        // stops as soon as the menu shows, so no further Escape reaches it.
        for (int i = 0; i < 4; ++i) {
            ui.PressKey(platform::KeyCode::Escape);
            if (ui.WaitVisible(std::string(kMenu) + "BtnBack", 30)) return true;
        }
        return false;
    }
    // The text is awaited only if the click succeeded. On success the question stays open, and the
    // caller answers it with kSure or kCancel.
    bool Ask(const char* button, const char* question) {
        return ui.Click(std::string(kMenu) + button) && ui.WaitText(kQuestion, question, 60);
    }
    // A panel that does not exist yet counts as not being on the main menu. The function takes no
    // arguments, so it can be handed to WaitUntil as it is.
    static bool OnMainMenu() {
        platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
        return menu && menu->IsVisible();
    }
    // The run record as the save file holds it, read the way Continue reads it; the live record stays.
    std::unique_ptr<SaveDataStruct> OnDisk() {
        // Loading puts its result into SaveData::Data, so the live record is moved aside first and
        // put back at the end, whether or not the load worked.
        std::unique_ptr<SaveDataStruct> live = std::move(SaveData::Data);
        // Two flags, because the callback also reports failure: done ends the wait, loaded decides
        // whether there is a record to hand out.
        bool done = false, loaded = false;
        SaveData::Load([&](bool ok) {
            done = true;
            loaded = ok;
        });
        ui.WaitUntil([&] { return done; }, "the save to be read", 60);
        // A failed load, or one that has not reported in time, yields null, which callers assert
        // on before they read the record.
        std::unique_ptr<SaveDataStruct> disk = loaded ? std::move(SaveData::Data) : nullptr;
        SaveData::Data = std::move(live);
        return disk;
    }
    // Every file under the save root but the profile, with its bytes.
    std::map<std::string, std::string> RunFiles() const {
        // Path and full content are both kept, so comparing two results shows a file that was
        // added, removed or changed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_saveRoot.path())) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() || path.find("DemoSaves") != std::string::npos) continue;
            files[path] = testing_support::ReadText(entry.path());
        }
        return files;
    }
    // Copies the amounts into an ordered map of plain ints, so that two records can be compared by
    // value and later changes to the run do not alter the copy.
    static std::map<std::string, int> Money(const SaveDataStruct& run) {
        std::map<std::string, int> out;
        for (const auto& [id, amount] : run.Money) out[id] = amount;
        return out;
    }

    testing_support::UiDriver ui{3000};
};

TEST_F(StrategyPauseMenu, LeavingForTheMainMenuSavesTheMapBeforeClearingItAndContinueBringsItBack) {
    // A player past the title, who declines the first start's guide.
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    PlaySomething();
    ui.Frames(5);
    // Both snapshots are taken before leaving, since the live map is gone by the time they are
    // compared.
    const NodeStates played = States();
    const std::map<std::string, int> money = Money(*SaveData::Data);
    // Shows that the amount set through MoneyManager is in the run record, so the later
    // comparisons of money really cover it.
    ASSERT_EQ(money.at("main_money_1"), 321);

    // When the nodes are written, the map still stands and nothing has cleared it.
    const size_t clearsBefore = StrategyManager::Instance().ClearStrategyCalls.size();
    // The listener notes how many clears had happened at the moment of the sync. The order of
    // saving and clearing can then be checked after both are over.
    std::vector<size_t> clearsAtSync;
    std::vector<int> nodesAtSync;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Saves_SyncData, this, [&](int index) {
        clearsAtSync.push_back(StrategyManager::Instance().ClearStrategyCalls.size());
        nodesAtSync.push_back(index);
    });
    ASSERT_TRUE(OpenPause());
    ASSERT_TRUE(Ask("BtnMainMenu", "Return to the main menu? A battle in progress counts as lost; a run on the star map is saved."));
    ASSERT_TRUE(ui.Click(kSure));
    ASSERT_TRUE(ui.WaitUntil(OnMainMenu, "the main menu", 600));
    // Exactly one sync was announced, with index 1; a second save on the way out would add an
    // entry.
    EXPECT_EQ(nodesAtSync, std::vector<int>{1});
    // Had the map been cleared first, the recorded count would be clearsBefore + 1.
    EXPECT_EQ(clearsAtSync, std::vector<size_t>{clearsBefore});
    ASSERT_EQ(StrategyManager::Instance().ClearStrategyCalls.size(), clearsBefore + 1);
    EXPECT_TRUE(StrategyManager::Instance().ClearStrategyCalls.back());
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());
    // With the live map empty, the nodes found after Continue cannot be leftovers of the old run.
    EXPECT_TRUE(States().empty()) << "the map is cleared";
    ASSERT_TRUE(ui.WaitHidden("PanelTransition", 600));

    // The file is compared with the snapshots from before leaving, as the live map no longer holds
    // any nodes.
    std::unique_ptr<SaveDataStruct> saved = OnDisk();
    ASSERT_TRUE(saved) << "nothing is deleted: the run can be continued";
    EXPECT_EQ(States(*saved), played);
    EXPECT_EQ(Money(*saved), money);

    ASSERT_TRUE(ui.WaitVisible(testing_support::MainMenuButton("BtnContinue"), 600));
    ASSERT_TRUE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    // Being in strategy is not enough, because the map was emptied on leaving; the wait also needs
    // the nodes to have been built again.
    ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() && !States().empty(); },
                             "the continued map", 1200));
    ui.Frames(10);
    EXPECT_EQ(States(), played);
    EXPECT_EQ(Money(*SaveData::Data), money);
    // The money is checked in the record above and through MoneyManager here, so both views of the
    // run must agree.
    EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 321);
}

TEST_F(StrategyPauseMenu, CancellingEitherQuestionLeavesThePauseMenuOpenAndTheRunUntouched) {
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    // The run is saved before PlaySomething changes it, so the files and the live run differ from
    // here on. A save made by a cancelled question would therefore show up as changed files.
    ASSERT_TRUE(SaveData::Save());
    const auto before = RunFiles();
    // Two empty sets of files would compare equal and prove nothing.
    ASSERT_FALSE(before.empty());
    PlaySomething();
    const NodeStates played = States();
    const size_t clears = StrategyManager::Instance().ClearStrategyCalls.size();
    ASSERT_TRUE(OpenPause());
    struct Case {
        const char* button;
        const char* question;
    };
    // Both questions are asked from the same open menu: the second round relies on the first
    // cancel having left the menu open.
    for (const Case& c : {Case{"BtnMainMenu", "Return to the main menu? A battle in progress counts as lost; a run on the star map is saved."},
                          Case{"BtnQuit", "Quit the game?"}}) {
        ASSERT_TRUE(Ask(c.button, c.question)) << c.button;
        ASSERT_TRUE(ui.Click(kCancel)) << c.button;
        // Gives a delayed effect of the cancelled question time to show before the state is
        // checked.
        ui.Frames(30);
        EXPECT_TRUE(UIPanelESC::Get()->IsVisible()) << c.button;
        EXPECT_TRUE(StrategyManager::Instance().IsInStrategy()) << c.button;
        EXPECT_EQ(States(), played) << c.button;
        EXPECT_FALSE(platform::Application::IsQuitting()) << c.button;
        EXPECT_EQ(StrategyManager::Instance().ClearStrategyCalls.size(), clears) << c.button;
        EXPECT_EQ(RunFiles(), before) << c.button << ": nothing was written";
    }
}

TEST_F(StrategyPauseMenu, QuittingWritesTheMapThenEndsTheGame) {
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    PlaySomething();
    const NodeStates played = States();
    ASSERT_TRUE(OpenPause());
    ASSERT_TRUE(Ask("BtnQuit", "Quit the game?"));
    ASSERT_TRUE(ui.Click(kSure));
    ui.Frames(2);
    EXPECT_TRUE(platform::Application::IsQuitting());
    // The record is read back from disk after the quit flag is seen, so the check does not rest on
    // what is still in memory.
    std::unique_ptr<SaveDataStruct> saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(States(*saved), played);
    // An id missing from the saved money would read as 0 here and fail the comparison.
    EXPECT_EQ(Money(*saved)["main_money_1"], 321);
}

TEST_F(StrategyPauseMenu, TheCodexButtonClosesThePauseMenuAndOptionsOpenOverIt) {
    ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
    // The codex panel is created if it is missing, because the wait below calls a method on it
    // directly.
    if (!UIPanelItems::Get()) UIPanelItems::Create(UIManager::Instance().GetLayer("MidLayer")->transform());
    ASSERT_TRUE(OpenPause());
    ASSERT_TRUE(ui.Click(std::string(kMenu) + "BtnOption"));
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelOption::Get()->IsVisible(); }, "the options"));
    EXPECT_TRUE(UIPanelESC::Get()->IsVisible());
    // The options are closed directly and awaited until hidden, so that the next click goes to the
    // pause menu beneath them.
    UIPanelOption::Get()->Hide();
    ASSERT_TRUE(ui.WaitHidden("PanelOption", 60));
    ASSERT_TRUE(ui.Click(std::string(kMenu) + "BtnItems"));
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelItems::Get()->IsVisible(); }, "the codex"));
    // Unlike the options, which leave the pause menu visible, the codex replaces it.
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());
}

}  // namespace
