#pragma once
// Key codes by the engine's key names ("A", "Alpha1", "LeftShift", "Mouse0"...).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

#define PLATFORM_KEYCODES(X)                                                                              \
    X(None) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S)     \
    X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6)  \
    X(Alpha7) X(Alpha8) X(Alpha9) X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5)          \
    X(Keypad6) X(Keypad7) X(Keypad8) X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply)           \
    X(KeypadMinus) X(KeypadPlus) X(KeypadEnter) X(KeypadEquals) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7)     \
    X(F8) X(F9) X(F10) X(F11) X(F12) X(F13) X(F14) X(F15) X(Space) X(Return) X(Escape) X(Tab) X(Backspace)    \
    X(Delete) X(Insert) X(Home) X(End) X(PageUp) X(PageDown) X(UpArrow) X(DownArrow) X(LeftArrow)           \
    X(RightArrow) X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)           \
    X(LeftCommand) X(RightCommand) X(LeftWindows) X(RightWindows) X(CapsLock) X(Numlock) X(ScrollLock)       \
    X(Pause) X(Print) X(Minus) X(Equals) X(LeftBracket) X(RightBracket) X(Backslash) X(Semicolon) X(Quote)   \
    X(BackQuote) X(Comma) X(Period) X(Slash) X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4) X(Mouse5)     \
    X(Mouse6)

enum class KeyCode {
#define PLATFORM_KEY_ENUM(name) name,
    PLATFORM_KEYCODES(PLATFORM_KEY_ENUM)
#undef PLATFORM_KEY_ENUM
        Count
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// Name lookups. Names are matched exactly, as the engine spells them.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
const char* KeyCodeName(KeyCode key);

}  // namespace platform
