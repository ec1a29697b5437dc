// A percentage is of the current stacks and truncated, so a duration never outlives a whole stack.
#include <cmath>
#include <string>

#include "core/Util.h"
#include "data/MyBool.h"
#include "data/cells/EventReduceStacks.h"

int EventReduceStacks::GetRest(int stacks) const {
    std::string reduce = MyString::ToText(Reduce);
    const bool isPercent = !reduce.empty() && reduce.back() == '%';
    if (isPercent) reduce.pop_back();
    int amount = 0;
    try {
        amount = reduce.empty() ? 0 : std::stoi(reduce);
    } catch (const std::exception&) {
        amount = 0;
    }
    if (isPercent || (IsUsePercentage && MyBool::ToBool(IsUsePercentage))) {
        const float s = static_cast<float>(stacks);
        return Util::Float2Int(s - std::fabs(static_cast<float>(amount) / 100.0f * s));
    }
    return stacks - amount;
}
