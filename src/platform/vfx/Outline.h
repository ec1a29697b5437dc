#pragma once
// Draws a coloured outline around a list of renderers while enabled. The list is the caller's to
// fill; RebuildRenderers takes every mesh renderer under the object, inactive ones included,
// except those of space-rendering quads, whose flat backdrops would outline as a square.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {

class Renderer;

class Outline : public Component {
public:
    std::vector<Weak<Renderer>> renderers;
    Color outlineColor = Color(1, 1, 1, 1);

    void RebuildRenderers();
    // The listed renderers that still exist, in list order.
    std::vector<Renderer*> LiveRenderers() const;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace platform
