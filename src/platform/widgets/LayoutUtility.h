#pragma once
// The minimum, preferred and flexible sizes of a rectangle as its layout elements report them: of
// the enabled elements, those with the highest priority decide, and the largest answer wins.
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

namespace LayoutUtility {
// axis 0 = horizontal, 1 = vertical.
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);  // never below the minimum
float GetFlexibleSize(const RectTransform* rect, int axis);
inline float GetMinWidth(const RectTransform* r) {
    return GetMinSize(r, 0);
}
inline float GetMinHeight(const RectTransform* r) {
    return GetMinSize(r, 1);
}
inline float GetPreferredWidth(const RectTransform* r) {
    return GetPreferredSize(r, 0);
}
inline float GetPreferredHeight(const RectTransform* r) {
    return GetPreferredSize(r, 1);
}
inline float GetFlexibleWidth(const RectTransform* r) {
    return GetFlexibleSize(r, 0);
}
inline float GetFlexibleHeight(const RectTransform* r) {
    return GetFlexibleSize(r, 1);
}
Vector2 GetPreferredSize(const RectTransform* rect);
// All three sizes along an axis in one pass over the elements.
void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
// Whether some enabled component on the object asks to be left out of its parent's layout.
bool IsIgnoringLayout(const RectTransform* rect);
}  // namespace LayoutUtility

}  // namespace platform
