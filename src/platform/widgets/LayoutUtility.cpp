/*
 * Answers what size a rectangle asks for by weighing the live layout elements on it. For each
 * property the highest priority with an opinion wins, and the largest value wins among equals.
 * Groups can ask for one property or use GetSizes to gather all three in a single walk; both raise
 * the preferred size to at least the minimum.
 */
#include "platform/widgets/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/RectTransform.h"

namespace platform::LayoutUtility {
namespace {
// Negative values are skipped before priorities are compared, so an element without an opinion
// does not block a lower one. Given 80 at priority 0, then 50 and 60 at priority 1, the result is
// 60. The fallback is returned when no element has an opinion.
template <class F>
float Property(const RectTransform* rect, F get, float fallback) {
    if (!rect) return 0;
    float best = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& entry : rect->uiComponents().layoutElements) {
        if (!entry.live()) continue;
        ILayoutElement* e = entry.item;
        float v = get(e);
        if (v < 0) continue;  // no opinion
        int p = e->layoutPriority();
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement* e) { return e->minWidth(); }, 0)
                     : Property(
                           rect, [](ILayoutElement* e) { return e->minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Property(
                                 rect, [](ILayoutElement* e) { return e->preferredWidth(); }, 0)
                           : Property(
                                 rect, [](ILayoutElement* e) { return e->preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement* e) { return e->flexibleWidth(); }, 0)
                     : Property(
                           rect, [](ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    min = preferred = flexible = 0;
    if (!rect) return;
    // Each property tracks its own priority: an element at priority 2 that sets only a minimum
    // leaves the preferred size to one at priority 1.
    int pMin = std::numeric_limits<int>::min(), pPref = pMin, pFlex = pMin;
    auto take = [](float v, int p, float& best, int& bestPriority) {
        if (v < 0) return;
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    };
    for (const auto& entry : rect->uiComponents().layoutElements) {
        if (!entry.live()) continue;
        ILayoutElement* e = entry.item;
        int p = e->layoutPriority();
        take(axis == 0 ? e->minWidth() : e->minHeight(), p, min, pMin);
        take(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p, preferred, pPref);
        take(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p, flexible, pFlex);
    }
    // Has to follow the loop, as a later element may still change either value.
    preferred = std::max(min, preferred);
}

Vector2 GetPreferredSize(const RectTransform* rect) {
    return {GetPreferredSize(rect, 0), GetPreferredSize(rect, 1)};
}

// A null rectangle counts as ignored, so callers can skip it without a separate test. An ignorer
// that is not live has no say.
bool IsIgnoringLayout(const RectTransform* rect) {
    if (!rect) return true;
    for (const auto& entry : rect->uiComponents().layoutIgnorers)
        if (entry.live() && entry.item->ignoreLayout()) return true;
    return false;
}

}  // namespace platform::LayoutUtility
