// The starting decks' jammer card in the shipped demo stage: played, it installs the signal jammer on
// its side and leaves the hand bound to the jammer's icon instead of going to a pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "effects/WorldEnhancementBar.h"
#include "startup/DemoStageFixture.h"

namespace {

constexpr const char* kJammerCard = "main_card_jammer_1";
constexpr const char* kJammer = "main_we_jammer";

class ShippedJammerCard : public startup_test::DemoStageFixture {
protected:
    static bool Holds(const std::vector<std::shared_ptr<OneCard>>& pile, const std::shared_ptr<OneCard>& record) {
        return std::find(pile.begin(), pile.end(), record) != pile.end();
    }

    static bool InAnyPile(Player* side, const std::shared_ptr<OneCard>& record) {
        return Holds(side->DiscardPile, record) || Holds(side->ExhaustPile, record) || Holds(side->DrawPile, record);
    }

    // Plays a fresh jammer card from the side's hand and waits for the play to end.
    Card* PlayJammer(Player* side) {
        Card* card = CardManager::Instance().CreateCardInHandUI(side, OneCard::Create(kJammerCard));
        side->AddCardInHandInstantly(card, nullptr);
        int calls = 0;
        bool played = false;
        side->PlayCard(card, nullptr, [&](bool ok) {
            ++calls;
            played = ok;
        }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }, 900)) << "the play never ended";
        EXPECT_TRUE(played);
        return card;
    }

    void ExpectBound(Player* side, Card* card, int stacks) {
        auto record = card->ThisOneCard;
        EXPECT_EQ(side->GetWorldEnhancementStacks(kJammer), stacks);
        EXPECT_EQ(std::count(side->Hand.begin(), side->Hand.end(), card), 0) << "the card left the hand";
        EXPECT_FALSE(InAnyPile(side, record));
        EXPECT_EQ(card->InPosition, ECardInPosition::WorldEnhancement);
        ASSERT_NE(WorldEnhancementBar::Instance, nullptr);
        EXPECT_NE(WorldEnhancementBar::Instance->GetIcon(kJammer, side), nullptr) << "the jammer shows on the bar";
    }
};

TEST_F(ShippedJammerCard, BothStartingDecksHoldTheCard) {
    auto professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    for (const char* id : {"main_profession_1", "main_profession_2"}) {
        auto deck = professions->GetItem(id)->GetInitCardSet();
        EXPECT_EQ(std::count(deck.begin(), deck.end(), kJammerCard), 1) << id;
    }
}

TEST_F(ShippedJammerCard, EachSidesPlayInstallsTheJammerAndTheCardStaysBoundToIt) {
    for (Player* side : {human, opponent}) {
        SCOPED_TRACE(side == human ? "human" : "opponent");
        const int before = side->GetWorldEnhancementStacks(kJammer);
        Card* card = PlayJammer(side);
        auto record = card->ThisOneCard;
        ExpectBound(side, card, before + 1);
        // Once its flight is over the card still belongs to no pile.
        RunUntil([] { return false; }, 120);
        EXPECT_FALSE(InAnyPile(side, record));
        EXPECT_EQ(side->GetWorldEnhancementStacks(kJammer), before + 1);
    }
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
