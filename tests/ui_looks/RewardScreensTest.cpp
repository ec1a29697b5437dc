// The screens that follow a battle, drawn offscreen at two window sizes on the shipped data: the
// result panel's reward steps (a choice of rewards, attachments gained, a card to remove), its
// way back with the chrono weapons' experience, the fail area, a supply choice, the tech list and
// the card attachments panel. Every panel lies inside the window, every text inside its box and
// readable, and no picture is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "data/MyString.h"
#include "data/records/ItemData.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "data/ConfigManager.h"
#include "rewards/UIPanelAttachment.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/DrawnWidgets.h"
#include "support/OffscreenWindow.h"
#include "support/PanelTextChecks.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

// Takes a new run into a battle once per window size and measures the screens that can follow it.
// SetUp goes through the title, the new run and the star map to the first exposed battle node, so
// each test begins inside a running stage. A test then ends the battle with WinWith or PlayerLose,
// or opens a panel directly, and gives it to CheckPanel, which captures a frame and compares
// rectangles and texts with it. Meanwhile a log handler collects the lines that mention a
// placeholder, which tests look at once their screens have been drawn.
class RewardScreens : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set before the first scene loads, so that the game reads the data in the source tree.
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(GetParam().width, GetParam().height, &error);
        // A machine that cannot open such a window skips the test with the reason instead of
        // failing it.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        // The engine gets a plain pointer while m_window keeps the ownership, so the window has to
        // outlive the engine's use of it.
        Engine::Get().SetBackend(m_window.get());
        // The handler writes into this fixture through `this`, so TearDown has to remove it before
        // the fixture goes away.
        m_log = Log::AddHandler([this](const std::string& line, const std::string&, LogType) {
            if (line.find("placeholder") != std::string::npos) placeholders.push_back(line);
        });
        // The language is fixed because the steps below find buttons by their English words, such
        // as "Cancel" and "Skip training".
        Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        SceneManager::Get().LoadScene(GameScenes::FirstScene);
        Screen::SetResolution(GetParam().width, GetParam().height, false);
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
        // Strategy mode and existing nodes are both awaited, since the search below would find
        // nothing on an empty map.
        ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() &&
                                              StarNodeManager::Instance().GetNodesCount() > 0; },
                                 "the star map"));
        ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
        StarNode* node = nullptr;
        // Foreach visits all the nodes without an early end; the test of `node` keeps the first
        // match.
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (!node && n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle()) node = n;
        });
        ASSERT_NE(node, nullptr);
        // The stage is started by a direct call rather than a click on the map, so the chosen node
        // is noted in the save here first.
        SaveData::Data->StarNodeSelected = node->Index;
        StrategyManager::Instance().StartStarNodeStage(node, nullptr);
        ASSERT_TRUE(ui.WaitUntil([] { return TurnManager::Instance().CurrentRound != nullptr; }, "the stage"));
        // Waits for the transition to go, or it could still cover the first picture a test takes.
        ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    }
    void TearDown() override {
        // The order matters: the handler goes first because it writes into this object, the window
        // last because the engine was given a plain pointer to it.
        Log::RemoveHandler(m_log);
        WorldFixture::TearDown();
        m_window.reset();
    }

    PixelImage Capture(const std::string& screen) {
        // Lets twenty frames pass, so that what the caller has just opened is drawn before the
        // picture is taken.
        Frames(20);
        PixelImage image = m_window->CaptureFrame();
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name = fmt::format("{}_{}x{}", screen, GetParam().width, GetParam().height);
        // The folder is RENDER_TEST_OUT or, without it, the test's own save folder. A picture is
        // named after its screen and size, as in supplies_1024x768.png.
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }
    // The panel's own rectangle lies in the window and its texts are readable.
    void CheckPanel(const std::string& screen, const std::string& panel, const std::string& inner = "") {
        SCOPED_TRACE(screen);
        // Captured before the rectangle is read, because the capture runs frames and the layout
        // may still move during them.
        PixelImage image = Capture(screen);
        platform::UIView* view = UIManager::Instance().GetPanel(panel);
        ASSERT_NE(view, nullptr);
        // `inner` narrows the measured rectangle to a part of the panel, as in
        // "PanelBattleResult/FailArea". The text check at the end still covers the whole panel.
        GameObject* box = inner.empty() ? view->gameObject() : ui.Find(panel + "/" + inner);
        ASSERT_NE(box, nullptr) << inner;
        const Rect r = RectTransform::Of(box)->GetScreenRect();
        // One pixel is allowed on each side for rounding: in a 1024 wide window a right edge at
        // 1025 passes and one at 1026 does not.
        EXPECT_GE(r.xMin(), -1.f);
        EXPECT_GE(r.yMin(), -1.f);
        EXPECT_LE(r.xMax(), image.width() + 1.f);
        EXPECT_LE(r.yMax(), image.height() + 1.f);
        EXPECT_GT(testing_support::CheckPanelTexts(image, panel), 0) << "no text shown on " << panel;
    }
    void WinWith(const std::vector<std::string>& rewards) {
        auto& stage = *StageManager::Instance().ConfigLine;
        // The stage's own reward list is replaced, which has to happen before PlayerLose ends the
        // battle and the result panel comes up.
        stage.Rewards.clear();
        for (const std::string& id : rewards) stage.Rewards.push_back(MyString::From(id));
        BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
        ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    }
    void NextStep() {
        // The mask is awaited before and after the click: first so that the press meets a finished
        // step, then so that the caller can capture the next one at once.
        ASSERT_TRUE(ui.WaitUntil([&] { return !ui.IsVisible("PanelBattleResult/ClickMask"); }, "the step"));
        ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
        // Long enough for a question's answers to show (0.3 s).
        Frames(20);
        const char* const skip = "PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1";
        // Asked for without waiting, because not every step brings up the question.
        if (ui.IsVisible(skip)) {
            // Skip the reward not picked: the second answer.
            ASSERT_TRUE(ui.Click(skip));
        }
        ASSERT_TRUE(ui.WaitUntil([&] { return !ui.IsVisible("PanelBattleResult/ClickMask"); }, "the next step"));
    }

    testing_support::UiDriver ui{3000};
    std::unique_ptr<SdlBackend> m_window;
    // Collected from before the first scene is loaded, so a placeholder reported during start-up
    // counts as well.
    std::vector<std::string> placeholders;
    int m_log = 0;
};

TEST_P(RewardScreens, TheRewardStepsAndTheWayBackAreReadableAndComplete) {
    // Two chrono weapons the profile holds, one about to level up.
    SaveData::Data->ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
    // The save lists the weapons by id and the profile holds the items with their experience. The
    // same ids tie the two together, and both must be in place before the battle is won.
    for (const char* id : {"main_item_weapon_1", "main_item_weapon_2"}) {
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        item->EXP = 90;
        UserData::Data->AddItem(item);
    }
    WinWith({"main_reward_select", "main_reward_attachments", "main_reward_remove_card"});
    // WinWith waits for the Continue button alone; the mask must be gone too before the step is
    // drawn in full.
    ASSERT_TRUE(ui.WaitUntil([&] { return !ui.IsVisible("PanelBattleResult/ClickMask"); }, "the first step"));
    CheckPanel("reward_select", "PanelBattleResult");
    // Nothing was picked on this step, so Continue can lead to the question that NextStep answers
    // with its second button.
    NextStep();
    CheckPanel("reward_attachments", "PanelBattleResult");
    NextStep();
    CheckPanel("reward_remove_card", "PanelBattleResult");
    NextStep();
    // Three rewards take three calls of NextStep; the changed words on the button show that none
    // is left.
    EXPECT_EQ(ui.Text("PanelBattleResult/BtnContinue"), "Back to the star map");
    EXPECT_TRUE(ui.IsVisible("PanelBattleResult/ChronoWeaponArea"));
    CheckPanel("reward_chrono_weapons", "PanelBattleResult", "ChronoWeaponArea");
    // front() on an empty list is not reached: GoogleTest evaluates the streamed message just when
    // the check fails.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

// The result panel's buttons wear the panel plate: no bare white box, and the Deck button's face
// beside its word is the plate's dark face in the frame.
TEST_P(RewardScreens, TheDeckAndContinueButtonsWearThePlate) {
    WinWith({"main_reward_select"});
    ASSERT_TRUE(ui.WaitUntil([&] { return !ui.IsVisible("PanelBattleResult/ClickMask"); }, "the first step"));
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/RewardArea/BtnDeck"));
    // Parks the pointer in a corner, so that neither button is drawn in a look it takes on under
    // the pointer.
    ui.MoveTo(Vector2{2, 2});
    PixelImage image = Capture("reward_buttons");
    testing_support::ExpectNoWhiteBoxes(GetParam().width, GetParam().height, "/PanelBattleResult/");
    for (const char* button : {"PanelBattleResult/RewardArea/BtnDeck", "PanelBattleResult/BtnContinue"}) {
        GameObject* go = ui.Find(button);
        ASSERT_TRUE(go && testing_support::UiDriver::IsVisible(go)) << button;
        const Rect r = RectTransform::Of(go)->GetScreenRect();
        // Samples the face at 12% of the width, left of the word, at half height. Screen
        // rectangles count upwards and image rows downwards, so y is turned over: in a 768 high
        // picture a centre at 100 is row 667.
        const Color32 face = image.At(static_cast<int>(r.xMin() + r.width * 0.12f),
                                      image.height() - 1 - static_cast<int>(r.center().y));
        // The three channels add up to at most 765. A white face reaches that and fails, while a
        // dark one such as (60, 70, 90) gives 220 and passes.
        EXPECT_LT(face.r + face.g + face.b, 450) << button << " shows a light face (" << int(face.r) << ", "
                                                 << int(face.g) << ", " << int(face.b) << ")";
    }
    EXPECT_GT(testing_support::CheckPanelTexts(image, "PanelBattleResult/RewardArea/BtnDeck"), 0);
}

TEST_P(RewardScreens, TheFailAreaIsReadable) {
    // The same call as in WinWith, but with the player's own side as the loser, which brings up
    // the fail area instead of the rewards.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetMainPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/FailArea/BtnQuit"));
    CheckPanel("reward_fail", "PanelBattleResult", "FailArea");
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

TEST_P(RewardScreens, SuppliesTechsAndAttachmentsAreReadable) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    bool closed = false;
    // The callback holds a reference to the local `closed`, so the test waits for it below before
    // going on.
    UIManager::Instance().PopPickUpSupply({"main_supply_1", "main_supply_2", "main_supply_3"}, nullptr, nullptr, human,
                                          [&] { closed = true; });
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    CheckPanel("supplies", "PanelSelectSupply", "Content/ItemPanelSelectSupply");
    ASSERT_TRUE(ui.ClickText("Take nothing"));
    ASSERT_TRUE(ui.WaitUntil([&] { return closed; }, "the supply list closing"));

    const std::string tech = testing_support::SomeTechID();
    // The one id is passed twice, so that the list is drawn with more than a single entry.
    UIManager::Instance().PopTechesToShow({tech, tech});
    ASSERT_TRUE(ui.WaitVisible("PanelShowTeches/Content"));
    CheckPanel("tech_list", "PanelShowTeches", "Content");
    UIManager::Instance().HidePopTechesToShowPanel();
    // The list must be gone before the next panel is captured, or it could lie over it.
    ASSERT_TRUE(ui.WaitHidden("PanelShowTeches/Content"));

    // Added before the panel is shown, so that it has attachments to draw.
    SaveData::Data->AddAttachments({"main_attachment_1", "main_attachment_2", "main_attachment_3"});
    ASSERT_NE(UIPanelAttachment::Get(), nullptr);
    UIPanelAttachment::Get()->Show();
    ASSERT_TRUE(ui.WaitVisible("PanelAttachment/MainArea"));
    CheckPanel("attachments", "PanelAttachment", "MainArea");
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

INSTANTIATE_TEST_SUITE_P(RewardScreens, RewardScreens,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // The size becomes the case's name, such as 1920x1080, so a failure
                             // tells at which size it happened.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
