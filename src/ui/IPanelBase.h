#pragma once
// What every screen panel answers whatever its own class: its view.
namespace platform {
class UIView;
}

class IPanelBase {
public:
    virtual ~IPanelBase() = default;
    virtual platform::UIView* GetUIView() const = 0;
};
