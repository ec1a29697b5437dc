#include "data/cells/EventReduceStacks.h"

#include "core/FieldRegistry.h"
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
