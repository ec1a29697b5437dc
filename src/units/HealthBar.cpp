#include "units/HealthBar.h"

#include <algorithm>

#include "platform/text/Format.h"
#include "units/Durable.h"
#include "units/Unit.h"

std::string HealthBar::GetHPText(int offset) const {
    if (!Owner || !Owner->Health) return {};
    int hp = std::clamp(Owner->Health->GetValue() + offset, 0, std::max(0, Owner->Health->MaxValue()));
    std::string text = fmt::format("{}", hp);
    if (Owner->Shield && Owner->Shield->GetValue() > 0) text += fmt::format(" [{0}]", Owner->Shield->GetValue());
    return text;
}
