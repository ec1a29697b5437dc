#include "core/GameEventDispatcher.h"

GameEventDispatcher::Entry* GameEventDispatcher::Find(std::string_view name) {
    auto it = m_gameEventDict.find(name);
    return it == m_gameEventDict.end() ? nullptr : it->second.get();
}

const GameEventDispatcher::Entry* GameEventDispatcher::Find(std::string_view name) const {
    auto it = m_gameEventDict.find(name);
    return it == m_gameEventDict.end() ? nullptr : it->second.get();
}

GameEventDispatcher::Entry& GameEventDispatcher::Enter(std::string_view name, std::unique_ptr<Entry> entry) {
    return *m_gameEventDict.emplace(std::string(name), std::move(entry)).first->second;
}

void GameEventDispatcher::CheckForm(const Entry& e, std::string_view name, std::type_index form,
                                    std::string (*formName)(), const char* use) {
    if (e.form == form) return;
    throw GameEventFormError("Event \"" + std::string(name) + "\" takes " + e.formName + " but was " + use +
                             " with " + formName());
}

void GameEventDispatcher::RemoveAllListener(std::string_view eventString) {
    if (Entry* e = Find(eventString)) e->clear(*e->event);
}

int GameEventDispatcher::ListenerCount(std::string_view eventString) const {
    const Entry* e = Find(eventString);
    return e ? e->count(*e->event) : 0;
}

std::string GameEventDispatcher::GetForm(std::string_view eventString) const {
    const Entry* e = Find(eventString);
    return e ? e->formName : std::string();
}
