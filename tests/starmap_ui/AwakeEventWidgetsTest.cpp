// The awake-event list and its completion panel as a player meets them: an erased awake event's
// bonus techs above the completed one, a second completion joining the open panel, the mouse
// buttons on the mask, and the list of a continued run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Transform.h"
#include "starmap/ItemAwakeEvent.h"
#include "starmap/UIAnotherAwakeEventComplete.h"
#include "starmap/UIAwakeEventDisplay.h"
#include "starmap/UIItemAwakeEventTechArea.h"
#include "starmap_ui/StarMapUiFixture.h"
#include "support/SoundRecord.h"

namespace {

using Strings = std::vector<std::string>;

// Plays awake events through StrategyManager and simulated input, then checks what the list, the
// completion panel, the cancel stack, the sound record and the save data hold. Completions enter
// either through CompleteOnTheNextStep, which marks an exposed node and runs the strategy step, or
// through a direct CompleteAwakeEvent call. The tech rows and texts must be registered before
// either route is taken, because the widgets show names looked up from them. Presented and Listed
// read children in sibling order, so the expected values depend on order as well as content.
constexpr const char* AwakeMask = "UIAnotherAwakeEventComplete/Mask";
constexpr const char* AwakeFrame = "UIAnotherAwakeEventComplete/Title";
constexpr const char* AwakeSound = "test_awake_happens";

class AwakeEventScreens : public StarMapUiFixture {
protected:
    void SetUp() override {
        StarMapUiFixture::SetUp();
        auto settings = ConfigGlobalSetting::GetConfig();
        ASSERT_TRUE(settings);
        // With this count, one completion beside an erased event presents 2 + 1 = 3 rows.
        settings->AwakeEventBonusTechCount = MyInt::From(2);
        settings->AwakeEventHappensSFX = std::make_shared<SFXPlayer>(std::string(AwakeSound));
        // AddTechRow gives a profession only to rows of type "Tech", so these two stay outside the
        // run's profession.
        for (const char* id : {"awake_a", "awake_b"}) AddTechRow(id, "Awakeness");
        // Techs the run's profession may roll.
        SaveData::Data->ProfessionsList = {"test_profession"};
        // Three candidates stand against two bonus places, so the tests check that a presented
        // tech is owned and never name the one expected.
        for (const char* id : {"tech_1", "tech_2", "tech_3"}) AddTechRow(id, "Tech");
        std::vector<std::pair<std::string, std::string>> texts;
        // For tech_1 this yields tech_1_Name reading "Name of tech_1" and tech_1_Desc reading
        // "What tech_1 does". The "Name of " prefix is eight characters long, and the bonus test
        // cuts exactly that many to get the ID back.
        for (const char* id : {"awake_a", "awake_b", "tech_1", "tech_2", "tech_3"}) {
            texts.emplace_back(std::string(id) + "_Name", std::string("Name of ") + id);
            texts.emplace_back(std::string(id) + "_Desc", std::string("What ") + id + " does");
        }
        AddTexts("Tech", texts);
        AddTexts("Strategy", {{"Awake_Event_Explore_Finish_Bonus", "Bonus tech"},
                              {"Another_Awake_Event_Completed", "Threat awakened"},
                              {"Completed_Awake_Events", "Awakened threats"}});
        // Cleared last, so SoundsPlayed counts from zero in each test whatever the setup played.
        testing_support::ClearSoundRecords();
    }
    static void AddTechRow(const std::string& id, const std::string& type) {
        auto row = std::make_shared<ItemConfigTech>();
        row->ID = id;
        row->Type = MyString::From(type);
        row->Rank = MyInt::From(1);
        if (type == "Tech") row->BelongToProfessions = {MyString::From("test_profession")};
        row->Name = TranslatedString::Get("Tech|" + id + "_Name");
        row->Desc = TranslatedString::Get("Tech|" + id + "_Desc");
        ConfigManager::Instance().GetConfig<ConfigTech>()->AddItemConfig(id, row);
    }
    // The panel is reached through the list and is null while no list exists. Tests that
    // dereference the result first wait for the mask or frame to show.
    static UIAnotherAwakeEventComplete* Panel() {
        UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get();
        return list ? list->Another : nullptr;
    }
    // What each presented tech's line and name read, top to bottom.
    std::vector<std::pair<std::string, std::string>> Presented() const {
        // Index 0 is the top row. Children without the tech area component are skipped, and a
        // missing panel gives the same empty result as a panel without techs.
        std::vector<std::pair<std::string, std::string>> out;
        auto* panel = Panel();
        if (!panel || !panel->Content) return out;
        platform::Transform* t = panel->Content->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* area = t->GetChild(i)->gameObject()->GetComponent<UIItemAwakeEventTechArea>())
                out.emplace_back(area->DangerText->text(), area->Name->text());
        return out;
    }
    // Holds displayed names, not IDs, in the order the entries stand in the list.
    static Strings Listed() {
        Strings out;
        UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get();
        if (!list || !list->Content) return out;
        platform::Transform* t = list->Content->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* item = t->GetChild(i)->gameObject()->GetComponent<ItemAwakeEvent>()) out.push_back(item->Name->text());
        return out;
    }
    // Counts only the awake-event sound, so clicks and other interface sounds do not disturb the
    // expectations.
    static int SoundsPlayed() {
        const Strings played = testing_support::PlayedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), AwakeSound));
    }
    // An awake event standing on an exposed node when the step after an explored node runs.
    void CompleteOnTheNextStep(const std::string& id, bool isErased) {
        StarNode* node = ExposedNode();
        // A failed assertion leaves only this helper; the calling test carries on to its own
        // assertions.
        ASSERT_TRUE(node);
        // The node has to carry the event before the strategy step runs, since that step is what
        // completes it.
        node->TriggerAwakeEvent(id);
        StrategyManager::Instance().PrepareInitStrategy(true, true, isErased, false);
    }
};

TEST_F(AwakeEventScreens, AnErasedAwakeEventsBonusTechsArePresentedAboveTheCompletedOne) {
    CompleteOnTheNextStep("awake_a", true);
    ASSERT_TRUE(ui.WaitVisible(AwakeFrame));
    const auto presented = Presented();
    // Stops the test here on a wrong size, because indices 0 to 2 are read below.
    ASSERT_EQ(presented.size(), 3u);
    EXPECT_EQ(presented[0].first, "Bonus tech");
    EXPECT_EQ(presented[1].first, "Bonus tech");
    EXPECT_EQ(presented[2], std::make_pair(std::string("Threat awakened"), std::string("Name of awake_a")));
    // PlayerTeches holds IDs while the panel shows names, so "Name of tech_2" is cut to "tech_2"
    // before the search.
    const Strings owned = SaveData::Data->PlayerTeches;
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(std::find(owned.begin(), owned.end(), presented[static_cast<size_t>(i)].second.substr(8)), owned.end())
            << presented[static_cast<size_t>(i)].second << " is presented but not owned";
    EXPECT_EQ(SoundsPlayed(), 1);
    // The bonus techs appear in the panel only; the list and the save record take just the
    // completed event, the list by name and the record by ID.
    EXPECT_EQ(Listed(), Strings{"Name of awake_a"});
    EXPECT_EQ(SaveData::Data->CompletedAwakeEvent, Strings{"awake_a"});
}

TEST_F(AwakeEventScreens, ACompletionWhileThePanelIsOpenJoinsItWithoutBonusOrSound) {
    CompleteOnTheNextStep("awake_a", false);
    ASSERT_TRUE(ui.WaitVisible(AwakeFrame));
    ASSERT_EQ(Presented().size(), 1u) << "no bonus without an erased awake event";
    // Taken while the panel is open, so its own cancel action is already counted.
    const size_t cancels = Cancel().CancelStack.size();
    // The last argument reports an erased event, the condition that brings bonus techs when the
    // panel opens fresh. Here the panel is already open, so the total is 1 + 1 = 2 rows and not 1
    // + 2 + 1 = 4.
    StrategyManager::Instance().CompleteAwakeEvent("awake_b", true, false, true);
    Frames(2);
    const auto presented = Presented();
    ASSERT_EQ(presented.size(), 2u) << "joined without bonus techs, though an awake event was erased";
    EXPECT_EQ(presented[1], std::make_pair(std::string("Threat awakened"), std::string("Name of awake_b")));
    EXPECT_EQ(SoundsPlayed(), 1) << "the sound played once";
    EXPECT_EQ(Cancel().CancelStack.size(), cancels) << "no second cancel action";
    EXPECT_EQ(Listed(), (Strings{"Name of awake_a", "Name of awake_b"}));
}

// The right button is also the game's cancel key, which closes the panel like the Escape key; the
// mask itself answers only to the left button.
TEST_F(AwakeEventScreens, ARightClickOnTheMaskIsNoCloseALeftClickFliesThePanelIntoTheList) {
    CompleteOnTheNextStep("awake_a", false);
    ASSERT_TRUE(ui.WaitVisible(AwakeMask));
    const size_t cancels = Cancel().CancelStack.size();
    // Beside the frame, where only the mask lies.
    auto clickMask = [&](int button) {
        ui.MoveTo(platform::Vector2{12, 12});
        // Proves that the press will land on the mask and not on something lying over it. Inside
        // the lambda a failure ends only this click, not the test.
        ASSERT_EQ(ui.ObjectAt(platform::Vector2{12, 12}), Panel()->Mask);
        ui.Press(button);
        ui.Release(button);
        Frames(1);
    };
    // The right button would also reach the cancel handling and close the panel that way. Blocking
    // it leaves the mask's own answer as the only thing tested, and it must be lifted again for
    // the later right click to work.
    Cancel().SetBlocked(true);
    clickMask(1);
    // Gives a close that was wrongly started time to show before the panel is checked.
    Frames(6);
    Cancel().SetBlocked(false);
    EXPECT_TRUE(ui.IsVisible(AwakeMask)) << "a right click on the mask leaves it open";
    EXPECT_TRUE(ui.IsVisible(AwakeFrame));
    EXPECT_EQ(Cancel().CancelStack.size(), cancels);
    // One frame after this click the mask is hidden and the cancel action removed, while the frame
    // stays visible until its flight ends. The two are therefore checked separately.
    clickMask(0);
    EXPECT_FALSE(ui.IsVisible(AwakeMask)) << "the mask goes at once";
    EXPECT_TRUE(ui.IsVisible(AwakeFrame)) << "the frame is still flying";
    EXPECT_EQ(Cancel().CancelStack.size(), cancels - 1) << "its cancel action is gone";
    ASSERT_TRUE(ui.WaitHidden(AwakeFrame, 20));
    EXPECT_EQ(Panel()->Title->transform()->localScale().x, 0.0f) << "it shrank into the list";
    EXPECT_TRUE(Presented().empty()) << "the presented techs went back to their pool";
    EXPECT_EQ(Listed(), Strings{"Name of awake_a"});
    EXPECT_TRUE(ui.IsVisible("UIAwakeEventDisplay/Title"));

    // Opened again, the right button as the cancel key closes it.
    StrategyManager::Instance().CompleteAwakeEvent("awake_b", true, false, false);
    ASSERT_TRUE(ui.WaitVisible(AwakeMask));
    Frames(8);
    // The same click that did nothing above now closes the panel, because cancel handling is no
    // longer blocked. The stack ends at cancels - 1 since the baseline was taken with a panel
    // open.
    clickMask(1);
    EXPECT_FALSE(ui.IsVisible(AwakeMask));
    EXPECT_EQ(Cancel().CancelStack.size(), cancels - 1);
}

TEST_F(AwakeEventScreens, ACancelKeyClosesThePanelAndTheCloseButtonToo) {
    CompleteOnTheNextStep("awake_a", false);
    ASSERT_TRUE(ui.WaitVisible(AwakeMask));
    // Calling back() on an empty stack would be undefined, so the test stops here if nothing was
    // pushed.
    ASSERT_FALSE(Cancel().CancelStack.empty());
    EXPECT_EQ(Cancel().CancelStack.back().Target, Panel()) << "the panel's Hide is on top";
    // Calls the handler directly, which tests the stack entry without going through key input.
    Cancel().HandleCancel();
    EXPECT_FALSE(ui.IsVisible(AwakeMask));
    // The frame must be gone before the next completion, so that the row count below describes a
    // newly opened panel and not one that was joined.
    ASSERT_TRUE(ui.WaitHidden(AwakeFrame, 20));
    EXPECT_EQ(Panel()->Title->transform()->localScale().x, 0.0f) << "it shrank into the list";
    StrategyManager::Instance().CompleteAwakeEvent("awake_b", true, false, false);
    ASSERT_TRUE(ui.WaitVisible(AwakeFrame));
    // Only awake_b is presented; the row of awake_a did not carry over.
    EXPECT_EQ(Presented().size(), 1u) << "a fresh panel after the last one closed";
    ASSERT_TRUE(ui.Click("UIAnotherAwakeEventComplete/Title/BtnClose"));
    ASSERT_TRUE(ui.WaitHidden(AwakeFrame, 20));
    EXPECT_FALSE(ui.IsVisible(AwakeMask));
}

TEST_F(AwakeEventScreens, AContinuedRunListsItsAwakeEventsWithoutAPanelAndClearingHidesTheHeading) {
    // With these arguments a completion adds its list entry but opens no panel, plays no sound and
    // writes nothing to the save record, as the checks below confirm.
    StrategyManager::Instance().CompleteAwakeEvent("awake_a", false, true, false);
    StrategyManager::Instance().CompleteAwakeEvent("awake_b", false, true, false);
    Frames(2);
    EXPECT_EQ(Listed(), (Strings{"Name of awake_a", "Name of awake_b"}));
    EXPECT_EQ(ui.Text("UIAwakeEventDisplay/Title"), "Awakened threats");
    EXPECT_TRUE(ui.IsVisible("UIAwakeEventDisplay/Endline"));
    EXPECT_FALSE(ui.IsVisible(AwakeMask));
    EXPECT_EQ(SoundsPlayed(), 0);
    EXPECT_TRUE(SaveData::Data->CompletedAwakeEvent.empty()) << "a continued run's record already holds them";

    // Removal goes by tech ID, though the list shows names. No frame runs before the check, so the
    // entry has to leave the list within the call.
    UIAwakeEventDisplay::Instance.Get()->RemoveAwakeEvent("awake_a");
    EXPECT_EQ(Listed(), Strings{"Name of awake_b"});
    // With the last entry gone, the heading and the end line must hide as well.
    StrategyManager::Instance().ClearStrategy(false);
    Frames(1);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(ui.IsVisible("UIAwakeEventDisplay/Title"));
    EXPECT_FALSE(ui.IsVisible("UIAwakeEventDisplay/Endline"));
}

TEST_F(AwakeEventScreens, AnEntryTellsWhatItsTechDoesWhenPointedAtOrClicked) {
    StrategyManager::Instance().CompleteAwakeEvent("awake_a", false, true, false);
    Frames(2);
    UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get();
    // Exactly one child makes GetChild(0) certain to be the entry under test.
    ASSERT_TRUE(list && list->Content->transform()->childCount() == 1);
    auto* item = list->Content->transform()->GetChild(0)->gameObject()->GetComponent<ItemAwakeEvent>();
    ASSERT_TRUE(ui.MoveTo(testing_support::UiDriver::PathOf(item->transform()->Find("Btn")->gameObject())));
    Frames(2);
    ASSERT_TRUE(item->DescBox) << "pointing opens the description box";
    // A point in the corner, away from the entry, makes the pointer leave it.
    ui.MoveTo(platform::Vector2{2, 2});
    Frames(2);
    EXPECT_FALSE(item->DescBox) << "leaving closes it";
    ASSERT_TRUE(ui.Click(item->transform()->Find("Btn")->gameObject()));
    // The text is looked up anew on each poll because the box may appear some frames after the
    // click. The null test comes first so that PathOf receives only an object that was found.
    EXPECT_TRUE(ui.WaitUntil([&] { return ui.FindByText("What awake_a does") != nullptr && ui.IsVisible(
                                              testing_support::UiDriver::PathOf(ui.FindByText("What awake_a does"))); },
                             "the information box"));
}

}  // namespace
