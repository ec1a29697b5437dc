/*
 * Computes a padded clipping rectangle and touches UIGraph when the padding changes or the
 * component is switched.
 */
#include "platform/widgets/RectMask2D.h"

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

void RectMask2D::SetPadding(Vector4 padding) {
    if (m_padding == padding) return;
    m_padding = padding;
    UIGraph::Touch();
}
void RectMask2D::OnEnable() {
    UIGraph::Touch();
}
void RectMask2D::OnDisable() {
    UIGraph::Touch();
}

// A left padding of 10 turns x from -50..50 into -40..50; negative padding widens the rectangle.
Rect RectMask2D::ClipRect() const {
    Rect r = rectTransform()->rect();
    return Rect::MinMaxRect(r.xMin() + m_padding.x, r.yMin() + m_padding.y, r.xMax() - m_padding.z,
                            r.yMax() - m_padding.w);
}

}  // namespace platform
