#include "units/Unit.h"

#include <utility>

#include "effects/BuffContainer.h"

void Unit::TriggerBuff(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args) {
    if (!BuffContainer) {
        if (callback) callback();
        return;
    }
    BuffContainer->TryTrigger(eventName, std::move(callback), std::move(args));
}

void Unit::AddBuff(Player*, const std::string&, int, std::function<void()> callback) {
    if (callback) callback();
}
void Unit::ReduceBuff(Player*, const std::string&, int, std::function<void()> callback) {
    if (callback) callback();
}
int Unit::GetBuffStacks(const std::string&) const {
    return 0;
}
void Unit::AddProperty(const std::string&, bool) {}
void Unit::RemoveProperty(const std::string&) {}
bool Unit::IsPropertyExist(const std::string&) const {
    return false;
}
void Unit::ClearProperties() {}
void Unit::HideBuffInfoAsideUnit() {}
