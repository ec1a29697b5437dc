// The shipped demo stage played as a person would, started the way the game's own command line
// starts it ("--stage main_stage_demo" on the shipped data): only the pointer moves, presses and
// releases, over the ship, the field and the end-turn button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/Player.h"
#include "input/MouseManager.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "platform/views/UIView.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battle/UIBtnEndTurn.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/MyBool.h"
#include "data/records/OneCard.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIBillboard.h"
#include "ui/UIManager.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// Checks a move with an attack preview and turn hand-over, plus several card plays, against a
// stage that the fixture starts anew for each test. Input goes in through the UI driver, and the
// results are read back from the battle objects and the texts on screen. The game moves on inside
// RunUntil, so a test acts, waits for a condition with a limit, and then checks. Order matters
// when playing a card: it must rest in its slot, be clicked, and only then is a marked cell looked
// up and clicked. Baseline counts are taken just before the action they measure.
std::string At(const HexCell* cell) {
    return cell ? fmt::format("({},{})", cell->Coordinates.X, cell->Coordinates.Y) : "none";
}

// Holds the two ships, the human player and the pointer driver that the tests share. The pointers
// are borrowed from the game's managers and are filled in by SetUp, so they mean nothing before it
// has finished.
class DemoStageEndToEnd : public testing_support::WorldFixture {
protected:
    // The waits run in the order the start-up needs: human phase, studio animation, opening, and
    // then the search for units. A failed ASSERT here leaves SetUp at once, and googletest then
    // skips the test body, so tests may use the fields without checking them again.
    void SetUp() override {
        WorldFixture::SetUp();
        startup_test::StartDemoStage();
        ASSERT_TRUE(RunUntil([] { return IsHumanPhase(1); }, 3000)) << "the demo stage never reached the human phase";
        // The player can reach the field once the studio animation has gone.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        human = PlayerManager::Instance().GetMainPlayer();
        // Sorts the living units that are no pylons by owner: the human's goes to ship, one of any
        // other owner to enemy. If a side has several, the last one in the list wins. The null and
        // ConfigLine tests must come before IsPylon is read.
        for (Unit* unit : UnitManager::Instance().AllUnits) {
            if (!unit || unit->IsDead() || !unit->ConfigLine || MyBool::ToBool(unit->ConfigLine->IsPylon)) continue;
            (unit->Owner == human ? ship : enemy) = unit;
        }
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(enemy, nullptr);
    }

    // Shown pieces of the move and attack lines with that template name.
    static int LinePieces(const std::string& name) {
        // Adds 0 or 1 per child, since the whole && expression is a bool. Two pieces of the right
        // name with one of them inactive give 1, so pieces kept in the layer but switched off do
        // not count.
        int shown = 0;
        for (platform::Transform* child : MainScene::Instance()->MoveLineLayer->transform()->children())
            shown += child->gameObject()->activeSelf() && child->gameObject()->name() == name;
        return shown;
    }

    // The human side holds the current phase of the given round.
    static bool IsHumanPhase(int round) {
        // RunUntil asks this again and again while rounds change, so a missing round, participant,
        // turn or phase means "not yet" and must not be dereferenced. The round number keeps a
        // wait for round 2 from ending on the human phase of round 1 that is still running.
        auto& turns = TurnManager::Instance();
        Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
        return side && side->IsMainPlayer() && turns.RoundIndex() == round && side->PlayerTurn &&
               side->PlayerTurn->CurrentPhase;
    }

    HexCell* MarkedCellInReach() { return startup_test::MarkedCellInReach(ui); }

    Player* human = nullptr;
    Unit* ship = nullptr;
    Unit* enemy = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(DemoStageEndToEnd, TheShipWalksAimsAtTheEnemyAndTheOpponentHandsRoundTwoBack) {
    // The turn has given it its move and its attack.
    ASSERT_EQ(ship->GetMovePointCount(), 1);
    ASSERT_EQ(ship->GetAttackPointCount(), 1);

    // Selecting the ship is what the following checks rest on: they expect its reachable cells to
    // be filled in and highlighted.
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_FALSE(ship->PossibleMoveCellList.empty());
    for (HexCell* cell : ship->PossibleMoveCellList)
        EXPECT_NE(cell->MoveHighlightVFX, nullptr) << At(cell) << " shows no move highlight";

    HexCell* target = startup_test::WalkNextToTheEnemy(ship, enemy);
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    // Both conditions are needed, because the aiming below requires a ship that has stopped and is
    // the selected unit.
    ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving() && human->SelectedUnit == ship; }));
    // Comparing the texts instead of the pointers makes a failure print both coordinates.
    EXPECT_EQ(At(ship->Cell), At(target));
    ASSERT_NE(enemy->Cell->AttackHighlightVFX, nullptr) << "the enemy at " << At(enemy->Cell) << " is out of range";

    // The pointer only hovers here. The aiming line and the predicted damage are checked without
    // an attack being ordered.
    ASSERT_TRUE(ui.PointAt(enemy->gameObject()));
    EXPECT_EQ(LinePieces("AttackLineRenderer"), 1);
    EXPECT_EQ(LinePieces("AttackLineNode"), 1);
    // Collects the texts of the visible billboards that hang on the enemy. Comparing the whole
    // list checks number and content together: 6 + 4 must appear as a single "10", while separate
    // entries "6" and "4" would fail.
    std::vector<std::string> predicted;
    for (UIBillboard* billboard : UIManager::Instance().PredictBillboardList)
        if (billboard && testing_support::UiDriver::IsVisible(billboard->gameObject()) &&
            billboard->Target.Get() == enemy->transform())
            predicted.push_back(billboard->Name->GetParsedText());
    // The ship's attack of 6 and its warhead's 4.
    EXPECT_EQ(predicted, std::vector<std::string>{"10"});

    ASSERT_TRUE(ui.Click(UIBtnEndTurn::Instance()->gameObject()));
    // The shipped rules discard the whole hand at the end of the turn, so the button asks first.
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), 
              "All the cards in your hand will be discarded at the end of the turn. End the turn anyway?");
    // The question's second button; the end-turn button under the question reads "End turn" too.
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/ButtonContent/Btn1"), "End turn");
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    ASSERT_TRUE(RunUntil([] { return IsHumanPhase(2); }, 1200)) << "round 2 never came back to the human side";
    EXPECT_EQ(TurnManager::Instance().RoundIndex(), 2);
    EXPECT_EQ(TurnManager::Instance().CurrentRound->GetCurrentParticipant(), human);
}

TEST_F(DemoStageEndToEnd, TheDrawnCardsLieInTheHandPanelAndOneIsSelectedAndPlayedOnAMarkedCell) {
    ASSERT_FALSE(human->Hand.empty()) << "the demo stage dealt no card";
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerHand");
    ASSERT_NE(panel, nullptr);
    platform::Transform* container = panel->transform()->Find("HandContainer");
    ASSERT_NE(container, nullptr);
    for (Card* card : human->Hand) {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->transform()->parent(), container);
        EXPECT_TRUE(testing_support::UiDriver::IsVisible(card->gameObject()));
    }
    // The pointer is kept because the card drops out of Hand once played, yet its parent is still
    // checked afterwards.
    Card* first = human->Hand.front();
    ASSERT_TRUE(ui.Click(first->gameObject()));
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{first});

    // Looked up after the click on the card, as the marked cells belong to the selected card.
    HexCell* target = MarkedCellInReach();
    ASSERT_NE(target, nullptr) << "the selected card marks no cell it can be played on";
    std::size_t held = human->Hand.size();
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return human->Hand.size() < held; }, 600)) << "the card was never played";
    EXPECT_TRUE(human->SelectedCardInHand.empty());
    // It goes once the effects it started have run.
    EXPECT_TRUE(RunUntil([&] { return first->transform()->parent() != container; }, 600))
        << "the played card stayed in the hand panel";
    EXPECT_EQ(ui.Text("PanelPlayerDiscard/DiscardPile/CountText"), fmt::format("{}", human->DiscardPile.size()));
}

// The drawn cards' faces have come to rest on their hand slots.
bool HandSettled(const Player* side) {
    // An empty hand counts as not settled, so a wait that starts before the deal cannot end too
    // early.
    if (side->Hand.empty()) return false;
    // BG is the card's face, and its local position is its offset from the card itself. An offset
    // of 0.02 still counts as flying, 0.005 as landed.
    for (Card* card : side->Hand)
        if (card->BG->transform()->localPosition().Magnitude() > 0.01f) return false;
    return true;
}

TEST_F(DemoStageEndToEnd, TheDrawnCardLandsInTheHandAndThePlayedOneFliesOffItsSlot) {
    ASSERT_TRUE(RunUntil([&] { return HandSettled(human); }, 300)) << "a drawn card never landed in the hand";
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerHand");
    Card* played = human->Hand.front();
    ASSERT_TRUE(ui.Click(played->gameObject()));
    HexCell* target = MarkedCellInReach();
    ASSERT_NE(target, nullptr) << "the selected card marks no cell it can be played on";
    // Copied before the cell is clicked, because the face moves away from here during the flight.
    const platform::Vector3 faceBefore = played->BG->transform()->position();
    const std::size_t held = human->Hand.size();
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return human->Hand.size() < held; }, 600)) << "the card was never played";
    // It flies from its slot onto the cell, as the pointer sees the cell through the interface.
    const platform::Vector3 onCell = UIManager::Instance().WorldPosToUICameraWorldPos(target->transform()->position());
    const float start = (faceBefore - onCell).Magnitude();
    // Starting at the full distance makes the last check fail if no flight is ever sampled. With a
    // start of 8, the face must be seen closer than 2.
    float closest = start;
    bool left = false;
    // Used as a sampler, so the result of RunUntil is ignored. While the card is still in the hand
    // container, the predicate returns left, which is false. Once its parent is the panel itself,
    // left turns true and each call records the distance. When the parent changes again, left is
    // returned as true and the sampling ends.
    RunUntil([&] {
        if (played->transform()->parent() != panel->transform()) return left;
        left = true;
        closest = std::min(closest, (played->BG->transform()->position() - onCell).Magnitude());
        return false;
    }, 120);
    EXPECT_TRUE(left) << "the played card never left the hand container";
    // The last frames of the flight speed up most, so the closest frame seen is still short of it.
    EXPECT_LT(closest, start / 4) << "the played card did not fly to its cell";
    EXPECT_EQ(ui.Text("PanelPlayerDiscard/DiscardPile/CountText"), fmt::format("{}", human->DiscardPile.size()));
}

TEST_F(DemoStageEndToEnd, TheUplinkCardOfTheStartingDeckPlayedFromTheHandAddsTwoLaserVolleys) {
    auto isUplink = [](Card* card) { return card && card->ThisOneCard && card->ThisOneCard->ID == "main_card_uplink_1"; };
    auto lasers = [&] {
        return std::count_if(human->Hand.begin(), human->Hand.end(), [](Card* card) {
            return card && card->ThisOneCard && card->ThisOneCard->ID == "main_card_laser_1";
        });
    };
    // The hand dealt may lack the card, so it is then drawn by its id. The callback reports when
    // the draw is done.
    if (std::none_of(human->Hand.begin(), human->Hand.end(), isUplink)) {
        bool drawn = false;
        human->DrawCardDirectlyIgnoringBandwidth("main_card_uplink_1", [&] { drawn = true; });
        ASSERT_TRUE(RunUntil([&] { return drawn; }, 600)) << "the starting deck has no uplink card";
    }
    Card* uplink = *std::find_if(human->Hand.begin(), human->Hand.end(), isUplink);
    // A drawn card is clicked once it has flown into its slot.
    ASSERT_TRUE(RunUntil(
        [&] { return testing_support::UiDriver::IsVisible(uplink->gameObject()) && HandSettled(human); }, 600));
    // Counted after any extra draw, so that the difference comes from the play. With 1 laser card
    // before, the wait below needs exactly 3.
    const auto lasersBefore = lasers();
    ASSERT_TRUE(ui.Click(uplink->gameObject()));
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{uplink});

    HexCell* target = MarkedCellInReach();
    ASSERT_NE(target, nullptr) << "the selected card marks no cell it can be played on";
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));

    ASSERT_TRUE(RunUntil([&] { return lasers() == lasersBefore + 2; }, 600))
        << "the hand holds " << lasers() << " laser volleys";
    EXPECT_TRUE(std::none_of(human->Hand.begin(), human->Hand.end(), isUplink));
}

TEST_F(DemoStageEndToEnd, TheOpponentPlaysItsUplinkCardIntoTwoLaserVolleys) {
    Player* opponent = enemy->Owner;
    ASSERT_NE(opponent, nullptr);
    // Counts afresh on each call, so it can be used inside a wait. Cards that are null or have no
    // row are skipped.
    auto count = [opponent](const std::string& id) {
        return std::count_if(opponent->Hand.begin(), opponent->Hand.end(), [&](Card* card) {
            return card && card->ThisOneCard && card->ThisOneCard->ID == id;
        });
    };
    if (count("main_card_uplink_1") == 0) {
        bool drawn = false;
        opponent->DrawCardDirectlyIgnoringBandwidth("main_card_uplink_1", [&] { drawn = true; });
        ASSERT_TRUE(RunUntil([&] { return drawn; }, 600)) << "the opponent's deck has no uplink card";
    }
    Card* uplink = *std::find_if(opponent->Hand.begin(), opponent->Hand.end(), [](Card* card) {
        return card && card->ThisOneCard && card->ThisOneCard->ID == "main_card_uplink_1";
    });
    const auto lasersBefore = count("main_card_laser_1");
    bool played = false;
    // The opponent's hand is not played with the pointer, so the card is played through the player
    // object, on the cell of the opponent's own ship. The callback's bool is ignored; the cards
    // gained are the proof.
    opponent->PlayCard(uplink, enemy->Cell, [&](bool) { played = true; }, nullptr);
    // Waits for the callback and the new cards together, so the check does not depend on which
    // comes first.
    ASSERT_TRUE(RunUntil([&] { return played && count("main_card_laser_1") == lasersBefore + 2; }, 600))
        << "the opponent's hand holds " << count("main_card_laser_1") << " laser volleys";
    EXPECT_EQ(count("main_card_uplink_1"), 0);
}

}  // namespace

namespace {

// The overload card gives 2 short bandwidth, and the relay uplink the profession starts with gives 1
// for every card played face up; the bandwidth count shows the new total.
TEST_F(DemoStageEndToEnd, TheOverloadCardAndTheRelayUplinkRechargeTheShortBandwidth) {
    const std::string id = "main_card_overload_2";
    // The return type is written out because the two returns would otherwise deduce different
    // types, Card* and nullptr_t.
    auto inHand = [&]() -> Card* {
        for (Card* card : human->Hand)
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return card;
        return nullptr;
    };
    if (!inHand()) {
        bool drawn = false;
        human->DrawCardDirectlyIgnoringBandwidth(id, [&] { drawn = true; });
        ASSERT_TRUE(RunUntil([&] { return drawn; }, 600));
    }
    Card* overload = inHand();
    ASSERT_NE(overload, nullptr) << "the starting deck holds no overload card";
    ASSERT_TRUE(RunUntil(
        [&] { return testing_support::UiDriver::IsVisible(overload->gameObject()) && HandSettled(human); }, 600));
    // Both baselines are read after the possible extra draw and before the card is selected.
    const int shortBefore = human->ShortBandwidth;
    const int allBefore = human->GetAllBandwidth();

    ASSERT_TRUE(ui.Click(overload->gameObject()));
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{overload});
    HexCell* target = nullptr;
    // The order of the conditions matters. Testing target first stops the pointer from moving on
    // once a cell is found, and PointAt must put the pointer on a cell before the raycast can tell
    // whether interface lies over it.
    for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
        if (!target && cell && cell->IsCanPlayCardAtThisCell() && ui.PointAt(cell->gameObject()) &&
            !MouseManager::Instance().RaycastFirstUI())
            target = cell;
    ASSERT_NE(target, nullptr) << "the overload card marks no cell";
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    // The 3 is 2 from the card plus 1 from the relay uplink, so a start of 0 must reach 3. If
    // either source were missing, the count would stop at 1 or 2.
    ASSERT_TRUE(RunUntil([&] { return human->ShortBandwidth == shortBefore + 3; }, 600))
        << "short bandwidth went from " << shortBefore << " to " << human->ShortBandwidth;
    // The total must rise by the same 3, which shows that the gain was not taken from the rest of
    // the bandwidth.
    EXPECT_EQ(human->GetAllBandwidth(), allBefore + 3);
    // Compares only the part up to the slash. With 4 before, the first two characters must be
    // "7/"; including the slash keeps a text such as "70/" from passing.
    EXPECT_EQ(ui.Text("PanelBandwidth/BandwidthContent/CountText").substr(0, std::to_string(allBefore + 3).size() + 1),
              std::to_string(allBefore + 3) + "/");
}

}  // namespace
