// The debug console: typed commands as a table of texts, the card rule in a battle and on the star
// map, the debug keys, and a bad argument that stops the text at its row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/ItemManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "core/TimeUtil.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"
#include "tools/Test.h"

namespace {

// A side that keeps what the console gives it instead of animating cards.
class RecordingSide : public Player {
public:
    explicit RecordingSide(EPlayerOwnership kind) { PlayerOwnership = kind; }
    std::vector<std::string> hand, deck;
    // The callback is dropped without being called, so whatever the caller chains to it does not
    // run in these tests.
    void AddCardToHand(std::shared_ptr<OneCard> card, std::function<void()>) override { hand.push_back(card->ID); }
    void AddCardToDeck(std::shared_ptr<OneCard> card, bool, bool, bool) override { deck.push_back(card->ID); }
};

// Builds a console by hand on its own canvas, with a loaded profile and an empty run, and collects
// exception lines in reports. A test chooses where typed cards go by calling EnterBattle,
// EnterStarMap or neither.
class Console : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UserData::LoadOrCreate("TestPlayer");
        SaveData::Data = std::make_unique<SaveDataStruct>();  // money lives in the run
        SaveData::Data->Money["gold"] = 0;
        SaveData::Data->Money["ore"] = 0;
        auto* canvas = platform::UIFactory::CreateCanvas("Console");
        // The canvas stays inactive until Text and Input are assigned, so the console does not go
        // live with either of them unset.
        canvas->gameObject()->SetActive(false);
        auto* go = platform::UIFactory::CreateObject("Debugger", canvas->transform())->gameObject();
        console = go->AddComponent<::Test>();
        console->Text = platform::UIFactory::CreateLabel("Text", go->transform(), "", 16, {900, 400});
        console->Input = platform::UIFactory::CreateInputField("Input", go->transform())->gameObject();
        canvas->gameObject()->SetActive(true);
        platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            // Only exceptions are kept, so a test can expect exact indexes in reports whatever
            // else is logged.
            if (type == platform::LogType::Exception) reports.push_back(line);
        });
        Frame();
    }
    void EnterBattle() {
        StageManager::Instance().IsInStage = true;
        // The round gets pointers to both sides and TurnManager gets a plain pointer to the round.
        // The fixture owns all three, so they stay valid while a test types commands.
        round = std::make_unique<Round>(1, std::vector<Player*>{&human, &opponent});
        TurnManager::Instance().CurrentRound = round.get();
    }
    void EnterStarMap() {
        AppRoot::Get()->ChangeGameStatus(EGameStatus::Play);
    }
    // Holds Ctrl and presses the key for one frame.
    void Chord(platform::KeyCode key) {
        // Both keys go down before the same frame. The second frame, after the releases, lets the
        // console see the keys up, so two chords in a row count as two presses.
        platform::Input::PressKey(platform::KeyCode::LeftControl);
        platform::Input::PressKey(key);
        Frame();
        platform::Input::ReleaseKey(key);
        platform::Input::ReleaseKey(platform::KeyCode::LeftControl);
        Frame();
    }
    // Lists the IDs in deck order, so comparing the result checks the order in which cards were
    // added as well.
    std::vector<std::string> Deck() const {
        std::vector<std::string> out;
        for (auto& c : SaveData::Data->PlayerDeck) out.push_back(c->ID);
        return out;
    }
    ::Test* console = nullptr;
    RecordingSide human{EPlayerOwnership::Player};
    RecordingSide opponent{EPlayerOwnership::Opponent};
    std::unique_ptr<Round> round;
    std::vector<std::string> reports;
};

// One typed text and the totals expected after it. The totals start at 0, so a 0 means that the
// text left that total alone or, for the negative amount, that it was held at 0.
struct CommandCase {
    std::string text;
    int strangelet;  // the profile's strangelets after the text
    int gold;        // money "gold" after the text
    int chapters;    // finished chapters after the text
};
class ConsoleCommands : public Console, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ConsoleCommands, ChangeTheProfileAndTheMoney) {
    console->OnInputEnd(GetParam().text);
    EXPECT_EQ(UserData::Data->Strangelet, GetParam().strangelet);
    EXPECT_EQ(MoneyManager::Instance().GetMoney("gold"), GetParam().gold);
    EXPECT_EQ(static_cast<int>(UserData::Data->FinishChapterList.size()), GetParam().chapters);
}
// These commands ignore letter case, and extra words may follow: "show me the money now" still
// gives 10000 gold. A text cut short, such as "show me" or "give money,gold", changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Editor, ConsoleCommands,
    ::testing::Values(CommandCase{"show me the strangelet", 10000, 0, 0},
                      CommandCase{"SHOW ME THE MONEY", 0, 10000, 0},
                      CommandCase{"show me the money now", 0, 10000, 0},
                      CommandCase{"give money,gold,25", 0, 25, 0},
                      CommandCase{"Give Money,gold,-5", 0, 0, 0},  // money never goes below 0
                      CommandCase{"give money,gold, 25", 0, 0, 0},  // arguments are not trimmed
                      CommandCase{"give money,gold", 0, 0, 0},
                      CommandCase{"clear chapters", 0, 0, 4},
                      CommandCase{"show me", 0, 0, 0},
                      CommandCase{"", 0, 0, 0}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
        // GoogleTest needs a unique name for each row. The leading index keeps "give
        // money,gold,25" and "give money,gold, 25" apart however the text is cleaned up for the
        // name.
        return testing_support::CaseNameOf("{}_{}", info.index, info.param.text);
    });

TEST_F(Console, ABadArgumentStopsAtItsRowAndIsReported) {
    // Arguments are counted from 1 after the command word, so here "gold" is argument 1 and "many"
    // is argument 2, the one the report names.
    console->OnInputEnd("give money,gold,many");
    EXPECT_EQ(MoneyManager::Instance().GetMoney("gold"), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Console: give money argument 2 is not an integer: \"many\"");
    // Emptied so that the next bad command's report is again the only one, at index 0.
    reports.clear();
    console->OnInputEnd("timescale,fast");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Console: timescale argument 1 is not a number: \"fast\"");
    // A valid command after two bad ones shows that a report does not block later input.
    console->OnInputEnd("timescale,0.5");
    EXPECT_FLOAT_EQ(TimeUtil::TimeScale(), 0.5f);
}

TEST_F(Console, UnlockDiffAddsOnlyMissingDifficultiesAndSeeAllCardsMarksEveryCard) {
    // The second difficulty is already in the list, so the first run appends only
    // main_difficulty_1 and the second run finds both and appends nothing. That gives the order 2,
    // 1.
    UserData::Data->FinishDifficultyList = {"main_difficulty_2"};
    console->OnInputEnd("unlock diff");
    console->OnInputEnd("unlock diff");
    EXPECT_EQ(UserData::Data->FinishDifficultyList, (std::vector<std::string>{"main_difficulty_2", "main_difficulty_1"}));
    console->OnInputEnd("show culture");
    EXPECT_EQ(console->LogText(),
              "\nDefaultThreadCurrentCulture   en-US\nDefaultThreadCurrentUICulture   en-US\nCurrentCulture   en-US"
              "\nCurrentUICulture   en-US");
    console->OnInputEnd("show culture please");  // must equal the command
    // The expected length is that of a single listing, so a second listing added by the longer
    // text would make this fail.
    EXPECT_EQ(console->LogText().size(), std::string("\nDefaultThreadCurrentCulture   en-US\nDefaultThreadCurrentUICulture   en-US\nCurrentCulture   en-US\nCurrentUICulture   en-US").size());
}

// One list per side is enough, because a card given in a battle is expected in both the hand and
// the deck of that side.
struct CardCase {
    std::string text;
    std::vector<std::string> humanHand, opponentHand;
};
class ConsoleCardsInBattle : public Console, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ConsoleCardsInBattle, GoToTheSideTheTextNames) {
    EnterBattle();
    console->OnInputEnd(GetParam().text);
    EXPECT_EQ(human.hand, GetParam().humanHand);
    EXPECT_EQ(human.deck, GetParam().humanHand);
    EXPECT_EQ(opponent.hand, GetParam().opponentHand);
    EXPECT_EQ(opponent.deck, GetParam().opponentHand);
}
// A bare number stands for a card ID, so "12" becomes main_card_12, and a leading "!" sends the
// card to the opponent. A full ID without the AddCard prefix gives nothing to either side, and
// neither does "99".
INSTANTIATE_TEST_SUITE_P(
    Editor, ConsoleCardsInBattle,
    ::testing::Values(CardCase{"12", {"main_card_12"}, {}}, CardCase{"!12", {}, {"main_card_12"}},
                      CardCase{"AddCard:main_card_3", {"main_card_3"}, {}},
                      CardCase{"!AddCard:main_card_3", {}, {"main_card_3"}},
                      CardCase{"addcard:main_card_3", {}, {}},  // the prefix keeps its letter case
                      CardCase{"99", {}, {}}, CardCase{"main_card_12", {}, {}}),
    [](const ::testing::TestParamInfo<CardCase>& info) {
        return testing_support::CaseNameOf("{}_{}", info.index, info.param.text);
    });

TEST_F(Console, OnTheStarMapACardGoesToTheRunDeckAndTheBangAddsNothing) {
    EnterStarMap();
    // Checked first, because the deck result below means something only if the status change
    // really led to the star map.
    ASSERT_TRUE(StrategyManager::Instance().IsInStrategy());
    console->OnInputEnd("12");
    console->OnInputEnd("!12");
    console->OnInputEnd("AddCard:main_card_3");
    // Three texts leave two cards, in the order typed: "12" and the AddCard text each add one, and
    // "!12" adds none.
    EXPECT_EQ(Deck(), (std::vector<std::string>{"main_card_12", "main_card_3"}));
    EXPECT_TRUE(human.hand.empty());
}

TEST_F(Console, OffTheMainMenuReloadDataDoesNothing) {
    int frames = 0;
    console->OnInputEnd("reload data");
    // A transition would have five frames to appear before the search for it below.
    Frames(5);
    ++frames;
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(platform::GameObject::Find("UITransition"), nullptr);
}

TEST_F(Console, TheKeysWorkOnlyWhileTheLineIsShownAndPauseTwiceRestoresTheScale) {
    // The fixture leaves the line and the text shown, so both are hidden by hand to start from a
    // closed console.
    console->Input.Get()->SetActive(false);
    console->Text.Get()->gameObject()->SetActive(false);
    // A scale other than 1 tells restoring the old value apart from simply going back to normal
    // speed.
    TimeUtil::SetTimeScale(1.5f);
    Chord(platform::KeyCode::I);
    EXPECT_FLOAT_EQ(TimeUtil::TimeScale(), 1.5f);
    // A value below 0 marks that nothing is paused. Pausing stores the old scale here, 1.5 in this
    // test, and the next press puts it back and sets the mark again.
    EXPECT_LT(console->PauseTimeScale, 0);

    Chord(platform::KeyCode::BackQuote);  // shows the console
    EXPECT_TRUE(console->IsInputShown());
    EXPECT_TRUE(console->Text.Get()->gameObject()->activeSelf());
    Chord(platform::KeyCode::I);
    EXPECT_FLOAT_EQ(TimeUtil::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(console->PauseTimeScale, 1.5f);
    Chord(platform::KeyCode::I);
    EXPECT_FLOAT_EQ(TimeUtil::TimeScale(), 1.5f);
    EXPECT_LT(console->PauseTimeScale, 0);
    Chord(platform::KeyCode::BackQuote);  // hides it again
    EXPECT_FALSE(console->IsInputShown());
}

// Keys pressed faster than a slow frame: Ctrl goes down in one frame, and the back-quote goes down
// and up and Ctrl up before the next.
TEST_F(Console, AQuickChordOverALongFrameShowsAndHidesTheConsole) {
    console->Input.Get()->SetActive(false);
    console->Text.Get()->gameObject()->SetActive(false);
    // The same key sequence runs twice: the first pass must show the console and the second must
    // hide it.
    for (bool shown : {true, false}) {
        platform::Input::PressKey(platform::KeyCode::LeftControl);
        Frame();
        // These three events fall between two frames, so neither key is held when the next frame
        // runs. A check of the keys' current state alone would miss the chord.
        platform::Input::PressKey(platform::KeyCode::BackQuote);
        platform::Input::ReleaseKey(platform::KeyCode::BackQuote);
        platform::Input::ReleaseKey(platform::KeyCode::LeftControl);
        Frame();
        EXPECT_EQ(console->IsInputShown(), shown);
    }
}

TEST_F(Console, EndingTheEditOfTheLineRunsItsText) {
    auto* field = console->Input.Get()->GetComponent<platform::InputField>();
    field->SetText("show me the strangelet");
    field->DeactivateInputField();
    // The event is raised by hand with the field's text. The strangelets below then show that the
    // console listens to the field, since OnInputEnd is not called directly here.
    field->onEndEdit.Invoke(field->text());
    EXPECT_EQ(UserData::Data->Strangelet, 10000);
    EXPECT_EQ(field->text(), "show me the strangelet");  // the line keeps its text
}

}  // namespace
