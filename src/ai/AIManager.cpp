/*
 * Turns a side's primary profession into a running agent object: profession row, then AI row, then
 * a pool template built from a tree file, then a pooled object stored in the side's AIList. InitAI
 * follows that chain and quits quietly at the first missing link. RemoveAllAI hands the objects
 * back and empties the list.
 */
#include "ai/AIManager.h"

#include <memory>

#include "ai/AIBase.h"
#include "ai/AITaskTypes.h"
#include "ai/SimpleAI.h"
#include "ai/TestAI.h"
#include "battle/Player.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/MainScene.h"

namespace {
// The kind of agent a tree file asks for in "AIBase"; none for an unknown kind.
bool IsKnownKind(const std::string& kind) {
    return kind == "SimpleAI" || kind == "TestAI";
}

platform::bt::TreeNode EndPhaseOnly() {
    platform::bt::TreeNode node;
    node.Type = "ActionEndPhase";
    return node;
}
}  // namespace

// A name that already has a template returns early, so a tree file is read once and later agents
// of that name reuse the template. Task types are registered before the file is loaded.
void AIManager::EnsureTemplate(const std::string& internalName) {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(internalName)) return;
    RegisterAITaskTypes();
    platform::bt::TreeLoader loader(platform::Application::dataPath() + "/" + TreeFolder);
    auto loaded = loader.Load(internalName);
    // These defaults stand unless the file loads and names a known kind. An unknown kind drops the
    // file's tree as well, so the agent becomes a SimpleAI that runs ActionEndPhase alone.
    std::string kind = "SimpleAI";
    platform::bt::TreeNode root = EndPhaseOnly();
    if (loaded.Asset) {
        const platform::JsonNode kindNode = loaded.Asset->Document.Get("AIBase");
        if (IsKnownKind(kindNode.AsString())) {
            kind = kindNode.AsString();
            root = loaded.Asset->Root;
        } else {
            platform::Log::Error("Behaviour tree \"" + internalName + platform::bt::TreeLoader::Extension +
                                 "\" at $.AIBase: unknown agent kind \"" + kindNode.Text() + "\"");
        }
    }
    // The filler owns copies of kind and root, as both are locals of this call.
    pools.RegisterTemplate(internalName, platform::PoolFiller([kind, root](platform::GameObject& go) {
        auto* tree = go.AddComponent<platform::bt::BehaviorTree>();
        tree->SetRoot(platform::bt::TreeLoader::Build(root));
        if (kind == "TestAI")
            go.AddComponent<TestAI>();
        else
            go.AddComponent<SimpleAI>();
    }));
}

void AIManager::InitAI(Player* player) {
    if (!player) return;
    auto primary = player->GetPrimaryProfession();
    if (!primary || !primary->ConfigLine) return;
    const std::string id = MyString::ToText(primary->ConfigLine->AI);
    if (id.empty()) return;
    auto config = ConfigManager::Instance().GetConfig<ConfigAI>()->GetItem(id);
    if (!config) return;
    const std::string name = MyString::ToText(config->InternalName);
    EnsureTemplate(name);
    platform::Transform* layer = nullptr;
    if (MainScene* scene = MainScene::Instance())
        if (auto* go = scene->AILayer.Get()) layer = go->transform();
    platform::Transform* made = Factory::Instance().CreateAI(name, platform::Vector3::zero(),
                                                            platform::Quaternion::identity(), layer);
    AIBase* agent = made ? made->gameObject()->GetComponent<AIBase>() : nullptr;
    if (!agent) return;
    // The profile must be set before the agent is booted, since Boot copies ConfigLine into the
    // tree.
    agent->Init(config);
    player->AIList.push_back(agent);
}

void AIManager::RemoveAllAI(Player* player) {
    if (!player) return;
    for (AIBase* agent : player->AIList)
        if (agent) Factory::Instance().DestroyAI(agent->transform(), 0);
    // Clearing the list leaves no pointers to agents already handed back.
    player->AIList.clear();
}

void AIManager::WarnOnce(const std::string& profileId, const std::string& text) {
    // The id alone decides: a second warning for the same profile is dropped even if its text
    // differs.
    if (!m_warnedProfiles.insert(profileId).second) return;
    platform::Log::Warning(text);
}
