// A stage started from the command line leaves the main menu off the screen, so the menu never
// catches the pointer meant for the battlefield.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

class DemoStageMenu : public testing_support::WorldFixture {};

TEST_F(DemoStageMenu, IsHiddenOnceTheHumanSideHoldsItsPhase) {
    startup_test::StartDemoStage();
    ASSERT_TRUE(RunUntil(
        [] {
            auto& turns = TurnManager::Instance();
            Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
            return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
        },
        3000));
    testing_support::UiDriver ui;
    EXPECT_TRUE(ui.WaitHidden("PanelMainMenu")) << "the main menu still lies over the battle";
}

}  // namespace
