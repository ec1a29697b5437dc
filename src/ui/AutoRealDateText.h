#pragma once
// Shows the local clock and date as "hh:mm yyyy/m/d", every frame.
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Label;
struct LocalDateTime;
}  // namespace platform

class AutoRealDateText : public platform::Component {
public:
    platform::Label* m_dateText = nullptr;
    static std::string Format(const platform::LocalDateTime& now);

protected:
    void Update() override;
};
