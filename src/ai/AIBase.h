#pragma once
// One computer agent of a side: a pooled object carrying a behaviour tree, made from a ConfigAI row.
// Booting gives the tree the side and the profile and runs it from its root.
#include <functional>
#include <memory>

#include "core/BaseGO.h"

class ItemConfigAI;
class Player;
namespace platform::bt {
class BehaviorTree;
}

class AIBase : public BaseGO<AIBase> {
public:
    static constexpr const char* Master = "__Master";
    static constexpr const char* AIConfig = "__AIConfig";

    platform::bt::BehaviorTree* AIBehavior = nullptr;
    std::shared_ptr<ItemConfigAI> ConfigLine;
    // Called at most once, when the booted run ends; then cleared.
    std::function<void(AIBase*)> OnAIEnd;

    void Init(std::shared_ptr<ItemConfigAI> config) { ConfigLine = std::move(config); }
    void Boot(Player* player, std::function<void(AIBase*)> finishCallback);
    // A stop, not a pause: the run's end is reported.
    void Shutdown();
    void Pause();
    void Resume();
    void AIBehavior_OnBehaviorEnd(platform::bt::BehaviorTree* tree);

    virtual void OnBoot() = 0;
    virtual void OnShutdown() = 0;

protected:
    // Takes the object's own tree when none was given and listens for the end of its runs. The tree
    // never starts by itself.
    void Awake() override;
};
