/*
 * Enabling starts two endless tweens, one for size and one for colour, and disabling kills them.
 * Both last Period and restart together, so each growth ends as the border becomes fully
 * transparent.
 */
#include "ui/AutoNotifyBorder.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void AutoNotifyBorder::OnEnable() {
    if (!Border) return;
    auto* rect = platform::RectTransform::Of(Border->gameObject());
    if (!rect) return;
    // Drops tweens left from an earlier enable, so that two never drive the same border.
    OnDisable();
    // The size tween starts from the current value, so it has to be zeroed first. The target width
    // is y + w and the height x + z: (1, 2, 3, 4) gives 6 by 4.
    rect->SetSizeDelta({0, 0});
    platform::Image* border = Border;
    m_size = platform::Tween::To(
                 [rect] { return rect->sizeDelta(); }, [rect](platform::Vector2 v) { rect->SetSizeDelta(v); },
                 platform::Vector2{ToSizeRect.y + ToSizeRect.w, ToSizeRect.x + ToSizeRect.z}, Period)
                 .SetEase(platform::Ease::Linear)
                 .SetLoops(-1, platform::LoopType::Restart)
                 .SetTarget(rect);
    m_colour = platform::Tween::To([border] { return border->color(); },
                                   [border](platform::Color c) { border->SetColor(c); },
                                   platform::Color{1, 1, 1, 0}, Period)
                   .From(platform::Color::white())
                   .SetEase(platform::Ease::Linear)
                   .SetLoops(-1, platform::LoopType::Restart)
                   .SetTarget(border);
}

void AutoNotifyBorder::OnDisable() {
    if (m_size.IsActive()) m_size.Kill();
    if (m_colour.IsActive()) m_colour.Kill();
}
