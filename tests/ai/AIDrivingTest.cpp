// Computer sides get their agent at check-in and boot, stop and restart its tree as their phases ask.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"
#include "ai/AIBase.h"
#include "ai/AIManager.h"
#include "ai/AIVariables.h"
#include "ai/ActionPlayOneCard.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"

namespace {

// A world with the main scene, a save, a stage and one language loaded, which is what a check-in
// reads. Tests call CheckIn themselves, so that they can change the enemy's AI row first.
class Driving : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
        // The handler captures the fixture, so TearDown has to remove it before the fixture goes
        // away.
        m_logHook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            // The check-in also reports the interface this fixture leaves out.
            if (type == platform::LogType::Error && line.starts_with("Behaviour tree")) errorLines.push_back(line);
        });
        auto* sceneGo = platform::GameObject::Create("MainScene");
        // The object stays inactive until its scene component is attached, so activation finds the
        // component in place.
        sceneGo->SetActive(false);
        sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->ProfessionsList = {"pilot"};
        StarNodeManager::Instance().IsInGuideGalaxy = true;
        StageManager::Instance().ConfigLine = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem("st_raid");
        bool loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        // The file loads asynchronously and the callback writes to a local, so SetUp waits here
        // until the flag is set.
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_logHook);
        WorldFixture::TearDown();
    }
    // Points the enemy's profession at another AI row. It has to come before CheckIn, because the
    // check-in is what gives the side its agent.
    static void UseAI(const std::string& aiId) {
        ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem("raider")->AI = MyString::From(aiId);
    }
    // Players must exist and be sorted before the check-in runs. The three pointers are then
    // fetched by role rather than by ID, so they also show that each role was filled.
    void CheckIn() {
        auto& registry = PlayerManager::Instance();
        for (const char* id : {"human", "enemy", "bystander"}) registry.GetOrCreatePlayer(id);
        registry.SortPlayers({"human", "enemy", "bystander"});
        registry.AllPlayerCheckIn();
        human = registry.GetMainPlayer();
        enemy = registry.GetOpponentPlayer();
        bystander = registry.GetNeutralPlayer();
    }
    // Counts the agents that are out of the pool now, which shows whether a replaced agent was
    // returned or leaked.
    static int AgentsOut() { return platform::PoolManager::Get().GetPool(Factory::AIPool).SpawnedCount(); }

    Player* human = nullptr;
    Player* enemy = nullptr;
    Player* bystander = nullptr;
    std::vector<std::string> errorLines;

private:
    int m_logHook = 0;
};

// Three sides cover the cases: the enemy gets an agent, the human has none, and the bystander has
// an AI named in its profession but not switched on in its row.
TEST_F(Driving, OnlyASideWhoseRowUsesAIGetsOneAgentAndACheckInReplacesIt) {
    CheckIn();
    ASSERT_EQ(enemy->AIList.size(), 1u);
    AIBase* agent = enemy->AIList[0];
    EXPECT_EQ(agent->ConfigLine->ID, "ai_raider");
    EXPECT_EQ(agent->transform()->parent(), MainScene::Instance()->AILayer->transform());
    ASSERT_NE(agent->AIBehavior, nullptr);
    EXPECT_EQ(agent->AIBehavior->Root()->TypeName(), "ActionGradeUnit");
    EXPECT_FALSE(agent->AIBehavior->IsRunning()) << "a tree never starts by itself";
    EXPECT_TRUE(human->AIList.empty());
    // Its profession names an AI, but its player row does not use AI.
    EXPECT_TRUE(bystander->AIList.empty());
    // A second check-in on the same players must swap the agent, not add one: the list still holds
    // one entry and the pool still counts one out.
    PlayerManager::Instance().AllPlayerCheckIn();
    EXPECT_EQ(enemy->AIList.size(), 1u);
    EXPECT_EQ(AgentsOut(), 1) << "the first agent went back to the pool";
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(Driving, ATriggerClearsTheNotesOfASideWithAnAgentAndBootsItsTreeForTheSide) {
    CheckIn();
    auto gaveUp = std::make_shared<std::vector<Card*>>();
    // Both sides hold the same list, so the only difference between them when they are triggered
    // is whether they have an agent.
    for (Player* side : {enemy, bystander}) side->SetAIVariable(ActionPlayOneCard::DontWantToPlay, gaveUp);
    enemy->TriggerAI();
    bystander->TriggerAI();
    EXPECT_TRUE(enemy->AIVariablesDict.empty());
    // Without an agent the trigger does nothing to the side, so its note is still the very same
    // list.
    EXPECT_EQ(bystander->GetAIVariable<ActionPlayOneCard::CardList>(ActionPlayOneCard::DontWantToPlay, nullptr), gaveUp);
    AIBase* agent = enemy->AIList[0];
    EXPECT_TRUE(agent->AIBehavior->IsRunning());
    auto* master = agent->AIBehavior->GetVariableAs<SharedPlayer>(AIBase::Master);
    auto* config = agent->AIBehavior->GetVariableAs<SharedConfigAI>(AIBase::AIConfig);
    // Booting stores the side and its row as tree variables. Both are checked for null first
    // because the next lines read their values.
    ASSERT_TRUE(master && config);
    EXPECT_EQ(master->Value, enemy);
    EXPECT_EQ(config->Value, agent->ConfigLine);
    // Stopping the side ends the run; the grading task never ends by itself.
    Frames(3);
    EXPECT_TRUE(agent->AIBehavior->IsRunning());
    enemy->StopAI();
    EXPECT_FALSE(agent->AIBehavior->IsRunning());
}

// Boot on a running tree ends the current run and starts another, and that end goes to the
// callback given last.
TEST_F(Driving, ARebootOfARunningTreeCallsTheNewCallbackOnceAndAStopAfterwardsNothing) {
    CheckIn();
    AIBase* agent = enemy->AIList[0];
    int first = 0, second = 0;
    agent->Boot(enemy, [&](AIBase*) { ++first; });
    agent->Boot(enemy, [&](AIBase*) { ++second; });
    // No frame has passed yet, so these counts come from the second Boot alone: the interrupted
    // run's end went to the new callback and the first one was dropped.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(agent->AIBehavior->IsRunning()) << "the restarted tree runs on without a callback";
    enemy->StopAI();
    // The callback was used up by the reboot, so the stop adds nothing and the sum stays at one.
    EXPECT_EQ(first + second, 1);
}

// The quick tree ends by itself within a frame, which separates a natural end from a pause and
// from a stop.
TEST_F(Driving, ACompletedRunReportsItsEndOnceAndAPauseReportsNothing) {
    UseAI("ai_quick");
    CheckIn();
    AIBase* agent = enemy->AIList[0];
    int ends = 0;
    agent->Boot(enemy, [&](AIBase* a) {
        EXPECT_EQ(a, agent);
        ++ends;
    });
    // Paused before any frame has run, so the tree has had no chance to finish. Three frames then
    // pass without a report.
    enemy->PauseAI();
    Frames(3);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(agent->AIBehavior->IsPaused());
    enemy->ResumeAI();
    Frame();
    EXPECT_EQ(ends, 1);
    // The run is already over, so stopping the side must not report its end a second time.
    enemy->StopAI();
    EXPECT_EQ(ends, 1);
}

TEST_F(Driving, ABadTreeFileIsReportedOnceAndItsAgentOnlyEndsThePhase) {
    UseAI("ai_broken");
    CheckIn();
    // The second check-in makes another agent from the same bad file, and the error list must
    // still hold a single line.
    PlayerManager::Instance().AllPlayerCheckIn();
    EXPECT_EQ(errorLines, (std::vector<std::string>{"Behaviour tree \"BrokenTree.json\" at $.root.children[0].type: "
                                                    "unknown task type \"NoSuchTask\""}));
    AIBase* agent = enemy->AIList[0];
    // The fallback root only ends the phase, so a side with an unreadable tree hands its turn on
    // instead of blocking the battle.
    EXPECT_EQ(agent->AIBehavior->Root()->TypeName(), "ActionEndPhase");
    int ends = 0;
    agent->Boot(enemy, [&](AIBase*) { ++ends; });
    Frame();
    // Pushing the phase stopped the tree that ran the push.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(agent->AIBehavior->IsRunning());
}

}  // namespace
