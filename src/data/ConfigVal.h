#pragma once
// The table of named constants. A cell of any table may hold a constant reference instead of a
// literal: "V|" + row id + "|" + field name, optionally + "|" + operator. Config-value cells then hold
// the constant's own object (or a derived value over it), so a change made with Set shows in every
// row that refers to the constant; plain number and flag cells copy its value when read.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/ConfigBase.h"
#include "data/ItemConfigVal.h"

class ConfigVal : public ConfigBase<ItemConfigVal> {
public:
    template <class T>
    using GetResult = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::shared_ptr<T>>;

    static bool IsVal(std::string_view text) { return text.starts_with("V|"); }
    static std::string GetNonVStr(std::string_view text);
    static std::vector<std::string> GetNonVStrs(std::string_view text);
    static std::string GetValKey(std::string_view text);
    static std::string GetValType(std::string_view text);
    static std::string GetValOpe(std::string_view text);
    static std::string GetNonVNonOpeStr(std::string_view text);

    // The referenced value as T (MyInt, MyFloat, MyBool, MyString or std::string): the constant's
    // own object for a reference without operator, a derived value over it with one. None (or the
    // empty text) when the result is not a T. A failure is logged and raised as DataError.
    template <class T>
    static GetResult<T> Get(std::string_view text);
    // The referenced value copied into a plain bool, int or float, the operator applied to the copy
    // (a bool ignores it). Failures raise DataError.
    template <class T>
    static T GetValueType(std::string_view text);
    // Changes one constant in place: the field's declared type decides which object changes and how
    // `value` (an operator text, or a flag) is applied.
    static void Set(const std::string& id, const std::string& field, const std::any& value);
    // Reads the constants again into the existing objects.
    static void ReloadConfigVal(std::function<void()> finishCall);

private:
    static std::any FieldValue(std::string_view text, std::vector<std::string>& parts);
};
