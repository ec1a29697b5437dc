// The pause menu under its rules: when the run lets it open, what a refusal shows, the pause
// button's closing of open panels, and the battle menu's ways out, the way back to the main menu
// leaving the run save as it was at its last save point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "core/AppRoot.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"
#include "frontend/UIBtnESC.h"
#include "frontend/UIESCMenuInStage.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelOption.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyCode.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "presentation/CameraController.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/UIESCMenuInStrategy.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiDriver;

// Each test starts from one human player who may not open the menu, plus a camera with its flags
// unset. InBattle or OnStarMap then puts the game in one of two situations, and the test changes
// the conditions it is about before it calls TryShow, clicks or presses a key. A battle test that
// needs the menu has to set CanOpenESC to true first.
class PauseMenu : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddTexts("Battle", {{"Not_Player_Turn_To_Open_ESC", "Not your turn"}});
        AddTexts("Menu", {{"Sure", "OK"}, {"Cancel", "Back"}, {"Main_Menu", "Main menu"}, {"Quit_Game", "Quit"},
                          {"Are_You_Sure_To_Back_To_Main_Menu", "Leave the battle?"},
                          {"Are_You_Sure_To_Restart", "Restart?"}, {"Are_You_Sure_To_Quit_Game", "Quit?"}});
        camera = platform::GameObject::Create("CameraRig")->AddComponent<CameraController>();
        human.PlayerOwnership = EPlayerOwnership::Player;
        human.State = std::make_shared<ItemConfigPlayerState>();
        human.State->CanOpenESC = MyBool::From(false);
        // The list holds the address of a fixture member, so it is valid only while the fixture
        // lives.
        PlayerManager::Instance().PlayerList = {&human};
        UserData::Data = std::make_unique<UserDataStruct>();
    }
    // The player list and the stage flag are singleton state. The list must be emptied before the
    // fixture goes, or it would keep a pointer to a destroyed player.
    void TearDown() override {
        PlayerManager::Instance().PlayerList.clear();
        StageManager::Instance().IsInStage = false;
        UiFixture::TearDown();
    }
    // The two helpers differ in the stage flag and in the set of panels they switch to, 0 for the
    // battle and 1 for the star map. Both end in the Play status and run two frames, so a test
    // starts with the switch done.
    void InBattle() {
        StageManager::Instance().IsInStage = true;
        AppRoot::Get()->ChangeGameStatus(EGameStatus::Play);
        UI().SwitchPanels(0);
        Frames(2);
    }
    void OnStarMap() {
        StageManager::Instance().IsInStage = false;
        AppRoot::Get()->ChangeGameStatus(EGameStatus::Play);
        UI().SwitchPanels(1);
        Frames(2);
    }
    static UIPanelESC* Pause() { return UIPanelESC::Get(); }
    // Only the first label of each active popup is read, so a popup must have at least one.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (platform::UIPopup* pop : platform::UIPopupManager::Active()) out.push_back(pop->labels().front()->text());
        return out;
    }
    CameraController* camera = nullptr;
    Player human;
};

// Opening and the message are separate expectations because a refusal can also be silent.
struct OpenCase {
    const char* name;
    bool battle;      // else the star map
    bool canOpenESC;  // the human side's player state
    bool noHuman;
    bool focusing, cameraAnim;
    bool opens;
    bool saysNotYourTurn;
};

class PauseOpening : public PauseMenu, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PauseOpening, OpensUnderTheTurnRulesOrSaysWhyNot) {
    const OpenCase c = GetParam();
    // The situation is entered first and the conditions are set after it, so entering cannot
    // overwrite them.
    c.battle ? InBattle() : OnStarMap();
    human.State->CanOpenESC = MyBool::From(c.canOpenESC);
    // With the list empty, the state set on the line before no longer belongs to any listed
    // player.
    if (c.noHuman) PlayerManager::Instance().PlayerList.clear();
    camera->IsFocusingCamera = c.focusing;
    camera->IsBattleCameraPlaying = c.cameraAnim;
    EXPECT_EQ(Pause()->TryShow(), c.opens);
    ui.Frames(10);
    EXPECT_EQ(Pause()->IsVisible(), c.opens);
    if (c.opens) {
        // One of the two menus is shown and the other hidden, depending on where the player is.
        EXPECT_EQ(UiDriver::IsVisible(Pause()->MenuInStage->gameObject()), c.battle);
        EXPECT_EQ(UiDriver::IsVisible(Pause()->MenuInStrategy->gameObject()), !c.battle);
        EXPECT_FALSE(Pause()->TryShow()) << "an open pause menu does not open twice";
    }
    // The popups are fetched here, but the first one is touched only after the assertion that
    // exactly one message exists.
    auto active = platform::UIPopupManager::Active();
    if (c.saysNotYourTurn) {
        ASSERT_EQ(Messages(), std::vector<std::string>{"Not your turn"});
        EXPECT_FLOAT_EQ(active.front()->autoHideDelay(), 1.0f);
    } else {
        EXPECT_TRUE(Messages().empty());
    }
}

// The star map opens although the state forbids it, so the turn rule holds only in battle. With no
// human player it opens too, as there is no state to ask. The two camera cases have the same
// forbidding state as the opponent's turn, yet no message: the camera refusal comes without the
// text about the turn.
INSTANTIATE_TEST_SUITE_P(
    Rules, PauseOpening,
    ::testing::Values(OpenCase{"StarMapWhateverTheState", false, false, false, false, false, true, false},
                      OpenCase{"BattleOnYourTurn", true, true, false, false, false, true, false},
                      OpenCase{"BattleOnTheOpponentsTurn", true, false, false, false, false, false, true},
                      OpenCase{"BattleDuringACameraFocus", true, false, false, true, false, false, false},
                      OpenCase{"BattleDuringTheCameraIntro", true, false, false, false, true, false, false},
                      OpenCase{"NoHumanSide", true, false, true, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseMenu, NothingIsSaidWhileAMovieShows) {
    InBattle();
    // CanOpenESC is still false from SetUp, so without the movie this would be the case that shows
    // the message. The movie leaves the refusal and removes the text.
    UI().OpenMovieUI(true);
    EXPECT_FALSE(Pause()->TryShow());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PauseMenu, EscapeOnTheStarMapOpensItAndEscapeAgainClosesIt) {
    OnStarMap();
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStrategy/BtnBack", 30));
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitHidden("PanelESC", 30)) << "its own cancel action closes it";
    // More frames follow the closing to show that the second key press did not also open the menu
    // again.
    ui.Frames(5);
    EXPECT_FALSE(Pause()->IsVisible());
    // With the pause blocked escape opens nothing.
    UIPanelESC::AddBlock();
    ui.PressKey(platform::KeyCode::Escape);
    ui.Frames(10);
    EXPECT_FALSE(Pause()->IsVisible());
    // Blocks is a static count, so every AddBlock needs its ReduceBlock, or escape would stay
    // blocked in later tests.
    UIPanelESC::ReduceBlock();
}

struct ButtonCase {
    const char* name;
    int blocks;
    bool opens;
};

class PauseButton : public PauseMenu, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PauseButton, ClosesOpenPanelsNewestFirstThenOpensUnlessBlocked) {
    const ButtonCase c = GetParam();
    InBattle();
    human.State->CanOpenESC = MyBool::From(true);
    std::vector<std::string> closed;
    // Only the addresses of these two variables matter: they give the two cancel entries different
    // first fields, although the name is the same.
    int a = 0, b = 0;
    Cancel().AddCancelAction({&a, "OnCancel", [&] { closed.push_back("older"); }});
    Cancel().AddCancelAction({&b, "OnCancel", [&] { closed.push_back("newer"); }});
    for (int i = 0; i < c.blocks; ++i) UIPanelESC::AddBlock();
    ASSERT_TRUE(ui.Click("PanelBattleInfo/BtnESC"));
    ui.Frames(10);
    EXPECT_EQ(Pause()->IsVisible(), c.opens);
    if (c.opens) {
        // The button works through the cancel entries from the top of the stack, last added first,
        // and the pause menu opens in the same click.
        EXPECT_EQ(closed, (std::vector<std::string>{"newer", "older"}));
    } else {
        EXPECT_TRUE(closed.empty());
        // A blocked button does nothing at all: neither action ran, and both entries are still
        // there for a later cancel.
        EXPECT_EQ(Cancel().CancelStack.size(), 2u);
    }
    for (int i = 0; i < c.blocks; ++i) UIPanelESC::ReduceBlock();
}

// Two blocks are tested as well as one because blocks are counted and not just switched on.
INSTANTIATE_TEST_SUITE_P(Blocks, PauseButton,
                         ::testing::Values(ButtonCase{"Free", 0, true}, ButtonCase{"OneBlock", 1, false},
                                           ButtonCase{"TwoBlocks", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseMenu, BackClosesAndOptionsOpenOverThePausePanel) {
    InBattle();
    human.State->CanOpenESC = MyBool::From(true);
    ASSERT_TRUE(Pause()->TryShow());
    ASSERT_TRUE(ui.Click("PanelESC/MenuInStage/BtnOption"));
    ASSERT_TRUE(ui.WaitVisible("PanelOption/Body", 30));
    EXPECT_TRUE(Pause()->IsVisible());
    // A later sibling is drawn over an earlier one, so the higher index puts the options on top
    // while the pause panel stays open beneath.
    EXPECT_GT(UIPanelOption::Get()->transform()->GetSiblingIndex(), Pause()->transform()->GetSiblingIndex());
    UIPanelOption::Get()->Hide();
    ui.WaitHidden("PanelOption", 30);
    ASSERT_TRUE(ui.Click("PanelESC/MenuInStage/BtnBack"));
    EXPECT_TRUE(ui.WaitHidden("PanelESC", 30));
    // A click on the backdrop beside the menu closes it too.
    ASSERT_TRUE(Pause()->TryShow());
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStage/BtnBack", 30));
    ui.MoveTo(platform::Vector2{30, 30});
    ui.Press();
    ui.Frames(1);
    ui.Release();
    EXPECT_TRUE(ui.WaitHidden("PanelESC", 30));
    // This follows two closings, one by the button and one by the backdrop. An entry left behind
    // by either would catch the next cancel in place of an open panel.
    EXPECT_TRUE(Cancel().CancelStack.empty()) << "the closed panel left the cancel stack";
}

// This reads the files under the root into a map from path to raw bytes. Comparing two such maps
// catches a changed file as well as an added or a removed one. Reading in binary mode keeps line
// endings as they are on disk.
std::map<std::string, std::string> RunSaveFiles(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().string();
        if (path.find("DemoSaves") != std::string::npos) continue;  // the profile
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[path] = s.str();
    }
    return files;
}

TEST_F(PauseMenu, BackToTheMainMenuEndsTheBattleLostOpensTheReloadWindowAndLeavesTheSaveAsItWas) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->GalaxyID = "galaxy_a";
    SaveData::Data->SLCount = 2;
    ASSERT_TRUE(SaveData::Save());
    const auto saved = RunSaveFiles(m_saveRoot.path());
    // An empty map would make the comparison at the end hold without proving anything.
    ASSERT_FALSE(saved.empty());
    // The battle goes on from the save point: nothing of it may reach the file.
    SaveData::Data->GalaxyID = "changed_in_battle";
    // These changes exist in memory only. If the way out saved the run, the file would hold 7 and
    // changed_in_battle in place of 2 and galaxy_a, and the two maps would differ.
    SaveData::Data->SLCount = 7;
    InBattle();
    human.State->CanOpenESC = MyBool::From(true);
    // Both flags start at the opposite of what is expected, so neither check can pass unless the
    // event arrives.
    bool battleOver = false, won = true;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this, [&](bool isWin) {
        battleOver = true;
        won = isWin;
    });
    ASSERT_TRUE(Pause()->TryShow());
    ASSERT_TRUE(ui.Click("PanelESC/MenuInStage/BtnMainMenu"));
    ASSERT_TRUE(ui.WaitText("UIQuestion/Panel/Node/Desc", "Leave the battle?", 30));
    // Btn1 is the confirming answer, and Btn0 is the one that cancels.
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    ASSERT_TRUE(ui.WaitUntil([] { return UIManager::Instance().GetPanel("PanelMainMenu")->IsVisible(); },
                             "the main menu", 400));
    EXPECT_TRUE(battleOver);
    EXPECT_FALSE(won);
    EXPECT_FALSE(StageManager::Instance().IsInStage);
    // Set to the reload window, and counting down since.
    EXPECT_GT(BattleManager::Instance().SLTimeTimer, 20.0f);
    EXPECT_LE(BattleManager::Instance().SLTimeTimer, 30.0f);
    EXPECT_TRUE(BattleManager::Instance().IsInSLTime());
    EXPECT_FALSE(Pause()->IsVisible());
    EXPECT_EQ(RunSaveFiles(m_saveRoot.path()), saved);
}

TEST_F(PauseMenu, CancellingAQuestionLeavesThePauseMenuAndTheBattleAlone) {
    InBattle();
    human.State->CanOpenESC = MyBool::From(true);
    ASSERT_TRUE(Pause()->TryShow());
    // One pause menu serves the three buttons in turn, so a question that closed it on cancel
    // would also make the next click fail.
    for (const char* button : {"BtnMainMenu", "BtnRestart", "BtnQuit"}) {
        ASSERT_TRUE(ui.Click(std::string("PanelESC/MenuInStage/") + button));
        ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn0")) << button;
        // The wait gives a late effect of the cancelled question time to show before the checks.
        ui.Frames(10);
        EXPECT_TRUE(Pause()->IsVisible()) << button;
        EXPECT_TRUE(StageManager::Instance().IsInStage) << button;
        EXPECT_FALSE(platform::Application::IsQuitting()) << button;
    }
}

TEST_F(PauseMenu, ARestartOfAStageThatCannotBeSetUpLiftsItsTransitionAndKeepsTheBattle) {
    InBattle();
    human.State->CanOpenESC = MyBool::From(true);
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // The restart takes its stage from the save data, and this ID names none, so the setup fails
    // after the question has been confirmed.
    SaveData::Data->StageIDsEntered = {"no_such_stage"};
    ASSERT_TRUE(Pause()->TryShow());
    ASSERT_TRUE(ui.Click("PanelESC/MenuInStage/BtnRestart"));
    ASSERT_TRUE(ui.WaitText("UIQuestion/Panel/Node/Desc", "Restart?", 30));
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    // The transition has to be seen first. Waiting for it to be hidden straight away would succeed
    // before it had even appeared.
    ASSERT_TRUE(ui.WaitUntil([] { return UIManager::Instance().GetPanel("PanelTransition")->IsVisible(); },
                             "the transition", 60));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition", 400)) << "the screen stays covered";
    EXPECT_FALSE(Pause()->IsVisible());
    EXPECT_TRUE(StageManager::Instance().IsInStage);
    // Blocks taken on the way must be given back on the failing path too, or the pause menu could
    // not be opened again in a battle that goes on.
    EXPECT_EQ(UIPanelESC::Blocks, 0);
}

}  // namespace
