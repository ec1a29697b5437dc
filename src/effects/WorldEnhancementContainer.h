#pragma once
// The world enhancements of one side: stacks per enhancement id, in the order they were first
// added. Until the enhancement rows act, triggers and stack reductions only complete; every
// operation calls its callback exactly once.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Player;

class WorldEnhancementContainer {
public:
    explicit WorldEnhancementContainer(Player* owner) : Owner(owner) {}
    virtual ~WorldEnhancementContainer() = default;

    Player* Owner = nullptr;

    int GetWorldEnhancementStacks(const std::string& id) const;
    // The number of enhancements held.
    int Count() const { return static_cast<int>(m_stacks.size()); }
    // A count of 0 or less only calls back.
    void AddWorldEnhancement(const std::string& id, int count, std::function<void()> finishCallback);
    // An enhancement whose stacks reach 0 is removed.
    void RemoveWorldEnhancement(const std::string& id, int count, std::function<void()> finishCallback);
    // Runs the event on the first `startIndex` enhancements, from the last of them to the first.
    virtual void Trigger(int startIndex, const std::string& eventName, std::function<void()> callback,
                         std::vector<std::any> args = {});
    virtual void TriggerReduceStack(int startIndex, const std::string& eventName, std::function<void()> callback);
    void ClearWithCheckingSilent(std::function<void()> finishCallback);

private:
    std::vector<std::pair<std::string, int>> m_stacks;
};
