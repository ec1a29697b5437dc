/*
 * Checks how the root component drives the game: when managers get their frame steps, how status
 * changes are announced, how command-line switches are read, how exceptions reach the error panel
 * and which log lines go where. Tests that need the root build it with MakeRoot, then run frames
 * or log directly and look at the managers, the panel's label or the captured lines. Anything the
 * root reads on creation has to be set before MakeRoot, since that call activates it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "battle/BattleManager.h"
#include "core/CommonValue.h"
#include "app/Driver.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/LoggerEditor.h"
#include "app/WorldManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "presentation/AudioManager.h"
#include "support/CaseName.h"
#include "tools/InGameEditorManager.h"
#include "tools/Test.h"

namespace {

using RootDriver = CoreFixture;

TEST_F(RootDriver, ManagersRunOnlyAfterTheStudioAnimationAndOutsideTheEditor) {
    Driver* root = MakeRoot();
    auto& battle = BattleManager::Instance();
    // The battle manager's frame step lowers this timer, so its value shows whether the step ran.
    battle.SLTimeTimer = 100;
    auto& audio = AudioManager::Instance();

    root->PlayStudioAnim();
    for (int i = 0; i < 5; ++i) {
        // Refilled in every pass because the audio step empties it, which proves the step for each
        // frame separately.
        audio.SoundInOneFrameDict["sfx"] = 1;
        Frame();
        EXPECT_TRUE(audio.SoundInOneFrameDict.empty()) << "the audio after-frame step runs every frame";
    }
    EXPECT_FALSE(root->m_isStudioAnimPlayed);
    EXPECT_FLOAT_EQ(battle.SLTimeTimer, 100) << "no manager frame step while the animation plays";

    // The animation needs no input: MakeRoot gives it four times of 0.1, and the flag turns true
    // as frames pass.
    ASSERT_TRUE(RunUntil([&] { return root->m_isStudioAnimPlayed; }, 120));
    float before = battle.SLTimeTimer;
    Frame();
    EXPECT_LT(battle.SLTimeTimer, before);

    // With the editor showing, the battle timer stands still while the audio step goes on, the
    // same split as during the animation.
    InGameEditorManager::Instance().IsEditorShowing = true;
    before = battle.SLTimeTimer;
    audio.SoundInOneFrameDict["sfx"] = 1;
    Frames(3);
    EXPECT_FLOAT_EQ(battle.SLTimeTimer, before);
    EXPECT_TRUE(audio.SoundInOneFrameDict.empty());
}

TEST_F(RootDriver, StatusChangesAnnounceOldAndNewAlsoWhenEqual) {
    std::vector<std::pair<EGameStatus, EGameStatus>> seen;
    GameEventDispatcher::Instance().AddListener(
        CommonValue::GameEvent_GamePlay_GameStatusChanged, &seen,
        [&seen](EGameStatus a, EGameStatus b) { seen.emplace_back(a, b); });
    auto& world = WorldManager::Instance();
    // A fresh world is already in Run, which is why the first announced pair starts with it.
    EXPECT_EQ(world.GameStatus, EGameStatus::Run);
    world.ChangeGameStatus(EGameStatus::Init);
    // Setting the same status again is not filtered out: it is announced as the pair Init, Init.
    world.ChangeGameStatus(EGameStatus::Init);
    world.ChangeGameStatus(EGameStatus::Play);
    using S = EGameStatus;
    EXPECT_EQ(seen,
              (std::vector<std::pair<S, S>>{{S::Run, S::Init}, {S::Init, S::Init}, {S::Init, S::Play}}));
}

// One command line with the language and editor flag expected from it; an empty language means
// that none was given.
struct ArgCase {
    std::vector<std::string> args;
    std::string lang;
    bool editor;
};
class RootArguments : public CoreFixture, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(RootArguments, ReadsTheLanguageAndEditorSwitches) {
    // Set before the root exists, as the expectations follow MakeRoot without a frame in between.
    platform::Application::SetCommandLineArgs(GetParam().args);
    Driver* root = MakeRoot();
    EXPECT_EQ(root->ApplicationArgs, GetParam().args);
    EXPECT_EQ(root->GetLangArg(), GetParam().lang);
    EXPECT_EQ(root->IsEditorMode, GetParam().editor);
}
// The cases fix these rules: the first argument is read like the others, a bare "-lang-" gives an
// empty language, the first of two languages wins, and the editor switch is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Driver, RootArguments,
                         ::testing::Values(ArgCase{{}, "", false},
                                           ArgCase{{"game", "-lang-en_US"}, "en_US", false},
                                           ArgCase{{"-lang-"}, "", false},
                                           ArgCase{{"-lang-fr", "-lang-de", "-EditorMode"}, "fr", true},
                                           ArgCase{{"-editormode"}, "", false}),
                         [](const auto& info) {
                             // Test names must be unique and not empty, and gtest allows no dashes
                             // or spaces in them, so the joined arguments go through CaseName and
                             // the empty list gets a fixed name.
                             std::string all;
                             for (const std::string& a : info.param.args) all += a + " ";
                             return all.empty() ? std::string("NoArguments") : testing_support::CaseName(all);
                         });

// Fails in every frame, and its message is what the report shows as the condition.
struct Thrower : platform::Component {
    void Update() override { throw std::runtime_error("boom in a frame"); }
};

TEST_F(RootDriver, AnExceptionInAFrameOpensTheErrorPanelWithTheReport) {
    // The report holds the local time, so the clock is fixed; 15:04:05 is expected in twelve-hour
    // form as 3:04:05 PM.
    platform::LocalDateTime fixed{2024, 3, 7, 15, 4, 5, 0, 4};
    platform::Application::SetFixedNow(&fixed);
    MakeRoot();
    // MakeRoot makes no call that hides the panel, so activating the root has to leave it closed.
    EXPECT_FALSE(m_panel->gameObject()->activeSelf());
    platform::Log::Error("an error line does not open it");
    EXPECT_FALSE(m_panel->gameObject()->activeSelf());

    platform::GameObject::Create("Bad")->AddComponent<Thrower>();
    Frame();
    // Reset before the assertion below, which would leave the test early on failure and skip the
    // reset.
    platform::Application::SetFixedNow(nullptr);
    ASSERT_TRUE(m_panel->gameObject()->activeSelf());
    const std::string& text = m_label->text();
    // Only the start and the end are compared, because the stack trace between them is not fixed.
    EXPECT_TRUE(text.starts_with(
        "----------------\n3/7/2024 3:04:05 PM\n\nCondition: boom in a frame\n\nStackTrace: "))
        << text;
    EXPECT_TRUE(text.ends_with("\n----------------")) << text;
    m_panel->OnClose();
    EXPECT_TRUE(platform::Application::IsQuitting()) << "closing the panel quits the game";
}

TEST_F(RootDriver, TheReportKeepsAnEmptyConditionLine) {
    MakeRoot();
    // Logged directly, without a frame: the label is filled by the time the call returns.
    platform::Log::Exception("", "at somewhere");
    const std::string& text = m_label->text();
    EXPECT_NE(text.find("\n\nCondition: \n\nStackTrace: at somewhere\n----------------"), std::string::npos)
        << text;
}

TEST_F(RootDriver, ABusFormErrorInAFrameReachesThePanel) {
    MakeRoot();
    // The first dispatch passes the bool that the listener takes, the second an int. An error line
    // alone does not open the panel, so an open panel shows that the misuse surfaced as an
    // exception.
    struct Misuser : platform::Component {
        void Update() override {
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, true);
            GameEventDispatcher::Instance().Dispatch("GameEvent_GamePlay_BattleOver", 3);
        }
    };
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this,
                                                [](bool) {});
    platform::GameObject::Create("Misuser")->AddComponent<Misuser>();
    Frame();
    EXPECT_TRUE(m_panel->gameObject()->activeSelf());
    EXPECT_NE(m_label->text().find("GameEvent_GamePlay_BattleOver"), std::string::npos);
}

class LogLines : public CoreFixture {
protected:
    // The base set-up runs first, so the handler is added to a world that is already prepared.
    void SetUp() override {
        CoreFixture::SetUp();
        m_handler =
            platform::Log::AddHandler([this](const std::string& c, const std::string&, platform::LogType t) {
                // Stored as type and message, such as "Error:always"; the stack trace is ignored.
                lines.push_back(std::string(platform::LogTypeName(t)) + ":" + c);
            });
    }
    ::Test* AddConsole(Driver* root) {
        // The leading colons matter: inside a gtest fixture, plain Test would name the fixture's
        // own base class.
        auto* console = platform::GameObject::Create("Console")->AddComponent<::Test>();
        root->Debugger = console;
        return console;
    }
    std::vector<std::string> lines;
    int m_handler = 0;
};

TEST_F(LogLines, DebugLinesOnlyInDebugModeErrorsAlways) {
    Driver* root = MakeRoot(false);
    ::Test* console = AddConsole(root);
    // Echoing to the console is on but debug mode is off: the green line vanishes, and the error
    // reaches the handlers but not the console.
    root->PrintLogger = true;
    Logger::LogGreen("hidden");
    Logger::LogError("always");
    EXPECT_EQ(lines, (std::vector<std::string>{"Error:always"}));
    EXPECT_EQ(console->LogText(), "");

    lines.clear();
    // The reverse setting: plain lines reach the handlers only, while the error also goes to the
    // console.
    root->DebugMode = true;
    root->PrintLogger = false;
    Logger::Log(nullptr, "");
    Logger::LogMag(42);
    Logger::LogError(std::string("both"));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Log:================null",
                                        "Log:================<color=#FF1CAE>42</color>", "Error:both"}));
    EXPECT_EQ(console->LogText(), "\nboth");

    // With both switches on, a plain line is echoed too, without the prefix or the colour tag.
    root->PrintLogger = true;
    Logger::LogCyan("echo");
    EXPECT_EQ(console->LogText(), "\nboth\necho");
}

TEST_F(LogLines, EditorLinesIgnoreTheDebugMode) {
    // Debug mode is off, which would hide the plain lines of Logger; those of LoggerEditor still
    // come through.
    MakeRoot(false);
    LoggerEditor::LogOrange(1.5f);
    LoggerEditor::LogError(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Log:================<color=orange>1.5</color>", "Error:null"}));
}

}  // namespace
