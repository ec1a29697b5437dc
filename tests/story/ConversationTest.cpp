// Conversation scenes: the input guard, advancing and skipping, choices and their effects, and the
// locks a scene holds, given back exactly once however it ends.
#include <gtest/gtest.h>

#include "campaign/TechEffect.h"
#include "data/records/OneCard.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/Engine.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/tables/StarMapTables.h"
#include "presentation/AudioManager.h"
#include "story/StoryFixture.h"
#include "ui/DialogManager.h"
#include "ui/UIItemCharacter.h"
#include "ui/UIItemCommunicationSelect.h"
#include "support/SoundRecord.h"

namespace {
std::string LineID(const UIPanelDialog* d) {
    return d->CommunicationConfigLine ? d->CommunicationConfigLine->ID : std::string("<none>");
}
}  // namespace

// Walks one scene through c_first, c_second, c_choice and c_after, checking the lock count at each
// stage: 1 while a plain line plays, 0 while the choices wait, 1 again after the pick and 0 at the
// end.
TEST_F(StoryFixture, SceneAdvancesOnClicksAfterItsGuardSkipsToChoicesAndAppliesTheChosenEffects) {
    int calls = 0;
    DialogManager::Instance().StartCommunication("c_first", [&] { ++calls; });
    EXPECT_EQ(Locks(), 1);
    EXPECT_TRUE(UIManager::Instance().IsMovieUIOpened());

    // The first frames after a line starts ignore the pointer: a quick click is let go a frame after
    // it went down, both within the guard.
    platform::Input::PressMouse(0);
    platform::Input::ReleaseMouse(0);
    // Steps the engine directly at 1/60 s instead of the fixture's 0.1 s frames, so the whole
    // click takes about 0.03 s and stays inside the guard.
    platform::Engine::Get().Step(1.0f / 60.0f);
    platform::Engine::Get().Step(1.0f / 60.0f);
    EXPECT_EQ(LineID(dialog), "c_first");
    // Two frames of 0.1 s let the guard run out; without them the next click would be ignored like
    // the first.
    Frames(2);
    ClickAnywhere();
    EXPECT_EQ(LineID(dialog), "c_second");
    // The same speaker (a changed mood does not count) stays in place instead of sliding in again.
    ASSERT_EQ(dialog->LeftContent->transform()->childCount(), 1);
    EXPECT_FALSE(dialog->LeftContent->transform()
                     ->GetChild(0)
                     ->gameObject()
                     ->GetComponent<UIItemCharacter>()
                     ->WasAnimated());

    // Cancel jumps over the lines without choices to the first line that has some.
    Frames(2);
    PressCancel();
    ASSERT_EQ(LineID(dialog), "c_choice");
    Frames(10);  // the text reveals, then the choices come
    // The list is kept and used again after the stray click below, so that click must leave these
    // choices in place.
    auto items = dialog->SelectionItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Locks(), 0) << "the choices can be clicked";
    ClickAnywhere();
    EXPECT_EQ(LineID(dialog), "c_choice") << "a click does not pass a line with choices";

    ASSERT_TRUE(ui.Click(items[0]->Btn->gameObject()));
    // The effects are recorded in the save and also triggered, and both lists keep the order of
    // the choice's effects.
    EXPECT_EQ(SaveData::Data->EventEffects, (std::vector<std::string>{"tech_1", "tech_2"}));
    EXPECT_EQ(TechEffect::TriggeredIDs(), (std::vector<std::string>{"tech_1", "tech_2"}));
    EXPECT_EQ(LineID(dialog), "c_after");
    EXPECT_EQ(Locks(), 1);

    // The guard starts anew with each line, so c_after needs its own wait before a click can end
    // it.
    Frames(2);
    ClickAnywhere();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LineID(dialog), "<none>");
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(UIPanelESC::Blocks, 0);
    EXPECT_FALSE(UIManager::Instance().IsMovieUIOpened());
}

// Cuts the same scene in three ways at the point where its lock is already lifted for the choices
// but its pause block is still held. A release that ignored this state would push a counter below
// 0 or leave one above it.
TEST_F(StoryFixture, EachLockIsGivenBackOnceWhateverEndsTheScene) {
    struct Case {
        const char* name;
        std::function<void(StoryFixture&)> cut;
    };
    const std::vector<Case> cases = {
        {"a new line", [](StoryFixture&) { DialogManager::Instance().StartDialog("line_a", nullptr); }},
        {"a new scene",
         [](StoryFixture&) { DialogManager::Instance().StartCommunication("c_after", nullptr); }},
        {"a stop from outside", [](StoryFixture& f) { f.dialog->StopCommunication(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // The callback refers to a counter local to this pass, so the scene must be over before
        // the pass ends.
        DialogManager::Instance().StartCommunication("c_choice", [&] { ++calls; });
        Frames(10);
        ASSERT_EQ(dialog->SelectionItems().size(), 2u) << "choices shown: lock lifted, pause block added";
        c.cut(*this);
        // No frame runs between the cut and this check, so the callback has to come from within
        // the cut itself.
        EXPECT_EQ(calls, 1);
        // Ends whatever the cut started, line_a or c_after. In the third case it stops a scene
        // that is already over, which must not release anything twice.
        dialog->StopCommunication();
        DialogManager::Instance().StopDialog();
        EXPECT_EQ(Locks(), 0);
        EXPECT_EQ(UIPanelESC::Blocks, 0);
        EXPECT_EQ(CancelKeyManager::Instance().Blocks, 0);
    }
}

// Cancel looks for the next line with choices. These lines lead round to each other and have none,
// so the search must notice that and end the scene instead of running on forever.
TEST_F(StoryFixture, SkippingALoopOfLinesWithoutChoicesEndsTheScene) {
    int calls = 0;
    DialogManager::Instance().StartCommunication("loop_a", [&] { ++calls; });
    Frames(2);
    PressCancel();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LineID(dialog), "<none>");
    // One skip posts its sound once, not once for each line passed over.
    EXPECT_EQ(testing_support::PostedCount("Play_skip_story_prologue"), 1);
}

TEST_F(StoryFixture, ForcedLineIgnoresClicksAndCancelAndAdvancesOnItsTimer) {
    int calls = 0;
    DialogManager::Instance().StartCommunication("forced", [&] { ++calls; });
    Frames(2);
    ClickAnywhere();
    PressCancel();
    EXPECT_EQ(calls, 0);
    // The two frames of waiting and the two of the click have used 0.4 s of the 1 s, so at most
    // 0.6 s is left, less the frames the cancel key takes. The tolerance covers both.
    EXPECT_NEAR(SecondsUntil([&] { return calls > 0; }), 0.4f, 0.25f) << "1 s after the line started";
}

TEST_F(StoryFixture, PickCardRulesReadTheDeckEntryByEntry) {
    auto card = [](std::string id, std::string rank) {
        auto c = std::make_shared<OneCard>();
        c->ID = std::move(id);
        c->MyRankID = std::move(rank);
        return c;
    };
    SaveData::Data->PlayerDeck = {card("a", "rank_x"), card("b", "rank_y"), card("c", "rank_x")};
    struct Case {
        std::vector<std::string> ranks;
        std::vector<std::string> ids;
    };
    // Each entry adds its matching cards in deck order, so a rank named twice lists a and c twice.
    // "-" stands for the whole deck once: in the third case the b found before it is not repeated,
    // and the rank_x after it adds nothing. A rank that no card has gives an empty list.
    for (const Case& c : {Case{{"rank_x"}, {"a", "c"}}, Case{{"rank_x", "rank_x"}, {"a", "c", "a", "c"}},
                          Case{{"rank_y", "-", "rank_x"}, {"a", "b", "c"}}, Case{{"rank_z"}, {}}}) {
        std::vector<std::string> ids;
        for (const auto& picked : UIPanelDialog::PickCardCandidates(c.ranks)) ids.push_back(picked->ID);
        EXPECT_EQ(ids, c.ids) << c.ranks.front();
    }
    UserData::Data->NextGameCardLastSelectID = "a";
    // The card is a fresh object with an empty rank, so a refusal can rest only on its ID.
    EXPECT_TRUE(UIPanelDialog::IsPickRefused(*card("a", "")));
    EXPECT_FALSE(UIPanelDialog::IsPickRefused(*card("b", "")));
    // With only copies of the last pick in the deck, refusing them would leave nothing to choose.
    SaveData::Data->PlayerDeck = {card("a", "rank_x"), card("a", "rank_x")};
    EXPECT_FALSE(UIPanelDialog::IsPickRefused(*card("a", ""))) << "a deck of one id may pick it again";
}

TEST_F(StoryFixture, PickCardChoiceKeepsTheCardForTheNextGameAndRefusesARepeat) {
    auto card = [](std::string id, std::string rank) {
        auto c = std::make_shared<OneCard>();
        c->ID = std::move(id);
        c->MyRankID = std::move(rank);
        return c;
    };
    SaveData::Data->PlayerDeck = {card("a", "rank_x"), card("b", "rank_y")};
    UserData::Data->NextGameCardLastSelectID = "a";
    int calls = 0;
    DialogManager::Instance().StartCommunication("c_bless", [&] { ++calls; });
    Frames(10);
    ASSERT_EQ(dialog->SelectionItems().size(), 1u);
    ASSERT_TRUE(ui.Click(dialog->SelectionItems()[0]->Btn->gameObject()));
    ASSERT_EQ(dialog->PickCandidates().size(), 2u) << "\"-\" offers the whole deck";
    EXPECT_EQ(dialog->Block, 1);

    // Hands over the card directly, as a pick from the card list would.
    dialog->PickCard(SaveData::Data->PlayerDeck[0]);
    EXPECT_EQ(UserData::Data->NextGameCard, nullptr) << "the same card as last time is refused";
    // A refused pick leaves the scene on its choice line, so another card can still be picked.
    EXPECT_EQ(LineID(dialog), "c_bless");

    dialog->PickCard(SaveData::Data->PlayerDeck[1]);
    // Compares the pointers: the next game gets the deck's own card object, not a copy.
    EXPECT_EQ(UserData::Data->NextGameCard, SaveData::Data->PlayerDeck[1]);
    EXPECT_EQ(UserData::Data->NextGameCardLastSelectID, "b");
    EXPECT_TRUE(UserData::IsFileExist()) << "the profile is saved";
    EXPECT_EQ(LineID(dialog), "c_after");
    // The block is given one frame to lift after the pick before it is read.
    Frame();
    EXPECT_EQ(dialog->Block, 0);
    Frames(2);
    ClickAnywhere();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(UIPanelESC::Blocks, 0);
}
