/*
 * Provides the store shared by the run save and the profile, the single serializer object for each
 * config value type, and the JSON form of two pair types held by pointer. The KvSerializer for
 * config values reaches the serializer objects through TypeOf, which picks one of the four
 * accessors here.
 */
#include "save/SaveTypes.h"

#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "platform/engine/Application.h"

namespace SaveTypes {

platform::KvStore& Store() {
    auto& store = platform::KvStore::Shared();
    // Tests and the command line may move the save root between uses.
    const std::filesystem::path root = platform::Application::persistentDataPath();
    // Compared on each call, so a moved save root takes effect the next time Store() is called.
    // Code that keeps the returned reference does not trigger this check.
    if (store.BaseFolder() != root) store.SetBaseFolder(root);
    return store;
}

namespace {
// Constructing each object sets the static Instance of its class, which is null until this file's
// statics are initialised. A second object of the same type would replace that pointer.
SaveType_MyBool s_bool;
SaveType_MyFloat s_float;
SaveType_MyInt s_int;
SaveType_MyString s_string;
SaveType_MyBoolArray s_boolArray;
SaveType_MyFloatArray s_floatArray;
SaveType_MyIntArray s_intArray;
SaveType_MyStringArray s_stringArray;
}  // namespace

const SaveType_MyBool& BoolType() {
    return s_bool;
}
const SaveType_MyFloat& FloatType() {
    return s_float;
}
const SaveType_MyInt& IntType() {
    return s_int;
}
const SaveType_MyString& StringType() {
    return s_string;
}

}  // namespace SaveTypes

namespace platform {

JsonNode KvSerializer<std::shared_ptr<StringIntPair>>::Write(const std::shared_ptr<StringIntPair>& v) {
    if (!v) return JsonNode::Null();
    JsonNode n = JsonNode::Object();
    n.Set("Str", KvWrite(v->Str));
    n.Set("Int", KvWrite(v->Int));
    return n;
}

std::optional<std::shared_ptr<StringIntPair>> KvSerializer<std::shared_ptr<StringIntPair>>::ReadNew(
    const JsonNode& n) {
    // An empty pointer inside a filled optional means null was read successfully; nullopt means
    // failure.
    if (n.IsNull()) return std::shared_ptr<StringIntPair>();
    if (!n.IsObject()) return std::nullopt;
    auto v = std::make_shared<StringIntPair>();
    // If either member fails, the new pair is discarded and the caller gets nothing half-filled.
    if (!KvReadField(n, "Str", v->Str) || !KvReadField(n, "Int", v->Int)) return std::nullopt;
    return v;
}

JsonNode KvSerializer<std::shared_ptr<StringStringArray>>::Write(
    const std::shared_ptr<StringStringArray>& v) {
    if (!v) return JsonNode::Null();
    JsonNode n = JsonNode::Object();
    n.Set("Str", KvWrite(v->Str));
    n.Set("Array", KvWrite(v->Array));
    return n;
}

// Follows the same rules as the StringIntPair reader: null succeeds as an empty pointer, and any
// other non-object fails.
std::optional<std::shared_ptr<StringStringArray>> KvSerializer<std::shared_ptr<StringStringArray>>::ReadNew(
    const JsonNode& n) {
    if (n.IsNull()) return std::shared_ptr<StringStringArray>();
    if (!n.IsObject()) return std::nullopt;
    auto v = std::make_shared<StringStringArray>();
    if (!KvReadField(n, "Str", v->Str) || !KvReadField(n, "Array", v->Array)) return std::nullopt;
    return v;
}

}  // namespace platform
