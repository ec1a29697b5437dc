// The starting deck's ship card in the shipped demo stage, played as a person would: clicked in the
// hand, then on an empty marked cell, it puts its ship on the battlefield bound to the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Driver.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/MouseManager.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"

namespace {

constexpr const char* kShipCard = "main_card_ship_1";
constexpr const char* kShip = "main_unit_ship_1";

class ShippedShipCard : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        startup_test::StartDemoStage();
        ASSERT_TRUE(RunUntil(startup_test::IsHumanPhase, 3000)) << "the demo stage never reached the human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        human = PlayerManager::Instance().GetMainPlayer();
        ASSERT_NE(human, nullptr);
    }

    // The ship card in the hand; one is dealt for the test when the deal brought none.
    Card* ShipCardInHand() {
        bool dealt = false;
        Card* card = startup_test::CardInHandOrDealt(human, kShipCard, dealt);
        if (dealt) Frames(30);
        return card;
    }

    // An empty marked cell the pointer reaches past the interface; wherever the deal put the ships.
    HexCell* EmptyMarkedCellInReach() {
        for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
            if (cell && !cell->GetUnit() && cell->IsCanPlayCardAtThisCell() && ui.PointAt(cell->gameObject()) &&
                !MouseManager::Instance().RaycastFirstUI())
                return cell;
        return nullptr;
    }

    Player* human = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(ShippedShipCard, PlayedOnAnEmptyCellItPutsItsShipThereBoundToTheCard) {
    ASSERT_EQ(MyString::ToText(ConfigManager::Instance().GetConfig<ConfigCardType>()->GetItem("main_cardtype_2")->AfterUse),
              "BindToUnit");
    human->LongBandwidth = human->LongBandwidthLimit = human->ShortBandwidth = 9;
    Card* card = ShipCardInHand();
    ASSERT_TRUE(ui.Click(card->gameObject()));
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{card});
    HexCell* target = EmptyMarkedCellInReach();
    ASSERT_NE(target, nullptr) << "the ship card marks no empty cell";
    const std::size_t held = human->Hand.size();
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return target->GetUnit() != nullptr; }, 900)) << "no ship appeared on the cell";
    Unit* ship = target->GetUnit();
    ASSERT_NE(ship->ConfigLine, nullptr);
    EXPECT_EQ(ship->ConfigLine->ID, kShip);
    EXPECT_EQ(ship->Owner, human);
    EXPECT_EQ(ship->BindOneCard, card->ThisOneCard) << "the ship is bound to the played card";
    EXPECT_TRUE(RunUntil([&] { return human->Hand.size() < held; }, 600)) << "the card never left the hand";
    EXPECT_EQ(std::count(human->DiscardPile.begin(), human->DiscardPile.end(), card->ThisOneCard), 0)
        << "a bound card does not go to the discard pile";
}

}  // namespace
