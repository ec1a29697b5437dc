#pragma once
// The buff instances of one unit, oldest first. It spreads added and removed stacks over the
// instances of a row, runs one event on all of them and clears them on death or removal.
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

    // Head is the oldest, tail the newest; the walks work on copies, so an instance may be
    // unlinked while they visit it.
    std::vector<std::shared_ptr<Buff>> BuffList;
    std::shared_ptr<MonoPointer<Unit>> Owner;
    // The stamp of the next event run.
    unsigned BuffStamp = 0;
    std::string OwnerGOName;

    int GetBuffStacks(const std::string& id) const;
    int GetBuffCoexistCount(const std::string& id) const;
    void ShowAllBuffVFXsAttached(bool isShow);
    // Each calls finish exactly once, at once (changing nothing) for a dead or vanished unit.
    void AddBuff(Player* giver, const std::string& id, int count, std::function<void()> finish);
    void RemoveBuff(Player* giver, const std::string& id, int count, std::function<void()> finish);
    // Hands the event run to the global trigger queue.
    void TryTrigger(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args = {});
    // Runs the event on every instance, newest first; callback once all that held the run are done.
    void Trigger(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args = {});
    // Every instance back to 0 and detached, with effects and events.
    void Clear(std::function<void()> finish);
    // Drops every instance: icons and looping effects go, no effects, no events.
    void ClearSilently();

private:
    // Completions that come in after the unit replaced its container find it gone.
    std::shared_ptr<BuffContainer*> m_self = std::make_shared<BuffContainer*>(this);
    std::weak_ptr<BuffContainer*> Self() const { return m_self; }
    bool IsOwnerAlive() const;
    void Unlink(const Buff* buff);
    // ceil(|stacks| / per) new instances, each attached, then given its share; done once per instance.
    void MakeInstances(Player* giver, const std::string& id, int stacks, int per, const std::function<void()>& done);
    // Clear, detach and unlink, then done.
    void Retire(const std::shared_ptr<Buff>& buff, std::function<void()> done);
};
