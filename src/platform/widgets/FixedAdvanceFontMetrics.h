#pragma once
// The headless glyph measures: every glyph 0.5 em wide, lines 1.2 em apart with 0.9 em above the
// baseline, so that tests can work out layouts by hand.
#include "platform/widgets/FontMetrics.h"

namespace platform {

class FixedAdvanceFontMetrics : public FontMetrics {
public:
    float Advance(char32_t, float pointSize, FontStyle, std::string_view) const override {
        return 0.5f * pointSize;
    }
    float LineHeight(float pointSize, std::string_view) const override { return 1.2f * pointSize; }
    float Ascent(float pointSize, std::string_view) const override { return 0.9f * pointSize; }
};

}  // namespace platform
