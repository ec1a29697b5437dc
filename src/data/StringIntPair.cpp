/*
 * Converts an array cell into the pair, element 0 through MyString and element 1 through MyInt;
 * Reflect registers that conversion as the creator, and a non-array cell yields nullptr.
 */
#include "data/StringIntPair.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void StringIntPair::Reflect(ClassBuilder<StringIntPair>& r) {
    REFLECT_FIELDS(r, Str, Int);
    r.Create(&StringIntPair::__Create);
}
REGISTER_REFLECTED(StringIntPair);

std::shared_ptr<StringIntPair> StringIntPair::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<StringIntPair>();
    result->Str = MyString::__Create(info[0]);
    result->Int = MyInt::__Create(info[1]);
    return result;
}
