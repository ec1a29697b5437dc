// What a stage puts on the screen and asks of the battle interface: the white hole, the objectives
// panel and the round countdown, the cameras, banners and fog overlay of the set-up, and the buttons
// and intentions a cleared battlefield leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"
#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battle/UIBtnEndTurn.h"
#include "battle/UIRoundCountdown.h"
#include "battle/UIStageObjectives.h"
#include "battle/WhiteHoleInBattle.h"
#include "campaign/StrategyManager.h"
#include "data/tables/BattleTables.h"
#include "cards/UIBtnFlipMode.h"
#include "cards/UIOpponentIntention.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "presentation/ScreenEffects.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "units/Unit.h"
#include "support/WorldFixture.h"
#include "support/SoundRecord.h"

namespace {

using Strings = std::vector<std::string>;

// Every test here gets a live MainScene and the widgets already in place before a stage starts, so
// a test can put a widget in a wrong state first and see what StartStage does to it. The raw
// pointers are filled in SetUp and are valid from then on.
class StageScreen : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("stage");
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        SaveData::Data->ProfessionsList = {"fleet"};
        auto* sceneGo = platform::GameObject::Create("MainScene");
        // The component is attached while the object is switched off, so the object becomes active
        // with MainScene already on it.
        sceneGo->SetActive(false);
        scene = sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        // The battle interface's widgets, where the UI facade looks for them.
        auto* root = platform::GameObject::Create("Interface");
        // The nesting matters as much as the names: the objectives sit directly under the info
        // panel, the countdown one level deeper under "Count", and the two buttons under the root.
        // A renamed or moved object would no longer be where it is looked up.
        auto* info = platform::UIView::Create("Panel", "PanelBattleInfo", root->transform(), true);
        objectives = platform::GameObject::Create("ObjectiveInfo", info->transform())->AddComponent<UIStageObjectives>();
        auto* count = platform::GameObject::Create("Count", info->transform());
        countdown = platform::GameObject::Create("Countdown", count->transform())->AddComponent<UIRoundCountdown>();
        endTurn = platform::GameObject::Create("BtnEndTurn", root->transform())->AddComponent<UIBtnEndTurn>();
        flipMode = platform::GameObject::Create("BtnFlipMode", root->transform())->AddComponent<UIBtnFlipMode>();
    }

    // The null completion means that these tests look at what is in place when StartStage returns,
    // not at what a callback saw.
    static void Start(const Strings& ids) { StageManager::Instance().StartStage(ids, nullptr); }
    Strings RowIDs() const {
        Strings ids;
        // The ids keep the panel's order, so comparing them with StageObjectiveIDs checks the
        // order and the number of rows as well as their content.
        for (const auto* row : objectives->GetObjectives()) ids.push_back(row->ID);
        return ids;
    }
    static Strings StageObjectiveIDs() {
        Strings ids;
        for (const auto& row : StageManager::Instance().StageObjectives) ids.push_back(row->ID);
        return ids;
    }

    MainScene* scene = nullptr;
    UIStageObjectives* objectives = nullptr;
    UIRoundCountdown* countdown = nullptr;
    UIBtnEndTurn* endTurn = nullptr;
    UIBtnFlipMode* flipMode = nullptr;
};

TEST_F(StageScreen, AStageMakesItsWhiteHoleUnderTheSceneOnceAndItsEndRemovesIt) {
    Start({"st_demo"});
    WhiteHoleInBattle* hole = WhiteHoleInBattle::Instance();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->transform()->parent(), scene->WhiteHoleLayer->transform());
    // The second start comes without an EndStage between, which is the restart case. Comparing the
    // pointer, not just its presence, catches a hole that was removed and made again.
    Start({"st_demo"});
    EXPECT_EQ(WhiteHoleInBattle::Instance(), hole) << "a restart keeps the hole that is there";
    StageManager::Instance().EndStage(false);
    EXPECT_EQ(WhiteHoleInBattle::Instance(), nullptr);
}

TEST_F(StageScreen, ThePanelListsTheThemesObjectivesAndARestartReplacesThemAndTheirCountdown) {
    Start({"st_demo"});
    EXPECT_EQ(RowIDs(), StageObjectiveIDs());
    // The 3 differs from the 2 expected after the restart, so a count left over from the first
    // stage cannot pass for a fresh one. Both themes that st_demo can draw list obj_survive, so
    // the check does not depend on the draw.
    countdown->ShowCountdown(3);
    Start({"st_demo"});
    EXPECT_EQ(RowIDs(), StageObjectiveIDs()) << "the rows of the last stage were not removed";
    // The restart's own survival row shows its target again, not what was left of the last count.
    EXPECT_TRUE(countdown->IsShow);
    EXPECT_EQ(countdown->RestOfCount, 2);

    bool added = false;
    // The flag is read right after the call, so the completion has to run before AddStageObjective
    // returns. The new objective must then be last both in the panel and in the manager's own
    // list.
    StageManager::Instance().AddStageObjective("obj_clear", [&] { added = true; });
    EXPECT_TRUE(added);
    EXPECT_EQ(RowIDs().back(), "obj_clear");
    EXPECT_EQ(StageObjectiveIDs().back(), "obj_clear");
}

TEST_F(StageScreen, ChecksProtectionsAndFinishedObjectivesAreThePanels) {
    Start({"st_demo"});
    auto& stage = StageManager::Instance();
    int done = 0;
    stage.CheckAllStageObjectives([&] { ++done; });
    Unit* guarded = platform::GameObject::Create("Guarded")->AddComponent<Unit>();
    // The count is 1 after the first check and 2 after the protection. A completion that was also
    // handed to the check that follows would make it 3.
    stage.ProtectOneUnit(guarded, [&] { ++done; });
    EXPECT_EQ(done, 2) << "a protection is followed by a check of all, each completing once";

    // The stage's own rows are cleared so that the panel holds exactly the two added here. They go
    // into the panel directly, not through the manager, yet the manager must answer from them. An
    // id without a row, such as obj_odd, counts as not finished.
    objectives->ClearObjectives();
    objectives->AddObjective("obj_survive", nullptr);
    objectives->AddObjective("obj_clear", nullptr);
    objectives->GetObjective("obj_survive")->SetFinish(true, nullptr);
    EXPECT_TRUE(stage.IsObjetiveFinished("obj_survive"));
    EXPECT_FALSE(stage.IsObjetiveFinished("obj_clear"));
    EXPECT_FALSE(stage.IsObjetiveFinished("obj_odd"));
}

// The flag is both the input and the expected result: it is set on the star map before the start,
// and the two fog cameras must then be active exactly when it is true.
struct FogCamerasCase {
    const char* name;
    bool isGuideGalaxy;
};
class SetUpOnScreen : public StageScreen, public ::testing::WithParamInterface<FogCamerasCase> {};

TEST_P(SetUpOnScreen, ShowsTheBattleCamerasAndOverlayHidesTheBannersAndReadiesTheEndTurnButton) {
    // This has to be set before Start, because the set-up decides from it whether the fog cameras
    // are switched on.
    StarNodeManager::Instance().IsInGuideGalaxy = GetParam().isGuideGalaxy;
    // From here to the start, the banners, the overlay, the button and its notification are put in
    // states the set-up must undo, so a set-up that left them alone would fail.
    scene->EnemyTurnTitle->SetActive(true);
    scene->PlayerTurnTitle->SetActive(true);
    scene->HideFOW(0);
    endTurn->gameObject()->SetActive(false);
    endTurn->ShowNotify(true);
    Start({"st_demo"});
    EXPECT_EQ(scene->CameraIndex, 0);
    EXPECT_TRUE(scene->MainNode->activeSelf()) << "the battle half shows";
    EXPECT_FALSE(scene->StrategyLayer->activeSelf());
    EXPECT_FALSE(scene->EnemyTurnTitle->activeSelf());
    EXPECT_FALSE(scene->PlayerTurnTitle->activeSelf());
    EXPECT_EQ(scene->FOWFactor, 0) << "the fog overlay is fully shown";
    EXPECT_TRUE(endTurn->gameObject()->activeSelf());
    EXPECT_FALSE(endTurn->IsNotifyPlaying());
    // The fog cameras draw only a battle that starts fogged.
    EXPECT_EQ(scene->FOWBlurCamera->gameObject()->activeSelf(), GetParam().isGuideGalaxy);
    EXPECT_EQ(scene->FOWMapCamera->activeSelf(), GetParam().isGuideGalaxy);
    // The filters are cleared before the first round shows the human side's turn.
    EXPECT_EQ(VFXManager::Instance().CameraFilterRequests, (Strings{"ClearAll", "Remove EnemyTurn"}));
    EXPECT_EQ(testing_support::LastState("situation"), "lv1");
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Stage, SetUpOnScreen,
                         ::testing::Values(FogCamerasCase{"Clear", false}, FogCamerasCase{"GuideGalaxy", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageScreen, ClearingTheBattlefieldLocksTheFlipModeButtonAndDropsTheIntentionsWithoutACard) {
    // The intentions widget is not part of the fixture, so it is built here before Instance() is
    // used.
    UIOpponentIntention::Build(platform::GameObject::Create("Intentions")->transform());
    Start({"st_demo"});
    // The button is made usable first, so that the false read at the end comes from the clearing
    // and not from its starting state.
    flipMode->SetBtnInteractable(true);
    auto& intentions = UIOpponentIntention::Instance();
    // Both intentions have a null card. With two of them, a clearing that stopped after the first
    // would leave a count of 1.
    intentions.AddIntention(nullptr, "", "resting");
    intentions.AddIntention(nullptr, "", "commanding");
    ASSERT_EQ(intentions.GetIntentionCount(), 2);
    BattleManager::Instance().ClearBattlefield();
    EXPECT_FALSE(flipMode->IsInteractable);
    EXPECT_EQ(intentions.GetIntentionCount(), 0);
}

}  // namespace
