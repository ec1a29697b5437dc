// The event panel: the text, choices fading in on their intervals, effects and closing steps.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/TechEffect.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "starmap/StarNode.h"
#include "story/StoryFixture.h"
#include "ui/UIItemEventSelect.h"

namespace {
// Adds to the story world a star node to enter events through and a count of the finish signals,
// so a test can tell an event that has merely reached its last step from one that is over.
class EventPanel : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_PlayerFinishEvent, this,
                                                    [this](ItemConfigEvent*) { ++finished; });
    }
    // Passes the address of the fixture's node. The panel holds on to it as SelectNode while the
    // event runs, so the node has to outlive this call.
    void Enter(const std::string& eventID) {
        node.EventID = eventID;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent,
                                                 &node);
    }
    bool TextShown() const {
        auto blocks = event->TextBlocks();
        return !blocks.empty() && blocks[0]->text() == "A wreck." && event->IsShow();
    }
    // Seconds from now until each current choice has started to fade in, and the button group.
    std::vector<float> AppearTimes(int maxFrames = 60) {
        // Samples every 0.1 s and notes the first frame on which each alpha is above 0, with the
        // last slot for the button group. The fade began one frame before it is seen, hence f - 1:
        // seen at f = 11 means 1.0 s. Already visible at f = 0 gives -0.1, and never seen stays
        // -1.
        auto items = event->SelectionItems();
        std::vector<float> times(items.size() + 1, -1);
        for (int f = 0; f <= maxFrames; ++f) {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (times[i] < 0 && items[i]->CanvasGroup->alpha() > 0) times[i] = (f - 1) * 0.1f;
            if (times.back() < 0 && event->BtnNode->alpha() > 0) times.back() = (f - 1) * 0.1f;
            Frame();
        }
        return times;
    }
    static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
        // Stops this helper before the loop can read past the shorter list; the calling test
        // itself runs on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.15f) << "entry " << i;
    }
    StarNode node;
    int finished = 0;
};
}  // namespace

TEST_F(EventPanel, ChoicesFadeInOnTheirIntervalsAndFollowUpsComeWithoutTheFirstDelay) {
    Enter("ev_three");
    // The choices are made when the text is fully revealed; their timers count from then.
    ASSERT_GE(SecondsUntil([&] { return event->SelectionItems().size() == 3; }), 0);
    EXPECT_TRUE(TextShown());
    // The first choice waits 1 s, and each later one, then the button group, follows 0.5 s after
    // the one before.
    ExpectTimes(AppearTimes(), {1.0f, 1.5f, 2.0f, 2.5f});
    EXPECT_FALSE(event->ClickMask->gameObject()->activeSelf()) << "hidden once all choices are in";

    ASSERT_TRUE(ui.Click(event->SelectionItems()[0]->Btn->gameObject()));  // "More": follow-up choices
    ASSERT_EQ(event->SelectionItems().size(), 3u);
    // The first follow-up is visible before a single frame has run, which reads as -0.1, and the
    // others keep the 0.5 s steps: 0.4, 0.9 and 1.4.
    ExpectTimes(AppearTimes(), {-0.1f, 0.4f, 0.9f, 1.4f});
    EXPECT_EQ(event->TextBlocks().size(), 2u) << "the outcome text is appended";

    ASSERT_TRUE(ui.Click(event->SelectionItems()[1]->Btn->gameObject()));  // takes the effects, ends
    EXPECT_EQ(SaveData::Data->EventEffects, (std::vector<std::string>{"tech_1", "tech_2", "after_1"}))
        << "choice effects, then the event's after-effects";
    EXPECT_TRUE(event->IsLast);
    // Reaching the last step does not finish the event; the signal comes only with the close
    // button.
    EXPECT_EQ(finished, 0);
    Frames(2);
    ASSERT_TRUE(ui.Click(event->BtnClose->gameObject()));
    EXPECT_EQ(finished, 1);
    // The signal is sent at the click, while the panel still needs some frames to hide and has let
    // go of its node once hidden.
    ASSERT_TRUE(RunUntil([&] { return event->IsHide(); }));
    EXPECT_EQ(event->SelectNode, nullptr);
}

TEST_F(EventPanel, EventWithoutChoicesOffersOnlyTheCloseButton) {
    Enter("ev_none");
    // The last step is reached without a click, since there is nothing to choose.
    ASSERT_TRUE(RunUntil([&] { return event->IsLast; }));
    EXPECT_TRUE(ui.IsVisible(event->BtnClose->gameObject()));
    // The wait matches the first delay of an event with choices, although none appear here.
    EXPECT_NEAR(SecondsUntil([&] { return !event->ClickMask->gameObject()->activeSelf(); }), 1.0f, 0.15f)
        << "the catcher goes when the choice timer ends";
    ASSERT_TRUE(ui.Click(event->BtnClose->gameObject()));
    EXPECT_EQ(finished, 1);
}

TEST_F(EventPanel, OnceTheStageStartIsUnderWayTheClosePathsDoNothing) {
    Enter("ev_stage");
    // Waits until the only choice is fully faded in. SecondsUntil gives -1 on a timeout, so a
    // result of 0 or more means that it got there.
    ASSERT_GE(SecondsUntil([&] {
                  return event->SelectionItems().size() == 1 &&
                         event->SelectionItems()[0]->CanvasGroup->alpha() >= 1;
              }),
              0);
    ASSERT_TRUE(ui.Click(event->SelectionItems()[0]->Btn->gameObject()));
    EXPECT_TRUE(event->IsLast);
    EXPECT_TRUE(event->IsStartingStage);
    // Calls both close handlers directly, so the result depends on their own check of the stage
    // start and not on whether a pointer could reach them.
    event->OnClickMask();
    event->OnClickBtnClosePanel();
    EXPECT_EQ(finished, 0) << "only the stage start ends this event";
    EXPECT_TRUE(event->IsVisible());
    EXPECT_TRUE(RunUntil([&] { return event->IsHide(); }, 100)) << "the stage start's action hides the panel";
    EXPECT_EQ(finished, 0);
}

// A clue event hands over to the dialog: its line plays while the panel stays hidden, and the
// after-effects and the finish signal wait for the end of that line.
TEST_F(EventPanel, ClueEventPlaysItsLineInsteadOfThePanelAndFinishesWhenItEnds) {
    Enter("ev_clue");
    EXPECT_FALSE(event->IsVisible());
    ASSERT_TRUE(dialog->ConfigLine);
    EXPECT_EQ(dialog->ConfigLine->ID, "locked");
    EXPECT_EQ(finished, 0);
    // Allows 3 s for the line to run out by itself.
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 30));
    EXPECT_EQ(SaveData::Data->EventEffects, std::vector<std::string>{"after_clue"});
    EXPECT_FALSE(event->IsVisible());
}

namespace {
struct ConditionCase {
    // Used as the suffix of the test's name, so it may hold only letters and digits and must
    // differ between the cases.
    const char* name;
    int health;  // of 50
    bool enabled;
    const char* detail;
};

class EventChoiceCondition : public EventPanel, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(EventChoiceCondition, IsAskedForTheHumanSideAndAFailedOneDisablesTheChoiceWithItsOwnText) {
    const ConditionCase& c = GetParam();
    Player human;
    human.PlayerOwnership = EPlayerOwnership::Player;
    // The condition is asked for the main player, which is found through this list by its
    // ownership.
    PlayerManager::Instance().PlayerList = {&human};
    ASSERT_EQ(PlayerManager::Instance().GetMainPlayer(), &human);
    SaveData::Data->PlayerMaxHealth = 50;
    // At 30 of 50 there is damage to mend and the choice is open; at 50 of 50 the condition fails
    // and its own text replaces the description.
    SaveData::Data->PlayerHealth = c.health;
    Enter("ev_rest");
    ASSERT_GE(SecondsUntil([&] { return event->SelectionItems().size() == 1; }), 0);
    UIItemEventSelect* choice = event->SelectionItems()[0];
    EXPECT_EQ(choice->Btn->interactable(), c.enabled);
    EXPECT_EQ(choice->Desc->text(), c.detail);
    EXPECT_TRUE(choice->Desc->gameObject()->activeSelf());
    // The list holds the address of a local player, so it is emptied before that player goes out
    // of scope.
    PlayerManager::Instance().PlayerList.clear();
}

INSTANTIATE_TEST_SUITE_P(EventPanel, EventChoiceCondition,
                         ::testing::Values(ConditionCase{"DamagedHullMayRest", 30, true, "Mends the hull."},
                                           ConditionCase{"WholeHullHasNothingToMend", 50, false, "Nothing to mend."}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
