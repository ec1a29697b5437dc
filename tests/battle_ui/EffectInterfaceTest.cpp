// Effect rows that drive the interface, played as the player sees them: questions whose answers run
// effects, slow motion, the end-turn button, guides and highlights, and dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battle/UIBtnEndTurn.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/cells/SimpleMessageInfo.h"
#include "data/cells/UIQuestionSet.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "presentation/CameraController.h"
#include "ui/UIPanelGuide.h"

namespace {

using Strings = std::vector<std::string>;

// Each test registers effect rows in the ConfigEffect table, plays one by id through Play, and
// then reads the outcome from the screen, the camera, the event bus or the collected error lines.
// Two sides, one round and one execution record are shared by everything a test plays, so progress
// counted in exe adds up over its Play calls.
class EffectInterface : public testing_support::BattleUiFixture {
protected:
    // The base fixture goes first because the texts, the sides and the scene used below come from
    // it.
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddTexts("Effect", {{"Ask_Title", "A signal"},
                            {"Ask", "Answer the signal?"},
                            {"Take", "Take"},
                            {"Leave", "Leave"},
                            {"Maybe", "Maybe"},
                            {"Taken", "Cargo taken"},
                            {"Resumed", "Back to speed"}});
        human = MakeSide(EPlayerOwnership::Player);
        opponent = MakeSide(EPlayerOwnership::Opponent);
        round.ParticipantList = {human, opponent};
        // The manager keeps a plain pointer to a fixture member, so TearDown has to clear it
        // before the fixture is destroyed.
        TurnManager::Instance().CurrentRound = &round;
        camera = platform::GameObject::Create("Camera")->AddComponent<CameraController>();
        // The handler captures this and writes to errors, so it must be removed by its id before
        // the fixture ends. Only lines of type Error are collected; warnings and exceptions pass
        // by.
        errorHook = platform::Log::AddHandler(
            [this](const std::string& line, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) errors.push_back(line);
            });
        // One record serves as the context of the played step. AllEffectsCount is 1 because a test
        // that checks the count plays a single top-level effect, and FinishedEffectsCount is then
        // expected to reach 1.
        exe = std::make_shared<EffectExecuteStruct>();
        exe->Binder = scene;
        exe->EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
        exe->OriginalCaster = human;
        exe->AllEffectsCount = 1;
    }
    // A failed ASSERT leaves a test body early, so the time scale and the stage flag, which are
    // global, are put back here whatever the test did. The log handler and the round pointer go
    // before the base fixture is taken down.
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        StageManager::Instance().IsInStage = false;
        platform::Log::RemoveHandler(errorHook);
        TurnManager::Instance().CurrentRound = nullptr;
        BattleUiFixture::TearDown();
    }

    // Registers a row whose other fields are unset and returns the same object the table holds.
    // Tests fill in the fields after this call, which works because the row is shared, and a
    // temporary result may be dropped since the table keeps the row.
    static std::shared_ptr<ItemConfigEffect> Row(const std::string& id,
                                                 const std::string& targetType = "PlayerWorld") {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(targetType);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        return row;
    }
    // Builds the message through the cell parser, as a table cell would be read: the key Taken
    // becomes ["Effect|Taken", 30]. The key must be one of the texts added under Effect in SetUp.
    static void Says(ItemConfigEffect& row, const std::string& key) {
        row.ShowSimpleMessage =
            SimpleMessageInfo::__Create(JsonStruct::Parse("[\"Effect|" + key + "\", 30]"));
    }
    // The argument is raw JSON for two arrays separated by a comma, the button labels and then the
    // effect ids, spliced into the cell after the title and text. Labels and ids pair up by
    // position, so the first label runs the first id.
    static void Asks(ItemConfigEffect& row, const std::string& labelsAndEffects) {
        row.ShowQuestion = UIQuestionSet::__Create(
            JsonStruct::Parse("[\"Effect|Ask_Title\", \"\", \"Effect|Ask\", " + labelsAndEffects + "]"));
    }
    // Gives a switch that is set to on or off. The third state, unset, is a row field that is
    // simply left null.
    static std::shared_ptr<TernaryBool> Ternary(bool value) {
        return TernaryBool::__Create(JsonStruct::Parse(value ? "true" : "false"));
    }

    // Starts the effect on the human side as a coroutine of the scene. Its first stretch runs
    // before this returns, which is why some tests check errors or events right after the call
    // without advancing a frame. The handle tells whether the step is still waiting.
    platform::RoutineHandle Play(const std::string& id) {
        auto effect = std::make_shared<Effect>(id, 1.0f);
        return scene->StartCoroutine(effect->Co_StartPlayEffectToPlayer(human, exe, true));
    }

    // The texts of the short messages on screen.
    static Strings Messages() {
        // Reads only the first label of each active popup and passes over popups without labels.
        // The same message shown twice gives two equal entries, so tests can count how often an
        // effect ran.
        Strings texts;
        for (platform::UIPopup* pop : platform::UIPopupManager::Active())
            if (!pop->labels().empty()) texts.push_back(pop->labels().front()->text());
        return texts;
    }
    bool Asked() { return ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node", 40); }

    Player* human = nullptr;
    Player* opponent = nullptr;
    // Held by value, and TurnManager points at it while the test runs.
    Round round;
    CameraController* camera = nullptr;
    std::shared_ptr<EffectExecuteStruct> exe;
    Strings errors;
    int errorHook = 0;
};

// Two extra loops make three passes, answered Take, Leave, Take. The message count therefore goes
// 1, 1, 2, and the step must stay alive until the last answer's effect has finished.
TEST_F(EffectInterface, AQuestionIsAskedEveryPassAndEachAnswerRunsItsEffectBeforeTheNextPass) {
    auto ask = Row("ask");
    ask->ExtraLoopTimes = MyInt::From(2);
    Asks(*ask, "[\"Effect|Take\", \"Effect|Leave\"], [\"take\", \"\"]");
    auto take = Row("take", "PlayerSelf");
    Says(*take, "Taken");
    // One second is 20 frames of 0.05 s. The message comes before this wait, so it can be checked
    // straight after the click, while the wait holds back the next pass.
    take->Wait = MyFloat::From(1);

    auto step = Play("ask");
    ASSERT_TRUE(Asked());
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Title"), "A signal");
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), "Answer the signal?");
    ASSERT_TRUE(ui.ClickText("Take"));
    EXPECT_EQ(Messages(), (Strings{"Cargo taken"}));
    ui.Frames(10);  // half of the answer's wait
    EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) << "the next pass waits for the answer's effect";

    ASSERT_TRUE(Asked()) << "the second pass asks again";
    ASSERT_TRUE(ui.ClickText("Leave"));
    ASSERT_TRUE(Asked()) << "an answer without an effect goes on at once";
    // The count is still one: Leave brought no message, and the popup of the first pass is still
    // active.
    EXPECT_EQ(Messages(), (Strings{"Cargo taken"}));
    ASSERT_TRUE(ui.ClickText("Take"));
    EXPECT_EQ(Messages(), (Strings{"Cargo taken", "Cargo taken"}));
    EXPECT_TRUE(step.IsRunning()) << "the execution finishes only after the chosen effect";
    ASSERT_TRUE(ui.WaitUntil([&] { return !step.IsRunning(); }, "the step ends"));
    EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    // Three passes and two answer effects still count as one finished effect, because only the
    // step itself is counted in this record.
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
    EXPECT_TRUE(errors.empty());
}

// Three labels against one effect id: the first button has an effect, the other two have none. The
// mismatch must be reported once, naming the row and the field, and must not keep the question
// from being asked or the step from ending.
TEST_F(EffectInterface, AQuestionWithMoreLabelsThanEffectsIsReportedAndItsExtraButtonsRunNothing) {
    auto ask = Row("ask_short");
    Asks(*ask, "[\"Effect|Take\", \"Effect|Leave\", \"Effect|Maybe\"], [\"take\"]");
    Says(*Row("take", "PlayerSelf"), "Taken");

    auto step = Play("ask_short");
    // Asserted rather than expected because the next lines index errors[0]. No frame has passed,
    // so the report has to come as the step starts, before any answer.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ask_short"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("ShowQuestion"), std::string::npos) << errors[0];
    ASSERT_TRUE(Asked());
    // Button names count from zero, so Btn2 belongs to the third label, Maybe.
    EXPECT_TRUE(ui.WaitExists("UIQuestion/Panel/Node/ButtonContent/Btn2", 20)) << "every label still gets its button";
    ASSERT_TRUE(ui.ClickText("Maybe"));
    ASSERT_TRUE(ui.WaitUntil([&] { return !step.IsRunning(); }, "the step ends"));
    // Had the extra button fallen back to the one listed effect, its message would be on screen
    // here.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

// The list holds a duration, a time scale and an optional marker. The first two are enough to slow
// the camera; only a marker above zero also makes the step wait for the duration before its
// follow-up effect runs.
TEST_F(EffectInterface, SlowMotionWaitsInRealTimeOnlyWithAPositiveMarker) {
    // Here slows says whether the camera receives a request at all, and waits says whether the
    // step is held for its duration.
    struct Case {
        const char* name;
        const char* list;
        bool slows;
        bool waits;
    };
    const Case cases[] = {
        {"with the marker", "[0.5, 0.2, 1]", true, true},
        {"without a marker", "[0.5, 0.2]", true, false},
        {"a zero marker", "[0.5, 0.2, 0]", true, false},
        {"a duration alone", "[0.5]", false, false},
    };
    // This row is the follow-up of every case. Its message marks the moment the step gets past its
    // slow motion.
    Says(*Row("resumed"), "Resumed");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup and the camera record left by the previous case are cleared, otherwise the
        // exact counts below would include them.
        platform::UIPopupManager::HideAll(true);
        camera->SlowMotions.clear();
        const std::string id = std::string("slow ") + c.name;
        auto row = Row(id);
        row->SlowMotion = CellConvert::MyChangeType<std::vector<MyFloatPtr>>(JsonStruct::Parse(c.list));
        row->SubEffectsGroup = {MyString::From("resumed")};
        // The game runs slowed meanwhile; the wait must not stretch with it.
        platform::Time::SetTimeScale(0.2f);
        auto step = Play(id);
        // The duration of 0.5 s is 10 frames of 0.05 s, so nothing may show after 9 frames and the
        // message must show after 12. If the wait followed the time scale of 0.2, it would take
        // 2.5 s, or 50 frames, and the second check would fail.
        if (c.waits) {
            ui.Frames(9);  // 0.45 s of real time
            EXPECT_TRUE(Messages().empty());
            ui.Frames(3);
        } else {
            ui.Frames(1);
        }
        EXPECT_EQ(Messages(), (Strings{"Back to speed"}));
        EXPECT_FALSE(step.IsRunning());
        // Asserted so that the entry is only read when it exists. A list with the duration alone
        // must leave no entry.
        ASSERT_EQ(camera->SlowMotions.size(), c.slows ? 1u : 0u);
        if (c.slows) {
            EXPECT_FLOAT_EQ(camera->SlowMotions[0].Duration, 0.5f);
            EXPECT_FLOAT_EQ(camera->SlowMotions[0].TimeScale, 0.2f);
        }
        // The next case starts from normal speed; TearDown does the same if an assertion ends the
        // test first.
        platform::Time::SetTimeScale(1);
    }
}

// One switch moves the button together with its notice, the other moves the button and leaves the
// notice as it was.
TEST_F(EffectInterface, TheEndTurnButtonAndItsNoticeShowAndHide) {
    // withNotify picks which of the two row fields is set. The button always starts opposite to
    // its expected state, so an effect that did nothing fails; the notice keeps its starting state
    // in the two cases without withNotify.
    struct Case {
        const char* name;
        bool withNotify;
        bool value;
        bool shownBefore, noticeBefore;
        bool shown, notice;
    };
    const Case cases[] = {
        {"hidden with its notice", true, false, true, true, false, false},
        {"shown with its notice", true, true, false, false, true, true},
        {"shown, the notice left off", false, true, false, false, true, false},
        {"hidden, the notice left on", false, false, true, true, false, true},
    };
    UIBtnEndTurn* button = UIBtnEndTurn::Instance();
    ASSERT_NE(button, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->gameObject()->SetActive(c.shownBefore);
        button->ShowNotify(c.noticeBefore);
        const std::string id = std::string("end turn ") + c.name;
        // Just one of the two switches is set on this fresh row; the other stays null, so the
        // cases cannot mix the two behaviours.
        auto row = Row(id);
        (c.withNotify ? row->ShowOrHideEndTurnButton : row->ShowOrHideEndTurnButtonWithoutNotify) =
            Ternary(c.value);
        Play(id);
        ui.Frames(1);
        EXPECT_EQ(ui.IsVisible(button->gameObject()), c.shown);
        EXPECT_EQ(button->IsNotifyPlaying(), c.notice);
    }
}

// Each switch must reach listeners as exactly one event with its own value. The three plays per
// case are on, off and unset, and the expected record is true, false and nothing more.
TEST_F(EffectInterface, HighlightAndGuideSwitchesAnnounceTheirValue) {
    // The pointer to member lets one loop body set a different field of the row in each case.
    struct Case {
        std::shared_ptr<TernaryBool> ItemConfigEffect::*field;
        const char* event;
    };
    const Case cases[] = {
        {&ItemConfigEffect::ShowOrHideHighlightOfAlertLevelBar,
         "GameEvent_GamePlay_ShowHighlightOfAlertLevel"},
        {&ItemConfigEffect::ShowOrHideHighlightOfDrawPile, "GameEvent_GamePlay_ShowHighlightOfDrawPile"},
        {&ItemConfigEffect::ShowOrHideGuideOfDrawPile, "GameEvent_GamePlay_ShowGuideOfDrawPile"},
        {&ItemConfigEffect::ShowOrHideGuideOfFlipCard, "GameEvent_GamePlay_ShowGuideOfFlipCard"},
        {&ItemConfigEffect::ShowOrHideGuideOfFastFlipCard, "GameEvent_GamePlay_ShowGuideOfFastFlipCard"},
        {&ItemConfigEffect::ShowOrHideGuideOfAlertLevel, "GameEvent_GamePlay_ShowGuideOfAlertLevel"},
        {&ItemConfigEffect::ShowOrHideGuideOfIntention, "GameEvent_GamePlay_ShowGuideOfIntention"},
    };
    auto& bus = GameEventDispatcher::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        std::vector<bool> heard;
        auto listen = [&heard](bool value) { heard.push_back(value); };
        bus.AddListener(c.event, this, listen);
        auto shows = Row(std::string("show ") + c.event);
        (*shows).*c.field = Ternary(true);
        auto hides = Row(std::string("hide ") + c.event);
        (*hides).*c.field = Ternary(false);
        Play(shows->ID);
        Play(hides->ID);
        Play("default");  // an unset switch announces nothing
        // The listener refers to heard, which lives only for this pass of the loop, so it has to
        // be removed before the pass ends. Removal uses the same event, owner and callable as the
        // registration.
        bus.RemoveListener(c.event, this, listen);
        EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    }
}

// Page numbers in the row count from one and 0 opens no page, while GuideArea counts from zero:
// ShowGuidePanel 3 is checked as GuideArea[2].
TEST_F(EffectInterface, TheGuidePanelShowsTheIndexedPageAndHidesIt) {
    UIPanelGuide* guide = UIPanelGuide::Get();
    ASSERT_NE(guide, nullptr);
    auto none = Row("guide 0");
    none->ShowGuidePanel = MyInt::From(0);
    Play("guide 0");
    EXPECT_FALSE(guide->IsGuideShowing);

    auto zoom = Row("guide 3");
    zoom->ShowGuidePanel = MyInt::From(3);
    Play("guide 3");
    ui.Frames(1);
    // The pages are switched inside the panel; its own view is left as it is.
    EXPECT_TRUE(guide->GuideArea[2]->gameObject()->activeSelf());
    EXPECT_FALSE(guide->GuideArea[0]->gameObject()->activeSelf());
    // Showing the third page also leaves the camera waiting for the player to zoom.
    EXPECT_TRUE(camera->IsWaitPlayerToZoomCamera);

    auto hide = Row("guide off");
    hide->HideGuidePanel = MyBool::From(true);
    Play("guide off");
    ui.Frames(1);
    EXPECT_FALSE(guide->GuideArea[2]->gameObject()->activeSelf());
    EXPECT_FALSE(guide->IsGuideShowing);
}

// The follow-up effect's message serves as the sign that the step went on: it must be absent while
// the line is on screen and present once the step has ended.
TEST_F(EffectInterface, ADialogHoldsTheStepUntilItsLineEnds) {
    auto talk = Row("talk");
    talk->StartDialog = MyString::From("hail");
    // The row only stores the id as text, so the row it names can be registered afterwards, as
    // long as that happens before Play.
    talk->SubEffectsGroup = {MyString::From("resumed")};
    Says(*Row("resumed"), "Resumed");
    StageManager::Instance().IsInStage = true;  // the line shows on the battle's layer

    auto step = Play("talk");
    ASSERT_TRUE(ui.WaitVisible("PanelDialog/Dialog/Name"));
    EXPECT_EQ(ui.PlainText("PanelDialog/Dialog/Name"), "Speaker");
    EXPECT_TRUE(Messages().empty()) << "the step waits for the line";
    ASSERT_TRUE(ui.WaitUntil([&] { return !step.IsRunning(); }, "the line ends"));
    EXPECT_EQ(Messages(), (Strings{"Back to speed"}));
}

// Opening is checked after two frames, while closing is polled, since the mode may stay open for a
// while after the effect has been played.
TEST_F(EffectInterface, MovieModeOpensAndClosesWithBothBanners) {
    auto open = Row("movie on");
    open->OpenMovieView = Ternary(true);
    Play("movie on");
    ui.Frames(2);
    EXPECT_TRUE(UI().IsMovieUIOpened());
    EXPECT_TRUE(ui.IsVisible(scene->TopMovieBlackBanner.Get()));
    EXPECT_TRUE(ui.IsVisible(scene->BottomMovieBlackBanner.Get()));
    auto close = Row("movie off");
    close->OpenMovieView = Ternary(false);
    Play("movie off");
    ASSERT_TRUE(ui.WaitUntil([] { return !UIManager::Instance().IsMovieUIOpened(); }, "movie mode closes"));
}

TEST_F(EffectInterface, TheCardPanelHidesAndShowsAgain) {
    const char* panels[] = {"PanelPlayerDiscard", "PanelPlayerDraw", "PanelBandwidth"};
    // The panels are shown first so that the hiding effect has something to hide.
    UI().ShowCardPanelInBattle();
    auto hide = Row("cards off");
    hide->ShowOrHideCardPanel = Ternary(false);
    Play("cards off");
    // Each panel gets its own wait, and a failure is reported by name without stopping the check
    // of the others.
    for (const char* name : panels) EXPECT_TRUE(ui.WaitHidden(name)) << name;
    auto show = Row("cards on");
    show->ShowOrHideCardPanel = Ternary(true);
    Play("cards on");
    for (const char* name : panels) EXPECT_TRUE(ui.WaitVisible(name)) << name;
}

}  // namespace
