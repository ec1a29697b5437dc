/*
 * Creates, reads and compares shared truth values, taking a cell either as a reference to a
 * constant or as a literal.
 */
#include "data/MyBool.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/JsonStruct.h"

void MyBool::Reflect(ClassBuilder<MyBool>& r) {
    r.Field("m_value", static_cast<bool MyBool::*>(&MyBool::m_value));
    r.Create(&MyBool::__Create);
}
REGISTER_REFLECTED(MyBool);

MyBoolPtr MyBool::__Create(const JsonStruct& info) {
    auto plain = info.PlainText();
    // A "V|" cell yields what ConfigVal holds under that text, not a fresh object.
    if (plain && plain->starts_with("V|")) return ConfigVal::Get<MyBool>(*plain);
    return std::make_shared<MyBool>(CellConvert::ToBool(info));
}

bool MyBool::ToBool(const MyBoolPtr& v) {
    if (!v) throw DataError("a missing MyBool has no value");
    return v->Value();
}

bool MyBool::OpEqual(const MyBoolPtr& a, const MyBoolPtr& b) {
    // The lambda names the value that a missing operand equals.
    return my_value_detail::Equal(a, b, [](const MyBool& v) { return !v.Value(); });
}
