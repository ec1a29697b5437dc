#pragma once
// Looks checks on a captured frame: every shown text of a panel lies on the screen and inside its
// own box, and stands out from the colour most of its box shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/Readability.h"
#include "support/UiDriver.h"

namespace testing_support {

// Checks every shown label whose path holds `panel` (and not `skip`, when given), leaving out those
// `isCovered` tells are meant to be hidden under something else; returns how many it checked.
inline int CheckTextsReadable(const platform::PixelImage& image, const std::string& panel,
                              const std::string& skip = {},
                              const std::function<bool(const platform::GameObject*)>& isCovered = nullptr) {
    using namespace platform;
    const int w = image.width(), h = image.height();
    int checked = 0;
    for (const auto& object : Engine::Get().Objects()) {
        auto* label = object->GetComponent<Label>();
        if (!label || label->text().empty() || !UiDriver::IsVisible(object.get())) continue;
        const std::string path = UiDriver::PathOf(object.get());
        if (path.find(panel) == std::string::npos) continue;
        if (!skip.empty() && path.find(skip) != std::string::npos) continue;
        if (isCovered && isCovered(object.get())) continue;
        const std::string what = panel + ": \"" + label->text() + "\"";
        Rect r = RectTransform::Of(object.get())->GetScreenRect();
        EXPECT_GE(r.xMin(), -0.5f) << what;
        EXPECT_GE(r.yMin(), -0.5f) << what;
        EXPECT_LE(r.xMax(), w + 0.5f) << what;
        EXPECT_LE(r.yMax(), h + 0.5f) << what;
        // In the label's own units, which the canvas scales to the screen.
        const Rect box = RectTransform::Of(object.get())->rect();
        if (!label->wrapping()) {
            EXPECT_LE(label->preferredWidth(), box.width + 1) << what << " is wider than its box";
            EXPECT_LE(label->preferredHeight(), box.height + 1) << what << " is taller than its box";
        } else {
            EXPECT_LE(label->GetPreferredValues(label->text(), box.width).y, box.height + 1)
                << what << " is taller than its box";
        }
        // The box's most common colour is what lies behind the letters; the letters are the rest.
        EXPECT_GE(BestContrastIn(image, r), 3.0f) << what << " does not stand out from its background";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no text shown on " << panel;
    return checked;
}

}  // namespace testing_support
