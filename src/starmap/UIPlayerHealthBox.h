#pragma once
// The banner's health box: the commander's health as "now/max" over a bar, following the health
// event for as long as it lives; hovering it explains what the health is.
#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"

namespace platform {
class Image;
class Label;
class Transform;
}  // namespace platform
class UIPopDescBox;

class UIPlayerHealthBox : public platform::Component,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler {
public:
    platform::Label* HPNow = nullptr;
    platform::Image* Bar = nullptr;
    UIPopDescBox* DescBox = nullptr;

    void OnPlayerHealthChanged(int now, int max);
    void RefreshHealthBar(int now, int max);
    virtual void OnPointerEnter(platform::PointerEventData& eventData) override;
    virtual void OnPointerExit(platform::PointerEventData& eventData) override;

    // The box's widgets under `parent`, filling it.
    static UIPlayerHealthBox* Build(platform::Transform* parent);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
