#pragma once
// Shows the run's play time as "hh:mm", every frame; empty without a run record.
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Label;
}

class AutoTimeFromStartNewGame : public platform::Component {
public:
    platform::Label* m_Text = nullptr;
    static std::string Format(double minutes);

protected:
    void Update() override;
};
