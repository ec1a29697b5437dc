/*
 * Runs a behaviour tree on behalf of one agent and reports the end of that run to whoever booted
 * it. Awake hooks the tree's end event; Boot stores the side and profile as tree variables before
 * enabling the tree, because tasks read them when they start.
 */
#include "ai/AIBase.h"

#include "ai/AIVariables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/GameObject.h"

void AIBase::Awake() {
    if (!AIBehavior) AIBehavior = gameObject()->GetComponent<platform::bt::BehaviorTree>();
    if (AIBehavior) AIBehavior->OnBehaviorEnd = [this](platform::bt::BehaviorTree* tree) { AIBehavior_OnBehaviorEnd(tree); };
}

void AIBase::Boot(Player* player, std::function<void(AIBase*)> finishCallback) {
    StoreTreeVariable<SharedPlayer>(AIBehavior, Master, player);
    StoreTreeVariable<SharedConfigAI>(AIBehavior, AIConfig, ConfigLine);
    OnAIEnd = std::move(finishCallback);
    if (AIBehavior) {
        AIBehavior->DisableBehavior();
        AIBehavior->EnableBehavior();
    }
    OnBoot();
    // Without a tree there is nothing to run: the run ends at once, so the side's chain goes on.
    if (!AIBehavior) AIBehavior_OnBehaviorEnd(nullptr);
}

void AIBase::Shutdown() {
    OnShutdown();
    if (AIBehavior) AIBehavior->DisableBehavior();
}

void AIBase::Pause() {
    if (AIBehavior) AIBehavior->DisableBehavior(true);
}

void AIBase::Resume() {
    if (AIBehavior) AIBehavior->EnableBehavior();
}

void AIBase::AIBehavior_OnBehaviorEnd(platform::bt::BehaviorTree*) {
    // The callback is moved out and the field cleared before the call, so a callback that boots
    // this agent again keeps its new OnAIEnd.
    auto callback = std::move(OnAIEnd);
    OnAIEnd = nullptr;
    if (callback) callback(this);
}
