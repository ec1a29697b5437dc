// Emblems and modifiers in the open difficulty menu: the three emblem states, claiming one (its
// strangelets, items, message and event, saved at once), what a missing emblem does to the modifier
// that needs it, a modifier a finished run used, and that a claim rebuilds only the modifier list.
#include <gtest/gtest.h>

#include "campaign/ItemManager.h"
#include "core/GameEventDispatcher.h"
#include "difficulty/DifficultyFixture.h"
#include "platform/tween/TweenHandle.h"
#include "platform/widgets/Image.h"
#include "presentation/MainScene.h"
#include "ui/AutoBlinkImageColor.h"
#include "ui/AutoBlinkTextColor.h"
#include "ui/UIBtn.h"
#include "platform/views/UIViewButton.h"

namespace {

using difficulty_test::DifficultyFixture;
using difficulty_test::Strings;

// The test for an empty grey material matters: without it, an icon with no material would equal an
// unset one and count as greyed. Without a scene the answer is false.
bool IsGreyed(const UIItemEmblem& e) {
    MainScene* scene = MainScene::Instance();
    return scene && !scene->UIGrayMat.empty() && e.Icon->material() == scene->UIGrayMat;
}

// An emblem without a button component counts as not clickable, the same as one whose button is
// switched off.
bool IsClickable(const UIItemEmblem& e) {
    auto* button = e.UIBtn->gameObject()->GetComponent<platform::UIViewButton>();
    return button && button->interactable();
}

// The two lists are what the player's data holds before the menu opens, and the flags are what the
// emblem must then show.
struct EmblemStateCase {
    const char* name;
    Strings finished;
    Strings emblems;
    bool clickable, blinking, cleared;
};

class EmblemStates : public DifficultyFixture, public ::testing::WithParamInterface<EmblemStateCase> {};

TEST_P(EmblemStates, ShowLockedClaimableOrClaimed) {
    const EmblemStateCase& c = GetParam();
    // The data is written before the menu is opened, so the emblem takes its state from it while
    // the ladder is built.
    UserData::Data->FinishDifficultyList = c.finished;
    UserData::Data->Emblems = c.emblems;
    ASSERT_TRUE(OpenDifficultyMenu());
    Frames(4);
    UIItemEmblem* e = Emblem("emblem_a");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(IsClickable(*e), c.clickable);
    // Picture and text are checked one by one against the same flag, as each has a tween of its
    // own that could be left running.
    EXPECT_EQ(e->BlinkImage->BlinkTweener.IsPlaying(), c.blinking);
    EXPECT_EQ(e->BlinkText->BlinkTweener.IsPlaying(), c.blinking);
    EXPECT_EQ(testing_support::UiDriver::IsVisible(e->Clear->gameObject()), c.cleared);
    // The grey material belongs to a claimed emblem. A locked one is greyed in another way,
    // through the icon's colour, which is checked below.
    EXPECT_EQ(IsGreyed(*e), c.cleared);
    EXPECT_FALSE(e->Lock->gameObject()->activeSelf()) << "no lock picture in any state";
    // Locked is what remains of the three states. Neither clickable nor cleared gives true for the
    // first case, while Claimable is ruled out by its first flag and Claimed by its last.
    const bool locked = !c.clickable && !c.cleared;
    EXPECT_EQ(e->Icon->color() == platform::Color::white(), !locked) << "a locked emblem is tinted grey";
    EXPECT_EQ(e->Name->text(), "Alpha");
}

// Finishing rung_1 makes emblem_a claimable, and having it in the emblem list makes it claimed.
// The second and third cases differ only in that list.
INSTANTIATE_TEST_SUITE_P(Difficulty, EmblemStates,
                         ::testing::Values(EmblemStateCase{"Locked", {}, {}, false, false, false},
                                           EmblemStateCase{"Claimable", {"rung_1"}, {}, true, true, false},
                                           EmblemStateCase{"Claimed", {"rung_1"}, {"emblem_a"}, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class Claiming : public DifficultyFixture {
protected:
    void SetUp() override {
        DifficultyFixture::SetUp();
        // One finished rung makes its emblems claimable. Starting with 10 strangelets instead of
        // none shows that a bonus is added and does not overwrite the amount.
        UserData::Data->FinishDifficultyList = {"rung_1"};
        UserData::Data->Strangelet = 10;
        // The events are counted and not just noted, so a claim that reports itself twice is
        // caught.
        GameEventDispatcher::Instance().AddListener("GameEvent_UI_EmblemAcquired", this, [this] { ++acquired; });
    }
    int acquired = 0;
};

TEST_F(Claiming, GivesItsStrangeletsAndItemsSaysSoAndSavesAtOnce) {
    ASSERT_TRUE(OpenDifficultyMenu());
    // The ladder may open scrolled away from its start, and a click needs the emblem in view.
    ASSERT_TRUE(ScrollLadderToStart());
    UIItemEmblem* e = Emblem("emblem_a");
    ASSERT_TRUE(ui.Click(e->UIBtn->gameObject()));
    // No frame is run between the click and these checks, so the claim must be complete when the
    // click returns: 10 and 50 make 60.
    EXPECT_EQ(UserData::Data->Strangelet, 60);
    EXPECT_EQ(UserData::Data->Emblems, Strings{"emblem_a"});
    Strings items;
    for (const auto& item : ItemManager::Instance().AcquiredItems) {
        items.push_back(item.ID);
        EXPECT_TRUE(item.IsNewGet) << item.ID << " is marked new for the codex";
        EXPECT_TRUE(item.IsPlayUnlockSFX) << item.ID;
    }
    EXPECT_EQ(items, (Strings{"item_a", "item_b"})) << "both, in order";
    EXPECT_EQ(acquired, 1);
    // The three parts of the message stand in one text, parted by line breaks: the description,
    // the strangelets, then the unlocked items in the order they were given.
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText("You cleared Cadet.\n50 strangelets acquired\nUnlocked: Relic A, Relic B") != nullptr; },
                             "the emblem's message", 30));
    EXPECT_NE(ui.FindByText("Emblem acquired"), nullptr);
    // Unlike the data, the emblem's looks are given a few frames to follow.
    Frames(4);
    EXPECT_FALSE(IsClickable(*e));
    EXPECT_FALSE(e->BlinkImage->BlinkTweener.IsPlaying());
    EXPECT_TRUE(e->Clear->gameObject()->activeSelf());
    EXPECT_TRUE(IsGreyed(*e));
    // On disk already, without OK.
    UserData::LoadOrCreate(UserData::CurrentUserName);
    // The user data was loaded again on the line above, so these values come from storage and not
    // from memory. The message is still open at this point.
    EXPECT_EQ(UserData::Data->Emblems, Strings{"emblem_a"});
    EXPECT_EQ(UserData::Data->Strangelet, 60);
}

TEST_F(Claiming, AnEmblemWithoutBonusOrItemsShowsOnlyItsDescriptionAndASecondClickDoesNothing) {
    ASSERT_TRUE(OpenDifficultyMenu());
    ASSERT_TRUE(ScrollLadderToStart());
    UIItemEmblem* e = Emblem("emblem_b");
    ASSERT_TRUE(ui.Click(e->UIBtn->gameObject()));
    // An emblem without a bonus leaves the 10 strangelets as they were.
    EXPECT_EQ(UserData::Data->Strangelet, 10);
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText("A quiet medal.") != nullptr; }, "the message", 30));
    // OnClick is called directly, past the button and the open message. The refusal must therefore
    // lie in the emblem itself: the list keeps one entry and the event count stays at 1.
    e->OnClick();
    EXPECT_EQ(UserData::Data->Emblems, Strings{"emblem_b"});
    EXPECT_EQ(acquired, 1);
}

TEST_F(Claiming, OpensTheModifierThatNeedsItAndRebuildsOnlyTheModifierList) {
    ASSERT_TRUE(OpenDifficultyMenu());
    Frames(4);
    UIItemOptionDifficulty* iron = Modifier("opt_emblem");
    EXPECT_FALSE(iron->Toggle->isOn());
    // The missing emblem both turns the modifier off and locks its toggle, and the description
    // gives the reason in place of the usual text.
    EXPECT_FALSE(iron->Toggle->IsInteractable());
    EXPECT_EQ(iron->State->text(), "Unavailable");
    EXPECT_EQ(iron->Desc->text(), "Needs the Alpha emblem.");
    // The player's own choices before the claim.
    ASSERT_TRUE(ui.Click(Modifier("opt_plain")->Toggle->gameObject()));
    ASSERT_TRUE(Modifier("opt_plain")->Toggle->isOn());
    ASSERT_TRUE(ui.Click(DiffMenu()->GalaSizeContent->transform()->GetChild(2)->gameObject()));
    // The rungs are kept as pointers, so the comparison after the claim shows whether they are the
    // same objects and not merely equal ones.
    const auto ladder = Rungs();
    const Strings chosen = SelectedRungs();
    auto* sizeOption = DiffMenu()->GalaSizeContent->transform()->GetChild(2)->gameObject();

    ASSERT_TRUE(ScrollLadderToStart());
    ASSERT_TRUE(ui.Click(Emblem("emblem_a")->UIBtn->gameObject()));
    // The claim rebuilt the modifiers, so the pointer from before no longer stands for what is
    // shown and has to be fetched again.
    iron = Modifier("opt_emblem");
    EXPECT_TRUE(iron->Toggle->IsInteractable()) << "selectable at once";
    EXPECT_TRUE(iron->Toggle->isOn()) << "on by default once it can be";
    EXPECT_EQ(iron->State->text(), "On");
    EXPECT_EQ(iron->Desc->text(), "For the decorated.");
    // The player had turned this one on before the claim, so finding it off shows that the list
    // was built anew.
    EXPECT_FALSE(Modifier("opt_plain")->Toggle->isOn()) << "the rebuilt list starts from its initial state";
    EXPECT_EQ(Rungs(), ladder) << "the ladder stays";
    EXPECT_EQ(SelectedRungs(), chosen);
    // The same object and its toggle are both checked: the option was neither rebuilt nor reset.
    EXPECT_EQ(DiffMenu()->GalaSizeContent->transform()->GetChild(2)->gameObject(), sizeOption);
    EXPECT_TRUE(sizeOption->GetComponent<platform::Toggle>()->isOn()) << "the galaxy options stay";
}

// A case gives the player's data, the id of the modifier to look at, and the toggle and label it
// must start with.
struct ModifierCase {
    const char* name;
    Strings finished;
    Strings emblems;
    const char* id;
    bool on, interactable;
    const char* state;
};

class ModifierStarts : public DifficultyFixture, public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(ModifierStarts, OnOffOrUnavailable) {
    const ModifierCase& c = GetParam();
    UserData::Data->FinishDifficultyList = c.finished;
    UserData::Data->Emblems = c.emblems;
    ASSERT_TRUE(OpenDifficultyMenu());
    UIItemOptionDifficulty* m = Modifier(c.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Toggle->isOn(), c.on);
    EXPECT_EQ(m->Toggle->IsInteractable(), c.interactable);
    EXPECT_EQ(m->State->text(), c.state);
    // This confirms the menu as OK does and fills the list that HandOverIDs reads.
    DiffMenu()->OnClick();
    const Strings ids = HandOverIDs();
    // The check works both ways: a modifier that is on must be in the list, and one that is off or
    // unavailable must not be.
    EXPECT_EQ(std::find(ids.begin(), ids.end(), c.id) != ids.end(), c.on) << "added on OK exactly when on";
}

// The list of finished ids can hold modifiers as well as rungs, and one that is in it starts on. A
// missing emblem outweighs that: opt_emblem stays off even if it is listed as finished, and with
// the emblem it starts on without having been finished.
INSTANTIATE_TEST_SUITE_P(
    Difficulty, ModifierStarts,
    ::testing::Values(ModifierCase{"DefaultOpen", {}, {}, "opt_default", true, true, "On"},
                      ModifierCase{"Plain", {}, {}, "opt_plain", false, true, "Off"},
                      ModifierCase{"UsedInAFinishedRun", {"rung_1", "opt_plain"}, {}, "opt_plain", true, true, "On"},
                      ModifierCase{"EmblemMissing", {}, {}, "opt_emblem", false, false, "Unavailable"},
                      ModifierCase{"EmblemMissingEvenIfFinished", {"opt_emblem"}, {}, "opt_emblem", false, false,
                                   "Unavailable"},
                      ModifierCase{"EmblemOwned", {}, {"emblem_a"}, "opt_emblem", true, true, "On"}),
    [](const auto& info) { return std::string(info.param.name); });

// The modifier starts off, so the first click turns it on and the second off again. The label is
// read with no frame in between, so it has to change with the toggle itself.
TEST_F(DifficultyFixture, SwitchingAModifierShowsItsState) {
    ASSERT_TRUE(OpenDifficultyMenu());
    UIItemOptionDifficulty* m = Modifier("opt_plain");
    ASSERT_TRUE(ui.Click(m->Toggle->gameObject()));
    EXPECT_EQ(m->State->text(), "On");
    ASSERT_TRUE(ui.Click(m->Toggle->gameObject()));
    EXPECT_EQ(m->State->text(), "Off");
}

}  // namespace
