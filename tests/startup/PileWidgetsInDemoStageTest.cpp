// The shipped demo stage's card panels as the player uses them: the human side draws by clicking
// its rank's pile widget, the flip-mode button and the strip over the hand drop a selected card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/DrawPile.h"
#include "cards/UIBtnFlipMode.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/UiDriver.h"
#include "startup/DemoStageStart.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

// Brings the demo stage to the point where the human side can act, then lets the tests work the
// panels through the pointer and compare the result with the player's own hand and pile.
class DemoStageCardPanels : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        startup_test::StartDemoStage();
        ASSERT_TRUE(RunUntil(
            [] {
                auto& turns = TurnManager::Instance();
                // Polled from the first frames on, when there may be no round yet; the tests on
                // the round, the side and its turn come in that order so that none is read through
                // a null pointer.
                Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
                return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
            },
            3000))
            << "the demo stage never reached the human phase";
        // The player can reach the panels once the studio animation has gone.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ui.Frames(30);
        // Looked up once the stage is running; the fixture borrows the pointer and does not own
        // the player.
        human = PlayerManager::Instance().GetMainPlayer();
        ASSERT_NE(human, nullptr);
    }

    static platform::Rect ScreenRect(const platform::GameObject* go) {
        return platform::RectTransform::Of(go)->GetScreenRect();
    }

    Player* human = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(DemoStageCardPanels, OnePileWidgetPerRankCheapestFirstAndAClickDrawsFromIt) {
    std::vector<DrawPile*> piles = CardManager::Instance().GetAllDrawPiles(human);
    ASSERT_FALSE(piles.empty()) << "the human side has no draw pile to show";
    int shown = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        ASSERT_NE(piles[i]->ConfigLine, nullptr);
        EXPECT_TRUE(testing_support::UiDriver::IsVisible(piles[i]->gameObject()));
        EXPECT_TRUE(piles[i]->DrawPileBG->hasSprite()) << piles[i]->ConfigLine->ID << " shows no pile picture";
        // Reads the number the player sees, not the model behind it. Labels of 3 and 5 must add up
        // to a draw pile of 8, so a card missing from the widgets or counted twice shows up in the
        // sum.
        shown += std::stoi(piles[i]->CountText->text());
        // The first pile has no neighbour to compare with. Equal costs are allowed, as the order
        // only has to be non-decreasing.
        if (i) {
            EXPECT_LE(piles[i - 1]->BandwidthCost(), piles[i]->BandwidthCost());
        }
    }
    EXPECT_EQ(shown, static_cast<int>(human->DrawPile.size()));

    DrawPile* first = piles.front();
    const int cost = first->BandwidthCost();
    // Tops up just the shortfall, so the draw does not depend on what the stage grants: with a
    // cost of 3 and 1 in hand, 2 is added. IsCanDraw is checked after this.
    if (human->GetAllBandwidth() < cost) human->AddShortBandwidth(cost - human->GetAllBandwidth());
    ASSERT_TRUE(first->IsCanDraw);
    // Both sizes are taken before the click, since the draw changes them: the hand must grow by
    // one and the pile shrink by one.
    const std::size_t held = human->Hand.size();
    const std::size_t left = human->DrawPile.size();
    ASSERT_TRUE(ui.Click(first->DrawPileBtn->gameObject()));
    // The card need not reach the hand on the click itself, so its arrival is awaited before the
    // pile is counted.
    ASSERT_TRUE(ui.WaitUntil([&] { return human->Hand.size() == held + 1; }, "the drawn card in the hand"));
    EXPECT_EQ(human->DrawPile.size(), left - 1);
}

TEST_F(DemoStageCardPanels, SwitchingFlipModeDropsTheSelectedCard) {
    ASSERT_FALSE(human->Hand.empty()) << "the demo stage dealt no card";
    UIBtnFlipMode* flip = UIBtnFlipMode::Instance();
    ASSERT_NE(flip, nullptr);
    ASSERT_TRUE(flip->IsInteractable) << "the draw phase lets the player use the flip-mode button";
    ASSERT_TRUE(ui.Click(human->Hand.front()->gameObject()));
    // Without a selection here, the empty check after the mode switch would pass without proving
    // anything.
    ASSERT_FALSE(human->SelectedCardInHand.empty());

    ASSERT_TRUE(ui.Click(flip->gameObject()));
    EXPECT_TRUE(UIBtnFlipMode::IsInFlipModeNow());
    EXPECT_EQ(flip->Icon->color(), platform::Color::white());
    EXPECT_TRUE(human->SelectedCardInHand.empty());
    // The same button switches back, and the icon goes from white to half grey with it.
    ASSERT_TRUE(ui.Click(flip->gameObject()));
    EXPECT_FALSE(UIBtnFlipMode::IsInFlipModeNow());
    EXPECT_EQ(flip->Icon->color(), platform::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(DemoStageCardPanels, TheStripSpansTheHandAndComingBackOverItDropsTheSelection) {
    ASSERT_FALSE(human->Hand.empty()) << "the demo stage dealt no card";
    platform::GameObject* strip = ui.Find("PanelPlayerHand/AutoCancelSelectCardArea");
    ASSERT_NE(strip, nullptr);
    const platform::Rect area = ScreenRect(strip);
    // The hand is ordered from left to right, so its front card gives the strip's left edge and
    // its back card the right one, each within a pixel.
    EXPECT_NEAR(area.xMin(), ScreenRect(human->Hand.front()->gameObject()).xMin(), 1.0f);
    EXPECT_NEAR(area.xMax(), ScreenRect(human->Hand.back()->gameObject()).xMax(), 1.0f);

    Card* card = human->Hand.front();
    // The click leaves the pointer over the hand and the selection holds, so being there is not
    // what drops it; the pointer has to leave and return.
    ASSERT_TRUE(ui.Click(card->gameObject()));
    ASSERT_FALSE(human->SelectedCardInHand.empty());
    // Out over the field to aim: the card stays selected.
    ui.MoveTo(platform::Vector2{area.center().x, area.yMax() + 300});
    // Frames have to pass for the game to notice the pointer's new place; checking at once would
    // test the old one.
    ui.Frames(5);
    ASSERT_FALSE(human->SelectedCardInHand.empty());
    // Back onto the selected card itself, within the width the strip was just shown to span.
    ui.MoveTo(ui.ScreenCenter(card->gameObject()));
    ui.Frames(2);
    EXPECT_TRUE(human->SelectedCardInHand.empty());
}

}  // namespace
