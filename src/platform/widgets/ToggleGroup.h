#pragma once
// Keeps at most one of its toggles on; with switch-off not allowed, one always stays on.
#include <vector>

#include "platform/widgets/UIBehaviour.h"

namespace platform {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    bool AnyOtherToggleOn(const Toggle* toggle) const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return m_toggles; }

private:
    std::vector<Toggle*> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace platform
