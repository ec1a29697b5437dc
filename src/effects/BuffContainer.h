#pragma once
// The buffs of one unit in attach order, keyed for stacking by their row id.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoPointer.h"
#include "effects/Buff.h"

class Player;
class Unit;

class BuffContainer {
public:
    explicit BuffContainer(std::shared_ptr<MonoPointer<Unit>> ownerHandle);

    std::shared_ptr<MonoPointer<Unit>> Owner;
    std::vector<std::shared_ptr<Buff>> BuffList;
    // Whether the buffs' attached effects are shown.
    bool IsShowingBuffVFXs = true;

    int GetBuffStacks(const std::string& id) const;
    // Both call finish exactly once, at once (changing nothing) for a dead or vanished unit.
    void AddBuff(Player* giver, const std::string& id, int count, std::function<void()> finish);
    void RemoveBuff(Player* giver, const std::string& id, int count, std::function<void()> finish);
    // Runs the buffs listening to the event as one item of the global trigger queue, then callback.
    void TryTrigger(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args = {});
    void ShowAllBuffVFXsAttached(bool isShow);
    // Removes every buff of a living unit, last first; completes at once for a dead unit or no buffs.
    void Clear(std::function<void()> completion);
    void ClearSilently();

private:
    bool IsOwnerAlive() const;
    std::shared_ptr<Buff> Find(const std::string& id) const;
};
