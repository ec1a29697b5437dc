#include "platform/widgets/RectMask2D.h"

#include "platform/widgets/RectTransform.h"

namespace platform {

Rect RectMask2D::ClipRect() const {
    Rect r = rectTransform()->rect();
    return Rect::MinMaxRect(r.xMin() + m_padding.x, r.yMin() + m_padding.y, r.xMax() - m_padding.z,
                            r.yMax() - m_padding.w);
}

}  // namespace platform
