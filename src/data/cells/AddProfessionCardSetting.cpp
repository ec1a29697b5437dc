/*
 * Builds a setting from an array cell whose count comes from a RandomInt, and scales that count by
 * the efficiency on request.
 */
#include "data/cells/AddProfessionCardSetting.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/cells/AddCardSetting.h"
#include "data/JsonStruct.h"
#include "data/RandomInt.h"

void AddProfessionCardSetting::Reflect(ClassBuilder<AddProfessionCardSetting>& r) {
    REFLECT_FIELDS(r, ProfessionID, RandomCount, To, IsMultiEfficiency, IsIncludeCannotObtainCards);
    r.Create(&AddProfessionCardSetting::__Create);
}
REGISTER_REFLECTED(AddProfessionCardSetting);

std::shared_ptr<AddProfessionCardSetting> AddProfessionCardSetting::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    const std::size_t count = info.Count();
    auto v = std::make_shared<AddProfessionCardSetting>();
    v->ProfessionID = MyString::__Create(info[0]);
    v->RandomCount = CellConvert::MyChangeType<std::shared_ptr<RandomInt>>(info[1]);
    v->To = MyString::__Create(info[2]);
    // Shares the destination list of AddCardSetting, so a name added there is accepted here too; a
    // bad name is logged and kept.
    AddCardSetting::CheckDestination(v->To);
    // Five entries at most are used; a sixth is ignored.
    v->IsMultiEfficiency = count > 3 ? MyBool::__Create(info[3]) : MyBool::From(false);
    v->IsIncludeCannotObtainCards = count > 4 ? MyBool::__Create(info[4]) : MyBool::From(false);
    return v;
}

int AddProfessionCardSetting::GetCount(float eff) const {
    // RandomCount is asked again on each call, so a caller needing one figure in two places should
    // keep the result.
    const int count = RandomCount ? RandomCount->GetValue() : 0;
    return MyBool::ToBool(IsMultiEfficiency) ? CellConvert::Float2Int(static_cast<float>(count) * eff) : count;
}
