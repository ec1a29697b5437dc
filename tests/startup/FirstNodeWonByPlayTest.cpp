// The first node of a new run won by a line of play a player can make, the one the window test of a
// whole run clicks: each turn the hand's laser volleys go to the enemy, the escort is deployed beside
// the pylon, shields and repairs go to the own ship (the pylon once it is gone), cards are drawn and
// played, the ship walks once and fires, then End turn; the stage is lived through to its last round.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <map>
#include <tuple>
#include <string>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battle/UIBtnEndTurn.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "starmap/StarLink.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "platform/widgets/Button.h"
#include "startup/DemoStageStart.h"
#include "startup/ShippedGameStart.h"
#include "support/BattleResultSteps.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"

namespace {

using testing_support::UiDriver;

constexpr std::uint32_t kWonRunSeed = 2;

// The cards the line plays: strikes on the enemy, shields and mending on the own ship (on the pylon
// once the ship is gone: the enemy aims at ships first), the escort deployed beside the pylon.
const std::vector<std::string> kStrikes{"main_card_laser_1"};
const std::vector<std::string> kMends{"main_card_shield_1", "main_card_salvage_1", "main_card_105"};
const std::vector<std::string> kDeploys{"main_card_ship_1"};

bool IsPylon(const Unit* unit) { return unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon); }

class FirstNodeWonByPlay : public testing_support::WorldFixture {
protected:
    // The first living unit of that side (the human's or another) that is or is not a pylon.
    Unit* Find(bool own, bool pylon) const {
        for (Unit* unit : UnitManager::Instance().AllUnits)
            if (unit && !unit->IsDead() && unit->Cell && unit->Owner && (unit->Owner == human) == own &&
                IsPylon(unit) == pylon)
                return unit;
        return nullptr;
    }
    // What the line aims at: the enemy ship, then the pylon the enemy plays its cards from.
    Unit* Enemy() const { return Find(false, false) ? Find(false, false) : Find(false, true); }
    Unit* At(const HexCell* cell) const {
        for (Unit* unit : UnitManager::Instance().AllUnits)
            if (unit && !unit->IsDead() && unit->Cell == cell) return unit;
        return nullptr;
    }
    // The free cell at distance one from `from` nearest the enemy (ties: the lower coordinates).
    HexCell* FreeCellBeside(const HexCell* from) const {
        Unit* enemy = Enemy();
        auto key = [&](const HexCell* c) {
            return std::tuple(enemy ? CellManager::GetDirectDistance(c, enemy->Cell) : 0, c->Coordinates.X, c->Coordinates.Y);
        };
        HexCell* best = nullptr;
        for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
            if (cell && !At(cell) && CellManager::GetDirectDistance(cell, from) == 1 && (!best || key(cell) < key(best)))
                best = cell;
        return best;
    }
    bool Open() {
        return ui.WaitUntil([&] { return BattleManager::Instance().IsWinLose || startup_test::IsBattleOpenForTheHuman(ui); },
                            "the human turn");
    }
    bool Over() const { return BattleManager::Instance().IsWinLose; }

    // The card clicked, then played by a click on the unit or cell; false when it stays in the hand,
    // whose selection the right button drops.
    bool Play(Card* card, platform::GameObject* on) {
        const std::size_t held = human->Hand.size();
        EXPECT_TRUE(ui.Click(card->gameObject()));
        EXPECT_TRUE(ui.ClickObject(on));
        if (RunUntil([&] { return human->Hand.size() < held; }, 120)) return true;
        ui.MoveTo(platform::Vector2{platform::Screen::width() * 0.1f, platform::Screen::height() * 0.7f});
        ui.Press(1);
        ui.Release(1);
        ui.Frames(10);
        return false;
    }
    void PlayTheHand() {
        std::vector<Card*> kept;
        for (int i = 0; i < 12 && Open() && !Over(); ++i) {
            Unit* aim = Enemy();
            Unit* pylon = Find(true, true);
            Unit* ship = Find(true, false);
            Card* pick = nullptr;
            platform::GameObject* on = nullptr;
            for (Card* c : human->Hand) {
                if (!c || !c->ThisOneCard || std::find(kept.begin(), kept.end(), c) != kept.end()) continue;
                auto is = [&](const std::vector<std::string>& ids) {
                    return std::find(ids.begin(), ids.end(), c->ThisOneCard->ID) != ids.end();
                };
                if (is(kStrikes) && aim) on = aim->gameObject();
                else if (is(kMends) && (ship || pylon)) on = (ship ? ship : pylon)->gameObject();
                else if (is(kDeploys) && pylon && FreeCellBeside(pylon->Cell)) on = FreeCellBeside(pylon->Cell)->gameObject();
                if (on) {
                    pick = c;
                    break;
                }
            }
            if (!pick) return;
            const std::string id = pick->ThisOneCard->ID;
            if (Play(pick, on)) ++played[id];
            else kept.push_back(pick);
        }
    }
    // Cards drawn from the first pile, a bandwidth each, while the bandwidth lasts.
    void Draw() {
        for (int i = 0; i < 6 && Open() && !Over() && human->GetAllBandwidth() > 0; ++i) {
            const std::size_t held = human->Hand.size();
            ASSERT_TRUE(ui.Click("PanelPlayerDraw/DrawPileContent/DrawPile/DrawPileBtn"));
            if (!RunUntil([&] { return human->Hand.size() > held; }, 120)) return;
        }
    }
    // Once in the battle the ship walks to the free cell beside it nearest the enemy; each turn it
    // fires at the enemy when the enemy's cell is marked for it.
    void WalkAndFire() {
        Unit* ship = Find(true, false);
        Unit* aim = Enemy();
        if (!Open() || Over() || !ship || !aim) return;
        if (human->SelectedUnit != ship) {
            ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
        }
        if (walks == 0 && ship->GetMovePointCount() > 0) {
            HexCell* to = FreeCellBeside(ship->Cell);
            if (to && std::find(ship->PossibleMoveCellList.begin(), ship->PossibleMoveCellList.end(), to) !=
                          ship->PossibleMoveCellList.end()) {
                ASSERT_TRUE(ui.ClickObject(to->gameObject()));
                ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving(); }));
                EXPECT_EQ(ship->Cell, to);
                ++walks;
            }
        }
        aim = Enemy();
        if (!aim || !aim->Cell->AttackHighlightVFX || ship->GetAttackPointCount() == 0) return;
        ASSERT_TRUE(ui.ClickObject(aim->gameObject()));
        RunUntil([&] { return !ship->IsNowAttacking(); }, 600);
        ++shots;
    }
    void EndTurn() {
        if (!Open() || Over()) return;
        const int round = TurnManager::Instance().RoundIndex();
        ASSERT_TRUE(ui.Click(UIBtnEndTurn::Instance()->gameObject()));
        ui.Frames(2);
        // The shipped rules discard the hand at the end of the turn, so the button asks first.
        if (ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) {
            ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1"));
            ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
        }
        ASSERT_TRUE(ui.WaitUntil([&] { return Over() || TurnManager::Instance().RoundIndex() > round; }, "the next round"));
    }

    UiDriver ui{4000};
    Player* human = nullptr;
    int walks = 0, shots = 0;
    std::map<std::string, int> played;
};

TEST_F(FirstNodeWonByPlay, TheHandTheShipAndEndTurnLiveThroughItsRoundsToTheRewardsAndTheWayOn) {
    startup_test::StartShippedGame();
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    // The second preset commander, of the profession the window test builds its own commander on.
    // A map whose first battle the line wins against the shipped opponents: the galaxy's draws (its
    // mixed battles among them) come before the battle's own from the one random source.
    ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training", 1, kWonRunSeed));
    ASSERT_TRUE(ui.WaitUntil(startup_test::IsOnRunStarMap, "the new run's star map"));
    StarNode* node = testing_support::ExposedBattleNode();
    ASSERT_NE(node, nullptr);
    const int index = node->Index;
    // The nodes behind it that the map still hides.
    std::vector<int> hidden;
    for (StarLink* link : node->Links)
        if (StarNode* next = link ? link->GetAnother(node) : nullptr; next && next->Status == EStarNodeStatus::Hidden)
            hidden.push_back(next->Index);
    ASSERT_FALSE(hidden.empty()) << "the first node hides no node behind it";
    ASSERT_TRUE(testing_support::ExploreByClicks(ui, node));
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the node's stage"));
    ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
    human = PlayerManager::Instance().GetMainPlayer();
    ASSERT_NE(Find(false, false), nullptr) << "the stage has no enemy ship";

    for (int round = 1; !Over(); ++round) {
        ASSERT_LE(round, 8) << "the battle is not over after its eight rounds";
        PlayTheHand();
        Draw();
        PlayTheHand();
        WalkAndFire();
        EndTurn();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NE(BattleManager::Instance().LosePlayer, human) << "the battle was lost";
    EXPECT_EQ(Find(false, false), nullptr) << "the enemy ship outlived the battle";
    EXPECT_GE(played["main_card_laser_1"], 1);
    EXPECT_GE(played["main_card_ship_1"], 1);
    EXPECT_EQ(walks, 1);
    EXPECT_GE(shots, 1);
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, startup_test::IsOnRunStarMap));
    EXPECT_EQ(StarNodeManager::Instance().GetNode(index)->Status, EStarNodeStatus::Explored);
    // The way on is uncovered: the nodes behind the won one are in reach and drawn.
    for (int i : hidden) {
        StarNode* next = StarNodeManager::Instance().GetNode(i);
        EXPECT_EQ(next->Status, EStarNodeStatus::Exposed) << "node " << i;
        EXPECT_TRUE(next->Icon && UiDriver::IsVisible(next->Icon->Btn->gameObject())) << "node " << i;
    }
}

}  // namespace
