// The difficulty ladder as a player meets it: which rungs a profile opens, the rung chosen when the
// menu opens and the scroll to it, the locked-rung notice, one rung chosen at a time, and OK's
// cumulative hand-over to role creation, on to a run that holds the chosen rows.
#include <gtest/gtest.h>

#include "difficulty/DifficultyFixture.h"
#include "platform/widgets/Image.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"

namespace {

using difficulty_test::DifficultyFixture;
using difficulty_test::Strings;

// One profile and the ladder it must see: the finished rows go in, and the open rungs, the chosen
// rung and its scroll position are expected to come out.
struct OpenRungsCase {
    const char* name;
    Strings finished;
    Strings open;            // the rungs not locked, in ladder order
    const char* chosen;      // the rung on when the menu has opened
    int chosenChild;         // its place among the ladder's children (emblems count)
};

class LadderOpens : public DifficultyFixture, public ::testing::WithParamInterface<OpenRungsCase> {};

TEST_P(LadderOpens, TheRungsTheProfileEarnedAndChoosesTheLastOpenBeforeALockedOne) {
    const OpenRungsCase& c = GetParam();
    UserData::Data->FinishDifficultyList = c.finished;
    ASSERT_TRUE(OpenDifficultyMenu());
    Frames(3);
    Strings open;
    // The open rungs are gathered in ladder order, so the comparison below checks their order too.
    // The lock picture and the toggle are each compared with IsLocked, so that a rung cannot look
    // open while refusing clicks, or the reverse.
    for (auto* rung : Rungs()) {
        if (!rung->IsLocked) open.push_back(rung->ConfigLine->ID);
        EXPECT_EQ(rung->Lock->gameObject()->activeSelf(), rung->IsLocked) << rung->ConfigLine->ID;
        EXPECT_EQ(rung->Toggle->IsInteractable(), !rung->IsLocked) << rung->ConfigLine->ID;
    }
    EXPECT_EQ(open, c.open);
    // Comparing with a list of one also fails when a second rung is on.
    EXPECT_EQ(SelectedRungs(), Strings{c.chosen});
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(Rung(c.chosen)->Triangle->gameObject())) << "the marker under the chosen rung";
    EXPECT_TRUE(IsInLadderView(Rung(c.chosen))) << "scrolled to the chosen rung";
    // One step of rung and spacing per child before it, as far as the ladder reaches past the view.
    DiffMenu()->Refresh();
    // The width of the content's parent is the part of the ladder that can be seen at one time.
    const float view = platform::RectTransform::Of(DiffMenu()->Content->transform()->parent())->rect().width;
    // The ladder has seven children, four rungs and three emblems, each 260 wide with a gap of 20
    // between neighbours: 1820 + 120 = 1940. The content can slide by no more than what is left of
    // that after the view's width.
    const float furthest = 7 * 260 + 6 * 20 - view;
    // The position is negative because the content slides left. A step is 260 + 20 = 280, so child
    // 3 asks for 840 and child 4 for 1120, each cut down to the furthest position if that is
    // smaller. Child 0 stays at the start.
    EXPECT_FLOAT_EQ(DiffMenu()->Content->anchoredPosition().x,
                    -std::min(280.0f * static_cast<float>(c.chosenChild), furthest));
}

// A new profile has rung_1 and rung_4 open, yet rung_1 is chosen: it is the open one followed by a
// locked one, while nothing follows rung_4. In the second case rung_2 is child 3 and not child 1,
// because the two emblems of rung_1 stand between them.
INSTANTIATE_TEST_SUITE_P(
    Difficulty, LadderOpens,
    ::testing::Values(OpenRungsCase{"NewProfile", {}, {"rung_1", "rung_4"}, "rung_1", 0},
                      OpenRungsCase{"AfterRungOne", {"rung_1"}, {"rung_1", "rung_2"}, "rung_2", 3},
                      OpenRungsCase{"AfterRungsOneAndTwo", {"rung_1", "rung_2"}, {"rung_1", "rung_2", "rung_3"},
                                    "rung_3", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyFixture, AFinishedRungShowsClearInPlaceOfItsDescription) {
    UserData::Data->FinishDifficultyList = {"rung_1"};
    ASSERT_TRUE(OpenDifficultyMenu());
    UIItemDifficulty* done = Rung("rung_1");
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(done->Clear->gameObject()));
    EXPECT_FALSE(done->Desc->gameObject()->activeSelf());
    // The faded colour is set on the description even though its object is switched off, so it has
    // to be read from the component and not judged by what is visible.
    EXPECT_FLOAT_EQ(done->Desc->color().a, 0.5f);
    UIItemDifficulty* open = Rung("rung_2");
    EXPECT_FALSE(open->Clear->gameObject()->activeSelf());
    EXPECT_EQ(open->Desc->text(), "Harder foes.");
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(open->Desc->gameObject()));
    UIItemDifficulty* locked = Rung("rung_3");
    // The text itself must be empty, not just hidden; the name stays readable on a locked rung.
    EXPECT_EQ(locked->Desc->text(), "") << "a locked rung keeps its detail to itself";
    EXPECT_EQ(locked->Name->text(), "Ace");
}

TEST_F(DifficultyFixture, EmblemsStandRightAfterTheirRungAndOnlyOnShownRungs) {
    ASSERT_TRUE(OpenDifficultyMenu());
    // On this new profile rung_3 is locked and still has its emblem behind it, so an emblem
    // depends on its rung being in the ladder and not on its being open. These places are the
    // child positions the scroll cases count with.
    EXPECT_EQ(LadderOrder(), (Strings{"rung_1", "emblem_b", "emblem_a", "rung_2", "rung_3", "emblem_c", "rung_4"}))
        << "two emblems of one rung in reverse table order; none for a modifier";
}

TEST_F(DifficultyFixture, ALockedRungTellsHowToOpenItForOneSecondAndChangesNothing) {
    ASSERT_TRUE(OpenDifficultyMenu());
    ui.Frames(5);
    // The click lands on the rung's own object. Its toggle cannot be used while the rung is
    // locked, but the rung must still answer with the notice.
    ASSERT_TRUE(ui.Click(Rung("rung_2")->gameObject()));
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText(difficulty_test::kLockedNotice) != nullptr; }, "the notice", 10));
    ui.Frames(3);
    EXPECT_EQ(SelectedRungs(), Strings{"rung_1"});
    // Waits until the notice can no longer be seen, so it does not matter whether its text object
    // is removed or kept hidden.
    EXPECT_TRUE(ui.WaitUntil([this] { return !ui.IsVisible(ui.FindByText(difficulty_test::kLockedNotice)); },
                             "the notice to go", 60));
}

TEST_F(DifficultyFixture, ChoosingAnOpenRungLeavesOnlyItOn) {
    UserData::Data->FinishDifficultyList = {"rung_1", "rung_2"};
    ASSERT_TRUE(OpenDifficultyMenu());
    EXPECT_EQ(SelectedRungs(), Strings{"rung_3"});
    // The menu opened scrolled towards rung_3, so the ladder goes back to its start to bring
    // rung_1 under the pointer.
    ASSERT_TRUE(ScrollLadderToStart());
    ASSERT_TRUE(ui.Click(Rung("rung_1")->gameObject()));
    ui.Frames(3);
    EXPECT_EQ(SelectedRungs(), Strings{"rung_1"});
    ASSERT_TRUE(ui.Click(Rung("rung_1")->gameObject()));
    ui.Frames(3);
    EXPECT_EQ(SelectedRungs(), Strings{"rung_1"}) << "a quick second click keeps it chosen";
    // The extra frames set the third click apart from the second, so that it counts as a click of
    // its own and not as part of a quick pair.
    ui.Frames(10);
    ASSERT_TRUE(ui.Click(Rung("rung_1")->gameObject()));
    ui.Frames(3);
    EXPECT_EQ(SelectedRungs(), Strings{"rung_1"}) << "and so does a slow one";
}

TEST_F(DifficultyFixture, OkHandsTheRungsUpToTheChosenOneThenModifiersThenHiddenOnesToRoleCreation) {
    UserData::Data->FinishDifficultyList = {"rung_1"};
    ASSERT_TRUE(OpenDifficultyMenu());
    // A value left from a chapter game. Without it the check for an empty string further down
    // would pass even if OK never cleared the field.
    UIPanelCreateRole::ChapterGalaxy = "galaxy_two";
    bool roleShown = false;
    // The listener is added before the click that shows the panel, or the event would be missed.
    View("PanelCreateRole")->onShowStart.AddListener([&] { roleShown = true; });
    ASSERT_TRUE(ui.Click(Rung("rung_2")->gameObject()));
    ASSERT_TRUE(ui.Click(Modifier("opt_plain")->Toggle->gameObject()));
    ui.Frames(2);
    ASSERT_TRUE(ui.Click(std::string(difficulty_test::kMenu) + "/Box/BtnOK"));
    // Only rung_2 is chosen, but rung_1 below it comes along. The opt_default modifier is here
    // without a click because it starts on, opt_plain because it was clicked, and the hidden rows
    // although the menu offers no choice of them.
    const Strings expected{"rung_1", "rung_2", "opt_default", "opt_plain", "hidden_a", "hidden_b"};
    EXPECT_EQ(HandOverIDs(), expected);
    EXPECT_EQ(UIPanelCreateRole::ChapterGalaxy, "") << "a custom game";
    EXPECT_TRUE(roleShown) << "role creation is shown";
    EXPECT_FALSE(DiffMenu()->gameObject()->activeSelf());
    ASSERT_TRUE(ConfirmRole());
    // Waits for the list to be filled as well as for the run to exist, since the comparison below
    // reads the list at once.
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data != nullptr && !SaveData::Data->DifficultyList.empty(); },
                             "the new run"));
    EXPECT_EQ(SaveData::Data->DifficultyList, expected) << "the run holds the chosen rows";
    EXPECT_TRUE(ui.WaitHidden("PanelMainMenu")) << "the star map took over";
    EXPECT_FALSE(ui.IsVisible("PanelCreateRole"));
}

TEST_F(DifficultyFixture, OkWithNoRungOnTakesTheWholeLadder) {
    ASSERT_TRUE(OpenDifficultyMenu());
    // Clicking the chosen rung leaves it on, so a click cannot bring about a ladder with nothing
    // chosen; the null selection does.
    DiffMenu()->OnDifficultySelected(nullptr);
    ASSERT_TRUE(SelectedRungs().empty());
    ASSERT_TRUE(ui.Click(Modifier("opt_default")->Toggle->gameObject()));  // switched off by the player
    DiffMenu()->OnClick();
    // With no chosen rung to stop at, the ladder is taken to its end, including rung_2 and rung_3,
    // which are locked for this new profile. The hidden rows follow even with every modifier off.
    EXPECT_EQ(HandOverIDs(), (Strings{"rung_1", "rung_2", "rung_3", "rung_4", "hidden_a", "hidden_b"}));
}

TEST_F(DifficultyFixture, BackAndTheCancelKeyReturnToTheButtons) {
    ASSERT_TRUE(OpenDifficultyMenu());
    EXPECT_FALSE(ui.IsVisible(Button("BtnNewGame")));
    ASSERT_TRUE(ui.Click(std::string(difficulty_test::kMenu) + "/Box/BtnClose"));
    EXPECT_TRUE(ui.WaitVisible(Button("BtnNewGame")));
    EXPECT_FALSE(DiffMenu()->gameObject()->activeSelf());
    // Opening the menu a second time also shows that closing it with the button left it fit for
    // use; the key is then tried on this second opening.
    ASSERT_TRUE(ui.Click(Button("BtnNewGame")));
    ASSERT_TRUE(ui.WaitVisible(std::string(difficulty_test::kMenu) + "/Box/BtnOK"));
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(ui.WaitVisible(Button("BtnNewGame")));
    EXPECT_FALSE(DiffMenu()->gameObject()->activeSelf());
    EXPECT_FALSE(ui.IsVisible("PanelESC")) << "escape went back, it opened no pause menu";
}

}  // namespace
