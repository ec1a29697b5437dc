#pragma once
// The unit and shot models, made in code: one simple solid per model template the unit rows name,
// nose along +z so it turns with the unit, top faces white so the side's tint shows as it is; the
// projectile's bolt and the air drop's pod.
#include "platform/engine/Math.h"

namespace platform {
class GameObject;
}

namespace UnitModels {

// Walls are darker than tops, so a model reads as a solid from above.
inline constexpr platform::Color WallShade{0.55f, 0.55f, 0.55f, 1};

// The ring under the selected unit.
inline constexpr platform::Color SelectionColor{1, 0.88f, 0.30f, 1};

// Registers every model template, the shots and the selection ring with the unit on it.
void Register();
// The model part of a template, on a child "Model" of the unit's object (for tests and tools).
void BuildModel(platform::GameObject& go, const char* templateName);

}  // namespace UnitModels
