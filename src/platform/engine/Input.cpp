/*
 * Buffers what the feed functions report and publishes it once a frame, so that key queries give
 * the same answer throughout that frame. Presses, releases, scroll and text gather in pending
 * fields until BeginFrame moves them into the fields the queries read; the mouse position and
 * presence are the exception and change at once. Mouse buttons are ordinary key codes, so keys,
 * mouse buttons and named buttons all read the same bit sets.
 */
#include "platform/engine/Input.h"

#include <array>
#include <bitset>

namespace platform::Input {
namespace {
struct State {
    std::bitset<KeyCodeCount> held, down, up;      // what the current frame sees
    std::bitset<KeyCodeCount> pendDown, pendUp;    // fed since the last frame began
    // The live state of each key; unlike the other pending sets it carries over from frame to
    // frame.
    std::bitset<KeyCodeCount> pendHeld;
    Vector3 mouse;
    bool mousePresent = false;
    Vector2 lastMouse;
    Vector2 mouseDelta;
    Vector2 scroll, pendScroll;
    std::string text, pendText;
};
State& S() {
    static State s;
    return s;
}
KeyCode MouseKey(int button) {
    // Mouse0 to Mouse6 stand in a row in KeyCode, so button 2 becomes Mouse0 + 2, which is Mouse2.
    if (button < 0 || button > 6) throw UnknownInputName("unknown mouse button: " + std::to_string(button));
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
KeyCode Named(std::string_view name) {
    auto k = KeyCodeFromName(name);
    if (!k) throw UnknownInputName("Input Key named: " + std::string(name) + " is unknown");
    return *k;
}
// The test decides between held, down and up. A name with two keys passes when either does, so
// Fire1 can read as released while its other key is still held.
template <class F>
bool Button(std::string_view name, F test) {
    if (name == "Cancel") return test(KeyCode::Escape);
    if (name == "Submit") return test(KeyCode::Return) || test(KeyCode::KeypadEnter);
    if (name == "Fire1") return test(KeyCode::Mouse0) || test(KeyCode::LeftControl);
    throw UnknownInputName("Input Button " + std::string(name) + " is not setup.");
}
}  // namespace

bool GetKey(KeyCode key) { return S().held[Idx(key)]; }
bool GetKeyDown(KeyCode key) { return S().down[Idx(key)]; }
bool GetKeyUp(KeyCode key) { return S().up[Idx(key)]; }
bool GetKey(std::string_view name) { return GetKey(Named(name)); }
bool GetKeyDown(std::string_view name) { return GetKeyDown(Named(name)); }
bool GetKeyUp(std::string_view name) { return GetKeyUp(Named(name)); }
bool GetButton(std::string_view name) { return Button(name, [](KeyCode k) { return GetKey(k); }); }
bool GetButtonDown(std::string_view name) { return Button(name, [](KeyCode k) { return GetKeyDown(k); }); }
bool GetButtonUp(std::string_view name) { return Button(name, [](KeyCode k) { return GetKeyUp(k); }); }
bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 mousePosition() { return S().mouse; }
Vector2 mouseScrollDelta() { return S().scroll; }
float GetAxis(std::string_view name) {
    auto& s = S();
    if (name == "Mouse ScrollWheel") return s.scroll.y * 0.1f;
    if (name == "Mouse X") return s.mouseDelta.x * 0.1f;
    if (name == "Mouse Y") return s.mouseDelta.y * 0.1f;
    // Opposite keys cancel out: D and A together give 1 - 1 = 0.
    if (name == "Horizontal")
        return (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) -
               (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) -
               (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
    throw UnknownInputName("Input Axis " + std::string(name) + " is not setup.");
}
bool anyKey() { return S().held.any(); }
bool anyKeyDown() { return S().down.any(); }
const std::string& inputString() { return S().text; }

void PressKey(KeyCode key) {
    auto& s = S();
    // Repeated presses of a key already held, such as keyboard auto-repeat, raise no second down.
    if (!s.pendHeld[Idx(key)]) s.pendDown[Idx(key)] = true;
    s.pendHeld[Idx(key)] = true;
}
void ReleaseKey(KeyCode key) {
    auto& s = S();
    // A release with no press before it is dropped.
    if (s.pendHeld[Idx(key)]) s.pendUp[Idx(key)] = true;
    s.pendHeld[Idx(key)] = false;
}
void PressMouse(int button) { PressKey(MouseKey(button)); }
void ReleaseMouse(int button) { ReleaseKey(MouseKey(button)); }
void SetMousePosition(Vector2 p) {
    S().mouse = {p.x, p.y, 0};
    S().mousePresent = true;
}
void MouseLeft() { S().mousePresent = false; }
bool mousePresent() { return S().mousePresent; }
void AddScroll(Vector2 d) { S().pendScroll += d; }
void TypeText(std::string_view text) { S().pendText += text; }

void BeginFrame() {
    auto& s = S();
    // A key pressed and let go between two frames (a quick click on a desktop) is seen held and down in
    // one frame and up in the next, as a slower press is: a release must never be read in the same
    // frame as its own press, or what the release opens the press closes again.
    const std::bitset<KeyCodeCount> quick = s.pendDown & s.pendUp & ~s.pendHeld;
    // For a quick click, pendDown and pendUp are set and pendHeld is clear: this frame reads down
    // and held but not up, and the next reads up alone.
    s.down = s.pendDown;
    s.up = s.pendUp & ~quick;
    s.held = s.pendHeld | quick;
    s.pendDown.reset();
    // Carries the held-back releases into the next frame; this must come after pendUp is read
    // above.
    s.pendUp = quick;
    s.scroll = s.pendScroll;
    s.pendScroll = {};
    s.text = std::move(s.pendText);
    // A moved-from string has unspecified contents, so it is emptied before more text is appended.
    s.pendText.clear();
    Vector2 m{s.mouse.x, s.mouse.y};
    // Movement since the previous BeginFrame, however many positions were fed in between.
    s.mouseDelta = m - s.lastMouse;
    s.lastMouse = m;
}
void EndFrame() {}
void Reset() { S() = State{}; }
}  // namespace platform::Input
