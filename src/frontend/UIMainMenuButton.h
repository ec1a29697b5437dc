#pragma once
// The label colours of a main-menu button: highlighted under the pointer, restored when it leaves,
// faded in by the title sequence, and the disabled colour while the button cannot be clicked.
#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

namespace platform {
class Label;
class UIViewButton;
}  // namespace platform

class UIMainMenuButton : public BaseUI, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    platform::Label* Label = nullptr;
    platform::Color NormalLabelColor = platform::Color(0.9f, 0.93f, 1, 1);
    platform::Color HighlightLabelColor = platform::Color(1, 0.84f, 0.4f, 1);
    platform::Color DisableColor = platform::Color(0.5f, 0.52f, 0.58f, 1);
    float TweenDuration = 0.15f;
    platform::UIViewButton* Btn = nullptr;
    bool IsFadeInOver = true;

    void Restore(bool isInstant);
    void Highlight();
    void FadeIn(float duration);

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnSpawned() override;
    void Update() override;
    void OnDespawned() override;
    void OnDisable() override;

private:
    bool IsInteractable() const;
};
