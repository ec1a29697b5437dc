// Choosing and aiming hand cards with the pointer, as the player does it: press a card, see where it
// can go, click or drag it onto a cell, cancel with the right button, drag flat to multi-select,
// and release several selected cards over one cell.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "battle/UIBtnEndTurn.h"
#include "battle/UIPanelUnitInfo.h"
#include "battlefield/BattlefieldFixture.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/MyFloat.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/CancelKeyManager.h"
#include "input/InputManager.h"
#include "input/MouseManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/HostRoot.h"
#include "support/UiDriver.h"
#include "ui/UIPieces.h"

namespace {

// How a test play of a card ends.
enum class PlayEnd { Now, NextFrame, Never };

// The human side with a plain stand-in for playing a card: it notes the play, lets the card leave the
// hand and calls back at once, a frame later or never.
class AimingSide : public Player {
public:
    // Holds a "play" line when a play starts and a "done" line when it calls back. The order of
    // the two kinds shows whether the next card waited.
    std::vector<std::string> Log;
    // Keyed by card ID, so two cards of the same ID end in the same way.
    std::map<std::string, PlayEnd> Ends;

    // The target is read without a check, so it must be a cell. The second callback is not used
    // here, and a play that ends always reports true.
    void PlayCard(Card* card, HexCell* target, std::function<void(bool)> callback,
                  std::function<void(HexCell*)>) override {
        const std::string id = card->ThisOneCard->ID;
        Log.push_back("play " + id + " at " + std::to_string(target->Coordinates.X) + "," +
                      std::to_string(target->Coordinates.Y));
        PlayEnd end = Ends.count(id) ? Ends[id] : PlayEnd::Now;
        // Returns before the card leaves the hand, so a play that never ends also leaves its card
        // there.
        if (end == PlayEnd::Never) return;
        // The card is out of the hand before the callback runs, so whatever the callback starts
        // next already sees the shorter hand.
        std::erase(Hand, card);
        card->SetInPosition(ECardInPosition::DiscardPile);
        // The ID and the callback are captured by value because this may run a frame later, when
        // the parameters are gone.
        auto finish = [this, id, callback] {
            Log.push_back("done " + id);
            if (callback) callback(true);
        };
        if (end == PlayEnd::Now)
            finish();
        else
            TimerManager::Instance().SetNextFrameAndForget(finish);
    }
};

// Sets up enough of the battle for real pointer input: a camera over the field, a canvas with the
// hand, and hooks that run the input managers each frame. The tests then press, drag and release
// through the UI driver and read the selection, the marked cells and the log.
class CardSelect : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        // Multi-select up to 15 degrees from the horizontal.
        UseDataFolder("aiming");
        BuildField(1);
        root = std::make_unique<testing_support::ScopedHostRoot>(scene);

        aimer.PlayerOwnership = EPlayerOwnership::Player;
        human.PlayerOwnership = EPlayerOwnership::Neutral;
        PlayerManager::Instance().PlayerList = {&aimer, &opponent};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
        // The resting state: a cancelled or finished selection must bring the side back to
        // s_choose.
        aimer.ChangePlayerState("s_choose");

        auto* cam = platform::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        // Looks straight down from above the origin, so a point on the screen maps onto the field
        // below.
        cam->transform()->SetEulerAngles({90, 0, 0});
        cam->AddComponent<platform::Camera>();
        // The unit panel and the hand are created under this canvas, so it has to come first.
        platform::MasterCanvas::Create();
        UIPanelUnitInfo::Create(platform::MasterCanvas::Get()->transform());
        hand = UIPieces::Child(platform::MasterCanvas::Get()->transform(), "Hand", {900, 270});
        hand->SetAnchoredPosition({0, -400});

        auto& engine = platform::Engine::Get();
        // The managers are run from frame hooks. The mouse is updated before the input manager,
        // and both before the frame's ordinary updates.
        hooks[0] = engine.AddFrameHook(platform::FramePhase::BeforeUpdate, [] {
            MouseManager::Instance().Update();
            InputManager::Instance().Update();
        });
        // The cancel keys are handled before the mouse manager closes its frame.
        hooks[1] = engine.AddFrameHook(platform::FramePhase::AfterLateUpdate, [] {
            CancelKeyManager::Instance().LateUpdate();
            MouseManager::Instance().LateUpdate();
        });
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingCard, this,
                                                    [this](Player*, Card*) { ++cancelEvents; });
        SetDelta(0.05f);
    }
    void TearDown() override {
        // The hooks belong to the engine and not to the fixture, so they would keep running in
        // later tests if they were not removed here.
        for (int id : hooks) platform::Engine::Get().RemoveFrameHook(id);
        // Released by hand before the base tear-down, since a member would otherwise be destroyed
        // only after it.
        root.reset();
        BattlefieldFixture::TearDown();
    }

    // A card object of `id` in the human hand, laid out left to right.
    Card* Deal(const std::string& id) {
        Card* card = CardManager::Instance().CreateCardInHandUI(&aimer, OneCard::Create(id, false));
        // The UI driver finds the card by this name, as in "A/BG/RaycastTargetImage".
        card->gameObject()->SetName(id);
        card->transform()->SetParent(hand->transform(), false);
        // The place comes from the hand size before this card is added: -300, -80 and 140 for the
        // first three. Steps of 220 keep cards 195 wide from covering each other, so a click meets
        // only one.
        platform::RectTransform::GetOrAdd(card->gameObject())
            ->SetAnchoredPosition({-300.0f + 220.0f * static_cast<float>(aimer.Hand.size()), 0});
        card->SetInPosition(ECardInPosition::Hand);
        card->BGImage = UIPieces::AddImage(card->transform(), "BGImage", {195, 270});
        // Added last, because the position above counts the cards dealt before this one.
        aimer.Hand.push_back(card);
        return card;
    }

    // Keeps the order of selection, which the tests of several cards rely on.
    std::vector<std::string> Selected() const {
        std::vector<std::string> ids;
        for (const Card* card : aimer.SelectedCardInHand) ids.push_back(card->ThisOneCard->ID);
        return ids;
    }
    std::vector<platform::hexgrid::AxialCoordinates> Marked() {
        std::vector<platform::hexgrid::AxialCoordinates> out;
        for (auto& [c, cell] : *CellManager::Instance().AllCells)
            if (cell->IsCanPlayCardAtThisCell()) out.push_back(c);
        return out;
    }
    platform::Vector2 CentreOf(Card* card) { return ui.ScreenCenter(card->gameObject()); }

    std::unique_ptr<testing_support::ScopedHostRoot> root;
    AimingSide aimer;
    platform::RectTransform* hand = nullptr;
    testing_support::UiDriver ui;
    // Counts the cancel event for any side and card, since the listener ignores its arguments.
    int cancelEvents = 0;
    int hooks[2] = {0, 0};
};

TEST_F(CardSelect, APressedHandCardIsSelectedBlinksAndMarksTheCellsItCanBePlayedAt) {
    Unit* target = AddUnit("target", &opponent, Cell(1, 0));
    (void)target;
    Card* a = Deal("A");
    Deal("B");

    ASSERT_TRUE(ui.Click("A/BG/RaycastTargetImage"));

    EXPECT_EQ(Selected(), std::vector<std::string>{"A"});
    EXPECT_EQ(aimer.PlayerStateID, "s_aim");
    // Only the opponent's unit cell is marked, not the empty cells around it.
    EXPECT_EQ(Marked(), (std::vector<platform::hexgrid::AxialCoordinates>{{1, 0}}));
    EXPECT_TRUE(a->BlinkTweener);
    EXPECT_TRUE(MouseManager::Instance().IsOpenMouseScrollWheel);
    // A selection leaves one entry on the cancel stack. It must be gone when the selection ends,
    // or a later cancel would act on nothing.
    EXPECT_EQ(CancelKeyManager::Instance().CancelStack.size(), 1u);
}

TEST_F(CardSelect, AClickOnAMarkedCellPlaysTheSelectedCardThere) {
    AddUnit("target", &opponent, Cell(1, 0));
    Deal("A");
    ASSERT_TRUE(ui.Click("A/BG/RaycastTargetImage"));

    // A second click is enough to play the card, with no drag between the two.
    ASSERT_TRUE(ui.ClickObject(Cell(1, 0)->gameObject()));

    EXPECT_EQ(aimer.Log, (std::vector<std::string>{"play A at 1,0", "done A"}));
}

TEST_F(CardSelect, ARightClickCancelsWithoutOpeningTheUnitPanelAndTheNextOneOpensIt) {
    Unit* ship = AddUnit("ship", &aimer, Cell(1, 0));
    Card* a = Deal("A");
    ASSERT_TRUE(ui.Click("A/BG/RaycastTargetImage"));
    // Lets the frame of the selecting click pass, so that the right click is a separate input.
    ui.Frames(1);

    // The right click lands on a cell with a unit, where it could mean two things. While a card is
    // selected the cancel uses it up, so the panel stays empty.
    ASSERT_TRUE(ui.ClickObject(Cell(1, 0)->gameObject(), 1));

    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(aimer.PlayerStateID, "s_choose");
    EXPECT_TRUE(Marked().empty());
    EXPECT_FALSE(a->BlinkTweener);
    EXPECT_EQ(cancelEvents, 1);
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty());
    EXPECT_EQ(UIPanelUnitInfo::Get()->ShowingUnit, nullptr);
    EXPECT_TRUE(aimer.Log.empty());

    ui.Frames(1);
    // The same click at the same cell now opens the panel, which proves that the selection alone
    // held it back before.
    ASSERT_TRUE(ui.ClickObject(Cell(1, 0)->gameObject(), 1));
    EXPECT_EQ(UIPanelUnitInfo::Get()->ShowingUnit, ship);
}

struct DragCase {
    std::string Name;
    // Measured from the rightward direction, counter-clockwise.
    float Degrees;
    bool OpensMultiSelect;
};

class CardSelectDrag : public CardSelect, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CardSelectDrag, AFlatDragOpensMultiSelectAndASteepOneDoesNot) {
    const DragCase& c = GetParam();
    Card* a = Deal("A");
    const platform::Vector2 start = CentreOf(a);
    const float rad = c.Degrees * std::numbers::pi_v<float> / 180;
    // A unit vector: 10 degrees gives about (0.98, 0.17), and 170 degrees the same with x
    // negative.
    const platform::Vector2 dir{std::cos(rad), std::sin(rad)};

    ui.MoveTo(start);
    ui.Press();
    ASSERT_EQ(Selected(), std::vector<std::string>{"A"});
    // Both moves lie on one ray from the pressed point, so the angle is the same whichever of them
    // opens the mode.
    ui.MoveTo(start + dir * 4.0f);
    ui.MoveTo(start + dir * 40.0f);

    EXPECT_EQ(aimer.IsOpenMultiSelectCardMode, c.OpensMultiSelect);
    // A steep drag is still a drag; only the multi-select mode depends on the angle.
    EXPECT_TRUE(Card::IsDragingCard);

    // Let go over the hand, away from every cell: the selection is dropped and the mode closes.
    ui.Release();
    EXPECT_FALSE(aimer.IsOpenMultiSelectCardMode);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(aimer.Log.empty());
}

// With a limit of 15 degrees, 10 is inside and 30 outside. 170 is only 10 away from the leftward
// horizontal, so both directions have to count as flat.
INSTANTIATE_TEST_SUITE_P(Cards, CardSelectDrag,
                         ::testing::Values(DragCase{"TenDegrees", 10, true}, DragCase{"ThirtyDegrees", 30, false},
                                           DragCase{"LeftwardsAt170Degrees", 170, true}),
                         [](const auto& info) { return info.param.Name; });

class CardSelectMany : public CardSelect {
protected:
    // A, B and C selected in that order, then A dragged onto the marked cell (1, 0) and let go.
    void ReleaseThreeOverTheCell() {
        AddUnit("target", &opponent, Cell(1, 0));
        Card* a = Deal("A");
        Card* b = Deal("B");
        Card* c = Deal("C");
        ASSERT_TRUE(ui.Click("A/BG/RaycastTargetImage"));
        // Added by direct calls, as an ordinary click on another hand card would move the
        // selection to it.
        aimer.SelectCard(b);
        aimer.SelectCard(c);
        ASSERT_EQ(Selected(), (std::vector<std::string>{"A", "B", "C"}));
        cards = {a, b, c};

        const platform::Vector2 start = CentreOf(a);
        ui.MoveTo(start);
        ui.Press();
        // A short move straight up starts the drag steeply, far from the flat angles that open
        // multi-select by themselves.
        ui.MoveTo(start + platform::Vector2{0, 6});
        ASSERT_TRUE(ui.PointAt(Cell(1, 0)->gameObject()));
        ui.Release();
    }
    std::vector<Card*> cards;
};

TEST_F(CardSelectMany, CardsReleasedTogetherArePlayedLastSelectedFirstEachAfterTheLastCalledBack) {
    // Each play ends a frame after it starts, so cards played without waiting would log all their
    // "play" lines before the second "done".
    aimer.Ends = {{"A", PlayEnd::NextFrame}, {"B", PlayEnd::NextFrame}, {"C", PlayEnd::NextFrame}};
    ReleaseThreeOverTheCell();
    // Three plays of one frame each, and one frame to spare.
    ui.Frames(4);

    EXPECT_EQ(aimer.Log, (std::vector<std::string>{"play C at 1,0", "done C", "play B at 1,0", "done B",
                                                   "play A at 1,0", "done A"}));
    EXPECT_TRUE(Selected().empty());
    for (Card* card : cards) EXPECT_FALSE(card->IsMultiSelectAndPlay) << card->ThisOneCard->ID;
    EXPECT_FALSE(Card::IsDragingCard);
}

TEST_F(CardSelectMany, APlayThatNeverCallsBackEndsTheChainAndClearsTheSelection) {
    // C has no entry and calls back at once, so the chain reaches B and stops there. A is never
    // played.
    aimer.Ends = {{"B", PlayEnd::Never}};
    ReleaseThreeOverTheCell();
    ui.Frames(3);

    EXPECT_EQ(aimer.Log, (std::vector<std::string>{"play C at 1,0", "done C", "play B at 1,0"}));
    // The selection is cleared although B never reports back, so the cleanup cannot depend on the
    // last callback.
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(aimer.PlayerStateID, "s_choose");
    for (Card* card : cards) EXPECT_FALSE(card->IsMultiSelectAndPlay) << card->ThisOneCard->ID;
    EXPECT_FALSE(Card::IsDragingCard);
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty());
}

TEST_F(CardSelect, ClickingAnotherHandCardMovesTheSelectionToIt) {
    AddUnit("target", &opponent, Cell(1, 0));
    Card* a = Deal("A");
    Deal("B");
    ASSERT_TRUE(ui.Click("A/BG/RaycastTargetImage"));
    ui.Frames(1);

    ASSERT_TRUE(ui.Click("B/BG/RaycastTargetImage"));

    EXPECT_EQ(Selected(), std::vector<std::string>{"B"});
    EXPECT_EQ(aimer.PlayerStateID, "s_aim");
    EXPECT_FALSE(a->BlinkTweener);
    // The change of card goes through one cancel of A. The state ends at s_aim again because B is
    // selected straight after.
    EXPECT_EQ(cancelEvents, 1);
}

TEST_F(CardSelect, APlayKeySelectsThatHandCardAndItsReleaseAwayFromACellCancels) {
    AddUnit("target", &opponent, Cell(1, 0));
    Deal("A");
    Card* b = Deal("B");
    // The keys wait for the end-turn button to be free of other interface.
    auto* button = platform::GameObject::Create("BtnEndTurn", platform::MasterCanvas::Get()->transform());
    platform::RectTransform::GetOrAdd(button)->SetAnchoredPosition({800, 450});
    platform::Label* label = UIPieces::AddLabel(button->transform(), "Label");
    // Makes the label itself something a ray at the button can hit.
    label->SetRaycastTarget(true);
    button->AddComponent<UIBtnEndTurn>()->Label = label;
    // Parks the pointer in a corner of the screen, away from the cells, so that letting go of the
    // key later cancels.
    ui.MoveTo(platform::Vector2{5, 5});

    // The index counts from zero, and with two cards in the hand 5 is out of range and must be
    // ignored.
    aimer.OnDownThePlayHandKeyCode(5);
    EXPECT_TRUE(Selected().empty());

    // Index 1 is the second card, B.
    aimer.OnDownThePlayHandKeyCode(1);
    EXPECT_EQ(Selected(), std::vector<std::string>{"B"});
    EXPECT_TRUE(b->BlinkTweener);
    EXPECT_EQ(Marked(), (std::vector<platform::hexgrid::AxialCoordinates>{{1, 0}}));

    // Releasing the key stands for letting go of the card: with no cell under the pointer, nothing
    // is played.
    aimer.OnUpThePlayHandKeyCode(1);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(aimer.Log.empty());
}

}  // namespace
