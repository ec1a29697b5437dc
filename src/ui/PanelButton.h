#pragma once
// The game's panel button: the factory button wearing the panel plate picture.
#include "platform/engine/Math.h"

namespace platform {
class Button;
class Toggle;
class Transform;
}  // namespace platform

// A button with the panel plate and an empty label.
platform::Button* CreatePanelButton(const char* name, platform::Transform* parent, platform::Vector2 size);
// The label as it reads on the plate: light, at this size.
void SetLightLabel(platform::Button* button, int fontSize);
// A factory button made over into a panel button: the plate and a light label of this size.
void WearPanelPlate(platform::Button* button, int fontSize);
// A factory toggle's box made over into the game's: the light-rimmed dark box with a light mark.
void WearCheckBox(platform::Toggle* toggle);
