/*
 * Reads how many stacks an event removes and computes what is left. The amount stays as text until
 * GetRest, which chooses between a percentage and a plain count.
 */
#include "data/cells/EventReduceStacks.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/FieldRegistry.h"
#include "core/Util.h"
#include "data/JsonStruct.h"

void EventReduceStacks::Reflect(ClassBuilder<EventReduceStacks>& r) {
    REFLECT_FIELDS(r, EventName, Reduce, IsUsePercentage);
    r.Create(&EventReduceStacks::__Create);
}
REGISTER_REFLECTED(EventReduceStacks);

std::shared_ptr<EventReduceStacks> EventReduceStacks::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto v = std::make_shared<EventReduceStacks>();
    v->EventName = MyString::__Create(info[0]);
    v->Reduce = MyString::__Create(info[1]);
    v->IsUsePercentage = info.Count() > 2 ? MyBool::__Create(info[2]) : MyBool::From(false);
    return v;
}

namespace {
// A malformed amount reduces nothing.
int WholeNumber(std::string_view text) {
    int value = 0;
    // from_chars accepts a leading minus but not a plus, so "+3" needs its sign removed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "3x" gives 0, and so does a number too large for int.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int KeptOfPercentage(int stacks, int percentage) {
    const float count = static_cast<float>(stacks);
    return Util::Float2Int(count - std::fabs(static_cast<float>(percentage) / 100.0f * count));
}
}  // namespace

int EventReduceStacks::GetRest(int stacks) const {
    // The string must stay in a local, since the view below points into it.
    const std::string text = MyString::ToText(Reduce);
    const std::string_view reduce = text;
    // The sign is cut off before parsing, as WholeNumber would turn "50%" into 0. With 10 stacks,
    // "50%" keeps 5, "3" keeps 7 and "-2" keeps 12.
    if (!reduce.empty() && reduce.back() == '%')
        return KeptOfPercentage(stacks, WholeNumber(reduce.substr(0, reduce.size() - 1)));
    if (MyBool::ToBool(IsUsePercentage)) return KeptOfPercentage(stacks, WholeNumber(reduce));
    return stacks - WholeNumber(reduce);
}
