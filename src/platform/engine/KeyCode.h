/*
 * Keeps the keys in one macro list that takes another macro as its argument, and expands it here
 * into the enum. The name table is expanded from the same list, so a key added there reaches both.
 * The enum's end marker gives the number of keys, which sizes that table and the input bit sets.
 */
#pragma once
// Key codes by the engine's key names ("A", "Alpha1", "LeftShift", "Mouse0"...).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The order sets the numeric values, from None at 0. Mouse0 to Mouse6 must stay consecutive,
// because Input adds the button number to Mouse0.
#define PLATFORM_KEYCODES(KEY)                                                                            \
    KEY(None) KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S)     \
    KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4) KEY(Alpha5) KEY(Alpha6)  \
    KEY(Alpha7) KEY(Alpha8) KEY(Alpha9) KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4) KEY(Keypad5)          \
    KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9) KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply)           \
    KEY(KeypadMinus) KEY(KeypadPlus) KEY(KeypadEnter) KEY(KeypadEquals) KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7)     \
    KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) KEY(F13) KEY(F14) KEY(F15) KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace)    \
    KEY(Delete) KEY(Insert) KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown) KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow)           \
    KEY(RightArrow) KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)           \
    KEY(LeftCommand) KEY(RightCommand) KEY(LeftWindows) KEY(RightWindows) KEY(CapsLock) KEY(Numlock) KEY(ScrollLock)       \
    KEY(Pause) KEY(Print) KEY(Minus) KEY(Equals) KEY(LeftBracket) KEY(RightBracket) KEY(Backslash) KEY(Semicolon) KEY(Quote)   \
    KEY(BackQuote) KEY(Comma) KEY(Period) KEY(Slash) KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) KEY(Mouse3) KEY(Mouse4) KEY(Mouse5)     \
    KEY(Mouse6)

enum class KeyCode {
// KEY(A) becomes "A," here, and the trailing comma lets Count follow the list.
#define PLATFORM_KEY_ENUM(name) name,
    PLATFORM_KEYCODES(PLATFORM_KEY_ENUM)
#undef PLATFORM_KEY_ENUM
        Count
};

// Count comes last and the values start at 0, so it equals the number of keys before it.
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// Name lookups. Names are matched exactly, as the engine spells them.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
const char* KeyCodeName(KeyCode key);

}  // namespace platform
