#pragma once
// The shipped game started in-process on the demo stage and run until the human side's phase, with
// the opening animation over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "startup/DemoStageStart.h"
#include "support/WorldFixture.h"
#include "units/BaseUnitBar.h"
#include "units/BuffIcon.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace startup_test {

class DemoStageFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Start();
        ASSERT_TRUE(RunUntil([] { return IsHumanPhase(); }, 3000)) << "the demo stage never reached the human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        human = PlayerManager::Instance().GetMainPlayer();
        ASSERT_NE(human, nullptr);
        for (Player* side : TurnManager::Instance().CurrentRound->ParticipantList)
            if (side != human && side->PlayerOwnership == EPlayerOwnership::Opponent) opponent = side;
        ASSERT_NE(opponent, nullptr);
    }

    virtual void Start() { StartDemoStage(); }

    static bool IsHumanPhase() {
        auto& turns = TurnManager::Instance();
        Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
        return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
    }

    // The side's first living unit that is no pylon, wherever the random placement put it.
    static Unit* ShipOf(Player* side) {
        std::vector<Unit*> pylons = side->GetPylonList();
        for (Unit* unit : UnitManager::Instance().GetMyUnits(side))
            if (unit && !unit->IsDead() && std::find(pylons.begin(), pylons.end(), unit) == pylons.end()) return unit;
        return nullptr;
    }

    // The buffs the unit's buff bar shows, by row id.
    static std::vector<std::string> BarBuffs(Unit* unit) {
        std::vector<std::string> ids;
        if (!unit->UIBuffBar) return ids;
        for (BuffIcon* icon : unit->UIBuffBar->gameObject()->GetComponentsInChildren<BuffIcon>(false))
            if (icon->ConfigLine) ids.push_back(icon->ConfigLine->ID);
        return ids;
    }

    // A new card of that row in the human side's hand, arrived.
    Card* Deal(const std::string& id) {
        bool arrived = false;
        human->AddCardToHand(OneCard::Create(id, false), [&] { arrived = true; });
        EXPECT_TRUE(RunUntil([&] { return arrived; }, 600)) << id << " never reached the hand";
        for (Card* card : human->Hand)
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return card;
        return nullptr;
    }

    Player* human = nullptr;
    Player* opponent = nullptr;
};

}  // namespace startup_test
