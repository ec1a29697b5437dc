#pragma once
// A view button wrapped into a pooled interface element with its own click event: a spawn hands
// out a clean button (no listeners from its last use, empty label, unit scale).
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/UIEvent.h"
#include "ui/BaseUI.h"

namespace platform {
class UIViewButton;
}

class UIBtn : public BaseUI {
public:
    platform::Weak<platform::UIViewButton> Btn;
    platform::UIEvent<> EventOnClick;

    virtual void OnClick() { EventOnClick.Invoke(); }
    void SetText(const std::string& text);
    void SetInteractable(bool isOK);

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Awake() override;
};
