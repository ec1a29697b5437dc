// Side states, turn hooks, computer agents and the world-enhancement triggers of the sides.
#include <gtest/gtest.h>

#include <algorithm>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"
#include "ai/AIBase.h"
#include "ai/AIManager.h"
#include "ai/AIVariables.h"
#include "battle/Opponent.h"
#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/UIBtnFlipMode.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/WorldEnhancementContainer.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"

namespace {

using Log = std::vector<std::string>;

// Writes every pass it is asked for; while `hold` is set a pass waits for Release.
class RecordingContainer : public WorldEnhancementContainer {
public:
    RecordingContainer(Player* owner, Log* log) : WorldEnhancementContainer(owner), m_log(log) {}
    // Set it before the trigger that should stall. Clearing it does not free passes already
    // waiting in `held`; those go on only through Release.
    bool hold = false;
    std::vector<std::function<void()>> held;

    void Trigger(int n, const std::string& eventName, std::function<void()> callback,
                 const std::vector<std::any>&) override {
        Pass("trigger " + eventName, n, std::move(callback));
    }
    void TriggerReduceStack(int n, const std::string& eventName, std::function<void()> callback) override {
        Pass("reduce " + eventName, n, std::move(callback));
    }
    // Releases the oldest waiting pass.
    void Release() {
        // The callback is copied out and its entry erased before the call, because the call can
        // start the side's next pass. With `hold` still set that pass is pushed onto `held` during
        // the call, and erasing afterwards would work on a changed list.
        auto call = held.front();
        held.erase(held.begin());
        call();
    }

private:
    void Pass(const std::string& what, int n, std::function<void()> callback) {
        // The line is written before the callback runs. An unheld callback starts the next pass
        // from inside this one, so logging first keeps the lines in starting order. A line reads
        // like "enemy trigger OnUnitKilled|World on 1".
        m_log->push_back(Owner->ConfigLine->ID + " " + what + " on " + std::to_string(n));
        if (hold)
            held.push_back(std::move(callback));
        else
            callback();
    }
    Log* m_log;
};

// An agent that writes its boot and shutdown; its run ends at once unless told to keep running.
class RecordingAgent : public AIBase {
public:
    RecordingAgent(std::string name, Log* log, bool endsAtOnce)
        : m_name(std::move(name)), m_log(log), m_endsAtOnce(endsAtOnce) {}
    void OnBoot() override {
        // The owning side is read from the tree's shared variable at boot, so the log line also
        // shows that the side was handed to the tree before the agent started.
        auto* master = AIBehavior->GetVariableAs<SharedPlayer>(AIBase::Master);
        m_log->push_back(m_name + " boots for " + master->Value->ConfigLine->ID);
        // Ending the run inside the boot hook lets the side boot its next agent before TriggerAI
        // returns, so tests with such agents need no frames to pass. With `endsAtOnce` false the
        // run stays open until the test calls DisableBehavior itself.
        if (m_endsAtOnce) AIBehavior->DisableBehavior();
    }
    void OnShutdown() override { m_log->push_back(m_name + " shuts down"); }

private:
    std::string m_name;
    Log* m_log;
    bool m_endsAtOnce;
};

// A human side that writes what it is asked to drop.
class WatchedSide : public Player {
public:
    explicit WatchedSide(Log* log) : Player("human"), m_log(log) {}
    // Neither override calls the Player version, so no card or unit has to be selected: the log
    // shows the request and its flag, not an effect on the board.
    void DeselectCard(bool isInstantlyFlipBack) override {
        m_log->push_back(isInstantlyFlipBack ? "deselect card at once" : "deselect card");
    }
    void DeselectUnit(bool changeState) override {
        m_log->push_back(changeState ? "deselect unit with state" : "deselect unit");
    }

private:
    Log* m_log;
};

class SideStates : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->ProfessionsList = {"pilot"};
        StarNodeManager::Instance().IsInGuideGalaxy = true;
        StageManager::Instance().ConfigLine = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem("st_raid");
        bool loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        // Loading finishes through a callback, so the fixture keeps running until the flag is set.
        // Check-in comes after this wait.
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        auto& registry = PlayerManager::Instance();
        for (const char* id : {"human", "enemy", "bystander"}) registry.GetOrCreatePlayer(id);
        registry.SortPlayers({"human", "enemy", "bystander"});
        registry.AllPlayerCheckIn();
        // The tests give the sides agents of their own.
        for (Player* side : registry.PlayerList) AIManager::Instance().RemoveAllAI(side);
        human = registry.GetMainPlayer();
        enemy = registry.GetOpponentPlayer();
        bystander = registry.GetNeutralPlayer();
        // This copies the registry's list, so the round keeps the order human, enemy, bystander.
        // It has to be filled before SetCurrent, which looks the side up in it.
        round.ParticipantList = registry.PlayerList;
        SetCurrent(human);
        TurnManager::Instance().CurrentRound = &round;
        // The listener is added after the check-in, so state changes made while the sides are set
        // up do not reach `changes`.
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this,
                                                    [this](Player* side, ItemConfigPlayerState* row) {
                                                        changes.push_back(side->ConfigLine->ID + ":" + row->ID);
                                                    });
    }
    void TearDown() override {
        // The turn manager holds a plain pointer to the fixture's own `round`. It is cleared here
        // so that the singleton does not keep the address of a destroyed object.
        TurnManager::Instance().CurrentRound = nullptr;
        WorldFixture::TearDown();
    }

    // Swaps the side's container for a recording one holding one stack of "we_armor" and returns a
    // plain pointer to it. The side owns the container, so the pointer is good only until the
    // container is replaced, for instance by a second Record on the same side.
    RecordingContainer* Record(Player* side) {
        auto container = std::make_unique<RecordingContainer>(side, &passes);
        container->AddWorldEnhancement("we_armor", 1, nullptr);
        auto* raw = container.get();
        side->WorldEnhancementContainer = std::move(container);
        return raw;
    }
    // The order a side's trigger must follow: first the trigger passes, then the stack reductions,
    // and within each pair the "|World" name before the plain one. For "human" and "OnUnitHealed"
    // the first line is "human trigger OnUnitHealed|World on 1".
    static std::vector<std::string> FourPasses(const std::string& side, const std::string& name) {
        return {side + " trigger " + name + "|World on 1", side + " trigger " + name + " on 1",
                side + " reduce " + name + "|World on 1", side + " reduce " + name + " on 1"};
    }
    // The agent goes to the end of the side's AIList, so the order of the AddAgent calls is the
    // order in which TriggerAI boots them. The tree component is added first because the agent's
    // hooks work through AIBehavior.
    RecordingAgent* AddAgent(Player* side, const std::string& name, bool endsAtOnce = true) {
        auto* go = platform::GameObject::Create(name);
        go->AddComponent<platform::bt::BehaviorTree>();
        auto* agent = go->AddComponent<RecordingAgent>(name, &agentLog, endsAtOnce);
        side->AIList.push_back(agent);
        return agent;
    }

    Player* human = nullptr;
    Player* enemy = nullptr;
    Player* bystander = nullptr;
    Round round;
    void SetCurrent(Player* side) {
        auto& list = round.ParticipantList;
        // The index is the side's position in the participant list, so SetCurrent(enemy) gives 1
        // after SetUp. A side missing from the list would give the list's size, which is no valid
        // position.
        round.CurrentParticipantIndex = static_cast<int>(std::find(list.begin(), list.end(), side) - list.begin());
    }
    // All recording containers of a test write into this one log, which makes the order across
    // sides visible as well as the order within a side.
    Log passes;
    Log changes;
    Log agentLog;
};

// ---- world-enhancement triggers ----

TEST_F(SideStates, ATriggerRunsOnItsStarterThenEveryOtherParticipantInFourPasses) {
    for (Player* side : {human, enemy, bystander}) Record(side);
    int done = 0;
    // The enemy stands second in the participant list but runs first as the starter; the others
    // follow in list order. That makes three sides times four passes, twelve lines, and the
    // callback runs once after the last of them.
    enemy->TriggerWorldEnhancement(EBuffEventsName::OnUnitCreated, [&] { ++done; });
    Log expected;
    for (const char* side : {"enemy", "human", "bystander"})
        for (const auto& pass : FourPasses(side, "OnUnitCreated")) expected.push_back(pass);
    EXPECT_EQ(passes, expected);
    EXPECT_EQ(done, 1);

    passes.clear();
    human->TriggerWorldEnhancementToSelfOnly(EBuffEventsName::OnPlayerEnterPhase, [&] { ++done; });
    EXPECT_EQ(passes, FourPasses("human", "OnPlayerEnterPhase"));
    EXPECT_EQ(done, 2);
}

TEST_F(SideStates, ATriggerStartedWhileAnotherWaitsForItsEffectsStartsAtOnce) {
    auto* enemyContainer = Record(enemy);
    Record(human);
    Record(bystander);
    enemyContainer->hold = true;
    Log finished;
    enemy->TriggerWorldEnhancement("OnUnitKilled", [&] { finished.push_back("fan-out"); });
    // The queue orders starts only: the held pass does not keep the next trigger waiting.
    human->TriggerWorldEnhancementToSelfOnly("OnUnitHealed", [&] { finished.push_back("human alone"); });
    // Only the first enemy pass has started, since its callback is held. The human trigger
    // nevertheless runs all four of its passes and finishes, so the log holds five lines at this
    // point.
    Log expected{"enemy trigger OnUnitKilled|World on 1"};
    for (const auto& pass : FourPasses("human", "OnUnitHealed")) expected.push_back(pass);
    EXPECT_EQ(passes, expected);
    EXPECT_EQ(finished, (Log{"human alone"}));

    // Clearing `hold` first lets the three remaining enemy passes and then the other two sides run
    // to the end inside the one Release call. Otherwise the second enemy pass would be held in
    // turn.
    enemyContainer->hold = false;
    enemyContainer->Release();
    const Log enemyPasses = FourPasses("enemy", "OnUnitKilled");
    // The first enemy line is already in `expected` from before the release, so the insert starts
    // at the second one.
    expected.insert(expected.end(), enemyPasses.begin() + 1, enemyPasses.end());
    for (const char* side : {"human", "bystander"})
        for (const auto& pass : FourPasses(side, "OnUnitKilled")) expected.push_back(pass);
    EXPECT_EQ(passes, expected);
    EXPECT_EQ(finished, (Log{"human alone", "fan-out"}));
}

TEST_F(SideStates, ATriggerPutsABusySideInTheWaitStateForItsDurationOnly) {
    auto* container = Record(human);
    human->ChangePlayerState("s_turn");
    container->hold = true;
    changes.clear();
    human->TriggerWorldEnhancementToSelfOnly("OnUnitMoved", nullptr);
    EXPECT_EQ(human->PlayerStateID, "s_wait");
    container->hold = false;
    // The single release carries the trigger through its other three passes, and the side then
    // returns to the state it had before, s_turn. The null callback is accepted, and the return
    // does not depend on one.
    container->Release();
    EXPECT_EQ(changes, (Log{"human:s_wait", "human:s_turn"}));

    // A side that is idle already is left alone.
    human->Idle();
    changes.clear();
    human->TriggerWorldEnhancementToSelfOnly("OnUnitMoved", nullptr);
    EXPECT_TRUE(changes.empty());
}

// ---- states ----

TEST_F(SideStates, ADecidedSideStaysInTheRewardStateAndItsAgentsStopFirst) {
    AddAgent(enemy, "scout");
    AddAgent(enemy, "striker");
    for (Player* side : {human, enemy}) side->ChangePlayerState("s_turn");
    changes.clear();
    for (Player* side : {human, enemy}) side->WinLose();
    EXPECT_EQ(changes, (Log{"human:s_reward", "enemy:s_reward"}));
    // The agents were added as scout, then striker, and shut down in reverse. Code that removes
    // agents while walking the list has to keep this order.
    EXPECT_EQ(agentLog, (Log{"striker shuts down", "scout shuts down"}));

    changes.clear();
    for (Player* side : {human, enemy}) {
        // WinLose leaves IsWaitingWinLose set, and while it is set a state change is refused. Wait
        // therefore neither moves the side out of s_reward nor sends an event.
        side->Wait();
        EXPECT_TRUE(side->IsWaitingWinLose);
        EXPECT_EQ(side->PlayerStateID, "s_reward");
    }
    EXPECT_TRUE(changes.empty()) << "a refused change announces nothing";
}

// One row of inputs and results. `isForced` says whether the enemy is in the forced list and
// `isCurrent` whether the round is at the enemy; `state` is the state the enemy then enters.
struct ForcedPushCase {
    const char* name;
    bool isForced;
    bool isCurrent;
    const char* state;
    bool expectPush;
    bool expectListEmptied;
};

class ForcedPush : public SideStates, public ::testing::WithParamInterface<ForcedPushCase> {};

TEST_P(ForcedPush, IsReleasedWhenTheCurrentSideMayEndItsPhaseByHand) {
    const auto& c = GetParam();
    AddAgent(enemy, "striker");
    SetCurrent(c.isCurrent ? enemy : human);
    auto& forced = TurnManager::Instance().IsForcePushNonAutoPushPhase;
    // The human is listed in every case, so an empty list afterwards means that the whole list was
    // cleared, not just the enemy's entry.
    forced = {human};
    if (c.isForced) forced.push_back(enemy);
    enemy->ChangePlayerState(c.state);
    // The opponent stops its agents before every push it makes.
    EXPECT_EQ(agentLog.size(), c.expectPush ? 1u : 0u);
    EXPECT_EQ(forced.empty(), c.expectListEmptied);
}

// Each later row changes one input of the first. Dropping the enemy from the list stops the push
// but still clears the list; a side that is not current, or a state such as s_turn, leaves both
// alone.
INSTANTIATE_TEST_SUITE_P(
    SideStates, ForcedPush,
    ::testing::Values(ForcedPushCase{"ForcedCurrentSideEndsByHand", true, true, "s_play", true, true},
                      ForcedPushCase{"UnforcedCurrentSideEmptiesTheList", false, true, "s_play", false, true},
                      ForcedPushCase{"SideNotCurrentKeepsTheRequest", true, false, "s_play", false, false},
                      ForcedPushCase{"StateWithoutEndingByHandKeepsIt", true, true, "s_turn", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideStates, ADelayedPushMakesOnlyTheCurrentSideWait) {
    human->ChangePlayerState("s_turn");
    enemy->ChangePlayerState("s_turn");
    changes.clear();
    // The round is at the human, so the enemy's pushes change no state, with or without a delay
    // argument. For the current side a delay of 0 still counts as a delay and leads to s_wait.
    enemy->PushPhase(0);
    enemy->PushPhase();
    EXPECT_TRUE(changes.empty());
    human->PushPhase(0);
    EXPECT_EQ(changes, (Log{"human:s_wait"}));
}

// ---- turn hooks ----

TEST_F(SideStates, AnExecutedPhaseHoldsAPushBlockUntilItsEnhancementsAndHandCardsFinish) {
    auto* container = Record(human);
    Record(enemy);
    container->hold = true;
    std::vector<platform::GameObject*> cards;
    // Both cards are put in the Hand list, but only one has the position Hand, so the list also
    // contains a card that lies elsewhere.
    for (auto position : {ECardInPosition::Hand, ECardInPosition::Cell}) {
        cards.push_back(platform::GameObject::Create("card"));
        Card* card = cards.back()->AddComponent<Card>();
        card->InPosition = position;
        human->Hand.push_back(card);
    }
    Phase phase("", nullptr);
    phase.ConfigLine = std::make_shared<ItemConfigTurnPhase>();
    phase.ConfigLine->ID = "ph_draw";
    phase.Owner = human->PlayerTurn.get();
    auto& turns = TurnManager::Instance();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseExecuted, &phase);
    EXPECT_EQ(turns.Blocks, 1);
    EXPECT_EQ(passes, (Log{"human trigger OnPlayerEnterPhase|ph_draw|World on 1"})) << "this side alone";
    while (!container->held.empty()) container->Release();
    EXPECT_EQ(turns.Blocks, 0);

    // The opponent's phase is not the human side's business.
    passes.clear();
    phase.Owner = enemy->PlayerTurn.get();
    Record(enemy);
    // The handler is called directly instead of through the dispatcher, so only the human side is
    // asked. No line at all is expected, because even a held pass would have been logged.
    human->OnPhaseExecuted(&phase);
    EXPECT_TRUE(passes.empty());
    EXPECT_EQ(turns.Blocks, 0);
    // Hand stores plain pointers to the card components, so it is emptied before their game
    // objects are destroyed.
    human->Hand.clear();
    for (auto* go : cards) platform::Destroy(go);
}

TEST_F(SideStates, PhaseChangesAndPanelsDropTheHumanSelections) {
    Log log;
    WatchedSide side(&log);
    side.SubscribeEvents();
    side.Recover();
    auto stateless = std::make_shared<ItemConfigTurnPhase>();
    auto withState = std::make_shared<ItemConfigTurnPhase>();
    withState->ChangePlayerState = MyString::From("s_turn");
    Phase last("", nullptr), quiet("", nullptr), active("", nullptr);
    quiet.ConfigLine = stateless;
    active.ConfigLine = withState;
    auto& bus = GameEventDispatcher::Instance();
    // There is no previous phase here, so nothing is dropped although the next phase has a state.
    // The cast gives the null the type Phase*, which a bare nullptr does not have.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillChange, static_cast<Phase*>(nullptr), &active);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillChange, &last, &quiet);
    EXPECT_TRUE(log.empty()) << "the first phase of a battle and a phase keeping the state drop nothing";
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillChange, &last, &active);
    // A missing next phase counts like one that changes the state, so this dispatch gives the
    // second pair of lines in the expected log.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillChange, &last, static_cast<Phase*>(nullptr));
    EXPECT_EQ(log, (Log{"deselect card", "deselect unit with state", "deselect card", "deselect unit with state"}));

    // Any panel but the card-cost one drops the selected card.
    log.clear();
    auto* root = platform::GameObject::Create("panels");
    auto* cost = platform::UIView::Create("Panel", "PanelCardCost", root->transform());
    auto* pause = platform::UIView::Create("Panel", "UIPanelPause", root->transform());
    bus.Dispatch(CommonValue::GameEvent_UI_PanelShowed, cost);
    EXPECT_TRUE(log.empty());
    bus.Dispatch(CommonValue::GameEvent_UI_PanelShowed, pause);
    EXPECT_EQ(log, (Log{"deselect card"}));

    // A decided battle also locks the flip-mode button.
    auto* button = platform::GameObject::Create("BtnFlipMode", root->transform())->AddComponent<UIBtnFlipMode>();
    // The button is switched on first so that the false read after WinLose can only come from
    // WinLose.
    button->SetBtnInteractable(true);
    log.clear();
    side.WinLose();
    EXPECT_EQ(log, (Log{"deselect unit", "deselect card at once"}));
    EXPECT_FALSE(button->IsInteractable);
    platform::Destroy(root);
}

// ---- computer agents ----

TEST_F(SideStates, AgentsRunOneAfterAnotherAndAStuckAgentStopsTheChain) {
    AddAgent(enemy, "scout");
    auto striker = AddAgent(enemy, "striker", false);
    AddAgent(enemy, "guard");
    enemy->SetAIVariable("target", 7);
    enemy->TriggerAI();
    EXPECT_EQ(agentLog, (Log{"scout boots for enemy", "striker boots for enemy"}));
    EXPECT_TRUE(enemy->AIVariablesDict.empty()) << "each run starts with fresh scratch values";
    // Ending the striker's run boots the guard within this same call: the chain is driven by the
    // end of each run, not by a new TriggerAI.
    striker->AIBehavior->DisableBehavior();
    EXPECT_EQ(agentLog.back(), "guard boots for enemy");
    EXPECT_EQ(agentLog.size(), 3u);

    // Agents removed while one runs are not booted when it ends.
    agentLog.clear();
    enemy->TriggerAI();
    // The striker is still running when the list is emptied. Its end must then find no next agent;
    // a chain that went on from a remembered list would boot the guard.
    AIManager::Instance().RemoveAllAI(enemy);
    EXPECT_TRUE(enemy->AIList.empty());
    striker->AIBehavior->DisableBehavior();
    EXPECT_EQ(agentLog, (Log{"scout boots for enemy", "striker boots for enemy"}));

    // A side without agents starts nothing and keeps its values.
    bystander->SetAIVariable("seen", std::string("cell"));
    bystander->TriggerAI();
    EXPECT_EQ(bystander->GetAIVariable<std::string>("seen", ""), "cell");
}

TEST_F(SideStates, AMissingAgentValueStoresItsDefaultAndAWrongTypeIsAnError) {
    EXPECT_EQ(enemy->GetAIVariable<int>("count", 3), 3);
    enemy->SetAIVariable("count", 5);
    EXPECT_EQ(enemy->GetAIVariable<int>("count", 3), 5);
    EXPECT_EQ(enemy->GetAIVariable<float>("range", 1.5f), 1.5f);
    EXPECT_EQ(std::any_cast<float>(enemy->AIVariablesDict.at("range")), 1.5f);
    // std::any_cast wants the exact stored type and converts nothing. "count" holds an int, so
    // asking for a string throws instead of giving back the default; the default is for absent
    // names only.
    EXPECT_THROW(enemy->GetAIVariable<std::string>("count", ""), std::bad_any_cast);
}

}  // namespace
