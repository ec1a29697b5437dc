/*
 * Maps type names to factories in one shared registry, which fills itself with the stock parents
 * when Get first constructs it.
 */
#include "platform/bt/TaskRegistry.h"

#include "platform/bt/Composites.h"

namespace platform::bt {

TaskRegistry& TaskRegistry::Get() {
    static TaskRegistry registry;
    return registry;
}

TaskRegistry::TaskRegistry() {
    Reset();
}

void TaskRegistry::Reset() {
    // Clearing first also drops makers registered by callers.
    m_makers.clear();
    Register<Sequence>("Sequence");
    Register<Selector>("Selector");
    Register<RepeatUntilFailure>("RepeatUntilFailure");
    Register<Succeeder>("Succeeder");
    Register<Inverter>("Inverter");
}

void TaskRegistry::Register(const std::string& name, Maker make) {
    // Registering a taken name replaces its maker.
    m_makers[name] = std::move(make);
}

std::unique_ptr<Task> TaskRegistry::Make(const std::string& name) const {
    auto it = m_makers.find(name);
    return it == m_makers.end() ? nullptr : it->second();
}

}  // namespace platform::bt
