// The starting deck's strike card in the shipped demo stage: drawn for its rank's bandwidth and played
// on the enemy ship, it hits the ship through its warhead, goes to the discard pile and raises the
// played-card events; and the same through clicks, with the ship's health bar showing the loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/MyBool.h"
#include "data/records/OneCard.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "input/MouseManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Durable.h"
#include "units/HealthBar.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Warhead.h"

namespace {

// Plays one strike card on the enemy ship in the demo stage, first through direct calls to
// DrawCard and PlayCard, then through clicks on the card and the ship. SetUp brings the stage to
// the human phase and finds the two sides, which ExpectedHit and both tests then rely on. Each
// test reads the enemy's health and asks ExpectedHit before the play, then checks the loss against
// that figure, so the expected damage comes from the warhead itself and not from a number kept
// here.
constexpr const char* kStrike = "main_card_laser_1";

class ShippedStrikeCard : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        startup_test::StartDemoStage();
        ASSERT_TRUE(RunUntil([] { return IsHumanPhase(); }, 3000)) << "the demo stage never reached the human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        human = PlayerManager::Instance().GetMainPlayer();
        ASSERT_NE(human, nullptr);
        // Where the random placement put the enemy ship is only known now.
        for (Unit* unit : UnitManager::Instance().AllUnits) {
            // The loop has no break, so with several living enemy units the last one in AllUnits
            // becomes the target. Pylons and units without a config row are passed over.
            if (!unit || unit->IsDead() || !unit->ConfigLine || MyBool::ToBool(unit->ConfigLine->IsPylon)) continue;
            if (unit->Owner != human) enemy = unit;
        }
        ASSERT_NE(enemy, nullptr);
    }

    static bool IsHumanPhase() {
        auto& turns = TurnManager::Instance();
        // Polled while the stage is still starting, when the round, its side, the turn or the
        // phase may be null; each null gives false, so the wait goes on.
        Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
        return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
    }

    // The health the shipped warhead takes from the enemy for the strike card's 3, rolled nowhere.
    int ExpectedHit() const {
        // The base damage 3 must match the card's own. Only the returned number counts; the flags
        // and the drain are thrown away. With health 20 and a result of 3 the tests expect 17
        // left.
        auto warhead = Warhead::Get("main_warhead_1", 3, 1.0f);
        bool crit = false, kill = false, ignoreShield = false, ignoreBonus = false;
        int drain = 0;
        return warhead->CalculateDamage(human, nullptr, nullptr, enemy->Owner, enemy, nullptr, true, true, crit, kill,
                                        drain, ignoreShield, ignoreBonus, false);
    }

    Card* InHand(const std::shared_ptr<OneCard>& record) const {
        for (Card* card : human->Hand)
            if (card && card->ThisOneCard == record) return card;
        return nullptr;
    }

    Player* human = nullptr;
    Unit* enemy = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(ShippedStrikeCard, TheMainRoadDrawsPaysPlaysAndHitsTheEnemyThroughItsWarhead) {
    // A deck of three strike cards to draw from.
    human->DrawPile.clear();
    for (int i = 0; i < 3; ++i) human->DrawPile.push_back(OneCard::Create(kStrike));
    // Exactly the price of one draw, so the 0 checked afterwards shows that the draw took 1.
    human->ShortBandwidth = 1;
    const std::size_t held = human->Hand.size();
    bool drawn = false;
    // A refused draw passes false and leaves drawn unset, so the wait below runs out and fails.
    human->DrawCard("main_cardrank_1", [&](bool ok) { drawn = ok; });
    ASSERT_TRUE(RunUntil([&] { return drawn; }, 600)) << "the draw never ended";
    EXPECT_EQ(human->ShortBandwidth, 0) << "the rank's draw costs its bandwidth";
    ASSERT_EQ(human->Hand.size(), held + 1);
    Card* strike = human->Hand.back();
    ASSERT_TRUE(strike && strike->ThisOneCard && strike->ThisOneCard->ID == kStrike);
    auto record = strike->ThisOneCard;

    const int health = enemy->Health->GetValue();
    const int hit = ExpectedHit();
    ASSERT_GT(hit, 0);
    const std::string idleState = human->PlayerStateID;
    const int alert = BattleManager::Instance().CurrentAlertLevelProgress;
    std::vector<std::shared_ptr<EffectExecuteStruct>> executions;
    // Gathers the effect executions seen at each check, once each and in order of appearance. The
    // shared pointers keep them alive, so the first one's result can still be read if the manager
    // has dropped it by then.
    auto note = [&] {
        for (const auto& e : EffectManager::Instance().Effects)
            if (std::find(executions.begin(), executions.end(), e) == executions.end()) executions.push_back(e);
    };
    int calls = 0;
    bool played = false;
    // Ends of the play are counted apart from their result: a play that ends with false still
    // stops the wait, and then fails on played.
    human->PlayCard(strike, enemy->Cell, [&](bool ok) {
        ++calls;
        played = ok;
    }, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        // Sampling comes before the test of calls, so the check that sees the play end also
        // records its effects.
        note();
        return calls > 0;
    }, 900)) << "the play never ended";

    EXPECT_TRUE(played);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(human->DiscardPile.empty());
    EXPECT_EQ(human->DiscardPile.front(), record) << "the played record tops the discard pile";
    EXPECT_EQ(enemy->Health->GetValue(), health - hit);
    ASSERT_FALSE(executions.empty());
    EXPECT_EQ(executions.front()->EffectID, "main_effect_card_laser_1");
    EXPECT_EQ(executions.front()->Result, EEffectExecuteResult::Successful);
    EXPECT_EQ(human->PlayerStateID, idleState);
    EXPECT_EQ(BattleManager::Instance().CurrentAlertLevelProgress, alert + 1);
    // The relay uplink of the starting world enhancements hears "OnPlayerPlayCard|0".
    EXPECT_EQ(human->ShortBandwidth, 1);
}

TEST_F(ShippedStrikeCard, ClickedOnTheEnemyShipItsHealthBarShowsTheLoss) {
    Card* strike = nullptr;
    bool drawn = false;
    human->DrawCardDirectlyIgnoringBandwidth(kStrike, [&] { drawn = true; });
    ASSERT_TRUE(RunUntil([&] { return drawn; }, 600));
    // The deal may have put another strike in the hand. The loop keeps the last match, which is
    // the new card as draws join the hand at the back.
    for (Card* card : human->Hand)
        if (card && card->ThisOneCard && card->ThisOneCard->ID == kStrike) strike = card;
    ASSERT_NE(strike, nullptr);
    // The drawn card's face has come to rest on its hand slot.
    ASSERT_TRUE(RunUntil([&] {
        return testing_support::UiDriver::IsVisible(strike->gameObject()) &&
               strike->BG->transform()->localPosition().Magnitude() <= 0.01f;
    }, 600));
    ASSERT_NE(strike->Desc, nullptr);
    EXPECT_NE(strike->Desc->text().find("dealing 3 damage"), std::string::npos)
        << "the card shows its predicted damage: " << strike->Desc->text();
    auto* bar = dynamic_cast<HealthBar*>(enemy->UIHealthBar);
    ASSERT_TRUE(bar && bar->Number);
    const int health = enemy->Health->GetValue();
    const int hit = ExpectedHit();

    ASSERT_TRUE(ui.Click(strike->gameObject()));
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{strike});
    ASSERT_TRUE(enemy->Cell->IsCanPlayCardAtThisCell()) << "the strike card does not mark the enemy's cell";
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return enemy->Health->GetValue() < health; }, 900)) << "the enemy was never hit";
    EXPECT_EQ(enemy->Health->GetValue(), health - hit);
    // The number up to the first space is the current health; a text such as "17 / 20" gives "17".
    // Without a space find returns npos and substr keeps the whole text.
    EXPECT_EQ(bar->Number->text().substr(0, bar->Number->text().find(' ')), std::to_string(health - hit));
}

}  // namespace
