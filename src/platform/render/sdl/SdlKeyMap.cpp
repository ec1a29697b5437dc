/*
 * Turns SDL key and mouse button numbers into engine key codes and button indices, with no state
 * kept between calls. A key press is looked up first by the layout's keycode and, only if that
 * gives KeyCode::None, by its physical scancode. The two platform keys are settled before either
 * lookup because they yield two codes at once. Mouse buttons go through a separate table of their
 * own.
 */
#include "platform/render/sdl/SdlKeyMap.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {
// Relies on KeyCode numbering each run of keys consecutively in SDL's order; a gap or reordering
// in the enum would silently shift the results. For example SDLK_c is 99 and SDLK_a is 97, so c
// becomes KeyCode::A + 2.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

KeyCode FromKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Offset(KeyCode::A, k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Offset(KeyCode::Alpha0, k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return Offset(KeyCode::F1, k - SDLK_F1);
    // SDL's keycodes for F13 onwards do not follow on from F12, so they need a range of their own.
    // F16 and above match nothing and end as None.
    if (k >= SDLK_F13 && k <= SDLK_F15) return Offset(KeyCode::F13, k - SDLK_F13);
    // SDL numbers keypad 0 after keypad 9, so it cannot join this run and has its own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Offset(KeyCode::Keypad1, k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_PRINTSCREEN:
            return KeyCode::Print;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        default:
            // None is also the signal that makes KeyCodesFromSdl try the scancode.
            return KeyCode::None;
    }
}

KeyCode FromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Offset(KeyCode::A, s - SDL_SCANCODE_A);
    // Scancodes follow the key row, with 0 after 9, while the engine's Alpha0 comes before Alpha1;
    // hence the separate test for 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, s - SDL_SCANCODE_1);
    if (s == SDL_SCANCODE_0) return KeyCode::Alpha0;
    return KeyCode::None;
}
}  // namespace

// `out` must have room for two codes even though most keys write one; when 0 is returned it is
// left untouched.
int KeyCodesFromSdl(int key, int scancode, KeyCode out[2]) {
    if (key == SDLK_LGUI || key == SDLK_RGUI) {
        bool left = key == SDLK_LGUI;
        out[0] = left ? KeyCode::LeftWindows : KeyCode::RightWindows;
        out[1] = left ? KeyCode::LeftCommand : KeyCode::RightCommand;
        return 2;
    }
    KeyCode k = FromKey(static_cast<SDL_Keycode>(key));
    // The layout wins where it names a key: on a French layout the key at scancode A gives SDLK_q
    // and stays Q. The digit 1 key there gives an ampersand, which FromKey does not know, so its
    // scancode makes it Alpha1.
    if (k == KeyCode::None) k = FromScancode(static_cast<SDL_Scancode>(scancode));
    if (k == KeyCode::None) return 0;
    out[0] = k;
    return 1;
}

// SDL counts left 1, middle 2, right 3, so merely subtracting one would swap right and middle.
int MouseButtonFromSdl(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

}  // namespace platform
