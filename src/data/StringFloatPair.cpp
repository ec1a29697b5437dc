/*
 * Builds the pair from elements 0 and 1 of an array cell, each converted by its own type's
 * creator; a non-array cell yields nullptr before any element is read.
 */
#include "data/StringFloatPair.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void StringFloatPair::Reflect(ClassBuilder<StringFloatPair>& r) {
    REFLECT_FIELDS(r, Str, Float);
    r.Create(&StringFloatPair::__Create);
}
REGISTER_REFLECTED(StringFloatPair);

std::shared_ptr<StringFloatPair> StringFloatPair::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<StringFloatPair>();
    result->Str = MyString::__Create(info[0]);
    result->Float = MyFloat::__Create(info[1]);
    return result;
}
