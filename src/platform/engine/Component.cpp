/*
 * Passes a component's requests on to those that act on them: enable changes go to the owning
 * object, which sends the hooks, and routine calls go to the engine. Without an object, a
 * component has no transform and an empty name.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return m_gameObject ? m_gameObject->name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Under an inactive object only the flag changes; RefreshActive sends OnEnable later.
    if (!m_gameObject || !m_gameObject->activeInHierarchy()) return;
    if (enabled)
        m_gameObject->SendEnable(this);
    else
        m_gameObject->SendDisable(this);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartCoroutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }

void Component::StopCoroutine(const RoutineHandle& handle) {
    // A handle to another component's routine is ignored.
    if (auto s = handle.State())
        if (s->host == this) Engine::Get().StopRoutine(s);
}

void Component::StopAllCoroutines() {
    // Stopping destroys coroutine locals, whose destructors may come back here, so the loop walks
    // a copy.
    auto list = m_routines;
    m_routines.clear();
    for (auto& w : list)
        if (auto s = w.lock()) Engine::Get().StopRoutine(s);
}

int Component::RunningRoutineCount() const {
    int n = 0;
    for (auto& w : m_routines)
        if (auto s = w.lock(); s && !s->finished && !s->stopped) ++n;
    return n;
}

}  // namespace platform
