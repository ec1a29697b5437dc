/*
 * Sets up a fresh save, a profile and a main scene, then drives the map through generating or
 * loading a galaxy and waits for its callback. Tests edit a galaxy row first, call Generate or
 * Load, and then inspect the nodes through the lookup and graph helpers. Error lines logged after
 * SetUp gather in one list, so a test can check that a failure was reported.
 */
#pragma once
// A world that can generate and load galaxies on the star-map fixture tables: the main scene hosts
// the steps, the star node, link and icon templates are registered, a run record and a profile exist.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/records/StarNodeData.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/text/Format.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarLink.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/HostRoot.h"
#include "support/WorldFixture.h"

class GalaxyFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        SaveData::Data->Money["test_money"] = 0;
        UserData::Data = std::make_unique<UserDataStruct>();
        // The scene has to exist before the host root that is built around it.
        scene = platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
        root = std::make_unique<testing_support::ScopedHostRoot>(scene);
        StarNodeManager::RegisterTemplates();
        platform::PoolManager::Get().RegisterTemplate(std::string("StarNodeIcon"),
                                                      platform::PoolFiller(UIStarNodeIcon::BuildTemplate));
        // The handler captures this fixture and keeps only errors and exceptions; other log lines
        // are dropped.
        logHandler = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Exception) errors.push_back(line);
        });
    }
    void TearDown() override {
        // Removed first, since the handler writes into this object. The host root then goes before
        // the base fixture takes the world down, the reverse of the order in SetUp.
        platform::Log::RemoveHandler(logHandler);
        root.reset();
        WorldFixture::TearDown();
    }

    // Changes to the returned row affect the next Generate, so they belong before that call.
    static std::shared_ptr<ItemConfigGalaxy> Galaxy(const std::string& id = "test_galaxy") {
        return ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem(id);
    }
    // Equal bounds give a fixed number.
    static std::shared_ptr<RandomInt> Range(int min, int max) {
        return std::make_shared<RandomInt>(MyInt::From(min), MyInt::From(max));
    }
    static StarNodeManager& Map() { return StarNodeManager::Instance(); }
    static StarNode* At(int row, int col) { return Map().GetNode(row, col); }

    // Generates the galaxy under the seed; true when the step called back.
    bool Generate(const std::string& id, uint32_t seed) {
        // Seeding right before the generation makes its draws repeatable for the same id and
        // settings.
        platform::Random::InitState(seed);
        // A standing map is not built again, so without clearing a second call would keep the old
        // nodes.
        Map().ClearStarNodes();
        bool called = false;
        Map().InitStarNodes(id, true, [&] { called = true; });
        RunUntil([&] { return called; }, 2000);
        return called;
    }
    bool Load() {
        Map().ClearStarNodes();
        bool called = false;
        Map().InitStarNodes("", false, [&] { called = true; });
        // Also stops once the map no longer counts as inited, so a load that gives up returns
        // false without using up the whole wait.
        RunUntil([&] { return called || !Map().IsStarNodesInited; }, 50);
        return called;
    }

    static std::vector<StarNode*> Nodes() {
        return Map().GetMatchedStarNodes([](StarNode*) { return true; });
    }
    // A link is listed at both of its ends, so the sum is halved: a path of three nodes has 1 + 2
    // + 1 = 4 ends and 2 links.
    static int LinkCount() {
        int ends = 0;
        for (StarNode* n : Nodes()) ends += static_cast<int>(n->Links.size());
        return ends / 2;
    }
    // The nodes reachable from the start node through links.
    static std::set<StarNode*> Reached(StarNode* from) {
        // The start is part of the result, so a connected map gives as many nodes as Nodes() does.
        std::set<StarNode*> seen{from};
        std::vector<StarNode*> todo{from};
        while (!todo.empty()) {
            StarNode* n = todo.back();
            todo.pop_back();
            // Only a node seen for the first time is queued, which ends the walk on maps with
            // cycles.
            for (StarNode* next : n->GetLinkedStarNodes())
                if (seen.insert(next).second) todo.push_back(next);
        }
        return seen;
    }
    // Matches a part of a line and looks at all errors since SetUp, including those of earlier
    // Generate calls in the same test.
    bool HasError(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    MainScene* scene = nullptr;
    std::unique_ptr<testing_support::ScopedHostRoot> root;
    std::vector<std::string> errors;
    int logHandler = 0;
};
