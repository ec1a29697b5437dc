#pragma once
// One computer agent of a side, made from a ConfigAI row. Until the behaviour trees run, a booted
// agent ends at once.
#include <functional>
#include <memory>

class ItemConfigAI;
class Player;

class AIBase {
public:
    explicit AIBase(std::shared_ptr<ItemConfigAI> configLine) : ConfigLine(std::move(configLine)) {}
    virtual ~AIBase() = default;

    std::shared_ptr<ItemConfigAI> ConfigLine;
    Player* Owner = nullptr;

    // Gives the agent its side and calls `finishCallback(agent)` when the agent's run ends.
    virtual void Boot(Player* side, std::function<void(AIBase*)> finishCallback);
    virtual void Shutdown() {}
    virtual void Pause() {}
    virtual void Resume() {}
};
