/*
 * Turns reference text such as "V|row|field|op" into a constant's value, and changes constants in
 * place. Both ways of reading split the text, fetch the row and field through reflection and
 * convert the value with CellConvert. Get then hands out the shared object or an object derived
 * over it, while GetValueType hands out a plain copy. Set writes into the objects the row already
 * owns, so holders of those objects see the change. All reads share one nesting counter, because
 * converting a cell can resolve a further reference.
 */
#include "data/ConfigVal.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include "core/Logger.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/MyOpeBool.h"
#include "data/MyOpeFloat.h"
#include "data/MyOpeInt.h"
#include "data/MyOpeString.h"
#include "data/OperatorString.h"

REGISTER_CONFIG_TABLE(ConfigVal);

namespace {
// References resolve through cells that may refer on; a loop of references ends here.
int s_depth = 0;
constexpr int kMaxDepth = 16;

// Counts one level of nesting for as long as it lives. With a limit of 16 the 17th nested read
// throws. The constructor takes its own increment back before throwing, since the destructor does
// not run for an object whose constructor failed; without that the counter would stay raised for
// good.
struct Depth {
    Depth() {
        if (++s_depth > kMaxDepth) {
            --s_depth;
            throw DataError("constant references refer to each other in a loop");
        }
    }
    ~Depth() { --s_depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
};

// A missing part reads as empty text, which callers treat as "no operator".
std::string Part(const std::vector<std::string>& parts, std::size_t i) {
    return i < parts.size() ? parts[i] : std::string();
}

const TypeDesc* RowType() {
    return FieldRegistry::Get().Of<ItemConfigVal>();
}

// The constants table itself is read here if this is the first request for it, because GetConfig
// loads on first use.
std::shared_ptr<ItemConfigVal> RowOf(const std::string& id) {
    std::shared_ptr<ItemConfigVal> row = ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem(id);
    if (!row) throw DataError(fmt::format("no constant \"{}\" and no \"default\" row", id));
    return row;
}

const MemberDesc& FieldOf(const std::string& name) {
    const MemberDesc* m = RowType()->FindField(name);
    if (!m) throw DataError(fmt::format("constants have no field \"{}\"", name));
    return *m;
}

template <class T>
const TypeDesc& DescOf() {
    return *FieldRegistry::Get().Of<T>();
}
}  // namespace

// Text without the "V|" prefix passes through unchanged, so the splitters below accept both forms.
std::string ConfigVal::GetNonVStr(std::string_view text) {
    if (IsVal(text)) text.remove_prefix(2);
    return std::string(text);
}

// Splits at every '|' and keeps empty parts: "V|a|b|x" gives "a", "b", "x", and "V|a|" gives "a"
// and an empty part. Empty text still gives one empty part, so the result is never an empty list.
std::vector<std::string> ConfigVal::GetNonVStrs(std::string_view text) {
    std::string s = GetNonVStr(text);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find('|', start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::string ConfigVal::GetValKey(std::string_view text) {
    return Part(GetNonVStrs(text), 0);
}
std::string ConfigVal::GetValType(std::string_view text) {
    return Part(GetNonVStrs(text), 1);
}
std::string ConfigVal::GetValOpe(std::string_view text) {
    return Part(GetNonVStrs(text), 2);
}
// Drops the operator: "V|a|b|x" becomes "a|b". The bar is written even when the field is missing,
// so "V|a" becomes "a|".
std::string ConfigVal::GetNonVNonOpeStr(std::string_view text) {
    auto parts = GetNonVStrs(text);
    return fmt::format("{0}|{1}", Part(parts, 0), Part(parts, 1));
}

// Fills `parts` for the caller as well, which then finds the operator at index 2 without splitting
// the text again.
std::any ConfigVal::FieldValue(std::string_view text, std::vector<std::string>& parts) {
    parts = GetNonVStrs(text);
    if (parts.size() < 2) throw DataError("a constant reference needs a row id and a field name");
    std::shared_ptr<ItemConfigVal> row = RowOf(parts[0]);
    return RowType()->Get(row.get(), FieldOf(parts[1]));
}

template <class T>
ConfigVal::GetResult<T> ConfigVal::Get(std::string_view text) {
    // Must be read before Depth raises the counter. Only the read that started the chain sees 0,
    // so a failure deep in a chain is logged once, not once per level.
    bool outermost = s_depth == 0;
    try {
        Depth depth;
        std::vector<std::string> parts;
        std::any value = CellConvert::MyChangeType(FieldValue(text, parts), DescOf<T>());
        // The cast needs exactly the result type; a mismatch throws std::bad_any_cast, which the
        // handler below turns into a DataError like other failures.
        auto typed = std::any_cast<GetResult<T>>(value);
        std::string ope = Part(parts, 2);
        if (ope.empty()) return typed;
        if constexpr (std::is_same_v<T, MyInt>) {
            return std::make_shared<MyOpeInt>(typed, ope);
        } else if constexpr (std::is_same_v<T, MyFloat>) {
            return std::make_shared<MyOpeFloat>(typed, ope);
        } else if constexpr (std::is_same_v<T, MyBool>) {
            return std::make_shared<MyOpeBool>(typed, ope);
        } else if constexpr (std::is_same_v<T, MyString>) {
            return std::make_shared<MyOpeString>(typed, ope);
        } else {
            // Applied once, now; a numeric text stays a text.
            return OperatorString::ApplyToText(typed, ope);
        }
    } catch (const std::exception& e) {
        std::string message = GetNonVStr(text);
        // Inside a table load the load reports it with the file, row and column.
        if (outermost && !ConfigManager::Instance().IsConvertingRows()) Logger::LogError(message);
        // Each level wraps the inner message in brackets, so the final text lists the chain of
        // references from the outermost to the cause.
        throw DataError(fmt::format("{} ({})", message, e.what()));
    }
}

template <class T>
T ConfigVal::GetValueType(std::string_view text) {
    Depth depth;
    std::vector<std::string> parts;
    T value = std::any_cast<T>(CellConvert::MyChangeType(FieldValue(text, parts), DescOf<T>()));
    std::string ope = Part(parts, 2);
    if (ope.empty()) return value;
    if constexpr (std::is_same_v<T, int>) {
        // The operator yields a difference that is added to the value: 10 with a difference of 5
        // gives 15. The value is widened first so the sum is not formed in int before Wrap brings
        // it back into one.
        return MyInt::Wrap(static_cast<long long>(value) + OperatorString::GetDeltaNumber(ope, value));
    } else if constexpr (std::is_same_v<T, float>) {
        return value + OperatorString::GetDeltaNumber(ope, value);
    } else {
        return value;
    }
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A new result type needs its own line.
template ConfigVal::GetResult<MyInt> ConfigVal::Get<MyInt>(std::string_view);
template ConfigVal::GetResult<MyFloat> ConfigVal::Get<MyFloat>(std::string_view);
template ConfigVal::GetResult<MyBool> ConfigVal::Get<MyBool>(std::string_view);
template ConfigVal::GetResult<MyString> ConfigVal::Get<MyString>(std::string_view);
template ConfigVal::GetResult<std::string> ConfigVal::Get<std::string>(std::string_view);
template bool ConfigVal::GetValueType<bool>(std::string_view);
template int ConfigVal::GetValueType<int>(std::string_view);
template float ConfigVal::GetValueType<float>(std::string_view);

namespace {
// An empty field gets a new object that is also stored in the row, so the change that follows
// lands in the constant and not in a temporary.
template <class P>
P ObjectOf(ItemConfigVal& row, const MemberDesc& m) {
    P object = std::any_cast<P>(RowType()->Get(&row, m));
    if (!object) {
        object = std::make_shared<typename P::element_type>();
        RowType()->Set(&row, m, object);
    }
    return object;
}
}  // namespace

// The value is changed through SetValue and the pointer in the row is kept; replacing the pointer
// would cut off cells that already hold the object. Numbers take `value` as an operator giving a
// difference to add, and flags take it as the new value. A field of another type is left as it is.
void ConfigVal::Set(const std::string& id, const std::string& field, const std::any& value) {
    std::shared_ptr<ItemConfigVal> row = RowOf(id);
    const MemberDesc& m = FieldOf(field);
    std::string text = FieldRegistry::Get().TextOf(value);
    if (m.valueType == typeid(MyIntPtr)) {
        MyIntPtr v = ObjectOf<MyIntPtr>(*row, m);
        int n = v->Value();
        v->SetValue(MyInt::Wrap(static_cast<long long>(n) + OperatorString::GetDeltaNumber(text, n)));
    } else if (m.valueType == typeid(MyFloatPtr)) {
        MyFloatPtr v = ObjectOf<MyFloatPtr>(*row, m);
        float x = v->Value();
        v->SetValue(x + OperatorString::GetDeltaNumber(text, x));
    } else if (m.valueType == typeid(MyBoolPtr)) {
        ObjectOf<MyBoolPtr>(*row, m)->SetValue(CellConvert::MyChangeType<bool>(value));
    } else if (m.valueType == typeid(MyStringPtr)) {
        MyStringPtr v = ObjectOf<MyStringPtr>(*row, m);
        std::string current = v->Value();
        int n = 0;
        float x = 0;
        // The parsed numbers are not used; the test only picks the rule. A numeric text is treated
        // as a number and gets the operator applied, while other text is replaced, with a constant
        // reference resolved first.
        if (CellConvert::TryReadInt(current, n) || CellConvert::TryReadFloat(current, x))
            v->SetValue(OperatorString::ApplyToText(current, text));
        else
            v->SetValue(IsVal(text) ? Get<std::string>(text) : CellConvert::MyChangeType<std::string>(value));
    }
}

void ConfigVal::ReloadConfigVal(std::function<void()> finishCall) {
    ConfigManager::Instance().RewriteConfigVal(std::move(finishCall));
}
