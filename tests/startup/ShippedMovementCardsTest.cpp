// The starting deck's push and thrust cards in the shipped demo stage, played with the pointer: the
// push drives an enemy ship back from the human base, the thrust makes a friendly ship faster.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Driver.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/text/Format.h"
#include "platform/widgets/RectTransform.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// Gives failure messages a readable place: X 3 and Y -1 give "(3,-1)", and a null cell gives
// "none" instead of being dereferenced.
std::string At(const HexCell* cell) {
    return cell ? fmt::format("({},{})", cell->Coordinates.X, cell->Coordinates.Y) : "none";
}

// Each test starts from a running demo stage with one human ship and one enemy picked out. PlayOn
// carries a card through the same clicks a player makes, and the tests then compare the unit's
// cell or speed with the value they noted before the play.
class ShippedMovementCards : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        startup_test::StartDemoStage();
        // The waits run in this order: human phase, studio animation, opening. Only then are the
        // player and units looked up. A failed ASSERT here ends SetUp, and gtest then skips the
        // test body, so the tests can use ship and enemy without checking them for null.
        ASSERT_TRUE(RunUntil(startup_test::IsHumanPhase, 3000))
            << "the demo stage never reached the human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        human = PlayerManager::Instance().GetMainPlayer();
        startup_test::FindShipAndEnemy(human, ship, enemy);
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(enemy, nullptr);
    }

    // Returns the first copy when the hand holds several, and null when it holds none. PlayOn
    // relies on that null to decide whether to draw.
    Card* InHand(const std::string& id) const {
        for (Card* card : human->Hand)
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return card;
        return nullptr;
    }

    // The card from the hand (drawn first when the deal left it in the pile), clicked and then played by
    // clicking the unit it should act on; false when that failed.
    bool PlayOn(const std::string& id, Unit* unit) {
        if (!InHand(id)) {
            bool drawn = false;
            human->DrawCardDirectlyIgnoringBandwidth(id, [&] { drawn = true; });
            if (!RunUntil([&] { return drawn; }, 600)) return false;
        }
        Card* card = InHand(id);
        if (!card) return false;
        // The click goes to the card's place on screen, so the card must be visible and the whole
        // hand at rest before it is aimed at.
        if (!RunUntil([&] { return testing_support::UiDriver::IsVisible(card->gameObject()) && Settled(); },
                      600))
            return false;
        // The comparison needs this card to be the only one selected; an empty selection or a
        // second selected card counts as failure.
        if (!ui.Click(card->gameObject()) || human->SelectedCardInHand != std::vector<Card*>{card})
            return false;
        if (!unit->Cell->IsCanPlayCardAtThisCell()) return false;
        // Counted before the click on the unit, because the play is recognised by the hand getting
        // smaller: from 5 cards, it must drop to 4 or fewer within the wait.
        const std::size_t held = human->Hand.size();
        if (!ui.ClickObject(unit->gameObject())) return false;
        return RunUntil([&] { return human->Hand.size() < held; }, 600);
    }

    // True once every card's BG lies within 0.01 of its local origin; an empty hand counts as
    // settled.
    bool Settled() const {
        for (Card* card : human->Hand)
            if (card->BG->transform()->localPosition().Magnitude() > 0.01f) return false;
        return true;
    }

    Player* human = nullptr;
    Unit* ship = nullptr;
    Unit* enemy = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(ShippedMovementCards, TheHumanStartingDeckHoldsThePushCard) {
    auto deck = ConfigManager::Instance()
                    .GetConfig<ConfigProfession>()
                    ->GetItem("main_profession_1")
                    ->GetInitCardSet();
    // Exactly one copy is expected, so a second one fails the test just as a missing one does.
    EXPECT_EQ(std::count(deck.begin(), deck.end(), "main_card_push_1"), 1);
}

TEST_F(ShippedMovementCards, ThePushCardDrivesTheEnemyBackFromTheHumanBase) {
    Unit* pylon = nullptr;
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && unit->Owner == human && unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon))
            pylon = unit;
    ASSERT_NE(pylon, nullptr);
    // Cell and distance are noted before the play, since enemy->Cell changes with the push.
    HexCell* before = enemy->Cell;
    const int distance = CellManager::GetDirectDistance(pylon->Cell, before);
    ASSERT_TRUE(PlayOn("main_card_push_1", enemy))
        << "the push card could not be played on the enemy at " << At(before);
    // A changed cell alone is not enough: the action list must also be empty, so the checks below
    // see where the enemy ends up and not a step on the way.
    ASSERT_TRUE(
        RunUntil([&] { return enemy->Cell != before && enemy->ActionContainer.ActionList.empty(); }, 600))
        << "the enemy stayed at " << At(before);
    // Strictly greater: an enemy that started 4 cells from the pylon must end at 5 or more, so a
    // sideways move that keeps the distance fails.
    EXPECT_GT(CellManager::GetDirectDistance(pylon->Cell, enemy->Cell), distance)
        << "pushed from " << At(before) << " to " << At(enemy->Cell) << ", the human base at "
        << At(pylon->Cell);
    EXPECT_FALSE(enemy->IsPropertyExist("IsForcedMovement")) << "the push is over";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedMovementCards, TheThrustCardRaisesTheSpeedOfAFriendlyShipByOne) {
    ASSERT_NE(ship->UnitSpeed, nullptr);
    const int speed = ship->UnitSpeed->GetValue();
    ASSERT_TRUE(PlayOn("main_card_thrust_1", ship)) << "the thrust card could not be played on the ship";
    // Waits for the exact value, as the change may come after the card has left the hand. From
    // speed 2 only 3 passes; a jump to 4 that stays there fails when the wait runs out.
    EXPECT_TRUE(RunUntil([&] { return ship->UnitSpeed->GetValue() == speed + 1; }, 600))
        << "the speed went from " << speed << " to " << ship->UnitSpeed->GetValue();
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
