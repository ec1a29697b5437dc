// A turn phase's card switches reach the side's own card rules: the keyword clears, the cards that
// draw themselves this round and the end-of-turn discard check, in the row's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DrawDiscardFixture.h"
#include "battle/Phase.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "platform/engine/GameObject.h"
#include "presentation/MainScene.h"

namespace {

using Strings = std::vector<std::string>;

class DrawInTurnPhase : public testing_support::DrawDiscardFixture {
protected:
    void SetUp() override {
        DrawDiscardFixture::SetUp();
        auto* sceneGo = platform::GameObject::Create("MainScene");
        sceneGo->SetActive(false);
        sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        auto row = std::make_shared<ItemConfigTurnPhase>();
        row->ID = "p_end";
        for (auto field :
             {&ItemConfigTurnPhase::IsClearNihilityCard, &ItemConfigTurnPhase::IsClearSacrificeCard,
              &ItemConfigTurnPhase::IsProcessAutoDrawCard, &ItemConfigTurnPhase::IsCheckDiscard})
            row.get()->*field = MyBool::From(true);
        row->AutoPushAfterDiscardFinishDelay = std::make_shared<MyFloat>(0.5f);
        ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->AddItemConfig(row->ID, row);
        // A computer-owned side keeps the human-only steps of the phase out of the way.
        side->PlayerOwnership = EPlayerOwnership::Opponent;
        side->PlayerTurn = std::make_unique<Turn>(side.get());
        round = std::make_unique<Round>(1, std::vector<Player*>{side.get()});
        TurnManager::Instance().CurrentRound = round.get();
    }
    void TearDown() override {
        TurnManager::Instance().CurrentRound = nullptr;
        DrawDiscardFixture::TearDown();
    }
    std::unique_ptr<Round> round;
};

TEST_F(DrawInTurnPhase, ClearsDrawsDueCardsAndAsksForTheExcessInTheRowsOrder) {
    side->ExtraHandLimit = 1;
    for (const char* id : {"c_void", "c_offering", "c_r1", "c_r2"}) InHand(id);
    InPile("c_r1");
    auto due = InPile("c_auto");
    side->ShortBandwidth = 3;

    Phase phase("p_end", side->PlayerTurn.get());
    bool done = false;
    phase.Execute([&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));

    EXPECT_EQ(side->log,
              (Strings{"exhaust c_void with effects", "discard c_offering manually", "cost 2 CheckDiscard"}));
    ASSERT_EQ(side->drawn.size(), 1u);
    EXPECT_EQ(side->drawn[0].first, due);
    ASSERT_EQ(side->Hand.size(), 3u);
    EXPECT_EQ(side->Hand[2]->ThisOneCard, due);
    ASSERT_EQ(side->DrawPile.size(), 1u);
    EXPECT_EQ(side->DrawPile[0]->ID, "c_r1");
    // A draw by the phase is free.
    EXPECT_EQ(side->ShortBandwidth, 3);
    EXPECT_EQ(TurnManager::Instance().Blocks, 0);
}

}  // namespace
