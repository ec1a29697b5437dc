// The shipped AI data: every profile names a tree file that loads, and the computer sides use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/AIManager.h"
#include "ai/AITaskTypes.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/bt/TreeLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "support/WorldFixture.h"

namespace {

// Points the engine at the game's own data folder and collects the warnings and errors logged
// while a test runs. A test can then fail on a complaint from a loader or a table even where the
// returned values look right, which is why each one ends by checking that problems is empty.
class ShippedAIData : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set after the base setup, so that this folder is the one in force when a test builds its
        // path.
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        RegisterAITaskTypes();
        m_hook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Warning) problems.push_back(line);
        });
    }
    void TearDown() override {
        // The handler writes into problems through this, so it has to be removed before the
        // fixture is destroyed; here it goes even before the base teardown.
        platform::Log::RemoveHandler(m_hook);
        WorldFixture::TearDown();
    }
    std::string Folder() const { return platform::Application::dataPath() + "/" + AIManager::TreeFolder; }
    std::vector<std::string> problems;

private:
    int m_hook = 0;
};

TEST_F(ShippedAIData, EveryTreeFileLoadsAndNamesAKnownAgentKind) {
    platform::bt::TreeLoader loader(Folder());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        // The folder may hold tree files only: a stray file of another kind stops the test.
        ASSERT_EQ(entry.path().extension(), platform::bt::TreeLoader::Extension) << entry.path();
        auto loaded = loader.Load(entry.path().stem().string());
        ASSERT_TRUE(loaded.Asset) << loaded.Error;
        const auto kind = loaded.Asset->Document.Get("AIBase");
        // Files without a kind are subtrees of the others.
        if (kind.IsValid()) {
            EXPECT_TRUE(kind.AsString() == "SimpleAI" || kind.AsString() == "TestAI") << entry.path();
        }
        ++files;
    }
    // An empty folder would skip the loop and pass, were it not for this count.
    EXPECT_GT(files, 0);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The task names a tree reaches, through its subtrees.
void CollectTasks(platform::bt::TreeLoader& loader, const platform::JsonNode& node, std::vector<std::string>& tasks) {
    if (!node.IsObject()) return;
    // A subtree node stands for the root of the file it names, so its own type and children are
    // not read. The walk keeps no record of visited files and relies on them not naming one
    // another in a circle.
    if (const auto subtree = node["subtree"]; subtree.IsValid()) {
        auto loaded = loader.Load(subtree.AsString());
        // A subtree that does not load adds nothing, so its tasks count as not reached.
        if (loaded.Asset) CollectTasks(loader, loaded.Asset->Document["root"], tasks);
        return;
    }
    // The types of inner nodes are collected too and repeats are kept, which does not matter to a
    // caller that only searches for names.
    if (const auto type = node["type"]; type.IsValid()) tasks.push_back(type.AsString());
    for (const auto& child : node["children"].Items()) CollectTasks(loader, child, tasks);
}

TEST_F(ShippedAIData, EveryAgentTreeCommandsItsUnitsRecyclesAndEndsItsPhase) {
    platform::bt::TreeLoader loader(Folder());
    int agents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        auto loaded = loader.Load(entry.path().stem().string());
        ASSERT_TRUE(loaded.Asset) << loaded.Error;
        // Files without a kind are skipped here, since their tasks are counted through the agent
        // trees that use them.
        if (!loaded.Asset->Document.Get("AIBase").IsValid()) continue;
        ++agents;
        std::vector<std::string> tasks;
        CollectTasks(loader, loaded.Asset->Document["root"], tasks);
        // It is enough that a task is reached somewhere in the tree; neither the order nor the
        // conditions around it are checked.
        for (const char* needed : {"ActionGradeCells", "ActionPlayOneCard", "ActionFlipOneCard", "ActionControlAllUnit",
                                   "ActionDrawOneCard", "ActionRecyclePile", "ActionDiscardCard", "ActionEndPhase"})
            EXPECT_NE(std::find(tasks.begin(), tasks.end(), needed), tasks.end())
                << entry.path().filename() << " never runs " << needed;
        // It never completes, so a sequence holding it would never go on.
        EXPECT_EQ(std::find(tasks.begin(), tasks.end(), "ActionGradeUnit"), tasks.end()) << entry.path().filename();
    }
    EXPECT_GT(agents, 0);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShippedAIData, EveryProfileHasATreeAndTheComputerSidesUseThem) {
    auto ai = ConfigManager::Instance().GetConfig<ConfigAI>();
    // An unknown id gets the default row, which must name a tree as well.
    std::vector<std::pair<std::string, std::shared_ptr<ItemConfigAI>>> rows = {{"unknown id", ai->GetItem("no_such_ai")}};
    for (const auto& [id, row] : ai->GetAllItems()) rows.emplace_back(id, row);
    EXPECT_EQ(MyString::ToText(rows.front().second->InternalName), "DefaultAI");
    for (const auto& [id, row] : rows) {
        const std::string name = MyString::ToText(row->InternalName);
        // Only the presence of the file is checked here; whether it loads is settled by the test
        // that goes through the whole folder.
        EXPECT_TRUE(std::filesystem::is_regular_file(Folder() + "/" + name + platform::bt::TreeLoader::Extension))
            << id << " names \"" << name << "\"";
        EXPECT_FALSE(row->TacticsLocationCellPriority.empty()) << id;
        EXPECT_FALSE(row->CenterCellPriority.empty()) << id;
        for (const auto* weight : {&row->OpponentBaseLinePriority, &row->OpponentBaseLinePriorityDecay,
                                   &row->SelfBaseLinePriority, &row->SelfBaseLinePriorityDecay})
            EXPECT_NE(*weight, nullptr) << id;
    }
    // The check asks IsIDExist and not GetItem, because an unknown id gets the default row and a
    // misspelt name would go unnoticed.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigProfession>()->GetAllItems())
        EXPECT_TRUE(ai->IsIDExist(MyString::ToText(row->AI))) << id;
    auto players = ConfigManager::Instance().GetConfig<ConfigPlayer>();
    auto phases = ConfigManager::Instance().GetConfig<ConfigTurnPhase>();
    for (const char* id : {"main_player_2", "main_player_3"}) {
        auto row = players->GetItem(id);
        EXPECT_TRUE(MyBool::ToBool(row->IsUseAI)) << id;
        bool triggers = false;
        // One triggering phase is enough, but it is needed besides IsUseAI: a side with the switch
        // on and no such phase fails.
        for (const auto& phase : row->TurnPhases) triggers |= MyBool::ToBool(phases->GetItem(MyString::ToText(phase))->IsTriggerAI);
        EXPECT_TRUE(triggers) << id << " never starts its AI";
    }
    // This also covers the lookup of the unknown id, which must fall back without logging a
    // warning or an error.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
