#pragma once
// A random tip from the tips table, shown again each time the view it sits under starts to show.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

namespace platform {
class Label;
}

class UIBottomTips : public platform::Component {
public:
    platform::Weak<platform::Label> TipText;
    // The tip ids gathered at the last refresh, in table order.
    static inline std::vector<std::string>& AllTipsID =
        platform::WorldState::Static<std::vector<std::string>>();

    void Refresh();
    void OnViewShow() { Refresh(); }

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
