/*
 * Turns key codes into names and back, with a name table expanded from the same list as the enum
 * so that index and code agree.
 */
#include "platform/engine/KeyCode.h"

#include <array>
#include <string>
#include <unordered_map>

namespace platform {
namespace {
constexpr std::array<const char*, KeyCodeCount> kNames = {
#define PLATFORM_KEY_NAME(name) #name,
    PLATFORM_KEYCODES(PLATFORM_KEY_NAME)
#undef PLATFORM_KEY_NAME
};
const std::unordered_map<std::string_view, KeyCode>& NameMap() {
    // Built on first use; its string_view keys point at the literals in kNames, which outlive it.
    static const auto map = [] {
        std::unordered_map<std::string_view, KeyCode> m;
        for (int i = 0; i < KeyCodeCount; ++i) m.emplace(kNames[i], static_cast<KeyCode>(i));
        return m;
    }();
    return map;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    auto& m = NameMap();
    auto it = m.find(name);
    if (it == m.end()) return std::nullopt;
    return it->second;
}
const char* KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    // Count and values outside the enum read as "None".
    return (i >= 0 && i < KeyCodeCount) ? kNames[i] : "None";
}
}  // namespace platform
