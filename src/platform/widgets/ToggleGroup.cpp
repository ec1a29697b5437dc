/*
 * Tracks the registered toggles and switches the others off when one comes on. Toggles add and
 * remove themselves, and Toggle::Set calls back into NotifyToggleOn and AnyOtherToggleOn. The list
 * holds plain pointers, so a toggle has to unregister before it goes away, as its destructor does.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

namespace platform {

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end()) m_toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(m_toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy, because a listener may enable or disable toggles and so change m_toggles.
    auto list = m_toggles;
    for (Toggle* t : list) {
        if (t == toggle || t->IsDestroyed() || !t->isOn()) continue;
        t->m_isOn = false;
        t->PlayEffect();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle* toggle) const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [&](Toggle* t) { return t != toggle && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : m_toggles)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_allowSwitchOff;
    // Otherwise Set would refuse the last one: with only A on, A would stay on.
    m_allowSwitchOff = true;
    auto list = m_toggles;
    for (Toggle* t : list) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = old;
}

}  // namespace platform
