#include "effects/BuffContainer.h"

#include <algorithm>
#include <utility>

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"
#include "units/Unit.h"

BuffContainer::BuffContainer(std::shared_ptr<MonoPointer<Unit>> ownerHandle) : Owner(std::move(ownerHandle)) {}

bool BuffContainer::IsOwnerAlive() const {
    return Owner && Owner->Target && !Owner->Target->IsDead();
}

std::shared_ptr<Buff> BuffContainer::Find(const std::string& id) const {
    for (const auto& buff : BuffList)
        if (buff->ConfigLine && buff->ConfigLine->ID == id) return buff;
    return nullptr;
}

int BuffContainer::GetBuffStacks(const std::string& id) const {
    int total = 0;
    for (const auto& buff : BuffList)
        if (buff->ConfigLine && buff->ConfigLine->ID == id) total += buff->StackCount;
    return total;
}

void BuffContainer::AddBuff(Player* giver, const std::string& id, int count, std::function<void()> finish) {
    (void)giver;
    auto row = ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id);
    if (IsOwnerAlive() && row && count > 0) {
        const int maxStacks = MyInt::ToInt(row->MaxStackCount);
        auto clamp = [maxStacks](int stacks) { return maxStacks > 0 ? std::min(stacks, maxStacks) : stacks; };
        if (auto held = Find(row->ID)) {
            if (MyBool::ToBool(row->CanStack)) held->StackCount = clamp(held->StackCount + count);
        } else {
            auto buff = std::make_shared<Buff>();
            buff->ConfigLine = row;
            buff->Owner = Owner;
            buff->StackCount = MyBool::ToBool(row->CanStack) ? clamp(count) : 1;
            BuffList.push_back(std::move(buff));
        }
    }
    if (finish) finish();
}

void BuffContainer::RemoveBuff(Player* giver, const std::string& id, int count, std::function<void()> finish) {
    (void)giver;
    if (IsOwnerAlive() && count > 0) {
        if (auto held = Find(id); held && !MyBool::ToBool(held->ConfigLine->IsCannotBeRemoved)) {
            held->StackCount -= count;
            if (held->StackCount <= std::max(0, MyInt::ToInt(held->ConfigLine->MinStackCount)))
                BuffList.erase(std::find(BuffList.begin(), BuffList.end(), held));
        }
    }
    if (finish) finish();
}

void BuffContainer::TryTrigger(const std::string& eventName, std::function<void()> callback,
                               Buff::TriggerArgs args) {
    // The listeners are taken now: the container may be replaced before a queued item runs.
    Buff::TryTrigger([owner = Owner, buffs = BuffList, eventName, callback = std::move(callback),
                      args = std::move(args)] {
        if (owner && owner->Target)
            for (const auto& buff : buffs)
                if (buff->IsListening(eventName)) buff->Trigger(eventName, args);
        if (callback) callback();
    });
}

void BuffContainer::ShowAllBuffVFXsAttached(bool isShow) {
    IsShowingBuffVFXs = isShow;
}

void BuffContainer::Clear(std::function<void()> completion) {
    if (IsOwnerAlive())
        while (!BuffList.empty()) BuffList.pop_back();
    if (completion) completion();
}

void BuffContainer::ClearSilently() {
    BuffList.clear();
}
