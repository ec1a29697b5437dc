// Lines, conversations and events on the game's own interface: the panels it builds at start-up, the
// camera lock of a line, a card-pick choice from the card list, and the pop-up
// of a hovered choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/OneCard.h"
#include "core/CommonValue.h"
#include "app/Driver.h"
#include "cards/UIPanelShowCards.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "presentation/CameraController.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/DialogManager.h"
#include "ui/UIItemCommunicationSelect.h"
#include "ui/UIItemEventSelect.h"
#include "ui/UIManager.h"
#include "ui/UIPanelDialog.h"
#include "ui/UIPanelEvent.h"
#include "ui/UITemplates.h"

namespace {
// Runs on the interface that UITemplates builds instead of panels placed by hand, so the tests
// find widgets by their path or text and also cover the camera, the card list and the pop-ups.
class StoryInTheGame : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.1f);
        // These counters and flags are static and outlive a test, so each test starts by clearing
        // them.
        UIPanelESC::Blocks = 0;
        UIPanelDialog::IsCommuniFinish = UIPanelDialog::Is6SecFinish = false;
        SaveData::Data = std::make_unique<SaveDataStruct>();
        UserData::Data = std::make_unique<UserDataStruct>();
        platform::GameObject::Create("Driver")->AddComponent<Driver>()->m_isStudioAnimPlayed = true;
        for (const char* name : {"MainScene", "CameraController"}) {
            auto* go = platform::GameObject::Create(name);
            // The object stays inactive while its component is added, so the flag is already false
            // when the object is switched on.
            go->SetActive(false);
            if (std::string(name) == "MainScene")
                go->AddComponent<MainScene>()->DontDestroyCrossScenes = false;
            else
                go->AddComponent<CameraController>()->DontDestroyCrossScenes = false;
            go->SetActive(true);
        }
        UITemplates::BuildInterface();
        UIManager::Instance().SwitchPanels(1);  // on the star map, where lines and events come
        Frame();
        // Keeps only warnings that mention a card. It is added after the interface is built, so
        // warnings from the set-up are not counted.
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType t) {
            if (t == platform::LogType::Warning && line.find("card") != std::string::npos) warnings.push_back(line);
        });
    }
    void TearDown() override {
        // The handler points at this fixture, so it has to go before the fixture does.
        platform::Log::RemoveHandler(m_log);
        SaveData::Data.reset();
        UserData::Data.reset();
        WorldFixture::TearDown();
    }
    static UIPanelDialog* Dialog() { return UIPanelDialog::Instance(); }
    // Read as a number, so that a block left behind and a block released twice both differ from 0.
    static int CameraBlocks() { return CameraController::Instance()->IsCannotMove; }
    void Enter(const std::string& eventID) {
        node.EventID = eventID;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, &node);
    }

    testing_support::UiDriver ui;
    std::vector<std::string> warnings;
    StarNode node;
    int m_log = 0;
};
}  // namespace

TEST_F(StoryInTheGame, ALineAndAStarNodeEventShowTheGamesPanels) {
    int ended = 0;
    DialogManager::Instance().StartDialog("line_a", [&] { ++ended; });
    ASSERT_TRUE(ui.WaitVisible("PanelDialog/Dialog/Name"));
    EXPECT_EQ(ui.PlainText("PanelDialog/Dialog/Name"), "Speaker");
    // The line is waited out first, so the event does not start on top of it.
    ASSERT_TRUE(ui.WaitUntil([&] { return ended == 1; }, "the line ends"));

    Enter("ev_three");
    ASSERT_TRUE(ui.WaitVisible("PanelEvent/Name"));
    EXPECT_EQ(ui.PlainText("PanelEvent/Name"), "Wreck");
    EXPECT_TRUE(ui.WaitText("PanelEvent/DescScroll", "A wreck."));
}

TEST_F(StoryInTheGame, ALockingLineHoldsTheCameraUntilItEnds) {
    // A single line, a chain of two movie lines, and a line cut short by a new one.
    for (const char* id : {"locked", "chain_a"}) {
        int ended = 0;
        DialogManager::Instance().StartDialog(id, [&] { ++ended; });
        // Checked before any frame runs: the camera is held from the moment the line starts.
        EXPECT_FALSE(CameraController::Instance()->IsCanControl()) << id;
        ASSERT_TRUE(ui.WaitUntil([&] { return ended == 1; }, id));
        // For the chain this also shows that two locking lines in a row leave no block behind.
        EXPECT_EQ(CameraBlocks(), 0) << id;
    }
    int ended = 0;
    DialogManager::Instance().StartDialog("locked", [&] { ++ended; });
    // The cut comes before a single frame has run, so even a line that has only just started must
    // call back and release the camera.
    DialogManager::Instance().StartDialog("line_a", nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CameraBlocks(), 0) << "the cut line gave the camera back";
    // Stops line_a so that it does not play on past the end of the test.
    DialogManager::Instance().StopDialog();
}

// Plays the pick through the real card list: the choice opens it, a click on a card closes it, and
// the scene goes on to its next line. The same choice is tested without the list in the
// conversation tests.
TEST_F(StoryInTheGame, ACardPickListsTheDeckAndTheClickedCardGoesToTheNextGame) {
    auto card = [](std::string id) {
        auto c = std::make_shared<OneCard>();
        c->ID = std::move(id);
        c->MyRankID = "rank_x";
        return c;
    };
    SaveData::Data->PlayerDeck = {card("a"), card("b")};
    int ended = 0;
    DialogManager::Instance().StartCommunication("c_bless", [&] { ++ended; });
    // Waits for the button to be visible and not merely present, since a click needs a target on
    // the screen.
    ASSERT_TRUE(ui.WaitUntil(
        [&] {
            auto items = Dialog()->SelectionItems();
            return items.size() == 1 && testing_support::UiDriver::IsVisible(items[0]->Btn->gameObject());
        },
        "the choice"));
    ASSERT_TRUE(ui.Click(Dialog()->SelectionItems()[0]->Btn->gameObject()));
    auto* shower = UIPanelShowCards::Get();
    // The two entries are the whole deck, so both cards have been offered.
    ASSERT_TRUE(ui.WaitUntil([&] { return shower->IsShow() && shower->Content->transform()->childCount() == 2; },
                             "the deck listed to pick from"));
    // The list follows the order of the deck, so child 1 is card b, which the ID below confirms.
    ASSERT_TRUE(ui.Click(shower->Content->transform()->GetChild(1)->gameObject()));
    ASSERT_TRUE(ui.WaitText("PanelDialog/Communication/CommunicationText", "After")) << "the scene goes on";
    ASSERT_NE(UserData::Data->NextGameCard, nullptr);
    EXPECT_EQ(UserData::Data->NextGameCard->ID, "b");
    ASSERT_TRUE(ui.WaitUntil([&] { return shower->IsHide(); }, "the card list to close"));
    // Leaves time for the block to lift and for the guard of the new line to pass before the
    // click.
    ui.Frames(3);
    EXPECT_EQ(Dialog()->Block, 0);
    platform::Input::PressMouse(0);
    // Press and release need separate frames; the release is picked up by the frames of the wait
    // below.
    Frame();
    platform::Input::ReleaseMouse(0);
    ASSERT_TRUE(ui.WaitUntil([&] { return ended == 1; }, "a click ends the scene"));
    // The whole detour through the card list must leave neither an interface lock nor a pause
    // block.
    EXPECT_EQ(UIManager::Instance().CanControlUICount, 0);
    EXPECT_EQ(UIPanelESC::Blocks, 0);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StoryInTheGame, HoveringAChoiceShowsItsPopUpUntilThePointerLeaves) {
    Enter("ev_pop");
    UIPanelEvent* panel = UIPanelEvent::Get();
    // The click catcher goes only when all choices are in, so waiting for it keeps it from
    // standing between the pointer and the choice.
    ASSERT_TRUE(ui.WaitUntil(
        [&] { return panel->SelectionItems().size() == 1 && !panel->ClickMask->gameObject()->activeSelf(); },
        "the choice is in"));
    ASSERT_TRUE(ui.MoveTo(ui.PathOf(panel->SelectionItems()[0]->Btn->gameObject())));
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText("Reactor") != nullptr; }, "the pop-up"));
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(ui.FindByText("A hot core")));
    // Moves the pointer close to a corner, away from the choice.
    ui.MoveTo(platform::Vector2{5, 5});
    ASSERT_TRUE(ui.WaitUntil(
        [&] {
            // Looks the name up again on each try and accepts both a pop-up that was removed and
            // one that is only hidden.
            auto* name = ui.FindByText("Reactor");
            return !name || !testing_support::UiDriver::IsVisible(name);
        },
        "the pop-up closes"));
}
