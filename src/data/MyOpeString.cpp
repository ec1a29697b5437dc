/*
 * Computes a text afresh on every read by running the operator Ope over the text of MyStringValue,
 * a missing operand counting as empty text.
 */
#include "data/MyOpeString.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include "data/CellConvert.h"
#include "data/DataError.h"
#include "data/OperatorString.h"

void MyOpeString::Reflect(ClassBuilder<MyOpeString>& r) {
    ReflectOpe(r, "MyStringValue", &MyOpeString::MyStringValue);
}
REGISTER_REFLECTED(MyOpeString);

std::string MyOpeString::Value() const {
    std::string s = MyStringValue ? MyStringValue->Value() : std::string();
    return OperatorString::ApplyToText(s, Ope);
}
