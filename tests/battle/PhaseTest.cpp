// A phase runs its row's switches in order: which work it waits for, what holds the flow while it
// waits, and the switches whose outcome a player sees (drawn cards, objective checks, no-ship mode).
#include <gtest/gtest.h>

#include "TurnFlowFixture.h"
#include "battle/StageManager.h"
#include "battle/UIRoundCountdown.h"
#include "battle/WhiteHoleInBattle.h"
#include "platform/engine/ParticleSystem.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "battlefield/HexCell.h"
#include "platform/engine/GameObject.h"
#include "cards/UIItemIntention.h"
#include "cards/UIOpponentIntention.h"
#include "platform/widgets/Label.h"
#include "data/LocalizationManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Random.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "presentation/CameraController.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"

namespace {

using testing_support::HeldSide;
using Strings = std::vector<std::string>;

// Runs single phases outside a full turn. A test describes a phase row with AddPhase, gives it to
// a side with AddSide, sets the round with AtRound and starts the phase through ExecuteFirstPhase.
// The phase either completes inside that call or stays in a wait, which completed tells apart,
// while Turns().Blocks counts what holds the flow. Managers, config tables and save data are
// singletons shared between the test and the phase, so they are prepared before the phase starts.
class Phases : public testing_support::TurnFlowFixture {
protected:
    void SetUp() override {
        TurnFlowFixture::SetUp();
        // The opponent's intention list, which the phases fill.
        UIOpponentIntention::Build(platform::GameObject::Create("Interface")->transform());
    }
    // Runs the side's first phase on its own, as its turn would; true when it completed.
    bool ExecuteFirstPhase(HeldSide* side) {
        // The side needs at least one phase. CurrentPhase is set by hand because no turn is
        // running to do it.
        side->PlayerTurn->CurrentPhase = side->PlayerTurn->PhaseList[0].get();
        // Cleared before Execute, since a phase without waits calls back during the call and a
        // later reset would wipe that out.
        completed = false;
        side->PlayerTurn->CurrentPhase->Execute([this] { completed = true; });
        // False means that the phase is still waiting; the callback may yet set the member during
        // a later frame.
        return completed;
    }
    // The list holds the round numbers in which the card draws itself: -1 stands for every round,
    // 3 for round 3 alone, and an empty list for none.
    static void AddCard(const std::string& id, const std::vector<int>& rounds) {
        auto row = std::make_shared<ItemConfigCard>();
        row->ID = id;
        for (int r : rounds) row->AutoDrawAtTurn.push_back(std::make_shared<MyInt>(r));
        ConfigManager::Instance().GetConfig<ConfigCard>()->AddItemConfig(id, row);
    }
    // Call it after AddSide, because the round is built from the player list. CurrentRound is a
    // plain pointer, so the rounds vector keeps each round alive, earlier ones included.
    void AtRound(int index) {
        rounds.push_back(std::make_unique<Round>(index, PlayerManager::Instance().PlayerList));
        Turns().CurrentRound = rounds.back().get();
    }
    void TearDown() override {
        // The round belongs to this fixture and dies with it, so the turn manager must let go of
        // it first.
        Turns().CurrentRound = nullptr;
        TurnFlowFixture::TearDown();
    }

    void LoadTexts() {
        bool loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        // A fatal check leaves only this helper; the calling test would run on with the failure
        // recorded.
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }

    bool completed = false;
    std::vector<std::unique_ptr<Round>> rounds;
};

TEST_F(Phases, AComputerPhaseWithoutSwitchesCompletesInsideExecute) {
    AddPhase("p_plain", {});
    for (auto ownership : {EPlayerOwnership::Opponent, EPlayerOwnership::Neutral}) {
        HeldSide* side =
            AddSide(ownership == EPlayerOwnership::Opponent ? "enemy" : "bystander", ownership, {"p_plain"});
        // A new round for each pass, so that it is built with the side just added.
        AtRound(1);
        EXPECT_TRUE(ExecuteFirstPhase(side));
        // The phase has announced itself by name before Execute returned, with no frame run.
        EXPECT_EQ(TakeEvents(), Strings{"p_plain"});
    }
    EXPECT_EQ(StageManager::Instance().StageObjectivesChecks, 0) << "only the human side checks objectives";
}

TEST_F(Phases, TheHumansPhaseExecutedComesAfterTheObjectiveCheckWhileItsBlockIsHeld) {
    AddPhase("p_plain", {});
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_plain"});
    AtRound(1);
    // Starting at -1 keeps a listener that never ran apart from one that saw 0.
    int checksSeen = -1, blocksSeen = -1;
    GameEventDispatcher::Instance().AddListener(
        CommonValue::GameEvent_GamePlay_PhaseExecuted, this, [&](Phase*) {
            // Both values are sampled at the moment of the event. The check has been counted by
            // then and its block is still held; once Execute returns the block is gone, so later
            // reads could not show this order.
            checksSeen = StageManager::Instance().StageObjectivesChecks;
            blocksSeen = Turns().Blocks;
        });
    EXPECT_TRUE(ExecuteFirstPhase(human)) << "an objective check that ends at once costs no frame";
    EXPECT_EQ(checksSeen, 1);
    EXPECT_EQ(blocksSeen, 1);
    EXPECT_EQ(Turns().Blocks, 0);
}

TEST_F(Phases, AutoDrawnCardsFollowTheirRoundLists) {
    AddPhase("p_draw", {{"IsProcessAutoDrawCard", true}});
    AddCard("c_every", {-1});
    AddCard("c_third", {3});
    AddCard("c_never", {});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_draw"});
    // The pile is set once for all four rounds, and the expected draws follow its order: round 3
    // gives c_every and then c_third.
    enemy->DrawPile = {OneCard::Create("c_every"), OneCard::Create("c_third"), OneCard::Create("c_never")};
    std::vector<Strings> drawnByRound;
    for (int round = 1; round <= 4; ++round) {
        AtRound(round);
        // Emptied each time so that every entry of drawnByRound covers one round.
        enemy->Drawn.clear();
        EXPECT_TRUE(ExecuteFirstPhase(enemy));
        drawnByRound.push_back(enemy->Drawn);
    }
    EXPECT_EQ(drawnByRound,
              (std::vector<Strings>{{"c_every"}, {"c_every"}, {"c_every", "c_third"}, {"c_every"}}));
}

TEST_F(Phases, EachAsynchronousSwitchHoldsOneBlockUntilItsWorkEndsAndResumesTheNextFrame) {
    AddPhase(
        "p_waits",
        {{"IsClearNihilityCard", true}, {"IsClearSacrificeCard", true}, {"IsProcessAutoDrawCard", true}});
    AddCard("c_every", {-1});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_waits"});
    // Gives the draw step a card to work on, so that the third switch has something to wait for.
    enemy->DrawPile = {OneCard::Create("c_every")};
    // The side now keeps each piece of work open until ReleaseHeld, which lets the test stop
    // inside every step.
    enemy->HoldWork = true;
    AtRound(1);
    EXPECT_FALSE(ExecuteFirstPhase(enemy));
    // Each pass covers one switch. One piece of work is open and one block is held, and two frames
    // change nothing. Releasing it drops the block at once, but the next step begins only with the
    // following frame.
    for (const char* work : {"nihility", "sacrifice", "draw"}) {
        SCOPED_TRACE(work);
        ASSERT_EQ(enemy->Held.size(), 1u);
        EXPECT_EQ(Turns().Blocks, 1);
        Frames(2);
        EXPECT_EQ(enemy->Held.size(), 1u) << "the step stays in its wait";
        enemy->ReleaseHeld();
        EXPECT_EQ(Turns().Blocks, 0);
        // Still empty here, which shows that the next work does not start inside the release.
        EXPECT_TRUE(enemy->Held.empty());
        Frame();
    }
    // The frame that ended the last pass also let the phase finish.
    EXPECT_TRUE(completed);
    EXPECT_EQ(TakeEvents(), Strings{"p_waits"});
}

TEST_F(Phases, TheNoShipWaitReleasesNoBlockItNeverTook) {
    AddPhase("p_noship", {{"IsCheckNoShip", true}});
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_noship"});
    UserData::Data = std::make_unique<UserDataStruct>();
    // Answers the question in advance, so the phase opens the no-ship mode without waiting for the
    // player.
    UserData::Data->IsNeverRemindYouOpenNoShipMode = true;
    AtRound(1);
    EXPECT_TRUE(ExecuteFirstPhase(human)) << "no pylon to damage: the no-ship mode ends at once";
    EXPECT_EQ(Turns().Blocks, 0);
    // A later block still holds the flow.
    Turns().AddOnePushBlock();
    // Had the wait released a block it never took, the count could have dropped below zero and
    // this block would bring it back only to 0.
    EXPECT_EQ(Turns().Blocks, 1);
}

TEST_F(Phases, TheNoShipQuestionKeepsThePhaseWaitingWithoutHoldingTheFlow) {
    AddPhase("p_noship", {{"IsCheckNoShip", true}});
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_noship"});
    // Fresh user data leaves the reminder switched on, so the question is asked.
    UserData::Data = std::make_unique<UserDataStruct>();
    AtRound(1);
    EXPECT_FALSE(ExecuteFirstPhase(human));
    Frames(3);
    EXPECT_FALSE(completed);
    // The phase waits for the answer through its own callback and not through a block.
    EXPECT_EQ(Turns().Blocks, 0);

    // A side that still has a ship card is asked nothing.
    SaveData::Data->PlayerDeck.clear();
    // The saved deck is empty at this point, so the ship card can be found only in the draw pile.
    human->DrawPile = {OneCard::Create("c_ship")};
    EXPECT_TRUE(ExecuteFirstPhase(human));
}

TEST_F(Phases, OnlyTheHumansPhaseClearsTheDamageCountedThisTurn) {
    AddPhase("p_clear", {{"IsClearOneTurnDamages", true}});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_clear"});
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_clear"});
    AtRound(1);
    BattleManager::Instance().TempOneTurnDamages = 12;
    // The opponent goes first: 12 is still there afterwards, so the drop to 0 can only come from
    // the human's phase.
    ExecuteFirstPhase(enemy);
    EXPECT_EQ(BattleManager::Instance().TempOneTurnDamages, 12);
    ExecuteFirstPhase(human);
    EXPECT_EQ(BattleManager::Instance().TempOneTurnDamages, 0);
}

TEST_F(Phases, EveryPhaseWritesItsLabelOnTheEndPhaseButton) {
    LoadTexts();
    AddPhase("p_plain", {});
    // Changes the existing p_hold row in place, so that one phase has a label while p_plain has
    // none.
    ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->GetItem("p_hold")->EndPhaseBtnLabel =
        TranslatedString::Get("TurnPhase|Hold");
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_hold", "p_plain"});
    // The old text makes it visible that the first phase wrote its label.
    auto* button = platform::UIViewButton::Create("General", "BtnEndPhase", nullptr, "old");
    AtRound(1);
    ExecuteFirstPhase(human);
    EXPECT_EQ(button->text(), "End turn");
    // Run directly, since ExecuteFirstPhase takes the first phase only. A null callback is
    // accepted because nobody waits for the end.
    human->PlayerTurn->PhaseList[1]->Execute(nullptr);
    EXPECT_EQ(button->text(), "End turn") << "a phase without a label leaves the button as it is";
}

TEST_F(Phases, AnOpponentWithNoIntentionLeftShowsThatItRests) {
    LoadTexts();
    ConfigGlobalSetting::GetConfig()->RestIntentionInfo = TranslatedString::Get("TurnPhase|Rest");
    AddPhase("p_intent", {{"IsCheckEmptyIntention", true}});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_intent"});
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_intent"});
    AtRound(1);
    auto& panel = UIOpponentIntention::Instance();
    // The human runs the same row first, while the panel is still empty, so a count of 0 shows
    // that the side matters and not the panel's content.
    ExecuteFirstPhase(human);
    EXPECT_EQ(panel.GetIntentionCount(), 0) << "only the opponent's panel is filled";
    ExecuteFirstPhase(enemy);
    // The second run meets the entry made by the first and adds no other.
    ExecuteFirstPhase(enemy);
    ASSERT_EQ(panel.GetIntentionCount(), 1) << "a panel that shows something is left alone";
    UIItemIntention* rest = panel.GetIntentions()[0];
    EXPECT_EQ(rest->Description(), "The enemy is resting");
    // The resting words are in the description, and the entry's separate text object stays hidden.
    EXPECT_FALSE(rest->Text->gameObject()->activeSelf()) << "no text line";
}

// One row with switches for every kind of side: each side runs only the steps meant for it.
struct SideKindCase {
    const char* name;
    const char* row;
    EPlayerOwnership ownership;
    // True when LongBandwidth is expected to rise to its limit of 3.
    bool fillsItsPool;
    bool showsAnIntention;
    bool clearsTurnDamage;
};

class OneRowForEverySide : public Phases, public ::testing::WithParamInterface<SideKindCase> {};

TEST_P(OneRowForEverySide, RunsOnlyTheStepsOfItsSide) {
    const SideKindCase& c = GetParam();
    AddPhase("p_mixed", {{"IsFillLongBandwidth", true},
                         {"IsClearShortBandwidth", true},
                         {"IsCheckEmptyIntention", true},
                         {"IsClearOneTurnDamages", true}});
    HeldSide* side = AddSide(c.row, c.ownership, {"p_mixed"});
    // Starting values are chosen so that each step leaves a trace: the pool can rise from 0 to 3,
    // the short bandwidth can fall from 2, and the damage count from 9.
    side->LongBandwidthLimit = 3;
    side->ShortBandwidth = 2;
    BattleManager::Instance().TempOneTurnDamages = 9;
    AtRound(1);
    EXPECT_TRUE(ExecuteFirstPhase(side));
    EXPECT_EQ(side->LongBandwidth, c.fillsItsPool ? 3 : 0);
    // Has no column in the table because the three kinds of side agree: the short bandwidth is
    // cleared for each.
    EXPECT_EQ(side->ShortBandwidth, 0);
    EXPECT_EQ(UIOpponentIntention::Instance().GetIntentionCount(), c.showsAnIntention ? 1 : 0);
    EXPECT_EQ(BattleManager::Instance().TempOneTurnDamages, c.clearsTurnDamage ? 0 : 9);
}

// All three fill the pool, only the opponent shows an intention, and only the human clears the
// turn's damage.
INSTANTIATE_TEST_SUITE_P(
    Phases, OneRowForEverySide,
    ::testing::Values(SideKindCase{"Human", "human", EPlayerOwnership::Player, true, false, true},
                      SideKindCase{"Opponent", "enemy", EPlayerOwnership::Opponent, true, true, false},
                      SideKindCase{"Neutral", "bystander", EPlayerOwnership::Neutral, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The switches a player sees on screen: the camera framing, the player banner and the round
// countdown, run only for the human side.
struct LookCase {
    const char* name;
    const char* row;
    EPlayerOwnership ownership;
    // One flag covers the camera, the banner and the countdown, since a side gets either all three
    // or none.
    bool isHumansLook;
};

class PhaseLook : public Phases, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override {
        Phases::SetUp();
        auto* cameraGo = platform::GameObject::Create("CameraController");
        // The object is inactive while the component is added, so the controller is already in
        // place when the object becomes active.
        cameraGo->SetActive(false);
        camera = cameraGo->AddComponent<CameraController>();
        cameraGo->SetActive(true);
        // The battle interface's countdown, where the UI facade looks for it.
        auto* root = platform::GameObject::Create("Interface");
        auto* info = platform::UIView::Create("Panel", "PanelBattleInfo", root->transform(), true);
        // Count and Countdown are part of the path below PanelBattleInfo by which the countdown is
        // found, so these names matter.
        auto* count = platform::GameObject::Create("Count", info->transform());
        countdown = platform::GameObject::Create("Countdown", count->transform())->AddComponent<UIRoundCountdown>();
    }
    CameraController* camera = nullptr;
    UIRoundCountdown* countdown = nullptr;
};

TEST_P(PhaseLook, ConcentratesTheCameraShowsThePlayerBannerAndCountsARoundDownForTheHumanOnly) {
    const LookCase& c = GetParam();
    AddPhase("p_look", {{"IsPlayStartTurnSFX", true}, {"IsReduceOneRoundCountdown", true}});
    auto row = ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->GetItem("p_look");
    // This setting has three values, true, false and unset, so it is written to the row directly
    // and not passed as a plain switch.
    row->IsConcentrateCamera = std::make_shared<TernaryBool>();
    row->IsConcentrateCamera->SubValue = MyBool::From(true);
    HeldSide* side = AddSide(c.row, c.ownership, {"p_look"});
    // Starts at 2, so the human's phase leaves 1 and the other sides leave it at 2.
    countdown->ShowCountdown(2);
    AtRound(1);
    EXPECT_TRUE(ExecuteFirstPhase(side));
    EXPECT_EQ(camera->IsConcentrated, c.isHumansLook);
    EXPECT_EQ(MainScene::Instance()->PlayerTurnTitle->activeSelf(), c.isHumansLook);
    EXPECT_EQ(countdown->RestOfCount, c.isHumansLook ? 1 : 2);

    // Unset leaves the camera where it is; false releases it.
    row->IsConcentrateCamera->SubValue = nullptr;
    EXPECT_TRUE(ExecuteFirstPhase(side));
    // Running with the value unset gives the same answer as before, for a concentrated camera and
    // for a free one.
    EXPECT_EQ(camera->IsConcentrated, c.isHumansLook);
    row->IsConcentrateCamera->SubValue = MyBool::From(false);
    EXPECT_TRUE(ExecuteFirstPhase(side));
    // True for every side: the human's camera is released, and the others were never concentrated.
    EXPECT_FALSE(camera->IsConcentrated);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseLook,
    ::testing::Values(LookCase{"Human", "human", EPlayerOwnership::Player, true},
                      LookCase{"Opponent", "enemy", EPlayerOwnership::Opponent, false},
                      LookCase{"Neutral", "bystander", EPlayerOwnership::Neutral, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phases, TheWhiteHoleExplodesBeforeThePlayerIsToldWhatItLeadsTo) {
    auto galaxy = std::make_shared<ItemConfigGalaxy>();
    // A threshold of 0 explored nodes makes the hole due at once.
    galaxy->WhiteHoleExplodeAfter = std::make_shared<MyInt>(0);
    // With a chance of 1.0 in both entries, the roll cannot prevent the explosion.
    galaxy->WhiteHoleExplosionProbability = {std::make_shared<MyFloat>(1.0f), std::make_shared<MyFloat>(1.0f)};
    StarNodeManager::Instance().ConfigLine = galaxy;
    SaveData::Data->IsAllowWhiteHoleExplode = true;
    auto* hole = WhiteHoleInBattle::Get(MainScene::Instance()->WhiteHoleLayer->transform());
    AddPhase("p_hole", {{"IsWhiteHoleExplode", true}});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_hole"});
    AtRound(1);
    EXPECT_FALSE(ExecuteFirstPhase(enemy)) << "the question keeps the phase waiting";
    // No frame has run since Execute, so the blast was started before the phase went into its
    // wait.
    EXPECT_TRUE(hole->Explosion->isPlaying()) << "the blast comes first";
    // Unlike the no-ship question, this wait holds a block.
    EXPECT_EQ(Turns().Blocks, 1);
}

TEST_F(Phases, TheNoShipModeRevealsTheWholeMapEvenWithoutPylons) {
    AddPhase("p_noship", {{"IsCheckNoShip", true}});
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_noship"});
    UserData::Data = std::make_unique<UserDataStruct>();
    UserData::Data->IsNeverRemindYouOpenNoShipMode = true;
    // A one-cell battlefield under fog: the reveal reaches two coordinates past its edge.
    auto& cells = CellManager::Instance();
    // Replaces the map with a new one holding a single cell, so that the edge of the battlefield
    // is known exactly.
    cells.AllCells = std::make_unique<CellManager::CellMap>();
    cells.AllCells->Set({0, 0}, platform::GameObject::Create("Cell")->AddComponent<HexCell>());
    auto& fog = FogOfWarManager::Instance();
    // Comes after the cell is placed, because the fog is laid for the battlefield as it is now.
    fog.FillFog(nullptr);
    AtRound(1);
    EXPECT_TRUE(ExecuteFirstPhase(human));
    auto clear = [&](int x, int y) {
        FogSweeper* tile = fog.GetSweeper(platform::hexgrid::AxialCoordinates{x, y});
        // A coordinate without a fog tile counts as not clear, so a missing tile cannot pass for a
        // revealed one.
        return tile && tile->IsShow();
    };
    // From the one cell at (0, 0), the points (0, 2) and (-2, 0) lie two steps out and are clear,
    // while (0, 3) is one step too far.
    EXPECT_TRUE(clear(0, 0) && clear(0, 2) && clear(-2, 0));
    EXPECT_FALSE(clear(0, 3));
}

// Whether the white hole may go off this phase, by the run's permission and the galaxy's threshold.
struct WhiteHoleCase {
    const char* name;
    bool allowed;
    // Compared with the threshold of 3 that the test gives the galaxy.
    int explored;
    // When true, the phase stays open with the question and holds one block.
    bool asks;
};

class WhiteHolePhase : public Phases, public ::testing::WithParamInterface<WhiteHoleCase> {};

TEST_P(WhiteHolePhase, AsksWhatTheHoleLeadsToOnlyWhenItMayExplode) {
    const WhiteHoleCase& c = GetParam();
    auto galaxy = std::make_shared<ItemConfigGalaxy>();
    galaxy->WhiteHoleExplodeAfter = std::make_shared<MyInt>(3);
    // Certain chances leave the permission and the threshold as the only things that can decide a
    // case.
    galaxy->WhiteHoleExplosionProbability = {std::make_shared<MyFloat>(1.0f),
                                             std::make_shared<MyFloat>(1.0f)};
    StarNodeManager::Instance().ConfigLine = galaxy;
    SaveData::Data->IsAllowWhiteHoleExplode = c.allowed;
    SaveData::Data->ExploredStarNodeCount = c.explored;
    AddPhase("p_hole", {{"IsWhiteHoleExplode", true}});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_hole"});
    AtRound(1);
    // Seeds the generator, notes the first value and seeds it again, so the phase starts from the
    // same state. If the phase rolled even once, the next value would no longer be the noted one.
    platform::Random::InitState(5);
    const float untouched = platform::Random::value();
    platform::Random::InitState(5);
    // A phase that asks cannot complete inside Execute, so the two flags are opposites.
    EXPECT_EQ(ExecuteFirstPhase(enemy), !c.asks);
    EXPECT_EQ(Turns().Blocks, c.asks ? 1 : 0) << "the block is held until the hole's effects end";
    if (!c.asks) {
        EXPECT_EQ(platform::Random::value(), untouched) << "no roll was made";
    }
}

// Three explored nodes already reach the threshold of 3, and two do not. Five are more than
// enough, but without the run's permission the hole stays quiet.
INSTANTIATE_TEST_SUITE_P(Phases, WhiteHolePhase,
                         ::testing::Values(WhiteHoleCase{"Due", true, 3, true},
                                           WhiteHoleCase{"Forbidden", false, 5, false},
                                           WhiteHoleCase{"TooEarly", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
