#pragma once
// The world enhancements of one side, oldest first; new instances are appended. Stacks are spread
// over instances by the rules of a unit's buff container. Every operation calls back exactly once.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Player;
class WorldEnhancement;

class WorldEnhancementContainer {
public:
    explicit WorldEnhancementContainer(Player* owner) : Owner(owner) {}
    virtual ~WorldEnhancementContainer() = default;

    Player* Owner = nullptr;
    std::vector<std::shared_ptr<WorldEnhancement>> WorldEnhancementList;

    int GetWorldEnhancementStacks(const std::string& id) const;
    // The number of instances held.
    int Count() const { return static_cast<int>(WorldEnhancementList.size()); }
    // One id per instance that may be removed, oldest first; none when there is none.
    std::optional<std::vector<std::string>> GetRemoveableWorldEnhancementsList() const;
    int GetCanRemoveWorldEnhancementsCount() const;

    void AddWorldEnhancement(const std::string& id, int count, std::function<void()> finishCallback);
    // Newest instances first; negative instances are made for a row whose minimum is below 0.
    void RemoveWorldEnhancement(const std::string& id, int count, std::function<void()> finishCallback);
    // Runs the event on the first `startIndex` instances, from the last of them to the first.
    // The arguments are read while the call lasts; an instance that waits keeps its own copy.
    virtual void Trigger(int startIndex, const std::string& eventName, std::function<void()> callback,
                         const std::vector<std::any>& args = {});
    virtual void TriggerReduceStack(int startIndex, const std::string& eventName, std::function<void()> callback);
    // The battle-end clear: rows cleared silently leave without effects, the others with theirs.
    void ClearWithCheckingSilent(std::function<void()> finishCallback);
    void Clear(std::function<void()> finishCallback);
    void ClearSilently();

private:
    void Unlink(const WorldEnhancement* instance);
    // Clears, detaches and unlinks the instance, then calls done.
    void Leave(const std::shared_ptr<WorldEnhancement>& we, std::function<void()> done);
    // New instances of at most `share` stacks each, appended and attached, then given `sign` × their part.
    void MakeInstances(const std::string& id, int stacks, int share, int sign, const std::function<void()>& done);
    void ClearAndDetach(std::vector<std::shared_ptr<WorldEnhancement>> instances,
                        std::function<void()> finishCallback);
};
