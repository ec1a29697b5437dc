// How a battle is decided as the player sees it: which result shows and when, the guide's end, the
// galaxy's end, and that only the first loss counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/EBattleResult.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "data/tables/StarMapTables.h"
#include "ui/UITransition.h"
#include "BattleUiFixture.h"
#include "support/SoundRecord.h"

using testing_support::BattleUiFixture;

namespace {

// Battles are decided here by calling BattleManager directly on three hand-made sides, without a
// stage. The fixture sets up a save, a star map of one node and listeners; each EndCase then picks
// the loser and the place. The single test body turns the place into guide or galaxy state,
// reports the loss and follows the branch that fits: a result panel, the guide's transition or the
// galaxy's end. The order of these values matters, since they index the fixture's array of sides.
enum class Loser { Human, Opponent, Neutral };

struct EndCase {
    const char* name;
    Loser loser;
    bool isGuideGalaxyNode2;
    bool isCentreNode;
    // The result panel's result, or -1 when it never shows; whether it waits for the delay.
    int result;
    // Read only when a result is expected; for cases with -1 its value has no effect.
    bool afterDelay;
    // Rises with the human side's loss only, and once even though the test reports that loss
    // again.
    int deathCount;
};

class BattleEnd : public BattleUiFixture, public ::testing::WithParamInterface<EndCase> {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        // The sides are stored in the order of Loser, which Side() relies on when it casts the
        // value to an index.
        sides[0] = MakeSide(EPlayerOwnership::Player);
        sides[1] = MakeSide(EPlayerOwnership::Opponent);
        sides[2] = MakeSide(EPlayerOwnership::Neutral);
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        // The selected index and the node's own Index have to match; the guide case changes both
        // to 2 together.
        SaveData::Data->StarNodeSelected = 4;
        node = platform::GameObject::Create("Node")->AddComponent<StarNode>();
        node->Index = 4;
        StarNodeManager::Instance().StarNodes = {{node}};
        // The manager is a singleton, so the decision of an earlier case would still stand and the
        // new loss would not count.
        BattleManager::Instance().IsWinLose = false;
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_FinishGuide, this,
                                                    [this] { ++guideFinished; });
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this,
                                                    [this](bool isWin) { battleOver.push_back(isWin); });
    }
    Player* Side(Loser l) const { return sides[static_cast<int>(l)]; }

    // The result panel's result once it shows, else -1.
    static int ShownResult() {
        platform::UIView* view = UI().GetPanel("PanelBattleResult");
        auto* panel = view ? view->gameObject()->GetComponent<UIPanelBattleResult>() : nullptr;
        return panel && panel->IsShow() ? static_cast<int>(panel->Result) : -1;
    }

    Player* sides[3] = {};
    StarNode* node = nullptr;
    int guideFinished = 0;
    std::vector<bool> battleOver;
};

TEST_P(BattleEnd, TheLoserAndThePlaceDecideWhatFollows) {
    const EndCase& c = GetParam();
    auto& battle = BattleManager::Instance();
    if (c.isGuideGalaxyNode2) {
        StarNodeManager::Instance().IsInGuideGalaxy = true;
        SaveData::Data->StarNodeSelected = 2;
        node->Index = 2;
        // A file is written so that its removal at the guide's end can be seen; without it that
        // check would pass for nothing.
        ASSERT_TRUE(SaveData::Save());
        ASSERT_TRUE(SaveData::IsSaveFileExist());
    }
    // A one-node diamond: its only node is the centre.
    auto galaxy = std::make_shared<ItemConfigGalaxy>();
    // The map has the same single node in every case; this type alone makes it count as the centre
    // or not.
    galaxy->Type = MyString::From(c.isCentreNode ? "Rect" : "");
    StarNodeManager::Instance().ConfigLine = galaxy;
    // Added before the loss so that the fade, the control block and the focus moves are recorded
    // on it.
    CameraController* camera = scene->gameObject()->AddComponent<CameraController>();

    battle.PlayerLose(Side(c.loser));
    // Any later loss, also the human side's, changes nothing.
    battle.PlayerLose(Side(Loser::Human));
    battle.PlayerWin(Side(Loser::Neutral));
    EXPECT_EQ(battle.LosePlayer, Side(c.loser));
    // Without save data this gives -1, which no case expects, so a lost save fails the check
    // instead of crashing it.
    EXPECT_EQ(SaveData::Data ? SaveData::Data->DeathCount : -1, c.deathCount);

    // Six frames are 0.3 s: enough for a result that shows at once, well short of one that waits
    // 1.5 s.
    ui.Frames(6);
    if (c.result >= 0) {
        EXPECT_EQ(ShownResult(), c.afterDelay ? -1 : c.result) << "shown too early or late";
        ui.Frames(40);  // past the 1.5 s delay at 0.05 s a frame
        EXPECT_EQ(ShownResult(), c.result);
    }
    // A win at an ordinary node only; the guide and the galaxy's end have their own checks below.
    if (c.loser == Loser::Opponent && !c.isGuideGalaxyNode2 && !c.isCentreNode) {
        EXPECT_EQ(testing_support::LastState("battle_end"), "victory");
        EXPECT_EQ(camera->FadeOutBattleCameraCount, 1);
    }
    if (c.loser == Loser::Human && !c.isGuideGalaxyNode2) {
        EXPECT_EQ(testing_support::LastState("battle_end"), "lose");
    }
    // Both guide cases come here, so the guide ends the same way whoever lost, even when it was
    // the opponent.
    if (c.isGuideGalaxyNode2) {
        ASSERT_TRUE(RunUntil([] { return UI().GetPanel("PanelTransition")->gameObject()->GetComponent<UITransition>()->IsWaitingAnyKey; }));
        EXPECT_EQ(battleOver, std::vector<bool>{false}) << "the guide's battle ends as lost";
        // The key is pressed only after the transition reports that it waits for one, and the
        // guide finishes after that.
        ui.PressKey(platform::KeyCode::Space);
        ASSERT_TRUE(RunUntil([&] { return guideFinished == 1; }));
        EXPECT_FALSE(SaveData::IsSaveFileExist());
        EXPECT_EQ(StrategyManager::Instance().ClearStrategyCalls, std::vector<bool>{true});
        EXPECT_EQ(ShownResult(), -1);
    }
    // A human loss at the centre is left out: it shows the ordinary lost result, which the checks
    // above cover.
    if (c.isCentreNode && c.loser != Loser::Human) {
        EXPECT_EQ(AppRoot::Get()->GameStatus(), EGameStatus::ED);
        // Control is blocked as soon as the loss is reported and must be back once the final panel
        // is visible, so the two checks belong on either side of the wait.
        EXPECT_FALSE(camera->IsCanControl());
        auto* finish = UIPanelAllMissionsAccomplished::Get();
        ASSERT_NE(finish, nullptr);
        ASSERT_TRUE(RunUntil([&] { return finish->IsVisible(); }, 400)) << "the black-hole sequence never ended";
        EXPECT_TRUE(finish->IsShowNext);
        EXPECT_NE(finish->CurrentMissionRecord, nullptr);
        EXPECT_EQ(battleOver, std::vector<bool>{true});
        EXPECT_EQ(camera->FocusedPositions.size(), 2u);
        EXPECT_TRUE(camera->IsCanControl()) << "the galaxy end's camera block is taken back";
        EXPECT_EQ(ShownResult(), -1);
    }
}

// The result numbers are 0 for a win, 1 for a loss and 2 for a draw. The neutral case thus expects
// a 2 after the delay and no death. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BattleEnd, BattleEnd,
    ::testing::Values(EndCase{"HumanLoses", Loser::Human, false, false, 1, true, 1},
                      EndCase{"OpponentLoses", Loser::Opponent, false, false, 0, false, 0},
                      EndCase{"NeutralLosesIsADraw", Loser::Neutral, false, false, 2, true, 0},
                      EndCase{"GuideNode2HumanLoses", Loser::Human, true, false, -1, false, 1},
                      EndCase{"GuideNode2OpponentLoses", Loser::Opponent, true, false, -1, false, 0},
                      EndCase{"CentreNodeOpponentLoses", Loser::Opponent, false, true, -1, false, 0},
                      EndCase{"CentreNodeHumanLosesStillLoses", Loser::Human, false, true, 1, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
