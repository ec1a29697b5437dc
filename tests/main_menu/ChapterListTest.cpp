// The chapter list: each entry locked, open or cleared by the profile, with the tips a locked entry
// shows; what a click asks and starts; a locked entry offers only the store link and a chapter
// without a galaxy starts nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/ItemManager.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIItemChapter.h"
#include "frontend/UIPanelChapters.h"
#include "main_menu/MainMenuFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/store/StoreJournal.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"

using platform::store::StoreJournal;

namespace {

using main_menu_test::MainMenuFixture;
using Strings = std::vector<std::string>;

// Plays the chapter list through the interface: the title is passed, the chapter button clicked,
// and entries are then found by chapter id and clicked like a player would. What an entry shows
// depends on the profile in UserData::Data, which the base set-up creates and a test alters before
// or after opening the panel. Whether a run began is read from SaveData::Data, which stays null
// until one starts. Two parameterised suites cover the states and the question whether anything is
// left to play, and the single tests follow one click each to its end.
class ChapterList : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        AddTexts("Chapter", {{"guide", "Training"}, {"first", "First"}, {"second", "Second"}, {"later", "Later"},
                             {"orphan", "Orphan"}, {"recommend", "Recommended"}, {"empty", "Empty"},
                             {"later_soon", "Coming later"}});
        // The {0} is filled with the chapter's title, so the chapter titled "First" asks "Start
        // First?", the text the tests wait for. "Finish the one before" comes from the base
        // fixture's texts.
        AddTexts("Menu", {{"Start_Chapter_X", "Start {0}?"}, {"Chapter_Locked_Notice", "More chapters are coming."},
                          {"Preregister_Full_Version", "Pre-register"}});
    }
    // Stops at the first step that fails and returns false, so callers assert on it before they
    // touch the panel.
    bool OpenChapters() {
        if (!PassTitle() || !ui.Click(Button("BtnScenario"))) return false;
        return ui.WaitVisible("PanelChapters/Box/Content");
    }
    // Read anew on each call and in child order, which is the order on screen; the table order
    // check relies on that.
    static std::vector<UIItemChapter*> Entries() {
        std::vector<UIItemChapter*> out;
        platform::Transform* content = UIPanelChapters::Get()->Content->transform();
        for (int i = 0; i < content->childCount(); ++i)
            out.push_back(content->GetChild(i)->gameObject()->GetComponent<UIItemChapter>());
        return out;
    }
    // Passes over entries without a row and returns null for an unknown id, which ClickEntry turns
    // into a plain false.
    static UIItemChapter* Entry(const std::string& id) {
        for (UIItemChapter* e : Entries())
            if (e->ConfigLine && e->ConfigLine->ID == id) return e;
        return nullptr;
    }
    bool ClickEntry(const std::string& id) {
        UIItemChapter* e = Entry(id);
        return e && ui.Click(e->Btn->gameObject());
    }
    bool WaitText(const std::string& text) {
        return ui.WaitUntil([&] { return ui.FindByText(text) != nullptr; }, text);
    }
};

// What one entry should show under a given profile. Unlocked entries leave tips empty, as the text
// is compared only when locked is true.
struct Shown {
    const char* id;
    bool locked;
    bool cleared;
    const char* tips;  // shown only on a locked entry
};

// A profile and the entries worth checking under it. The list need not name all seven chapters;
// those left out are checked only for their place in the order.
struct ProfileCase {
    const char* name;
    bool isGuidePlayed;
    Strings finished;
    std::vector<Shown> entries;
};

class ChapterStates : public ChapterList, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ChapterStates, LockClearAndTipsFollowTheProfile) {
    const ProfileCase& c = GetParam();
    // Set before the panel opens, so its entries are first shown with this profile. ChaptersToPlay
    // does it the other way round on purpose.
    UserData::Data->IsGuidePlayed = c.isGuidePlayed;
    UserData::Data->FinishChapterList = c.finished;
    ASSERT_TRUE(OpenChapters());
    Strings order;
    // An entry without a row becomes "?", which gives a readable mismatch in the order and no null
    // access.
    for (UIItemChapter* e : Entries()) order.push_back(e->ConfigLine ? e->ConfigLine->ID : "?");
    EXPECT_EQ(order, (Strings{"guide", "first", "second", "later", "orphan", "recommend", "empty"})) << "table order";
    for (const Shown& s : c.entries) {
        SCOPED_TRACE(s.id);
        UIItemChapter* e = Entry(s.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->IsLocked(), s.locked);
        EXPECT_EQ(e->IsCleared(), s.cleared);
        // The flags above are the entry's logic, these are its widgets; both must tell the same
        // story. Tips and title take turns: a locked entry shows its tips and hides its title.
        EXPECT_EQ(e->Lock->gameObject()->activeSelf(), s.locked);
        EXPECT_EQ(e->Clear->gameObject()->activeSelf(), s.cleared);
        EXPECT_EQ(e->Tips->gameObject()->activeSelf(), s.locked);
        EXPECT_EQ(e->Title->gameObject()->activeSelf(), !s.locked);
        // A locked entry must stay clickable too, because its click opens the question with the
        // store link.
        EXPECT_TRUE(e->Btn->interactable()) << "every entry takes a click";
        if (s.locked) {
            EXPECT_EQ(e->Tips->text(), s.tips);
        }
    }
}

// The cases move one step at a time. With "first" finished, "second" opens while "later" still
// asks for the one before; with "second" finished too, "later" stays locked but changes to its own
// notice. The last case lists "later" and "orphan" as finished and expects them locked and not
// cleared all the same.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, ChapterStates,
    ::testing::Values(
        ProfileCase{"Fresh", false, {},
                    {{"guide", false, false, ""}, {"first", false, false, ""},
                     {"second", true, false, "Finish the one before"}, {"later", true, false, "Finish the one before"},
                     {"orphan", true, false, "Finish the one before"}, {"recommend", false, false, ""}}},
        ProfileCase{"GuideAndFirstDone", true, {"first"},
                    {{"guide", false, true, ""}, {"first", false, true, ""}, {"second", false, false, ""},
                     {"later", true, false, "Finish the one before"}, {"orphan", true, false, "Finish the one before"}}},
        ProfileCase{"SecondDoneToo", true, {"first", "second"},
                    {{"second", false, true, ""}, {"later", true, false, "Coming later"}, {"empty", false, false, ""}}},
        ProfileCase{"AnInactiveChapterIsNeverCleared", true, {"later", "orphan"},
                    {{"later", true, false, "Finish the one before"}, {"orphan", true, false, "Finish the one before"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ToPlayCase {
    const char* name;
    bool isGuidePlayed;
    Strings finished;
    bool expected;
};

class ChaptersToPlay : public ChapterList, public ::testing::WithParamInterface<ToPlayCase> {};

TEST_P(ChaptersToPlay, CountOnlyEntriesNeitherLockedNorCleared) {
    const ToPlayCase& c = GetParam();
    ASSERT_TRUE(OpenChapters());
    // Changed only after the panel is open, so the answer has to come from the current profile and
    // not from what the entries showed at opening.
    UserData::Data->IsGuidePlayed = c.isGuidePlayed;
    UserData::Data->FinishChapterList = c.finished;
    UIPanelChapters* panel = UIPanelChapters::Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->IsAtLeastOneChapterToPlay(), c.expected);
    // Asked again after the profile changed, the list is read anew.
    UserData::Data->FinishChapterList.clear();
    // The third case gives this its weight: its answer has to turn from false to true on the same
    // open panel. In the other two it was true already.
    EXPECT_TRUE(panel->IsAtLeastOneChapterToPlay()) << "an unfinished first chapter is playable";
}

// In the third case the guide and the four finished chapters are cleared and "later" and "orphan"
// are locked, so nothing is left. In the second, "second", "recommend" and "empty" are still open.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, ChaptersToPlay,
    ::testing::Values(ToPlayCase{"Fresh", false, {}, true},
                      ToPlayCase{"GuideAndFirstDone", true, {"first"}, true},
                      ToPlayCase{"EveryOpenChapterDone", true, {"first", "second", "recommend", "empty"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChapterList, AnInactiveFirstEntryShowsItsOwnNotice) {
    ASSERT_TRUE(OpenChapters());
    // As first child the entry has none before it, so asking to finish the previous one would make
    // no sense. In its usual place, with "second" unfinished, it would show exactly that. Refresh
    // is called because the tips are to be worked out for the new order.
    Entry("later")->transform()->SetSiblingIndex(0);
    UIPanelChapters::Get()->Refresh();
    EXPECT_EQ(Entry("later")->Tips->text(), "Coming later");
}

TEST_F(ChapterList, ALockedEntryOffersOnlyTheStoreLink) {
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(ClickEntry("second"));
    ASSERT_TRUE(WaitText("Pre-register"));
    // No way into the chapter: the question's answers are Cancel and the store link only.
    const std::string answers = "PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn";
    EXPECT_EQ(ui.Text(answers + "0"), "Cancel");
    EXPECT_EQ(ui.Text(answers + "1"), "Pre-register");
    EXPECT_FALSE(ui.IsVisible(answers + "2"));
    ASSERT_TRUE(ui.ClickText("Pre-register"));
    // Exactly one record: the click reached the store layer once and was not repeated.
    EXPECT_EQ(StoreJournal::Count("TavoAuxsSDK.openPageDetail(1)"), 1);
    // A transition would need some frames to appear, so its absence means something only after a
    // few have passed.
    ui.Frames(10);
    EXPECT_FALSE(ui.IsVisible("PanelTransition"));
    EXPECT_TRUE(UIPanelChapters::Get()->IsShow());
}

TEST_F(ChapterList, TheGuideEntryAsksThenStartsTheGuide) {
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(ClickEntry("guide"));
    ASSERT_TRUE(WaitText("Start Training?"));
    ASSERT_TRUE(ui.ClickText("OK"));
    EXPECT_TRUE(ui.WaitHidden("PanelChapters"));
    // Waits for the galaxy id as well as for the save object, so the comparison below cannot run
    // on a save whose id is still empty. No role is confirmed on this path, unlike for an ordinary
    // chapter.
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data && !SaveData::Data->GalaxyID.empty(); }, "the guide's run"));
    EXPECT_EQ(SaveData::Data->GalaxyID, "galaxy_guide");
}

TEST_F(ChapterList, AChapterAsksThenStartsItsGalaxy) {
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(ClickEntry("first"));
    ASSERT_TRUE(WaitText("Start First?"));
    ASSERT_TRUE(ui.ClickText("Cancel"));
    // Gives a wrongly started run time to show up before its absence is checked. The second click
    // then proves that cancelling leaves the entry usable.
    ui.Frames(5);
    EXPECT_EQ(SaveData::Data, nullptr) << "cancel starts nothing";
    ASSERT_TRUE(ClickEntry("first"));
    ASSERT_TRUE(WaitText("Start First?"));
    ASSERT_TRUE(ui.ClickText("OK"));
    EXPECT_TRUE(ui.WaitHidden("PanelChapters"));
    // Role creation stands between the answer and the run, so without this step the wait below
    // would time out.
    ASSERT_TRUE(ConfirmRole());
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data != nullptr; }, "the chapter's run"));
    EXPECT_EQ(SaveData::Data->GalaxyID, "galaxy_one");
    // Compared as a list, so the order counts: "diff_b" comes before "diff_a" and must not be
    // sorted.
    EXPECT_EQ(SaveData::Data->DifficultyList, (Strings{"diff_b", "diff_a"}));
}

TEST_F(ChapterList, ARecommendedGuideIsOfferedFirstAndSkippingGivesItsItemsBeforeTheChapter) {
    // The base fixture marks the guide as played; without this reset the offer of the guide would
    // have no reason to appear.
    UserData::Data->IsGuidePlayed = false;
    ASSERT_TRUE(OpenChapters());
    ASSERT_TRUE(ClickEntry("recommend"));
    ASSERT_TRUE(WaitText("Not trained yet"));
    EXPECT_TRUE(UserData::Data->IsGuidePlayed);
    EXPECT_TRUE(UserData::IsFileExist()) << "marked and saved before the answer";
    ASSERT_TRUE(ui.ClickText("Skip training"));
    // Checked before the role is confirmed, so the items must have been given by the skip itself
    // and not by the start of the run.
    EXPECT_EQ(ItemManager::Instance().AcquiredItems.size(), 2u);
    ASSERT_TRUE(ConfirmRole());
    ASSERT_TRUE(ui.WaitUntil([] { return SaveData::Data != nullptr; }, "the chapter's run"));
    EXPECT_EQ(SaveData::Data->GalaxyID, "galaxy_two");
}

TEST_F(ChapterList, AChapterWithoutAGalaxyStartsNothingAndSaysWhy) {
    std::vector<std::string> warnings;
    const int log = platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Warning) warnings.push_back(line);
    });
    ASSERT_TRUE(OpenChapters());
    // Drops warnings logged while the list was opening, so only those from the click onwards are
    // counted.
    warnings.clear();
    ASSERT_TRUE(ClickEntry("empty"));
    ASSERT_TRUE(WaitText("Start Empty?"));
    ASSERT_TRUE(ui.ClickText("OK"));
    ui.Frames(10);
    platform::Log::RemoveHandler(log);
    EXPECT_FALSE(ui.IsVisible("PanelTransition"));
    EXPECT_EQ(SaveData::Data, nullptr);
    EXPECT_TRUE(UIPanelChapters::Get()->IsShow()) << "the list stays";
    int said = 0;
    // Each comparison adds 1 or 0, so this counts matching lines. Other warnings are tolerated,
    // but the chapter must be named once and not repeatedly.
    for (const auto& w : warnings) said += w.find("chapter empty names no galaxy") != std::string::npos;
    EXPECT_EQ(said, 1) << "one warning names the chapter";
}

}  // namespace
