/*
 * Reads an array cell into a text and a list: element 0 goes through MyString, element 1 through
 * CellConvert, which builds the whole vector; a non-array cell returns nullptr before either step.
 */
#include "data/StringStringArray.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void StringStringArray::Reflect(ClassBuilder<StringStringArray>& r) {
    REFLECT_FIELDS(r, Str, Array);
    r.Create(&StringStringArray::__Create);
}
REGISTER_REFLECTED(StringStringArray);

std::shared_ptr<StringStringArray> StringStringArray::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<StringStringArray>();
    result->Str = MyString::__Create(info[0]);
    result->Array = CellConvert::MyChangeType<std::vector<MyStringPtr>>(info[1]);
    return result;
}
