#pragma once
// One table's tab in the editor's tab list: its toggle opens and closes the table.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

namespace platform {
class Image;
class Label;
class Toggle;
}  // namespace platform

class InGameEditorItemEditorConfigTab : public BaseUI,
                                        public platform::IPointerEnterHandler,
                                        public platform::IPointerExitHandler {
public:
    platform::Weak<platform::Label> Label;
    platform::Weak<platform::Toggle> Toggle;
    platform::Weak<platform::Image> Background;
    platform::Color NormalColor{0.18f, 0.2f, 0.25f, 1};
    platform::Color HoveringColor{0.27f, 0.31f, 0.38f, 1};
    platform::Color PressingColor{0.15f, 0.36f, 0.6f, 1};
    std::string ConfigName;
    std::string TabName;
    bool IsOn = false;

    void Init(const std::string& name);
    // False when the tab already has that state; otherwise switches it (raising its event).
    bool TrySetValue(bool on);

    void OnPointerEnter(platform::PointerEventData&) override;
    void OnPointerExit(platform::PointerEventData&) override;
    void OnSpawned() override;

protected:
    void Awake() override;

private:
    void OnToggle(bool on);
};
