#pragma once
// An on/off control: a click flips it, its graphic (the check mark) shows while it is on, and in a
// group it switches the others off.
#include "platform/engine/Object.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ~Toggle() override;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void PlayEffect();
    bool m_isOn = false;
    Weak<ToggleGroup> m_group;
    Weak<Graphic> m_graphic;
};

}  // namespace platform
