// The end-turn button as the player clicks it: the reminders it asks before ending the phase, the
// never-remind toggle, the tutorial galaxy and the mine stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battle/UIBtnEndTurn.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyCode.h"
#include "platform/views/UIView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/MainScene.h"
#include "ui/UINonRaycastTargetImage.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/UiFixture.h"

namespace {

// A side that counts requests to end its phase instead of carrying them out, so a click can be
// judged without running the phase logic. Bandwidth and the number of drawable cards are plain
// values that a test sets, and the argument of GetCanDrawCardCount is ignored.
class EndingSide : public Player {
public:
    int Pushes = 0;
    int Bandwidth = 0;
    int Drawable = 0;
    void PushPhase() override { ++Pushes; }
    int GetAllBandwidth() const override { return Bandwidth; }
    int GetCanDrawCardCount(int) override { return Drawable; }
};

// Places a human and an opponent in a round with the human to move, a state that allows ending the
// phase and a hand limit of five. Tests change one of these conditions, click the real button and
// read Pushes or the question on screen.
class EndTurn : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UI().SwitchPanels(0);  // the battle's layers
        ui.Frames(2);
        // The [p] in the first text is replaced by the number of cards that may be kept, so a
        // limit of 5 shows as "Discard down to 5?". The other texts are matched as they stand.
        AddTexts("Menu", {{"You_Have_Rest_Of_Cards_To_Discard_X", "Discard down to [p]?"},
                          {"You_Have_Rest_Of_ALL_Cards_To_Discard", "Discard everything?"},
                          {"You_Have_Rest_Of_Bandwidths_To_Cost", "Bandwidth left?"},
                          {"Think_Twice", "Wait"},
                          {"Still_End_Turn", "End anyway"},
                          {"Never_Remind_Again", "Never again"}});
        AddTexts("Battle", {{"End_Mine_Killer_Stage_Desc", "Leave the minefield?"}, {"End_Mine_Killer_Stage", "Leave"}});
        human.PlayerOwnership = EPlayerOwnership::Player;
        human.State = std::make_shared<ItemConfigPlayerState>();
        human.State->CanEndPhaseManually = MyBool::From(true);
        opponent.PlayerOwnership = EPlayerOwnership::Opponent;
        // The manager and the round get plain pointers to members of this fixture, which is why
        // TearDown empties the list and clears the current round.
        PlayerManager::Instance().PlayerList = {&human, &opponent};
        round.ParticipantList = {&human, &opponent};
        // The index refers to ParticipantList above: 0 is the human and 1 the opponent.
        round.CurrentParticipantIndex = 0;
        TurnManager::Instance().CurrentRound = &round;
        // A new profile for each test, so a reminder silenced in one test is asked again in the
        // next.
        UserData::Data = std::make_unique<UserDataStruct>();
        human.ExtraHandLimit = 5;
    }

    // The hand holds plain pointers to card components, so it is emptied, and the managers let go
    // of the sides, before the base fixture is taken down.
    void TearDown() override {
        human.Hand.clear();
        PlayerManager::Instance().PlayerList.clear();
        TurnManager::Instance().CurrentRound = nullptr;
        UiFixture::TearDown();
    }

    // Adds the three kinds of card one after another, so Hold(5, 1, 1) gives a hand of seven.
    // Calls add to the hand and do not replace it.
    void Hold(int plain, int nihility = 0, int sacrifice = 0) {
        // The pointer to member names the counter that marks the card, and null leaves the card
        // plain.
        auto add = [this](int n, int Card::*counter) {
            for (int i = 0; i < n; ++i) {
                Card* card = platform::GameObject::Create("card")->AddComponent<Card>();
                if (counter) card->*counter = 1;
                human.Hand.push_back(card);
            }
        };
        add(plain, nullptr);
        add(nihility, &Card::NihilityCounter);
        add(sacrifice, &Card::SacrificeCounter);
    }

    // True means only that the click was delivered. Tests assert it even where the button is
    // greyed out or the click must end nothing, so the effect has to be read from Pushes.
    bool ClickEndTurn() { return ui.Click(UIBtnEndTurn::Instance()->gameObject()); }
    // When no question appears the result is a fixed word, so a failed comparison says plainly
    // that nothing was asked and the text of an absent question is never read.
    std::string Asked() { return ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node") ? ui.Text("UIQuestion/Panel/Node/Desc") : "(none)"; }

    EndingSide human, opponent;
    Round round;
};

// The name becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores.
struct ReminderCase {
    const char* name;
    int plain, nihility, sacrifice;
    int bandwidth, drawable;
    bool isDiscardAll;
    const char* asked;  // none: the phase ends at once
};

class EndTurnReminders : public EndTurn, public ::testing::WithParamInterface<ReminderCase> {};

// Either a question appears and the phase is held, or the phase ends on the click itself and
// nothing is asked. Both halves are checked, so asking and pushing at once would fail.
TEST_P(EndTurnReminders, AsksOnlyWhatTheHandAndTheBandwidthCallFor) {
    const ReminderCase& c = GetParam();
    Hold(c.plain, c.nihility, c.sacrifice);
    human.Bandwidth = c.bandwidth;
    human.Drawable = c.drawable;
    // Set in each case, to true or false, so no case depends on the value the setting had before.
    ConfigGlobalSetting::GetConfig()->IsPlayerDiscardAllCardsInHandAfterEndTurn = MyBool::From(c.isDiscardAll);
    ASSERT_TRUE(ClickEndTurn());
    if (!c.asked) {
        EXPECT_EQ(human.Pushes, 1);
        EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
        return;
    }
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(human.Pushes, 0);
}

// With a limit of five, 6 plain cards ask, 5 do not, and 5 plain with one of each special kind do
// not either, although seven are held. Under discard-all a single card is enough. Bandwidth of 3
// asks only while cards can be drawn: 2 drawable asks, 0 does not. When both questions apply, the
// card question wins.
INSTANTIATE_TEST_SUITE_P(
    Battle, EndTurnReminders,
    ::testing::Values(ReminderCase{"SixCardsOverALimitOfFive", 6, 0, 0, 0, 0, false, "Discard down to 5?"},
                      ReminderCase{"FiveCardsWithinTheLimit", 5, 0, 0, 0, 0, false, nullptr},
                      ReminderCase{"NihilityAndSacrificeDoNotCount", 5, 1, 1, 0, 0, false, nullptr},
                      ReminderCase{"DiscardAllAsksForAnyCard", 1, 0, 0, 0, 0, true, "Discard everything?"},
                      ReminderCase{"TheCardQuestionComesFirst", 6, 0, 0, 3, 2, false, "Discard down to 5?"},
                      ReminderCase{"BandwidthLeftWithCardsToDraw", 0, 0, 0, 3, 2, false, "Bandwidth left?"},
                      ReminderCase{"BandwidthLeftWithNothingToDraw", 0, 0, 0, 3, 0, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Six cards against a limit of five bring up the question both times. Closing it must leave the
// hand and the phase alone, which the second click shows by being asked again.
TEST_F(EndTurn, StillEndTurnPushesThePhaseAndThinkTwiceOnlyCloses) {
    Hold(6);
    ASSERT_TRUE(ClickEndTurn());
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    ASSERT_TRUE(ui.ClickText("Wait"));
    // The question has to be gone before the next click, or it could still lie over the button.
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion"));
    EXPECT_EQ(human.Pushes, 0);

    ASSERT_TRUE(ClickEndTurn());
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    ASSERT_TRUE(ui.ClickText("End anyway"));
    EXPECT_EQ(human.Pushes, 1);
}

// The flag must be in the profile as soon as the toggle is clicked, before either answer is
// chosen, and it must not touch the bandwidth reminder. Declining with Wait keeps it, so the
// second click goes straight through with the same six cards.
TEST_F(EndTurn, TheToggleIsStoredInTheProfileAtOnceAndSilencesThatReminder) {
    Hold(6);
    ASSERT_TRUE(ClickEndTurn());
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/Toggle"));
    EXPECT_TRUE(UserData::Data->IsNeverRemindYouHaveRestOfCardsToPlay);
    EXPECT_FALSE(UserData::Data->IsNeverRemindYouHaveRestOfBandwidthsToCost);
    ASSERT_TRUE(ui.ClickText("Wait"));
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion"));

    ASSERT_TRUE(ClickEndTurn());
    EXPECT_EQ(human.Pushes, 1);
}

// Nine cards would bring up the discard question anywhere else. In this galaxy the push goes to
// whichever side is current, so with index 1 the opponent's counter rises and the human's stays at
// zero.
TEST_F(EndTurn, TheGuideGalaxyPushesAtOnceEvenDuringAnotherSidesTurn) {
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    Hold(9);
    round.CurrentParticipantIndex = 1;
    ASSERT_TRUE(ClickEndTurn());
    EXPECT_EQ(opponent.Pushes, 1);
    EXPECT_EQ(human.Pushes, 0);
    EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
}

// Two separate refusals: first it is the opponent's turn, then it is the human's turn but the
// state forbids ending by hand. The sum of both counters catches a push that goes to the wrong
// side.
TEST_F(EndTurn, OutsideItAClickDuringAnotherSidesTurnOrAFixedPhaseEndsNothing) {
    round.CurrentParticipantIndex = 1;
    ASSERT_TRUE(ClickEndTurn());
    round.CurrentParticipantIndex = 0;
    human.State->CanEndPhaseManually = MyBool::From(false);
    ASSERT_TRUE(ClickEndTurn());
    EXPECT_EQ(human.Pushes + opponent.Pushes, 0);
}

// The hand is empty and the bandwidth is 0, so no reminder applies and the question can only come
// from the stage. Accepting it names the opponent as the loser and pushes no phase.
TEST_F(EndTurn, OnAMineStageTheQuestionEndsTheStageWithTheOpponentLosing) {
    auto stage = std::make_shared<ItemConfigStage>();
    stage->PossibleInDepth = MyString::From("mine");
    StageManager::Instance().ConfigLine = stage;
    StageManager::Instance().IsInStage = true;
    ASSERT_TRUE(ClickEndTurn());
    EXPECT_EQ(Asked(), "Leave the minefield?");
    ASSERT_TRUE(ui.ClickText("Leave"));
    EXPECT_EQ(BattleManager::Instance().LosePlayer, &opponent);
    EXPECT_EQ(human.Pushes, 0);
}

}  // namespace

namespace {

// The count stays at 1 through all three presses: the first ends the phase, the second meets a
// disabled button and the third a covered one.
TEST_F(EndTurn, TheKeyEndsThePhaseOnlyWhileNothingCoversTheLabel) {
    // The setting holds the id of a key row, not the key itself. The assertion that follows makes
    // sure this id gives Space, the key the test presses.
    ConfigGlobalSetting::GetConfig()->EndTurnKeyCode = MyString::From("main_keycode_end_turn");
    ASSERT_EQ(ConfigKeyCode::GetKeyCode("main_keycode_end_turn"), "Space");
    ui.PressKey(platform::KeyCode::Space);
    EXPECT_EQ(human.Pushes, 1);

    UIBtnEndTurn::Instance()->SetBtnInteractable(false);
    ui.PressKey(platform::KeyCode::Space);
    EXPECT_EQ(human.Pushes, 1) << "not while the button cannot be pressed";
    // Made pressable again so that in the last step the cover alone can stop the key.
    UIBtnEndTurn::Instance()->SetBtnInteractable(true);

    auto* top = UI().GetLayer("TopLayer");
    top->Show(true);
    // The cover is half transparent and spans 1920 by 1080, so the label would still be seen
    // through it; being covered is what counts, not being invisible.
    platform::UIFactory::CreateImage("Cover", top->transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.5f));
    ui.Frames(1);
    ui.PressKey(platform::KeyCode::Space);
    EXPECT_EQ(human.Pushes, 1) << "not while another element covers the label";
}

}  // namespace

namespace {

using TurnTitles = testing_support::UiFixture;

// The three times add up to 0.8 s, or 16 frames of 0.05 s. Frame 8 is 0.4 s, past the fade-in that
// ends at 0.2 s and before the fade-out that starts at 0.6 s; frame 20 is past the end. The faded
// banner is still an active object until it is told to hide.
TEST_F(TurnTitles, TheEnemyBannerFadesInAndOutAndStaysActiveAtZero) {
    auto settings = ConfigGlobalSetting::GetConfig();
    settings->EnemyTitleFadeInTime = MyFloat::From(0.2f);
    settings->EnemyTitlePersistentTime = MyFloat::From(0.4f);
    settings->EnemyTitleFadeOutTime = MyFloat::From(0.2f);
    platform::GameObject* banner = scene->EnemyTurnTitle.Get();
    UI().ShowEnemyTurnTitle(true);
    auto* group = banner->GetComponent<platform::CanvasGroup>();
    ui.Frames(8);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    ui.Frames(12);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(banner->activeSelf());
    UI().ShowEnemyTurnTitle(false);
    EXPECT_FALSE(banner->activeSelf());
}

// This banner runs at half the times set here: 0.1 s in, 0.2 s held and 0.1 s out, so it is gone
// after 0.4 s. The checks fall at 0.15, 0.35 and 0.45 s, each between two changes.
TEST_F(TurnTitles, ThePlayerBannerSendsTwoEchoesAndHidesWhenFadedOut) {
    auto settings = ConfigGlobalSetting::GetConfig();
    settings->EnemyTitleFadeInTime = MyFloat::From(0.2f);
    settings->EnemyTitlePersistentTime = MyFloat::From(0.4f);
    settings->EnemyTitleFadeOutTime = MyFloat::From(0.2f);
    settings->BattleResultRewardTitleFadeInDuration = MyFloat::From(1.0f);
    platform::GameObject* banner = scene->PlayerTurnTitle.Get();
    UI().ShowPlayerTurnTitle(true);
    // The banner starts at one and a half times its size and has shrunk to normal by the check at
    // 0.15 s.
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.5f);
    // Fade-in of 0.1 s, then one echo at once and one 0.2 s later.
    ui.Frames(3);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.0f);
    EXPECT_EQ(banner->GetComponentsInChildren<UINonRaycastTargetImage>().size(), 1u);
    ui.Frames(4);
    // The second echo came at 0.3 s, and the first must still exist beside it.
    EXPECT_EQ(banner->GetComponentsInChildren<UINonRaycastTargetImage>().size(), 2u);
    // The fade-out of 0.1 s starts 0.3 s in and hides the banner.
    ui.Frames(2);
    EXPECT_FALSE(banner->activeSelf());
}

}  // namespace

namespace {

// The flags before pressable describe the situation when the state change is announced; pressable
// is the expected state of the button afterwards.
struct StateFollowCase {
    const char* name;
    bool isHumanChanging;  // else the opponent's state changes
    bool isHumanTurn;
    bool hasPhase;
    bool isPhaseShowingButton;
    bool canEndManually;
    bool pressable;
};

class EndTurnFollowsTheState : public EndTurn, public ::testing::WithParamInterface<StateFollowCase> {};

// The player sees the button greyed out or not, and a click ends the phase only when it is pressable.
TEST_P(EndTurnFollowsTheState, ThePhaseAndTheStateOfTheHumanSideDecideWhetherItCanBePressed) {
    const StateFollowCase& c = GetParam();
    human.PlayerTurn = std::make_unique<Turn>(&human);
    human.PlayerTurn->PhaseList.push_back(std::make_unique<Phase>(
        c.isPhaseShowingButton ? "phase_with_button" : "phase_without_button", human.PlayerTurn.get()));
    // The turn owns the phase through its list. It becomes the current phase only when the case
    // asks for it, so NoCurrentPhase still has a phase in the list.
    Phase* phase = human.PlayerTurn->PhaseList.back().get();
    if (c.hasPhase) human.PlayerTurn->CurrentPhase = phase;
    round.CurrentParticipantIndex = c.isHumanTurn ? 0 : 1;
    // Whatever the change, an ignored one leaves the button as it was: pressable.
    UIBtnEndTurn::Instance()->SetBtnInteractable(true);

    // This state is only sent along with the event. The human's own State still allows ending by
    // hand, so a refused click below comes from the button and not from that check.
    auto state = std::make_shared<ItemConfigPlayerState>();
    state->CanEndPhaseManually = MyBool::From(c.canEndManually);
    Player* changing = c.isHumanChanging ? static_cast<Player*>(&human) : &opponent;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerStateChanged, changing,
                                             state.get());

    const std::string button = testing_support::UiDriver::PathOf(UIBtnEndTurn::Instance()->gameObject());
    EXPECT_EQ(ui.IsInteractable(button), c.pressable);
    // The turn is handed back to the human before the click. Otherwise, in AnotherSidesTurn, the
    // click would end nothing whatever the button looked like, and the push count would prove
    // nothing about it.
    round.CurrentParticipantIndex = 0;
    ASSERT_TRUE(ClickEndTurn());
    EXPECT_EQ(human.Pushes, c.pressable ? 1 : 0);
}

// The first case meets every condition, and each of the next four takes away exactly one: the
// state's permission, the phase's button, the turn, the current phase. In the last case the
// opponent's state forbids ending, so the button would go grey if that change were wrongly
// applied.
INSTANTIATE_TEST_SUITE_P(
    Battle, EndTurnFollowsTheState,
    ::testing::Values(StateFollowCase{"HumanPhaseWithTheButtonAndAStateThatEnds", true, true, true, true, true, true},
                      StateFollowCase{"AStateThatCannotEndThePhase", true, true, true, true, false, false},
                      StateFollowCase{"APhaseWithoutTheButton", true, true, true, false, true, false},
                      StateFollowCase{"AnotherSidesTurn", true, false, true, true, true, false},
                      StateFollowCase{"NoCurrentPhase", true, true, false, true, true, false},
                      StateFollowCase{"TheOpponentsStateIsIgnored", false, true, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The announced state allows ending the phase, yet without a round there is no current side to
// compare with. The listener must cope with the null round and leave the button disabled.
TEST_F(EndTurn, WithoutARoundAStateChangeLeavesTheButtonUnpressable) {
    TurnManager::Instance().CurrentRound = nullptr;
    auto state = std::make_shared<ItemConfigPlayerState>();
    state->CanEndPhaseManually = MyBool::From(true);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerStateChanged,
                                             static_cast<Player*>(&human), state.get());
    EXPECT_FALSE(ui.IsInteractable(testing_support::UiDriver::PathOf(UIBtnEndTurn::Instance()->gameObject())));
}

}  // namespace
