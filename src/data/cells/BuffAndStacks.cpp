/*
 * Turns a buff cell into a record and works out how many stacks it adds. __Create keeps the stack
 * amount as text, and CalculateIncreasedStacks interprets it only when the current count and the
 * efficiency are known.
 */
#include "data/cells/BuffAndStacks.h"

#include "core/ExtendFunc.h"
#include "core/FieldRegistry.h"
#include "core/Util.h"
#include "data/JsonStruct.h"

void BuffAndStacks::Reflect(ClassBuilder<BuffAndStacks>& r) {
    REFLECT_FIELDS(r, BuffID, Stacks, IsMultipleByEfficiency);
    r.Create(&BuffAndStacks::__Create);
}
REGISTER_REFLECTED(BuffAndStacks);

std::shared_ptr<BuffAndStacks> BuffAndStacks::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto v = std::make_shared<BuffAndStacks>();
    v->BuffID = MyString::__Create(info[0]);
    v->Stacks = MyString::__Create(info[1]);
    v->IsMultipleByEfficiency = info.Count() > 2 ? MyBool::__Create(info[2]) : MyBool::From(false);
    return v;
}

int BuffAndStacks::CalculateIncreasedStacks(int currentStacks, float efficiency) const {
    float delta = Util::GetDeltaNumber(MyString::ToText(Stacks), static_cast<float>(currentStacks));
    // Scaling comes before the conversion to int, so a change of 2 at efficiency 1.5 becomes 3,
    // not 2 times a truncated 1.
    if (MyBool::ToBool(IsMultipleByEfficiency)) delta *= efficiency;
    return ExtendFunc::ToInt(delta);
}
