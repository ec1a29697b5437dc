#include "units/Unit.h"

#include <utility>

#include "effects/BuffContainer.h"

Unit::Unit() = default;
Unit::~Unit() = default;

bool Unit::IsDead() const {
    return !Pointer || !Pointer->Target || !Cell || !Owner;
}

void Unit::TriggerBuff(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args) {
    if (!BuffContainer) {
        if (callback) callback();
        return;
    }
    BuffContainer->TryTrigger(eventName, std::move(callback), std::move(args));
}
