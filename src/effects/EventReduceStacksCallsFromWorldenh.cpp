/*
 * Turns a stack count into what remains after a reduction written as an amount or a percentage;
 * text without a usable number reduces nothing.
 */
#include <cmath>
#include <string>

#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/cells/EventReduceStacks.h"

int EventReduceStacks::GetRest(int stacks) const {
    std::string reduce = MyString::ToText(Reduce);
    const bool percent = !reduce.empty() && reduce.back() == '%';
    if (percent) reduce.pop_back();
    int amount = 0;
    try {
        amount = std::stoi(reduce);
    } catch (const std::exception&) {
        amount = 0;
    }
    if (percent || (IsUsePercentage && IsUsePercentage->Value())) {
        const float s = static_cast<float>(stacks);
        // 10 stacks with "30%" leave about 7 before the conversion; fabs makes "-30%" reduce too.
        return Util::Float2Int(s - std::fabs(static_cast<float>(amount) / 100.0f * s));
    }
    return stacks - amount;
}
