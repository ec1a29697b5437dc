// Rounds, turns and pushes: how the flow moves from phase to phase, side to side and round to
// round, and how push blocks and automatic pushes hold it back.
#include <gtest/gtest.h>

#include "TurnFlowFixture.h"
#include "presentation/VFXManager.h"

namespace {

using testing_support::HeldSide;
using Events = std::vector<std::string>;

// Drives the turn flow with hand-made sides and compares the announcements it makes with exact
// lists. AddSide gives a side its phases, ReadyToCombat opens round 0, StartCombat begins round 1,
// and after that Push, block releases or passing frames move the flow. The phase p_hold waits for
// a push, while p_auto pushes itself. TakeEvents hands over the recorded events and empties the
// record, Current names the running phase, and errorLines gathers reported errors. The last test
// runs on the game's own data instead of made-up phases.
class TurnFlow : public testing_support::TurnFlowFixture {};

// Round 0 already answers a current side, although no turn has started, and leaves the saved count
// alone. StartCombat then adds round 1 behind it and raises the count by one, from 7 to 8.
TEST_F(TurnFlow, SetUpRoundAnswersItsFirstSideAndCombatStartsRoundOne) {
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_hold"});
    AddSide("enemy", EPlayerOwnership::Opponent, {"p_hold"});
    SaveData::Data->RoundCount = 7;
    Turns().ReadyToCombat();
    EXPECT_EQ(Turns().RoundIndex(), 0);
    EXPECT_EQ(Turns().CurrentRound->GetCurrentParticipant(), human);
    EXPECT_EQ(SaveData::Data->RoundCount, 7) << "the set-up round is never counted";

    // A decided battle and three blocks are planted here because each of them refuses a push.
    // StartCombat has to clear both, or round 1 would stand still before its first phase.
    BattleManager::Instance().IsWinLose = true;
    Turns().Blocks = 3;
    Turns().StartCombat();
    EXPECT_FALSE(BattleManager::Instance().IsWinLose);
    EXPECT_EQ(Turns().Blocks, 0);
    EXPECT_EQ(Turns().RoundIndex(), 1);
    EXPECT_EQ(Turns().RoundList.size(), 2u) << "round 0 stays in the list";
    EXPECT_EQ(SaveData::Data->RoundCount, 8);
    // The order matters to listeners: the change is announced before the phase runs, with none as
    // the old phase, and PhaseChanged follows once it has run. RoundPush closes the step.
    EXPECT_EQ(TakeEvents(), (Events{"RoundStart", "TurnStart(human)", "PhaseWillChange(none,p_hold)",
                                    "p_hold", "PhaseChanged(p_hold)", "RoundPush"}));
    EXPECT_EQ(Current(), "p_hold");
    EXPECT_EQ(errorLines, Events{});
}

// A turn without phases is over as soon as it starts, so a round of such turns would end and make
// the next one inside the same call. The flow has to notice this and give up.
TEST_F(TurnFlow, SidesWithoutPhasesStopTheRoundsWithAnErrorInsteadOfMakingThemWithoutEnd) {
    AddSide("human", EPlayerOwnership::Player);
    AddSide("enemy", EPlayerOwnership::Opponent);
    Turns().ReadyToCombat();
    Turns().StartCombat();
    // An upper bound is enough here: what counts is that StartCombat returns at all and reports
    // the reason exactly once.
    EXPECT_LE(Turns().RoundIndex(), 2);
    EXPECT_EQ(errorLines, Events{"No side of the battle has a turn phase; the rounds stop"});
}

// What one push does from a phase that waits, by what holds the flow at that moment.
struct PushCase {
    const char* name;
    // Written into Blocks before the push. One or more holds the flow; zero or less lets it
    // through.
    int blocks;
    // Written into IsWinLose; a decided battle refuses the push even with no block held.
    bool decided;
    // Empty when the push is refused, since a refused push announces nothing.
    Events expected;
    // Both sides use p_hold, so this id is the same whether or not the flow moved. The event list
    // is what tells the two outcomes apart.
    const char* currentAfter;
};

class PushFromAWaitingPhase : public testing_support::TurnFlowFixture,
                              public ::testing::WithParamInterface<PushCase> {};

// The battle first reaches the human's p_hold, so every row of the table starts from the same
// waiting phase.
TEST_P(PushFromAWaitingPhase, MovesOnOnlyWhenNothingHoldsTheFlow) {
    const PushCase& c = GetParam();
    AddSide("human", EPlayerOwnership::Player, {"p_hold"});
    AddSide("enemy", EPlayerOwnership::Opponent, {"p_hold"});
    Turns().ReadyToCombat();
    Turns().StartCombat();
    // Drops the events of the start, so that the comparison below holds just what the push causes.
    TakeEvents();
    // Setting the count directly lets the table also try -1, which a matched pair of taking and
    // releasing a block would not reach.
    Turns().Blocks = c.blocks;
    BattleManager::Instance().IsWinLose = c.decided;
    Turns().Push();
    EXPECT_EQ(TakeEvents(), c.expected);
    EXPECT_EQ(Current(), c.currentAfter);
}

// A free push leaves the human's single phase, finishes that turn and enters the enemy's p_hold in
// one call. The -1 row expects the same list as the 0 row. The lambda turns each row's name into
// the test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    TurnFlow, PushFromAWaitingPhase,
    ::testing::Values(PushCase{"Free", 0, false,
                               Events{"PhaseWillChange(p_hold,none)", "PhaseChanged(none)",
                                      "TurnFinish(human)", "TurnStart(enemy)", "PhaseWillChange(none,p_hold)",
                                      "p_hold", "PhaseChanged(p_hold)", "RoundPush"},
                               "p_hold"},
                      PushCase{"Blocked", 1, false, Events{}, "p_hold"},
                      PushCase{"FreedBelowZero", -1, false,
                               Events{"PhaseWillChange(p_hold,none)", "PhaseChanged(none)",
                                      "TurnFinish(human)", "TurnStart(enemy)", "PhaseWillChange(none,p_hold)",
                                      "p_hold", "PhaseChanged(p_hold)", "RoundPush"},
                               "p_hold"},
                      PushCase{"Decided", 0, true, Events{}, "p_hold"}),
    [](const auto& info) { return std::string(info.param.name); });

// One call to Push crosses two turn ends and a round end. Round 0 adds nothing to the saved count
// and rounds 1 and 2 add one each, so it reads 2.
TEST_F(TurnFlow, TheLastTurnsEndMakesAndPushesTheNextRoundInTheSameCall) {
    AddSide("human", EPlayerOwnership::Player, {"p_hold"});
    AddSide("enemy", EPlayerOwnership::Opponent, {"p_auto"});
    Turns().ReadyToCombat();
    Turns().StartCombat();
    TakeEvents();
    Turns().Push();  // the enemy's phase pushes itself at once, which ends the round
    // The first RoundPush comes before the change away from p_auto, so the human's push finishes
    // its announcements before the automatic push begins. The second RoundPush belongs to the
    // start of round 2.
    EXPECT_EQ(TakeEvents(),
              (Events{"PhaseWillChange(p_hold,none)", "PhaseChanged(none)", "TurnFinish(human)",
                      "TurnStart(enemy)", "PhaseWillChange(none,p_auto)", "p_auto", "PhaseChanged(p_auto)",
                      "RoundPush", "PhaseWillChange(p_auto,none)", "PhaseChanged(none)", "TurnFinish(enemy)",
                      "RoundFinish", "RoundStart", "TurnStart(human)", "PhaseWillChange(none,p_hold)",
                      "p_hold", "PhaseChanged(p_hold)", "RoundPush"}));
    EXPECT_EQ(Turns().RoundIndex(), 2);
    EXPECT_EQ(SaveData::Data->RoundCount, 2);
    // Index 1 is round 1, because the set-up round keeps index 0.
    EXPECT_TRUE(Turns().RoundList[1]->IsFinished);
    EXPECT_EQ(Turns().RoundList[1]->GetCurrentParticipant()->ConfigLine->ID, "enemy")
        << "a finished round answers its last side";
}

// The release alone carries the flow on: it ends the enemy's turn and round 1, then starts round 2
// up to the human's p_hold.
TEST_F(TurnFlow, ABlockHeldAtTheRoundsEndLeavesTheNewRoundUnstartedUntilTheNextPush) {
    AddSide("human", EPlayerOwnership::Player, {"p_hold"});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_auto"});
    Turns().ReadyToCombat();
    Turns().StartCombat();
    // The enemy's phase holds a block through its executed event, so its automatic push waits.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this,
                                                [&](Phase* p) {
                                                    // The phase's owner is its turn, and the turn's
                                                    // owner is the side. Without this check the human's
                                                    // phase in round 2 would take a block as well.
                                                    if (p->Owner->Owner == enemy) Turns().AddOnePushBlock();
                                                });
    Turns().Push();
    EXPECT_EQ(Current(), "p_auto");
    // The flag records that an automatic push is owed and must run once no block is left.
    EXPECT_TRUE(Turns().IsAutoPushWhenZeroBlocks);
    TakeEvents();
    // Blocks fall from 1 to 0, so the owed push runs inside this call and the checks below need no
    // frames.
    Turns().ReduceOnePushBlock();
    EXPECT_EQ(Turns().RoundIndex(), 2);
    EXPECT_TRUE(Turns().CurrentRound->IsStarted);
    EXPECT_EQ(Current(), "p_hold");
}

// The block count goes 2, 1, 0, and only the step to 0 may push.
TEST_F(TurnFlow, AnAutomaticPushWaitsForTheLastOfTwoBlocksAndADelayOfZeroPushesInsideThatRelease) {
    AddSide("human", EPlayerOwnership::Player, {"p_auto", "p_hold"});
    AddSide("enemy", EPlayerOwnership::Opponent, {"p_hold"});
    Turns().ReadyToCombat();
    // Two blocks are taken while the first phase executes.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this,
                                                [&](Phase* p) {
                                                    // Without this filter p_hold would take two more
                                                    // blocks as soon as it executes.
                                                    if (Name(p) != "p_auto") return;
                                                    Turns().AddOnePushBlock();
                                                    Turns().AddOnePushBlock();
                                                });
    // The listener has to be in place before this call, because p_auto executes inside it.
    Turns().StartCombat();
    EXPECT_EQ(Current(), "p_auto");
    Turns().ReduceOnePushBlock();
    EXPECT_EQ(Current(), "p_auto") << "one block is still held";
    Turns().ReduceOnePushBlock();
    EXPECT_EQ(Current(), "p_hold") << "the push ran inside the release";
    // The owed push is used up, so the flag must be off while p_hold waits for a push of its own.
    EXPECT_FALSE(Turns().IsAutoPushWhenZeroBlocks);
}

// With frames of 0.1 s and a delay of 0.5 s, the first timer runs out while the block is held, and
// the release starts a new one from zero.
TEST_F(TurnFlow, ADelayedAutomaticPushRestartsFromTheFullDelayAfterABlockComesAndGoes) {
    AddPhase("p_late", {{"IsAutoPush", true}}, 0.5f);
    AddSide("human", EPlayerOwnership::Player, {"p_late", "p_hold"});
    AddSide("enemy", EPlayerOwnership::Opponent, {"p_hold"});
    SetDelta(0.1f);
    Turns().ReadyToCombat();
    Turns().StartCombat();
    EXPECT_EQ(Current(), "p_late");
    Frames(3);
    Turns().AddOnePushBlock();  // does not stop the running timer: its push is refused
    // Brings the time since the phase began to 0.6 s, past the 0.5 s delay, so the refused push
    // has come and gone.
    Frames(3);
    EXPECT_EQ(Current(), "p_late");
    Turns().ReduceOnePushBlock();
    Frames(3);
    EXPECT_EQ(Current(), "p_late") << "0.3 s of a fresh 0.5 s delay";
    // Brings the time since the release to 0.7 s. The two spare frames keep the check off the
    // exact 0.5 s edge, where summed float steps could fall either side.
    Frames(4);
    EXPECT_EQ(Current(), "p_hold");
}

// Builds rounds directly, without the manager, to ask them about sides and phases before anything
// has started.
TEST_F(TurnFlow, RoundsNameEachSidesOpponentAndTheTurnsNextPhase) {
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_hold", "p_hold"});
    HeldSide* enemy = AddSide("enemy", EPlayerOwnership::Opponent, {"p_hold"});
    HeldSide* bystander = AddSide("bystander", EPlayerOwnership::Neutral, {"p_hold"});
    // The neutral side comes first and the human before the enemy, so an answer taken from list
    // position would differ from one taken from ownership.
    Round round(1, {bystander, human, enemy});
    EXPECT_EQ(round.GetOpponentOfPlayer(bystander), enemy);
    EXPECT_EQ(round.GetOpponentOfPlayer(enemy), human);
    EXPECT_EQ(round.GetOpponentOfPlayer(human), enemy);
    EXPECT_EQ(round.GetPlayerPlayer(), human);
    EXPECT_EQ(round.GetPlayerOpponent(), enemy);
    EXPECT_EQ(round.GetCurrentParticipant(), bystander) << "not started yet";
    // A round without an opponent side answers null, so callers have to allow for that.
    EXPECT_EQ(Round(1, {human}).GetPlayerOpponent(), nullptr);

    // A repeated id is a phase of its own; a phase of another turn has no successor here.
    Turn& turn = *human->PlayerTurn;
    ASSERT_EQ(turn.PhaseList.size(), 2u);
    EXPECT_EQ(turn.NextPhase(nullptr), turn.PhaseList[0].get());
    EXPECT_EQ(turn.NextPhase(turn.PhaseList[0].get()), turn.PhaseList[1].get());
    // The search must go by object, not by id. Looking for p_hold by id would find the first entry
    // again and answer the second phase instead of null, and the turn would never end.
    EXPECT_EQ(turn.NextPhase(turn.PhaseList[1].get()), nullptr);
    // This phase carries the id p_hold too, but it belongs to the enemy's turn, so it is not found
    // here.
    EXPECT_EQ(turn.NextPhase(enemy->PlayerTurn->PhaseList[0].get()), nullptr);
}

// Stopping is a different exit from finishing: the phase reports its stop first, then the turn
// reports its own, and no finish event is sent.
TEST_F(TurnFlow, StoppingATurnEndsItsPhaseWithoutFinishingIt) {
    HeldSide* human = AddSide("human", EPlayerOwnership::Player, {"p_hold"});
    Turns().ReadyToCombat();
    Turns().StartCombat();
    std::vector<std::string> seen;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseStop, this,
                    [&](Phase* p) { seen.push_back("stop " + Name(p)); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseFinish, this,
                    [&](Phase* p) { seen.push_back("finish " + Name(p)); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_TurnStop, this,
                    [&](Turn*) { seen.push_back("turn stop"); });
    human->PlayerTurn->StopTurn();
    // A repeated stop must stay silent, so the list below still has just two entries.
    human->PlayerTurn->StopTurn();
    EXPECT_EQ(seen, (std::vector<std::string>{"stop p_hold", "turn stop"}));
    EXPECT_FALSE(human->PlayerTurn->IsExecuting());
}

// What the screen shows when a main side's turn comes up: the enemy banner and the enemy-turn
// camera filter, by the ownership of the side whose turn starts the round.
struct FirstSideLookCase {
    const char* name;
    EPlayerOwnership first;
    // The exact requests in order; empty means the filter is neither added nor removed.
    Events filterRequests;
    bool enemyBanner;
};
class FirstSideLook : public TurnFlow, public ::testing::WithParamInterface<FirstSideLookCase> {};

// With a single side in the battle, that side's turn is the one that starts round 1.
TEST_P(FirstSideLook, FollowsTheSideWhoseTurnStartsTheRound) {
    const FirstSideLookCase& c = GetParam();
    AddSide(c.first == EPlayerOwnership::Player     ? "human"
            : c.first == EPlayerOwnership::Opponent ? "enemy"
                                                    : "bystander",
            c.first, {"p_hold"});
    Turns().ReadyToCombat();
    Turns().StartCombat();
    EXPECT_EQ(VFXManager::Instance().CameraFilterRequests, c.filterRequests);
    EXPECT_EQ(MainScene::Instance()->EnemyTurnTitle->activeSelf(), c.enemyBanner);
}

// A neutral side makes no filter request at all, while the human side asks for a removal even
// though nothing was added before.
INSTANTIATE_TEST_SUITE_P(
    TurnFlow, FirstSideLook,
    ::testing::Values(FirstSideLookCase{"Human", EPlayerOwnership::Player, {"Remove EnemyTurn"}, false},
                      FirstSideLookCase{"Opponent", EPlayerOwnership::Opponent, {"Add EnemyTurn"}, true},
                      FirstSideLookCase{"Neutral", EPlayerOwnership::Neutral, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnFlow, TheEnemyBannerComesWithTheOpponentsTurnAndGoesWithTheNextRound) {
    AddSide("human", EPlayerOwnership::Player, {"p_hold"});
    AddSide("enemy", EPlayerOwnership::Opponent, {"p_hold"});
    Turns().ReadyToCombat();
    Turns().StartCombat();
    // A reference to the growing list, so both comparisons below cover every request since the
    // start of the battle.
    auto& filters = VFXManager::Instance().CameraFilterRequests;
    platform::GameObject* banner = MainScene::Instance()->EnemyTurnTitle.Get();
    Turns().Push();
    EXPECT_EQ(filters, (Events{"Remove EnemyTurn", "Add EnemyTurn"}));
    EXPECT_TRUE(banner->activeSelf());
    // The opponent's turn ends the round; the next round starts with the human side again.
    Turns().Push();
    EXPECT_EQ(Turns().RoundIndex(), 2);
    // The second push asks for the filter once more before the human's turn removes it. The
    // removal has to come last, or the filter would stay on during the human's turn.
    EXPECT_EQ(filters, (Events{"Remove EnemyTurn", "Add EnemyTurn", "Add EnemyTurn", "Remove EnemyTurn"}));
    EXPECT_FALSE(banner->activeSelf());
}

class ShippedTurnFlow : public testing_support::TurnFlowFixture {
protected:
    // Points the fixture at the game's own tables; GAME_SOURCE_DIR has to be a string supplied by
    // the build.
    std::string DataFolder() const override { return std::string(GAME_SOURCE_DIR) + "/gamedata/Data"; }
};

// AddSide gets no phase list here, so the phases come from each side's own row.
TEST_F(ShippedTurnFlow, TheShippedSidesWaitForTheHumanAndForEachComputerSideToEndItsTurn) {
    HeldSide* human = AddSide("main_player_1", EPlayerOwnership::Player);
    AddSide("main_player_2", EPlayerOwnership::Opponent);
    AddSide("main_player_3", EPlayerOwnership::Neutral);
    Turns().ReadyToCombat();
    Turns().StartCombat();
    EXPECT_EQ(Current(), "main_turnphase_1");
    EXPECT_EQ(human->PlayerStateID, "main_playerstate_4");
    Frames(5);
    EXPECT_EQ(Turns().RoundIndex(), 1) << "the human phase waits for the end-turn push";
    Turns().Push();
    EXPECT_EQ(Current(), "main_turnphase_3") << "the human turn ends in its discard phase";
    // The side's discard check pushes the discard phase by itself, the row's delay after the discard.
    for (int frame = 0; frame < 60 && Current() == "main_turnphase_3"; ++frame) Frames(1);
    // A computer phase starts the side's AI, whose tree ends the phase. These sides have no agent:
    // each hands its phase back by itself, the opponent first.
    EXPECT_EQ(Turns().RoundIndex(), 1);
    EXPECT_EQ(Current(), "main_turnphase_2");
    // The loop ends as soon as round 2 begins. Its limit of 30 frames turns a side that keeps its
    // phase into a failed check instead of a hang.
    for (int frame = 0; frame < 30 && Turns().RoundIndex() == 1; ++frame) Frames(1);
    EXPECT_EQ(Turns().RoundIndex(), 2) << "a computer side without an agent kept its phase";
    EXPECT_EQ(Current(), "main_turnphase_1");
    // Nothing left over from round 1 pushes the human phase on: it waits for its end-turn push.
    Frames(120);
    EXPECT_EQ(Turns().RoundIndex(), 2) << "the human phase of round 2 was pushed on without the human";
    EXPECT_EQ(Current(), "main_turnphase_1");
    EXPECT_EQ(errorLines, Events{});
}

}  // namespace
