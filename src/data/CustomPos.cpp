/*
 * Builds a spawn-position rule from a table cell and exposes its fields to reflection. __Create is
 * registered with the class description and reads the array by position, so the order of elements
 * is the file format.
 */
#include "data/CustomPos.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "platform/engine/Random.h"

void CustomPos::Reflect(ClassBuilder<CustomPos>& r) {
    REFLECT_FIELDS(r, CoordinateSystems, RandomLength, Offset, RandomAngle, RandomRadius, DependOnPlayer,
                   IsRotateWithCastAxis);
    r.Create(&CustomPos::__Create);
}
REGISTER_REFLECTED(CustomPos);

std::shared_ptr<CustomPos> CustomPos::__Create(const JsonStruct& info) {
    // A cell that is not an array gives no rule at all.
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<CustomPos>();
    result->CoordinateSystems = MyString::__Create(info[0]);
    result->RandomLength = RandomFloat::__Create(info[1]);
    result->Offset = CellConvert::ToVector3(info[2]);
    result->RandomAngle = RandomFloat::__Create(info[3]);
    result->RandomRadius = MyFloat::__Create(info[4]);
    // Shorter arrays keep the member defaults: with five elements both flags stay at true and
    // false, with six only the first is read.
    if (info.Count() > 5) result->DependOnPlayer = MyBool::__Create(info[5]);
    if (info.Count() > 6) result->IsRotateWithCastAxis = MyBool::__Create(info[6]);
    return result;
}
