#pragma once
// The readability check of looks tests: every shown text of a panel lies on the screen, inside its
// own box (a wrapping text by its height, as its width is the box's), and stands out from the
// colour most of its box shows in the captured frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "support/Readability.h"
#include "support/UiDriver.h"

namespace testing_support {

// Whether a masking ancestor's rectangle leaves nothing of `r` to see.
inline bool IsClippedAway(const platform::GameObject* go, const platform::Rect& r) {
    for (const platform::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        auto* owner = t->gameObject();
        if (!owner->GetComponent<platform::RectMask2D>() && !owner->GetComponent<platform::Mask>()) continue;
        const platform::Rect clip = platform::RectTransform::Of(owner)->GetScreenRect();
        if (r.xMax() <= clip.xMin() || r.xMin() >= clip.xMax() || r.yMax() <= clip.yMin() || r.yMin() >= clip.yMax())
            return true;
    }
    return false;
}

// Returns how many texts were checked.
inline int CheckPanelTexts(const platform::PixelImage& image, const std::string& panel) {
    using namespace platform;
    const int w = image.width(), h = image.height();
    int checked = 0;
    for (const auto& object : Engine::Get().Objects()) {
        auto* label = object->GetComponent<Label>();
        if (!label || label->text().empty() || !UiDriver::IsVisible(object.get())) continue;
        if (UiDriver::PathOf(object.get()).find(panel) == std::string::npos) continue;
        const std::string what = panel + ": \"" + label->text() + "\"";
        Rect r = RectTransform::Of(object.get())->GetScreenRect();
        // Parked far out of the world: kept for later, never shown to the player.
        if (r.xMin() > 2.f * w || r.yMin() > 2.f * h || r.xMax() < -1.f * w || r.yMax() < -1.f * h) continue;
        // Scrolled out of a masked viewport: clipped away, as the player sees it.
        if (IsClippedAway(object.get(), r)) continue;
        EXPECT_GE(r.xMin(), -0.5f) << what;
        EXPECT_GE(r.yMin(), -0.5f) << what;
        EXPECT_LE(r.xMax(), w + 0.5f) << what;
        EXPECT_LE(r.yMax(), h + 0.5f) << what;
        // In the label's own units, which the canvas scales to the screen.
        const Rect box = RectTransform::Of(object.get())->rect();
        if (!label->wrapping()) {
            EXPECT_LE(label->preferredWidth(), box.width + 1) << what << " is wider than its box";
        }
        EXPECT_LE(label->preferredHeight(), box.height + 1) << what << " is taller than its box";
        const float best = BestContrastIn(image, r);
        EXPECT_GT(best, 0.f) << what << " covers no pixel";
        EXPECT_GE(best, 3.0f) << what << " does not stand out from its background";
        ++checked;
    }
    return checked;
}

}  // namespace testing_support
