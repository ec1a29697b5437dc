#pragma once
// Runs one matched event entry of a unit buff: the first effect array on the buff's unit and, for an
// entry with two arrays, the second on the other unit or cell the event names.
#include <functional>
#include <memory>
#include <string>

#include "effects/Buff.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"

class EventTriggerEffects;
class HexCell;

class BuffEvents {
public:
    using Completion = EffectManager::BatchCallback;
    using AnotherCallback = std::function<void(std::shared_ptr<Buff>)>;

    // args: [entry index (int), completion (Completion), buff (shared_ptr<Buff>), entry
    // (shared_ptr<EventTriggerEffects>), another (unit or cell handle), another callback]; positions
    // not given read as nothing.
    static void InvokeCallback(const std::string& eventName, const Buff::TriggerArgs& args);
    static void InvokeCallback(EBuffEventsName eventName);

    static void ____CreateEffectsToBuffOwner(int index, Completion callback, const std::shared_ptr<Buff>& buff,
                                             const std::shared_ptr<EventTriggerEffects>& entry);
    static void ____CreateEffectsToBuffOwnerAndAnother(int index, Completion callback,
                                                       const std::shared_ptr<Buff>& buff,
                                                       const std::shared_ptr<EventTriggerEffects>& entry,
                                                       const EffectManager::UnitHandle& another,
                                                       AnotherCallback anotherCallback);
    static void ____CreateEffectsToBuffOwnerAndAnother(int index, Completion callback,
                                                       const std::shared_ptr<Buff>& buff,
                                                       const std::shared_ptr<EventTriggerEffects>& entry,
                                                       const EffectManager::CellHandle& another,
                                                       AnotherCallback anotherCallback);
};
