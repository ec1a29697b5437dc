/*
 * Makes a text and its range from one array cell: the second element is handed on whole to
 * RandomInt's own creator, and a cell that is no array ends in nullptr first.
 */
#include "data/StringRandomIntPair.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void StringRandomIntPair::Reflect(ClassBuilder<StringRandomIntPair>& r) {
    REFLECT_FIELDS(r, Str, RndInt);
    r.Create(&StringRandomIntPair::__Create);
}
REGISTER_REFLECTED(StringRandomIntPair);

std::shared_ptr<StringRandomIntPair> StringRandomIntPair::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<StringRandomIntPair>();
    result->Str = MyString::__Create(info[0]);
    result->RndInt = RandomInt::__Create(info[1]);
    return result;
}
