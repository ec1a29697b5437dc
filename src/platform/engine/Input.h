#pragma once
// Keyboard and mouse state as the backend fed it, read by frame: held, pressed this frame, released
// this frame. Tests press, hold and release through the same feed the backends use.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Math.h"

namespace platform {

// Raised when a key or button is asked for by a name the engine does not know.
class UnknownInputName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// By name; an unknown name throws UnknownInputName.
bool GetKey(std::string_view name);
bool GetKeyDown(std::string_view name);
bool GetKeyUp(std::string_view name);
// Virtual buttons: "Cancel" (Escape), "Submit" (Return, KeypadEnter). Unknown names throw.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();  // screen pixels, origin bottom-left
// The pointer was placed in the window and has not left it since.
bool mousePresent();
Vector2 mouseScrollDelta();
// "Mouse ScrollWheel", "Mouse X", "Mouse Y", "Horizontal", "Vertical"; unknown names throw.
float GetAxis(std::string_view name);
bool anyKey();
bool anyKeyDown();
// Text typed this frame (for input fields).
const std::string& inputString();

// The feed: backends and tests call these between frames.
void PressKey(KeyCode key);
void ReleaseKey(KeyCode key);
void PressMouse(int button);
void ReleaseMouse(int button);
void SetMousePosition(Vector2 screenPos);
void MouseLeft();
void AddScroll(Vector2 delta);
void TypeText(std::string_view text);

// Engine side: called once a frame after the frame, so pressed/released flags last one frame.
void BeginFrame();
void EndFrame();
void Reset();
}  // namespace Input
}  // namespace platform
