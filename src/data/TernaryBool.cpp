/*
 * Reads a cell through its plain text: no text or an empty one leaves SubValue null, which TBool
 * reports as nullopt, so unset stays distinct from false.
 */
#include "data/TernaryBool.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/JsonStruct.h"

void TernaryBool::Reflect(ClassBuilder<TernaryBool>& r) {
    REFLECT_FIELDS(r, SubValue);
    r.Create(&TernaryBool::__Create);
}
REGISTER_REFLECTED(TernaryBool);

std::optional<bool> TernaryBool::TBool() const {
    if (!SubValue) return std::nullopt;
    return SubValue->Value();
}

std::shared_ptr<TernaryBool> TernaryBool::__Create(const JsonStruct& info) {
    auto result = std::make_shared<TernaryBool>();
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return result;
    // ConfigVal::Get receives the text with its "V|" prefix still on it.
    if (plain->starts_with("V|"))
        result->SubValue = ConfigVal::Get<MyBool>(*plain);
    else
        result->SubValue = std::make_shared<MyBool>(CellConvert::ToBool(info));
    return result;
}
