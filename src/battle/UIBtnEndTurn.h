#pragma once
// The end-turn button of the battle screen: answers whether anything covers its label.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

namespace platform {
class Label;
}

class UIBtnEndTurn : public platform::Component {
public:
    static UIBtnEndTurn* Instance() { return s_instance.Get(); }

    platform::Label* Label = nullptr;

    // True when no other interface element covers the button's label.
    bool IsNoUIOverlap() const;
    // The attention effect around the button; it only plays or stops until it is drawn.
    bool IsNotifyPlaying = false;
    void ShowNotify(bool isShow) { IsNotifyPlaying = isShow; }

protected:
    void Awake() override { s_instance = platform::Weak<UIBtnEndTurn>(this); }

private:
    static inline platform::Weak<UIBtnEndTurn>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnEndTurn>>();
};
