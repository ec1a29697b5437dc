// The shipped demo stage's turns as the player ends them: through the end-turn button and its
// question only, with and without drawing and playing cards, for many rounds; what the end of the
// human turn does to the hand; and what the cancel key and escape do in battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Phase.h"
#include "battle/UIBtnEndTurn.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/DrawPile.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "input/CancelKeyManager.h"
#include "input/MouseManager.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/views/UIView.h"
#include "startup/DemoStageFixture.h"
#include "support/DataWithRows.h"
#include "support/UiDriver.h"
#include "ui/UIManager.h"

namespace {

using startup_test::DemoStageFixture;

constexpr const char* kPlayPhase = "main_turnphase_1";
// The widgets of the battle that stay on screen whatever the player cancels.
const std::vector<std::string> kBattleWidgets = {"PanelPlayerDraw", "PanelBandwidth", "PanelPlayerHand",
                                                 "PanelPlayerDiscard", "PanelBattleInfo/BtnEndTurn"};

class DemoStageTurns : public DemoStageFixture {
protected:
    void SetUp() override {
        DemoStageFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil([] { return InPlayPhase(); }, 600));
    }

    static Phase* HumanPhase() {
        if (!IsHumanPhase()) return nullptr;
        return TurnManager::Instance().CurrentRound->GetCurrentParticipant()->PlayerTurn->CurrentPhase;
    }
    static bool InPlayPhase() {
        Phase* phase = HumanPhase();
        return phase && phase->ConfigLine && phase->ConfigLine->ID == kPlayPhase;
    }

    // Clicks the end-turn button and, when it asks about the hand, answers "End turn"; then waits
    // until the human side is in its play phase of the next round.
    void EndTurnByButton() {
        const int round = TurnManager::Instance().RoundIndex();
        ASSERT_TRUE(ui.Click(UIBtnEndTurn::Instance()->gameObject()));
        ui.Frames(2);
        if (ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) {
            ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1")) << "the question has no button to end the turn";
        }
        ASSERT_TRUE(RunUntil([&] { return !IsHumanPhase() || TurnManager::Instance().RoundIndex() > round; }, 600))
            << "the human turn of round " << round << " never ended";
        EXPECT_TRUE(human->Hand.empty()) << "the shipped setting discards the whole hand at the end of the turn";
        ASSERT_TRUE(RunUntil([&] { return InPlayPhase() && TurnManager::Instance().RoundIndex() == round + 1; }, 1200))
            << "round " << round + 1 << " never came back to the human side";
        // The phase's start-up work (the ships' orders) holds the flow for a few frames.
        ASSERT_TRUE(RunUntil([] { return TurnManager::Instance().Blocks <= 0; }, 120))
            << "the play phase of round " << round + 1 << " keeps " << TurnManager::Instance().Blocks
            << " push blocks";
    }

    // Draws one card from the cheapest pile the bandwidth pays for, by its button.
    void DrawByPile() {
        for (DrawPile* pile : CardManager::Instance().GetAllDrawPiles(human)) {
            if (!pile->IsCanDraw || pile->BandwidthCost() > human->GetAllBandwidth()) continue;
            const std::size_t held = human->Hand.size();
            const int bandwidth = human->GetAllBandwidth();
            ASSERT_TRUE(ui.Click(pile->DrawPileBtn->gameObject()));
            ASSERT_TRUE(ui.WaitUntil([&] { return human->Hand.size() == held + 1 && HandSettled(); },
                                     "the drawn card at rest in the hand"));
            EXPECT_LT(human->GetAllBandwidth(), bandwidth) << "the draw cost no bandwidth";
            return;
        }
    }

    // The pointer over the card's centre finds the card itself.
    bool Pointable(const Card* card) const {
        for (platform::GameObject* hit = ui.ObjectAt(ui.ScreenCenter(card->gameObject())); hit;
             hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
            if (hit == card->gameObject()) return true;
        return false;
    }

    // The hand cards' faces have come to rest on their slots.
    bool HandSettled() const {
        for (Card* card : human->Hand)
            if (card->BG->transform()->localPosition().Magnitude() > 0.01f) return false;
        return true;
    }

    HexCell* MarkedCellInReach() { return startup_test::MarkedCellInReach(ui); }

    // A card that costs hand cards opens the card-cost panel: it is paid as a player pays, by
    // clicking other hand cards until the panel asks, and confirming.
    void PayWhenAsked(const Card* played) {
        ui.Frames(2);
        if (!ui.IsVisible("PanelCardCost/Content")) return;
        for (Card* card : std::vector<Card*>(human->Hand)) {
            if (ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) break;
            if (card != played && Pointable(card) && ui.Click(card->gameObject())) ui.Frames(2);
        }
        ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) << "the card-cost panel never asked";
        EXPECT_TRUE(ui.ClickText("OK")) << "the card-cost question has no button to confirm";
    }

    // Plays the first hand card that marks a cell; a card that marks none is put back with a
    // right click.
    bool PlayACard() {
        if (!RunUntil([&] { return HandSettled(); }, 200)) return false;
        const std::vector<Card*> hand = human->Hand;
        for (Card* card : hand) {
            if (!Pointable(card)) continue;
            if (!ui.Click(card->gameObject())) continue;
            if (human->SelectedCardInHand.empty()) continue;
            if (HexCell* target = MarkedCellInReach()) {
                const std::size_t held = human->Hand.size();
                lastPlayed = card->ThisOneCard ? card->ThisOneCard->ID : "?";
                if (!ui.ClickObject(target->gameObject())) return false;
                PayWhenAsked(card);
                // The play is over when the side may act again (a push, a missile still under way).
                const auto over = [&] {
                    return human->Hand.size() < held && InPlayPhase() && UIBtnEndTurn::Instance()->IsBtnInteractable();
                };
                // A card whose effects each take their own target asks for the next one.
                for (int next = 0; next < 4 && !RunUntil(over, 100); ++next) {
                    if (!human->IsSelectCard(card)) break;
                    HexCell* another = MarkedCellInReach();
                    if (!another || !ui.ClickObject(another->gameObject())) break;
                }
                return RunUntil(over, 600);
            }
            ui.MoveTo(platform::Vector2{5, 5});
            ui.Press(1);
            ui.Release(1);
            ui.Frames(2);
            EXPECT_TRUE(human->SelectedCardInHand.empty()) << "the right click kept the card selected";
        }
        return false;
    }

    bool AllBattleWidgetsVisible() const {
        for (const std::string& path : kBattleWidgets)
            if (!ui.IsVisible(path)) {
                ADD_FAILURE() << path << " is not on screen";
                return false;
            }
        return true;
    }

    testing_support::UiDriver ui;
    std::string lastPlayed;
};

// The demo stage against a computer side whose ship has no weapon and whose cards hurt nobody, with
// 40 rounds to live through: it plays its turns, but the human side's turn flow is what these tests
// follow for many rounds.
class DemoStageTurnsAgainstUnarmed : public DemoStageTurns {
protected:
    void Start() override {
        const std::string source = GAME_SOURCE_DIR;
        testing_support::CopyDataWithRows(m_data.path(), source + "/gamedata/Data",
                                          source + "/tests/startup/fixtures/unarmed_opponent");
        startup_test::StartDemoStage("fixture_stage_unarmed", m_data.str());
    }
    testing_support::TempDir m_data;
};

class DemoStageThirtyTurns : public DemoStageTurnsAgainstUnarmed, public testing::WithParamInterface<bool> {};

TEST_P(DemoStageThirtyTurns, TheButtonEndsEveryTurnAndEachTurnStartsWithFullBandwidth) {
    const bool playing = GetParam();
    int played = 0;
    for (int turn = 1; turn <= 30; ++turn) {
        SCOPED_TRACE("round " + std::to_string(TurnManager::Instance().RoundIndex()));
        ASSERT_EQ(TurnManager::Instance().RoundIndex(), turn);
        ASSERT_FALSE(BattleManager::Instance().IsWinLose);
        EXPECT_TRUE(UIBtnEndTurn::Instance()->IsBtnInteractable())
            << "state " << human->State->ID << ", blocks " << TurnManager::Instance().Blocks << ", last played "
            << lastPlayed;
        EXPECT_TRUE(ui.IsInteractable("PanelBattleInfo/BtnEndTurn"));
        // The play phase fills the long pool and empties the short one.
        EXPECT_GT(human->LongBandwidthLimit, 0);
        EXPECT_EQ(human->LongBandwidth, human->LongBandwidthLimit);
        EXPECT_EQ(human->ShortBandwidth, 0);
        if (playing) {
            DrawByPile();
            if (HasFatalFailure()) return;
            played += PlayACard();
            EXPECT_TRUE(UIBtnEndTurn::Instance()->IsBtnInteractable())
                << "the button greyed out after the play; state " << human->State->ID << ", blocks "
                << TurnManager::Instance().Blocks << ", last played " << lastPlayed;
        }
        EndTurnByButton();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(TurnManager::Instance().RoundIndex(), 31);
    EXPECT_TRUE(UIBtnEndTurn::Instance()->IsBtnInteractable());
    if (playing) {
        EXPECT_GT(played, 0) << "no card was ever played";
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPlays, DemoStageThirtyTurns, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "DrawingAndPlaying" : "OnlyEndingTurns";
                         });

// The ship rows come with standing orders: each turn of its side starts with one move and one
// attack, a walk spends the move, and unspent points never pile up.
TEST_F(DemoStageTurnsAgainstUnarmed, EachHumanTurnGivesTheShipOneMoveAndOneAttack) {
    Unit* ship = ShipOf(human);
    Unit* frigate = ShipOf(opponent);
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(frigate, nullptr);
    const auto points = [](const Unit* unit) {
        return std::to_string(unit->GetMovePointCount()) + " move, " + std::to_string(unit->GetAttackPointCount()) +
               " attack";
    };
    EXPECT_EQ(points(ship), "1 move, 1 attack");

    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_FALSE(ship->PossibleMoveCellList.empty()) << "the selected ship shows no cell to walk to";
    HexCell* from = ship->Cell;
    HexCell* target = nullptr;
    for (HexCell* cell : ship->PossibleMoveCellList)
        if (cell != from && ui.PointAt(cell->gameObject()) && !MouseManager::Instance().RaycastFirstUI()) target = cell;
    ASSERT_NE(target, nullptr) << "no walkable cell lies clear of the interface";
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return ship->Cell == target && !ship->IsNowMoving(); }, 600))
        << "the ship never walked to the clicked cell";
    ui.Frames(2);
    EXPECT_EQ(points(ship), "0 move, 1 attack") << "the walk spent no move point";
    EXPECT_TRUE(ship->PossibleMoveCellList.empty()) << "the ship still shows cells to walk to";

    // The opponent's ship got its orders in the opponent's phase and may have walked on them; having
    // nothing to fire, it keeps its attack, which never piles up. The human ship's come in the next turn.
    for (int turn = 2; turn <= 3; ++turn) {
        EndTurnByButton();
        if (HasFatalFailure()) return;
        SCOPED_TRACE("round " + std::to_string(turn));
        EXPECT_EQ(points(ship), "1 move, 1 attack");
        EXPECT_LE(frigate->GetMovePointCount(), 1) << points(frigate);
        EXPECT_EQ(frigate->GetAttackPointCount(), 1) << points(frigate);
    }
}

// The laser volley draws itself in the first round, so the opening hand can always strike.
TEST_F(DemoStageTurns, TheOpeningHandHoldsTheLaserVolleyDrawnForFree) {
    const auto holds = [&](const std::string& id) {
        for (const Card* card : human->Hand)
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return true;
        return false;
    };
    EXPECT_TRUE(holds("main_card_laser_1"));
    EXPECT_EQ(human->LongBandwidth, human->LongBandwidthLimit) << "the opening draw was paid for";
    EndTurnByButton();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(holds("main_card_laser_1")) << "the volley draws itself after the first round too";
}

TEST_F(DemoStageTurns, TheEndOfTheTurnExhaustsNihilityAndDiscardsSacrificeWithoutAsking) {
    // Only the two keyword cards in hand: they never count for the discard question.
    std::vector<Card*> others = human->Hand;
    int removed = 0;
    for (Card* card : others) human->DiscardCard(card, false, [&] { ++removed; });
    ASSERT_TRUE(RunUntil([&] { return removed == static_cast<int>(others.size()); }));
    int drawn = 0;
    for (const char* id : {"main_card_flare_1", "main_card_salvage_1"})
        human->DrawCardDirectlyIgnoringBandwidth(id, [&] { ++drawn; });
    ASSERT_TRUE(RunUntil([&] { return drawn == 2 && human->Hand.size() == 2; }));
    ASSERT_TRUE(human->Hand[0]->GetIsNihility());
    ASSERT_TRUE(human->Hand[1]->GetIsSacrifice());
    const auto countIn = [](const Player::OneCardList& pile, const std::string& id) {
        int n = 0;
        for (const auto& card : pile) n += card && card->ID == id;
        return n;
    };
    const int exhausted = countIn(human->ExhaustPile, "main_card_flare_1");
    const int discarded = countIn(human->DiscardPile, "main_card_salvage_1");

    const int round = TurnManager::Instance().RoundIndex();
    ASSERT_TRUE(ui.Click(UIBtnEndTurn::Instance()->gameObject()));
    ui.Frames(2);
    // Only the unspent bandwidth may be asked about.
    if (ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) {
        EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), "You still have bandwidth to spend. End the turn anyway?");
        ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    }
    ASSERT_TRUE(RunUntil([&] { return !IsHumanPhase() || TurnManager::Instance().RoundIndex() > round; }, 600));
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(countIn(human->ExhaustPile, "main_card_flare_1"), exhausted + 1);
    EXPECT_EQ(countIn(human->DiscardPile, "main_card_salvage_1"), discarded + 1);
    EXPECT_EQ(countIn(human->DiscardPile, "main_card_flare_1"), 0);
}

TEST_F(DemoStageTurns, EscapeOpensThePauseMenuAtOnceAndNoCancelHidesABattleWidget) {
    ASSERT_TRUE(AllBattleWidgetsVisible());
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty()) << "the battle's own widgets wait to be cancelled";
    // A right click with nothing selected changes nothing.
    ui.MoveTo(platform::Vector2{5, 5});
    ui.Press(1);
    ui.Release(1);
    ui.Frames(5);
    EXPECT_TRUE(AllBattleWidgetsVisible());

    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE("escape " + std::to_string(press));
        ui.PressKey(platform::KeyCode::Escape);
        // Odd presses open the pause menu, even ones close it again.
        if (press % 2 == 1) {
            EXPECT_TRUE(ui.WaitVisible("PanelESC", 100));
        } else {
            EXPECT_TRUE(ui.WaitHidden("PanelESC", 100));
            EXPECT_TRUE(AllBattleWidgetsVisible());
        }
    }
    EXPECT_TRUE(InPlayPhase());
    EXPECT_TRUE(UIBtnEndTurn::Instance()->IsBtnInteractable());
}

TEST_F(DemoStageTurns, TheCancelKeyDropsASelectionAndEscapeThenOpensThePauseMenu) {
    ASSERT_FALSE(human->Hand.empty());
    ASSERT_TRUE(ui.Click(human->Hand.front()->gameObject()));
    ASSERT_FALSE(human->SelectedCardInHand.empty());
    ui.Frames(2);
    // A right click puts the aimed card back.
    ui.MoveTo(platform::Vector2{5, 5});
    ui.Press(1);
    ui.Release(1);
    ui.Frames(3);
    EXPECT_TRUE(human->SelectedCardInHand.empty()) << "the right click kept the card selected";

    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ui.PressKey(platform::KeyCode::Escape);
    ui.Frames(3);
    EXPECT_NE(human->SelectedUnit, ship) << "escape kept the ship selected";
    EXPECT_FALSE(ui.IsVisible("PanelESC")) << "escape both cancelled and opened the pause menu";
    EXPECT_TRUE(AllBattleWidgetsVisible());
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(ui.WaitVisible("PanelESC", 100)) << "with nothing left to cancel escape opens the pause menu";
}

TEST_F(DemoStageTurns, ACardClickedWhileCommandingTheShipTakesOverTheSelectionAndCancelsBack) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    ASSERT_FALSE(human->Hand.empty());
    ASSERT_TRUE(RunUntil([&] { return HandSettled(); }, 200));
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_EQ(human->State->ID, "main_playerstate_7");

    Card* card = human->Hand.front();
    ASSERT_TRUE(ui.Click(card->gameObject()));
    ui.Frames(2);
    EXPECT_EQ(human->SelectedUnit, nullptr) << "the ship stayed selected under the card";
    EXPECT_TRUE(human->IsSelectCard(card));
    EXPECT_EQ(human->State->ID, "main_playerstate_5") << "the card is selected but not aimed";

    // The right click now puts the card back and the turn is as before the ship was clicked.
    ui.MoveTo(platform::Vector2{5, 5});
    ui.Press(1);
    ui.Release(1);
    ui.Frames(3);
    EXPECT_TRUE(human->SelectedCardInHand.empty()) << "the right click kept the card selected";
    EXPECT_EQ(human->State->ID, "main_playerstate_4");
    EXPECT_TRUE(UIBtnEndTurn::Instance()->IsBtnInteractable());
    EXPECT_TRUE(AllBattleWidgetsVisible());
}

}  // namespace
