// The human starting deck's beacon card in the shipped demo stage: played on the side's own ship, it
// puts the shipped beacon buff on it, and the ship's buff bar shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "startup/DemoStageFixture.h"
#include "units/BaseUnitBar.h"
#include "units/BuffIcon.h"

namespace {

// These IDs must match the shipped data rows, since the deck, the card and the buff are looked up
// by them.
constexpr const char* kBeaconCard = "main_card_beacon_1";
constexpr const char* kBeacon = "main_buff_beacon";

class ShippedBeaconCard : public startup_test::DemoStageFixture {};

TEST_F(ShippedBeaconCard, OnlyTheHumanStartingDeckHoldsTheCard) {
    auto professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    struct Case {
        const char* profession;
        long count;
    };
    for (const Case& c : {Case{"main_profession_1", 1}, Case{"main_profession_2", 0}}) {
        // Counting, not just finding, also catches a second copy of the card in the first deck.
        auto deck = professions->GetItem(c.profession)->GetInitCardSet();
        EXPECT_EQ(std::count(deck.begin(), deck.end(), kBeaconCard), c.count) << c.profession;
    }
}

TEST_F(ShippedBeaconCard, PlayedOnTheSidesShipItPutsTheBeaconOnItsBuffBar) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    // Starting from zero makes the later count of 1 the work of this one card.
    ASSERT_EQ(ship->GetBuffStacks(kBeacon), 0);
    // Made directly, so the test does not depend on what was dealt; it joins the hand before it is
    // played.
    Card* card = CardManager::Instance().CreateCardInHandUI(human, OneCard::Create(kBeaconCard));
    human->AddCardInHandInstantly(card, nullptr);
    // Kept apart from the result, so a refused play can be told from one that never reported back.
    int calls = 0;
    bool played = false;
    human->PlayCard(card, ship->Cell, [&](bool ok) {
        ++calls;
        played = ok;
    }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 900)) << "the play never ended";
    EXPECT_TRUE(played);
    ASSERT_TRUE(RunUntil([&] { return ship->GetBuffStacks(kBeacon) == 1; }, 600))
        << "the ship holds " << ship->GetBuffStacks(kBeacon) << " beacon stacks";
    // The condition is never true, so this simply lets 60 steps pass before the bar is read.
    RunUntil([] { return false; }, 60);
    // An exact match: any further buff on the bar fails too.
    EXPECT_EQ(BarBuffs(ship), std::vector<std::string>{kBeacon});
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
