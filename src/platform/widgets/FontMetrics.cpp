/*
 * Holds the glyph measures that text layout reads, with the fixed-advance ones standing in while
 * none are installed.
 */
#include "platform/widgets/FontMetrics.h"

#include "platform/widgets/FixedAdvanceFontMetrics.h"

namespace platform {
namespace {
struct MetricsState {
    std::shared_ptr<const FontMetrics> installed;
    FixedAdvanceFontMetrics fixed;
    int generation = 0;
};
MetricsState& State() {
    static MetricsState s;
    return s;
}
}  // namespace

const FontMetrics& FontMetrics::Get() {
    auto& s = State();
    return s.installed ? *s.installed : s.fixed;
}

void FontMetrics::Set(std::shared_ptr<const FontMetrics> metrics) {
    auto& s = State();
    // A reference from Get() may not outlive this, since the old metrics can lose their last owner
    // here.
    s.installed = std::move(metrics);
    ++s.generation;
}

int FontMetrics::Generation() {
    return State().generation;
}

}  // namespace platform
