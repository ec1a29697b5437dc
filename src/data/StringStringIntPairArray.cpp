/*
 * Turns an array cell into a text and its list of pairs; CellConvert is given the full vector type
 * and so makes the nested pairs from element 1, while a non-array cell returns nullptr at once.
 */
#include "data/StringStringIntPairArray.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void StringStringIntPairArray::Reflect(ClassBuilder<StringStringIntPairArray>& r) {
    REFLECT_FIELDS(r, Str, Array);
    r.Create(&StringStringIntPairArray::__Create);
}
REGISTER_REFLECTED(StringStringIntPairArray);

std::shared_ptr<StringStringIntPairArray> StringStringIntPairArray::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<StringStringIntPairArray>();
    result->Str = MyString::__Create(info[0]);
    result->Array = CellConvert::MyChangeType<std::vector<std::shared_ptr<StringIntPair>>>(info[1]);
    return result;
}
