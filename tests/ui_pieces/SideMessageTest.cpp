// Side messages as the player sees them: the stack, pushing out, clicking, clearing, the turn
// line, hovering, and a row id that the table lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "support/UiFixture.h"
#include "ui/UIPopDescBox.h"
#include "ui/UISideMessage.h"
#include "ui/UISideMessageContent.h"

using testing_support::UiFixture;

namespace {
// Drives side messages through UIManager and then reads the outcome back from the children of the
// "Content" object. Each helper looks the stack up again, so a list taken earlier does not follow
// later changes. Child order is the order of showing, which makes index 0 the oldest notice. Since
// fading and gliding take time, the tests check the state right after a call, let frames run, and
// then check again.
class SideMessages : public UiFixture {
protected:
    UISideMessageContent* Stack() {
        return UIManager::Instance()
            .GetPanel("PanelSideMessage")
            ->transform()
            ->Find("Content")
            ->gameObject()
            ->GetComponent<UISideMessageContent>();
    }
    // A notice that is fading out is still a child and is still listed here; it leaves the list
    // when its fade is over.
    std::vector<UISideMessage*> Notices() {
        std::vector<UISideMessage*> list;
        platform::Transform* t = Stack()->transform();
        for (int i = 0; i < t->childCount(); ++i)
            list.push_back(t->GetChild(i)->gameObject()->GetComponent<UISideMessage>());
        return list;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (UISideMessage* n : Notices()) texts.push_back(n->Message->text());
        return texts;
    }
    // Only the text is filled in; the other fields are blank, so these notices need no row from a
    // table.
    void Show(const std::string& text) {
        UIManager::Instance().ShowSideMessage("", text, false, "", "", "", "");
    }
    // Compares the place of each notice with the slot for its current child index, allowing half a
    // unit on each axis. An empty stack counts as settled.
    bool Settled() {
        auto* stack = Stack();
        auto notices = Notices();
        for (size_t i = 0; i < notices.size(); ++i) {
            platform::Vector2 at = platform::RectTransform::Of(notices[i]->gameObject())->anchoredPosition();
            platform::Vector2 slot = stack->CalculatePos(static_cast<int>(i));
            if (std::abs(at.y - slot.y) > 0.5f || std::abs(at.x - slot.x) > 0.5f) return false;
        }
        return true;
    }
};

TEST_F(SideMessages, TheSeventhPushesTheFirstOutAndTheRestGlideDown) {
    for (int i = 1; i <= 6; ++i) Show("m" + std::to_string(i));
    ui.Frames(5);
    for (UISideMessage* n : Notices()) EXPECT_FALSE(n->IsFadingOut);
    Show("m7");
    // The list has seven entries because the oldest notice has only begun to fade; the six behind
    // it stay untouched.
    auto notices = Notices();
    ASSERT_EQ(notices.size(), 7u);
    EXPECT_TRUE(notices[0]->IsFadingOut);
    for (size_t i = 1; i < notices.size(); ++i) EXPECT_FALSE(notices[i]->IsFadingOut);

    ASSERT_TRUE(ui.WaitUntil([&] { return Notices().size() == 6; }, "the first notice leaving", 40));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6", "m7"}));
    // Once m1 has left, m2 has index 0 at once but still stands at its old place, so the order is
    // right before the positions are.
    ASSERT_TRUE(ui.WaitUntil([&] { return Settled(); }, "the notices reaching their slots", 120));
    auto* stack = Stack();
    float step = stack->SideMessageObjSize.y + stack->Spacing;
    // A height of zero would leave only the spacing in the step, and the check below could still
    // hold with notices drawn over one another.
    EXPECT_GT(stack->SideMessageObjSize.y, 0);
    // Slots count from zero: the sixth notice lies five steps, each a height plus a spacing, from
    // the first.
    EXPECT_FLOAT_EQ(stack->CalculatePos(5).y, 5 * step);
}

TEST_F(SideMessages, AClickedNoticeFadesOutOnceAndLeaves) {
    Show("click me");
    Show("stay");
    ui.Frames(5);
    ASSERT_TRUE(ui.ClickText("click me"));
    // The click only starts the fade, so the notice is still child 0 and the pointer can be used
    // for the second click.
    UISideMessage* clicked = Notices()[0];
    EXPECT_TRUE(clicked->IsFadingOut);
    platform::PointerEventData again;
    clicked->OnPointerClick(again);  // a second click while fading changes nothing
    ASSERT_TRUE(ui.WaitUntil([&] { return Notices().size() == 1; }, "the clicked notice leaving", 40));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"stay"}));
}

TEST_F(SideMessages, ClearingFadesEveryNoticeOut) {
    UIManager::Instance().ClearSideMessages();  // nothing to clear
    for (int i = 0; i < 3; ++i) Show("n" + std::to_string(i));
    UIManager::Instance().ClearSideMessages();
    // The notices are still children here: clearing marks them as fading, and they go in the
    // frames that follow.
    for (UISideMessage* n : Notices()) EXPECT_TRUE(n->IsFadingOut);
    ui.Frames(6);  // 0.3 s > the 0.2 s fade
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SideMessages, ARowCanPutTheSideWhoseTurnItIsOnTheFirstLine) {
    AddTexts("Side", {{"TurnBegins", "Your move"}});
    Player side;
    side.PlayerName = "Vega";
    Round round;
    round.ParticipantList = {&side};
    TurnManager::Instance().CurrentRound = &round;
    UIManager::Instance().ShowSideMessage("sm_turn");
    // The round and the player are locals, so the manager must let go of them before the test
    // returns. This stands ahead of the ASSERT because a failing ASSERT leaves the function at
    // once.
    TurnManager::Instance().CurrentRound = nullptr;
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Vega\nYour move"}));
}

TEST_F(SideMessages, HoveringOpensADescriptionOnlyWhenThereIsSomethingToShow) {
    AddTexts("Side", {{"Plain", "plain"}, {"PopName", "Details"}});
    UIManager::Instance().ShowSideMessage("sm_hover_empty");
    ui.Frames(3);
    ASSERT_TRUE(ui.MoveTo("PanelSideMessage/Content/SideMessage"));
    ui.Frames(2);
    EXPECT_EQ(Notices()[0]->DescBox, nullptr);
    UIManager::Instance().ClearSideMessages();
    // The first notice has to be gone before the next is shown, or index 0 and the path used for
    // hovering would still find the old one.
    ui.Frames(6);

    UIManager::Instance().ShowSideMessage("sm_hover");
    ui.Frames(3);
    ASSERT_TRUE(ui.MoveTo("PanelSideMessage/Content/SideMessage"));
    ui.Frames(2);
    // The pointer is kept because DescBox becomes null when the hover ends, while the pool check
    // at the end still needs the box.
    UIPopDescBox* box = Notices()[0]->DescBox;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name->text(), "Details");
    ui.MoveTo(platform::Vector2{1900, 1060});
    ui.Frames(2);
    EXPECT_EQ(Notices()[0]->DescBox, nullptr);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(box->gameObject()));
}

TEST_F(SideMessages, AnUnknownRowWithoutADefaultRowShowsNothingAndWarnsOnce) {
    UIManager::Instance().ShowSideMessage("sm_turn");  // the table is read before counting
    UIManager::Instance().ClearSideMessages();
    ui.Frames(6);
    // Warnings logged while the table was being read must not count towards the single one
    // expected below.
    platform::Log::ResetCounts();
    // Three requests for the same unknown id show that the warning comes once and not per call.
    for (int i = 0; i < 3; ++i) UIManager::Instance().ShowSideMessage("sm_missing");
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 1);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 0);
}
}  // namespace
