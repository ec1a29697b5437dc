// The card list panel and its filter bar, used as a player would: opening lists, picking cards,
// closing with the cancel key, typing a search and switching toggles (tests/cards/fixtures/cardlists).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"
#include "cards/CardSideFixture.h"
#include "campaign/StrategyManager.h"
#include "cards/UIBtnCheckDeck.h"
#include "cards/UICardFilter.h"
#include "cards/UIPanelShowDiscardNExhaust.h"
#include "cards/UIPanelShowCards.h"
#include "input/CancelKeyManager.h"
#include "input/InputManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Transform.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/AudioManager.h"
#include "save/UserData.h"
#include "support/SoundRecord.h"

using namespace testing_support;

namespace {
// Opens card lists through UIManager, works them with clicks, typing and keys from the ui driver,
// and compares the ids of the Card objects in the grid with the expected ones. Filling the grid
// and hiding the panel take several frames, so the tests step frames before reading and wait for
// the hide before opening the next list. Toggles are found by their visible label, which ties the
// tests to the texts added during setup. The deck button tests build on the same fixture and send
// the star map events themselves.
constexpr const char* Panel = "PanelShowCards";

// Holds what the tests share: the list being shown, the count of filter changes, and the two frame
// hooks that keep input and the cancel key running.
class CardLists : public CardSideFixture {
protected:
    std::string DataFolder() const override { return "cardlists"; }
    void SetUp() override {
        CardSideFixture::SetUp();
        // These texts are test data as well as labels. "Abc" matches the search "ab" by name and
        // "Raise AB shields" by description, and the type, rank and profession names are the
        // labels ClickToggle looks for, so changing one here changes what the tests can find.
        AddTexts("Card", {{"abc_Name", "Abc"},
                          {"abc_Desc", "A heavy hull"},
                          {"xyz_Name", "Xyz"},
                          {"xyz_Desc", "Raise AB shields"},
                          {"secret_Name", "Secret"},
                          {"drone_Name", "Drone"},
                          {"plain_Name", "Plain"},
                          {"plain_Desc", "Nothing"},
                          {"t_unit_Name", "Unit"},
                          {"t_tactic_Name", "Tactic"},
                          {"t_drone_Name", "Drone type"},
                          {"r_low_Name", "Low"},
                          {"r_mid_Name", "Mid"},
                          {"r_high_Name", "High"},
                          {"pro_fleet_Name", "Fleet"},
                          {"pro_swarm_Name", "Swarm"},
                          {"pro_guild_Name", "Guild"},
                          {"Codex_Main", "Main"},
                          {"Codex_Side", "Side"}});
        AddTexts("Menu", {{"Show_Cards", "Cards"},
                          {"Sort_Normal", "Default"},
                          {"Sort_Rank", "By rank"},
                          {"Sort_Type", "By type"},
                          {"Sort_Ascent", "Ascending"},
                          {"Sort_Descent", "Descending"},
                          {"Show_Discard_Pile", "Discard pile"},
                          {"Show_Exhaust_Pile", "Exhaust pile"},
                          {"All_Cards", "All cards"},
                          {"Show_Deck", "Deck"},
                          {"Noname_Card", "Unknown Card"}});
        // Each frame counts as 0.05 seconds, so waits given in frames have a fixed length: eight
        // frames are 0.4 seconds.
        SetDelta(0.05f);
        auto& engine = platform::Engine::Get();
        // Input is read before the frame's updates and the cancel key is handled after the late
        // updates, so a key pressed in a test passes through both in that order.
        m_hooks[0] = engine.AddFrameHook(platform::FramePhase::BeforeUpdate, [] { InputManager::Instance().Update(); });
        m_hooks[1] = engine.AddFrameHook(platform::FramePhase::AfterLateUpdate,
                                         [] { CancelKeyManager::Instance().LateUpdate(); });
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_ChangeCardFilter, this,
                                                    [this](UICardFilter*) { ++filterChanges; });
    }
    void TearDown() override {
        // The engine is reached through a global accessor, so hooks left in place would go on
        // running in later tests. They are removed before the base fixture takes its world down.
        for (int id : m_hooks) platform::Engine::Get().RemoveFrameHook(id);
        CardSideFixture::TearDown();
    }

    UIPanelShowCards& Shower() { return *UIPanelShowCards::Get(); }
    // The ids of the card objects in the grid, in grid order.
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        platform::Transform* content = Shower().Content->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            Card* card = content->GetChild(i)->gameObject()->GetComponent<Card>();
            // Children without a Card or without a record are skipped, so the result can be
            // shorter than the child count.
            if (card && card->ThisOneCard) ids.push_back(card->ThisOneCard->ID);
        }
        return ids;
    }
    // Indexes the grid's children directly and skips nothing, so an index agrees with Listed()
    // only while every child is a card with a record. The index must be below the child count.
    Card* ListedCard(int index) {
        return Shower().Content->transform()->GetChild(index)->gameObject()->GetComponent<Card>();
    }
    // Opens a list the way the openers do and lets the grid fill.
    void Open(const std::vector<std::string>& ids, bool canHide = true, UIManager::CardsHideCall hide = nullptr,
              UIManager::CardClickCall click = nullptr, bool hideAfterClick = true) {
        // The panel is given a pointer to the list and goes on making cards in later frames, so
        // the list is kept in the fixture and not in a local variable.
        lastList = Records(ids);
        UIManager::Instance().PopCardsToShowThatCanShowZeroCards(&lastList, canHide, std::move(hide),
                                                                 std::move(click), hideAfterClick, "", "-", false,
                                                                 false);
        // Seven cards appear on opening and up to seven more with each frame, so three frames are
        // enough for the short lists opened here.
        ui.Frames(3);
    }
    bool ClickCard(int index) {
        return ui.Click(ListedCard(index)->gameObject());
    }
    // Tests poll this after closing a list, because the panel takes some frames to become hidden.
    bool Shown() { return !View(Panel)->IsHidden(); }
    platform::UIView* View(const char* name) { return UIManager::Instance().GetPanel(name); }
    // Clicks the filter toggle showing `label`.
    bool ClickToggle(const std::string& label) {
        // Looks through the five filter groups in order and clicks the first exact match, so a
        // label must be unique across all of them; "Drone type" is kept apart from the card name
        // "Drone" in the same way. Entries with IsText set are passed over. A missing label
        // records a failure here, so it is reported even where the caller ignores the result.
        UICardFilter* bar = Shower().CardFilter;
        for (auto* list : {&bar->SortFilters, &bar->SortAscentFilters, &bar->TypeFilters, &bar->RankFilters,
                           &bar->ProfessionFilters})
            for (UIItemCardFilter* item : *list)
                if (!item->IsText && item->ToggleText->text() == label) return ui.Click(item->Toggle->gameObject());
        ADD_FAILURE() << "no filter toggle shows " << label;
        return false;
    }
    // ASSERT_TRUE returns from this helper only: a failed click marks the test as failed, but the
    // caller goes on to its next line.
    void ExpandFilter() { ASSERT_TRUE(ui.Click(std::string(Panel) + "/CardFilter/DispandArea/BtnExpand")); }

    UIManager::CardList lastList;
    // Counts from setup on, so a test that needs an exact number sets it to zero just before the
    // action it measures.
    int filterChanges = 0;

private:
    int m_hooks[2] = {0, 0};
};

TEST_F(CardLists, FifteenCardsAppearSevenAtATimeAndTheStepEndsOnTheFourthFrame) {
    std::vector<std::string> ids(15, "abc");
    lastList = Records(ids);
    // Calls UIManager directly because Open() runs three frames before returning, which would hide
    // the steps measured here.
    UIManager::Instance().PopCardsToShow(&lastList, true, nullptr, nullptr, true, "", "-", false, false);
    // The first sample is taken before any frame runs, so the seven cards must come from the
    // opening call itself.
    std::vector<std::size_t> counts{Listed().size()};
    std::vector<bool> running{Shower().CoroutineCreateCard.IsRunning()};
    for (int frame = 0; frame < 3; ++frame) {
        ui.Frames(1);
        counts.push_back(Listed().size());
        running.push_back(Shower().CoroutineCreateCard.IsRunning());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{7, 14, 15, 15}));
    // All fifteen cards are there in the third sample (7, 14, 15), but the coroutine is still
    // running then and ends one frame later.
    EXPECT_EQ(running, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(ui.Text(std::string(Panel) + "/Title"), "Cards");
    EXPECT_FALSE(ui.IsVisible(std::string(Panel) + "/NoValidCardsMask"));
}

TEST_F(CardLists, TheCancelKeyClosesOnlyAViewAndWorksAgainOnceAChoiceHides) {
    struct Case {
        const char* what;
        bool canHide;
        bool withCallback;
        bool closedByKey;
    };
    // The key closes a list only if the player may close it and nobody waits for its result. The
    // second case shows the difference: its close button is visible, yet the key leaves it open
    // because a callback is attached.
    for (const Case& c : {Case{"a view", true, false, true}, Case{"a choice with a callback", true, true, false},
                          Case{"a list the player may not close", false, false, false}}) {
        int hides = 0;
        Open({"abc", "xyz"}, c.canHide, c.withCallback ? UIManager::CardsHideCall([&](auto*) { ++hides; }) : nullptr);
        ASSERT_TRUE(Shown()) << c.what;
        EXPECT_EQ(testing_support::LastState("deck"), "yes") << c.what;
        EXPECT_EQ(ui.IsVisible(std::string(Panel) + "/CloseFrame/BtnClosePanel"), c.canHide) << c.what;
        ui.PressKey(platform::KeyCode::Escape);
        // Five frames leave time for the key to be handled and for a hide to finish, so a list
        // still shown afterwards was really kept open.
        ui.Frames(5);
        EXPECT_EQ(!Shown(), c.closedByKey) << c.what;
        // Lists the key did not close are closed by code, so every case reaches the checks below
        // with a hidden panel.
        if (Shown()) {
            UIManager::Instance().HidePopCardsToShowPanel();
            ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the list to hide")) << c.what;
        }
        // The hide callback runs once even though no card was clicked.
        EXPECT_EQ(hides, c.withCallback ? 1 : 0) << c.what;
        // However the list was closed, it must leave no block and no stack entry behind. A
        // leftover block would stop the key from closing the next view, which the last step of
        // this test tries.
        EXPECT_EQ(CancelKeyManager::Instance().Blocks, 0) << c.what;
        EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty()) << c.what;
        EXPECT_EQ(testing_support::LastState("deck"), "no") << c.what;
        EXPECT_TRUE(Listed().empty()) << c.what;
    }
    // After a choice the key closes the next view again.
    Open({"abc"});
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the view to close by the cancel key"));
}

TEST_F(CardLists, AChoiceHandsOverTheClickedCardsInClickOrder) {
    std::vector<std::string> clicked;
    std::vector<std::string> handed;
    // Starts as true so that the later EXPECT_FALSE also fails if the click callback never runs.
    bool hidingWhenClicked = true;
    // A pick that hides at once: the click callback runs before the hide starts.
    Open({"abc", "xyz"}, false,
         [&](const UIManager::CardList* cards) { handed = Ids(*cards); },
         [&](Card* card) {
             clicked.push_back(card->ThisOneCard->ID);
             hidingWhenClicked = !Shower().IsVisible();
         });
    // The list was opened with canHide false and still closes after the click: that flag limits
    // the player's own ways of closing, while hideAfterClick, true by default, closes it after a
    // pick.
    ASSERT_TRUE(ClickCard(1));
    ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the choice to hide after the click"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"xyz"}));
    EXPECT_FALSE(hidingWhenClicked);
    // The hide callback receives the picked cards, not the list that was offered.
    EXPECT_EQ(handed, (std::vector<std::string>{"xyz"}));

    // Picks that do not hide keep every click, repeats too.
    handed.clear();
    // With hideAfterClick false the picks pile up until the close button ends the choice. Clicking
    // card 0 twice and card 1 once gives "abc", "abc", "xyz", with the repeat kept and the order
    // unchanged.
    Open({"abc", "xyz"}, true, [&](const UIManager::CardList* cards) { handed = Ids(*cards); }, nullptr, false);
    ASSERT_TRUE(ClickCard(0));
    ui.Frames(8);  // a second click this soon would be a double click
    ASSERT_TRUE(ClickCard(0));
    ASSERT_TRUE(ClickCard(1));
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(ui.Click(std::string(Panel) + "/CloseFrame/BtnClosePanel"));
    ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the list to close by its button"));
    EXPECT_EQ(handed, (std::vector<std::string>{"abc", "abc", "xyz"}));
}

TEST_F(CardLists, AViewOnlyRecordsClicksAndClosesByItsBackdrop) {
    Open({"abc", "xyz"});
    ASSERT_TRUE(ClickCard(0));
    EXPECT_TRUE(Shown());
    // Without callbacks a click has no receiver, but it is still recorded in SelectedCards.
    EXPECT_EQ(Ids(Shower().SelectedCards), (std::vector<std::string>{"abc"}));
    // Clicks a bare screen point near the corner, away from the cards, since the backdrop is not
    // addressed by name here.
    ui.MoveTo(platform::Vector2{20, 20});
    ui.Press();
    ui.Release();
    EXPECT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the view to close by its backdrop"));
}

TEST_F(CardLists, AnEmptyListSaysSoAndShowsNoCards) {
    // Open() uses the UIManager call that accepts zero cards, so an empty list opens the panel and
    // shows the mask in place of cards.
    Open({});
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(ui.IsVisible(std::string(Panel) + "/NoValidCardsMask"));
    EXPECT_TRUE(Listed().empty());
}

TEST_F(CardLists, ASearchIgnoresCaseInNamesAndDescriptions) {
    Open({"plain", "abc", "xyz", "drone"});
    ASSERT_TRUE(ui.Click(std::string(Panel) + "/CardFilter/SearchInput"));
    ASSERT_TRUE(ui.Type("ab"));
    ui.Frames(3);
    // "abc" passes by its name and "xyz" only by the capital AB in its description. Matches keep
    // the order in which the list was opened.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc", "xyz"}));
    // No name or description contains "zz", so a search that leaves nothing must show the same
    // mask as a list opened empty.
    ASSERT_TRUE(ui.Type("zz"));
    ui.Frames(3);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(ui.IsVisible(std::string(Panel) + "/NoValidCardsMask"));
}

TEST_F(CardLists, TogglesNarrowTheList) {
    struct Case {
        const char* what;
        std::vector<std::string> toggles;  // labels clicked in turn
        std::vector<std::string> listed;
    };
    // Professions replace each other: "Fleet" then "Guild" leaves only "plain". Types add up:
    // "Unit" gives two cards, and "Unit" with "Tactic" gives all four. Different groups narrow
    // each other, so "Tactic" with "Low" leaves only "xyz". Equal ranks keep their opening order
    // in both directions: "plain" stays ahead of "drone" even when descending, so descending is
    // not the ascending list reversed. "drone" passes the "Unit" filter but sorts after "xyz" by
    // type.
    const std::vector<Case> cases = {
        {"nothing on", {}, {"plain", "abc", "xyz", "drone"}},
        {"a profession", {"Fleet"}, {"abc", "xyz"}},
        {"a profession switched off again", {"Fleet", "Fleet"}, {"plain", "abc", "xyz", "drone"}},
        {"another profession of the group", {"Fleet", "Guild"}, {"plain"}},
        {"a type passes the types the same as it", {"Unit"}, {"abc", "drone"}},
        {"two types", {"Unit", "Tactic"}, {"plain", "abc", "xyz", "drone"}},
        {"a rank", {"Mid"}, {"plain", "drone"}},
        {"a type and a rank", {"Tactic", "Low"}, {"xyz"}},
        {"sorted by rank", {"By rank"}, {"xyz", "plain", "drone", "abc"}},
        {"sorted by rank, descending", {"By rank", "Descending"}, {"abc", "plain", "drone", "xyz"}},
        {"sorted by type", {"By type"}, {"abc", "plain", "xyz", "drone"}},
    };
    for (const Case& c : cases) {
        Open({"plain", "abc", "xyz", "drone"});
        ExpandFilter();
        // The toggles are clicked one after another and the list is read only at the end, so each
        // case checks the combined result.
        for (const std::string& label : c.toggles) ASSERT_TRUE(ClickToggle(label)) << c.what << ": " << label;
        ui.Frames(3);
        EXPECT_EQ(Listed(), c.listed) << c.what;
        // The sort stays as chosen; the next opening puts it back for the next case.
        for (const char* label : {"Default", "Ascending"}) ClickToggle(label);
        UIManager::Instance().HidePopCardsToShowPanel();
        // The next case opens the same panel, so this one has to be fully hidden first.
        ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the list to hide")) << c.what;
    }
}

TEST_F(CardLists, SwitchingTheSortFromRankToTypeRaisesTwoChanges) {
    Open({"plain", "abc", "xyz"});
    ExpandFilter();
    ASSERT_TRUE(ClickToggle("By rank"));
    // Choosing "By rank" has already raised changes of its own, so the count starts again just
    // before the switch being measured.
    filterChanges = 0;
    ASSERT_TRUE(ClickToggle("By type"));
    // One click gives two events, because the rank toggle goes off as the type toggle comes on. A
    // listener therefore runs twice for a single change of sort.
    EXPECT_EQ(filterChanges, 2);
    ui.Frames(3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc", "plain", "xyz"}));
    // The bar collapsed gives the grid its larger size back.
    EXPECT_EQ(Shower().CardArea->sizeDelta(), Shower().CardAreaExpandSize);
    ASSERT_TRUE(ui.Click(std::string(Panel) + "/CardFilter/MainArea/BtnDispand"));
    EXPECT_EQ(Shower().CardArea->sizeDelta(), Shower().CardAreaDispandSize);
}

TEST_F(CardLists, AFilterChangeWhileTheGridFillsStartsItAgain) {
    // Ten "abc" come before ten "xyz", so the first seven cards made are all "abc" and any of them
    // left in the grid after the search would show up.
    std::vector<std::string> ids(10, "abc");
    ids.insert(ids.end(), 10, "xyz");
    lastList = Records(ids);
    UIManager::Instance().PopCardsToShow(&lastList, true, nullptr, nullptr, true, "", "-", false, false);
    ASSERT_EQ(Listed().size(), 7u);
    // Sets the text directly instead of typing it, so that no frame passes and the fill is still
    // under way when the filter changes.
    Shower().CardFilter->SearchInput->SetText("xyz");
    // The restart happens inside the text change: the old cards are gone and the first seven
    // matches are already there. The remaining three follow in later frames, for ten in total.
    EXPECT_EQ(Listed(), std::vector<std::string>(7, "xyz"));
    ui.Frames(3);
    EXPECT_EQ(Listed(), std::vector<std::string>(10, "xyz"));
}

TEST_F(CardLists, TheCodexShowsTheFirstProfessionsCardsLockedWhereUnseen) {
    // The seen cards have to be in place before the codex opens, since they decide which names are
    // shown.
    UserData::Data = std::make_unique<UserDataStruct>();
    UserData::Data->SeenCards = {"abc"};
    UIManager::Instance().ShowAllCards();
    ui.Frames(3);
    // A locked card is still listed with its real id; only its displayed name changes. Here "abc"
    // is seen, so "xyz" and "secret" both read "Unknown Card".
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc", "xyz", "secret"}));
    EXPECT_EQ(ui.Text(std::string(Panel) + "/Title"), "All cards");
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(ListedCard(i)->Name->text());
    EXPECT_EQ(names, (std::vector<std::string>{"Abc", "Unknown Card", "Unknown Card"}));
    // One profession stays selected: clicking it again keeps it, another one takes over.
    ASSERT_TRUE(ClickToggle("Fleet"));
    ui.Frames(3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc", "xyz", "secret"}));
    ASSERT_TRUE(ClickToggle("Guild"));
    ui.Frames(3);
    // "plain" is not among the seen cards either, so its readable name below comes from its rank.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(ListedCard(0)->Name->text(), "Plain") << "an always-seen rank is never locked";
}

TEST_F(CardLists, TheCodexKeepsTheTypeAndRankChosenAtTheLastOpening) {
    UserData::Data = std::make_unique<UserDataStruct>();
    UIManager::Instance().ShowAllCards();
    ui.Frames(3);
    ASSERT_TRUE(ClickToggle("Tactic"));
    ui.Frames(3);
    // The first profession is still selected, so the type filter works within its three cards and
    // drops "abc".
    EXPECT_EQ(Listed(), (std::vector<std::string>{"xyz", "secret"}));
    UIManager::Instance().HidePopCardsToShowPanel();
    ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the codex to close"));
    // Reopens without touching a toggle, so the shorter list can only come from the "Tactic"
    // choice kept from before.
    UIManager::Instance().ShowAllCards();
    ui.Frames(3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"xyz", "secret"}));
    // A list opened with "-" starts from no type again.
    UIManager::Instance().HidePopCardsToShowPanel();
    ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the codex to close"));
    Open({"abc", "xyz"});
    // With "Tactic" still on, "abc" would be missing here, as it was from the codex.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc", "xyz"}));
}

TEST_F(CardLists, TheChangeButtonsSwitchBetweenTheHumanPiles) {
    // The piles are filled directly, with different contents and sizes, so each listing shows
    // which pile it came from.
    human->DiscardPile = Records({"abc"});
    human->ExhaustPile = Records({"xyz", "plain"});
    human->PopPanelToShowDiscardPile();
    ui.Frames(3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc"}));
    // The button for the pile on view is hidden, leaving only the one that leads to the other
    // pile.
    EXPECT_FALSE(ui.IsVisible(std::string(Panel) + "/BtnChangeDiscard"));
    // Switches the pile while the panel stays open: the cards, the title and the visible button
    // all change without a hide in between.
    ASSERT_TRUE(ui.Click(std::string(Panel) + "/BtnChangeExhaust"));
    ui.Frames(3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"xyz", "plain"}));
    EXPECT_EQ(ui.Text(std::string(Panel) + "/Title"), "Exhaust pile");
    EXPECT_FALSE(ui.IsVisible(std::string(Panel) + "/BtnChangeExhaust"));
    ASSERT_TRUE(ui.Click(std::string(Panel) + "/BtnChangeDiscard"));
    ui.Frames(3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(ui.Text(std::string(Panel) + "/Title"), "Discard pile");
}

TEST_F(CardLists, AChoiceOpenedFromTheLastOnesCallbackStaysOpen) {
    std::vector<std::string> second;
    // The second list is opened from inside the first one's hide callback, while the first is
    // still closing. The end of that hide must not close the new list or release its hold on the
    // cancel key.
    Open({"abc", "xyz"}, false, [&](const UIManager::CardList*) {
        lastList = Records({"plain"});
        UIManager::Instance().PopCardsToShow(&lastList, false,
                                             [&](const UIManager::CardList* cards) { second = Ids(*cards); },
                                             nullptr, true, "", "-", false, false);
    });
    ASSERT_TRUE(ClickCard(0));
    // Shown() cannot tell the two lists apart, so the wait looks for the second list's card.
    ASSERT_TRUE(ui.WaitUntil([&] { return !Listed().empty() && Listed()[0] == "plain"; }, "the second choice"));
    ui.Frames(3);
    EXPECT_TRUE(Shown());
    // Exactly one block: the first choice has released its own and the second holds one. Two would
    // mean a leak, and zero would let the key act on an open choice.
    EXPECT_EQ(CancelKeyManager::Instance().Blocks, 1);
    ASSERT_TRUE(ClickCard(0));
    ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the second choice to hide"));
    EXPECT_EQ(second, (std::vector<std::string>{"plain"}));
    EXPECT_EQ(CancelKeyManager::Instance().Blocks, 0);
}

TEST_F(CardLists, AViewReopenedAsAChoiceLeavesTheCancelKeyWorking) {
    Open({"abc"});
    // Opens over the first list without a hide between them, turning a view the key can close into
    // a choice it cannot. The single hide below has to clear up after both.
    Open({"xyz"}, true, [](const UIManager::CardList*) {});
    UIManager::Instance().HidePopCardsToShowPanel();
    ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the list to hide"));
    EXPECT_EQ(CancelKeyManager::Instance().Blocks, 0);
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty());
}

TEST_F(CardLists, RowsNamedByDataAndMissingAreReportedOnceByName) {
    struct Case {
        const char* what;
        std::vector<std::string> toggles;
        // The quotes are part of the searched text, so "ghost" does not also match a line about
        // "ghost_card".
        std::string named;
    };
    const std::vector<Case> cases = {
        {"a card row", {}, "\"ghost\""},
        {"a rank row", {"By rank"}, "\"r_gone\""},
        {"a type row", {"By type"}, "\"t_lost\""},
    };
    for (const Case& c : cases) {
        // "ghost" stands for a card with no row of its own, while "stray" is used for the missing
        // rank and type rows, which are reached by sorting.
        Open({c.toggles.empty() ? "ghost" : "stray", "abc"});
        ExpandFilter();
        for (const std::string& label : c.toggles) ASSERT_TRUE(ClickToggle(label)) << c.what;
        ui.Frames(3);
        std::size_t naming = 0;
        // Each comparison adds one or zero, so the sum is the number of log lines that name the
        // row. It must be one, however often the row is looked up while filtering and sorting.
        for (const std::string& line : errorLines) naming += line.find(c.named) != std::string::npos;
        EXPECT_EQ(naming, 1u) << c.what;
        EXPECT_EQ(Listed().size(), 2u) << c.what << ": the card shows without it";
        for (const char* label : {"Default", "Ascending"}) ClickToggle(label);
        UIManager::Instance().HidePopCardsToShowPanel();
        ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the list to hide")) << c.what;
        // Clears the log so that each case counts only its own lines, and so that the codex step
        // below starts from none.
        errorLines.clear();
    }
    // A codex card missing from the card table.
    UIManager::Instance().ShowAllCards();
    ui.Frames(3);
    // The missing codex card belongs to this profession and is not the one shown first, so it
    // takes this click to reach it.
    ASSERT_TRUE(ClickToggle("Swarm"));
    ui.Frames(3);
    std::size_t naming = 0;
    for (const std::string& line : errorLines) naming += line.find("\"ghost_card\"") != std::string::npos;
    EXPECT_EQ(naming, 1u);
}
}  // namespace

namespace {
// Adds entry to the star map on top of the list fixture, because the deck buttons react to the
// strategy events and not to the list panel.
class DeckLists : public CardLists {
protected:
    void EnterStarMap(bool inGuide, int explored) {
        // Both values are set before the event goes out, so whatever handles it sees the state of
        // the current case.
        StarNodeManager::Instance().IsInGuideGalaxy = inGuide;
        SaveData::Data->ExploredStarNodeCount = explored;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    }
};

TEST_F(DeckLists, TheDeckButtonsHideInTheGuideGalaxyUntilANodeIsExplored) {
    struct Case {
        bool inGuide;
        int explored;
        bool shownOnEnter, deckShownOnExit, completeShownOnExit;
    };
    // Outside the guide galaxy both buttons stay on throughout. Inside it with no node explored
    // both are off. With two explored they appear on entering, but on leaving only the complete
    // deck button remains. The cases run in one world, so each also has to undo the button state
    // the one before it left.
    for (const Case& c : {Case{false, 0, true, true, true}, Case{true, 0, false, false, false},
                          Case{true, 2, true, false, true}}) {
        EnterStarMap(c.inGuide, c.explored);
        EXPECT_EQ(UIBtnCheckDeck::Instance.Get()->gameObject()->activeSelf(), c.shownOnEnter) << c.inGuide << c.explored;
        EXPECT_EQ(UIBtnCheckCompleteDeck::Instance.Get()->gameObject()->activeSelf(), c.shownOnEnter);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ExitStrategy);
        EXPECT_EQ(UIBtnCheckDeck::Instance.Get()->gameObject()->activeSelf(), c.deckShownOnExit) << c.inGuide << c.explored;
        EXPECT_EQ(UIBtnCheckCompleteDeck::Instance.Get()->gameObject()->activeSelf(), c.completeShownOnExit);
    }
}

TEST_F(DeckLists, HoveringADeckButtonTellsWhatItDoes) {
    AddTexts("Strategy", {{"Check_Deck", "Look through your deck"}});
    // The layer is shown and the star map entered with a node explored before the pointer moves,
    // so that the button is active and can be hovered.
    UIManager::Instance().GetLayer("StrategyLayer")->Show(true);
    EnterStarMap(false, 1);
    ASSERT_TRUE(ui.MoveTo("BtnCheckDeck"));
    // The box is looked up by its text at each poll, because it need not be visible when the wait
    // begins.
    ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsVisible(ui.FindByText("Look through your deck")); },
                             "the hover box"));
    // Moves the pointer to the screen corner, off the button, which is what should make the box
    // go.
    ui.MoveTo(platform::Vector2{5, 5});
    EXPECT_TRUE(ui.WaitUntil([&] { return !UiDriver::IsVisible(ui.FindByText("Look through your deck")); },
                             "the hover box to go"));
}

TEST_F(DeckLists, TheDeckButtonsOpenTheRunsDeckAsAView) {
    SaveData::Data->PlayerDeck = Records({"abc", "plain"});
    UIManager::Instance().GetLayer("StrategyLayer")->Show(true);
    EnterStarMap(false, 1);
    struct Case {
        const char* button;
        const char* title;
    };
    // Both buttons list the same saved deck here and differ in their title, so the title tells
    // which opening took place.
    for (const Case& c : {Case{"BtnCheckDeck", "Deck"}, Case{"BtnCheckCompleteDeck", "Cards"}}) {
        ASSERT_TRUE(ui.Click(c.button)) << c.button;
        ASSERT_TRUE(ui.WaitUntil([&] { return Shower().IsShow(); }, "the deck list")) << c.button;
        ui.Frames(2);
        EXPECT_EQ(Listed(), (std::vector<std::string>{"abc", "plain"})) << c.button;
        EXPECT_EQ(ui.Text(std::string(Panel) + "/Title"), c.title) << c.button;
        // Closing by the cancel key is what shows that the deck was opened as a view and not as a
        // choice.
        ui.PressKey(platform::KeyCode::Escape);
        ASSERT_TRUE(ui.WaitUntil([&] { return !Shown(); }, "the view to close by the cancel key")) << c.button;
    }
}

TEST_F(CardLists, TheDiscardAndExhaustListSwitchesPilesAndClosesByTheCancelKey) {
    human->DiscardPile = Records({"abc", "xyz"});
    human->ExhaustPile = Records({"plain"});
    // This call opens a separate panel for the two piles, not the list panel used by the other
    // tests.
    CardManager::Instance().PopCardsToShow(human.get());
    auto* panel = UIPanelShowDiscardNExhaust::Get();
    ASSERT_TRUE(ui.WaitUntil([&] { return panel->IsShow(); }, "the pile list"));
    // Listed() reads the other panel's grid, so this test collects the ids from this panel's own
    // content.
    auto listed = [&] {
        std::vector<std::string> ids;
        platform::Transform* content = panel->Content->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (Card* card = content->GetChild(i)->gameObject()->GetComponent<Card>()) ids.push_back(card->ThisOneCard->ID);
        return ids;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"abc", "xyz"}));
    EXPECT_EQ(ui.Text("PanelShowDiscardNExhaust/TitleText"), "Discard pile");
    // One button serves both directions: it swaps the cards and the title within the same panel.
    ASSERT_TRUE(ui.Click("PanelShowDiscardNExhaust/BtnSwitchPanel"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(ui.Text("PanelShowDiscardNExhaust/TitleText"), "Exhaust pile");
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitUntil([&] { return panel->IsHide(); }, "the pile list to close"));
    // Hiding also empties the grid, so no cards are left over for the next opening.
    EXPECT_TRUE(listed().empty());
}
}  // namespace
