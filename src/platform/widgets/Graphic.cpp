/*
 * Stores colour, tint and material and reports each real change by raising the version and
 * touching the UI graph. Setters return early on an equal value, so repeated calls leave the
 * version alone. Instant and fading tint changes share one tween handle, so a new one ends the one
 * before.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

void Graphic::SetRaycastTarget(bool on) {
    if (m_raycastTarget == on) return;
    m_raycastTarget = on;
    // Touches the graph without raising the version, since the drawing stays the same.
    UIGraph::Touch();
}

void Graphic::SetVerticesDirty() {
    ++m_version;
    UIGraph::Touch();
}

void Graphic::OnDisable() {
    UIGraph::Touch();
    SetLayoutDirty();
}

void Graphic::SetColor(Color c) {
    if (m_color == c) return;
    m_color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::string name) {
    if (m_material == name) return;
    m_material = std::move(name);
    SetVerticesDirty();
}

void Graphic::SetTint(Color c) {
    // Comes before the equality test, or a running fade would go on changing the tint after this
    // call.
    if (m_tintTween) m_tintTween.Kill();
    if (m_tint == c) return;
    m_tint = c;
    SetVerticesDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = m_tint.a;
    if (duration <= 0 || !gameObject()) {
        SetTint(target);
        return;
    }
    if (m_tintTween) m_tintTween.Kill();
    m_tintTween = Tween::To([this] { return m_tint; },
                            [this](Color c) {
                                // Writes the field directly, because SetTint would kill the tween
                                // that is making this call.
                                m_tint = c;
                                SetVerticesDirty();
                            },
                            target, duration)
                      .SetEase(Ease::Linear)
                      .SetUnscaled(ignoreTimeScale)
                      .SetLink(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(m_tint.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

Color Graphic::DrawColor(float groupAlpha) const {
    // Alphas multiply too: colour 0.5, tint 0.5 and group 0.5 give 0.125.
    Color c = m_color * m_tint;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

void Graphic::SetLayoutDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace platform
