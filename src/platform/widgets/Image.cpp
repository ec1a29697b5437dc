/*
 * Works out an image's preferred size, native size and drawn rectangle from the catalogue entry of
 * its sprite path. Pixel sizes are divided by PixelsPerUnit, so layouts and SetNativeSize use the
 * same scale. With no entry the preferred size is 0, SetNativeSize does nothing and the drawn
 * rectangle is the full one.
 */
#include "platform/widgets/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteCatalog.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

void Image::SetSprite(std::string path) {
    if (m_sprite == path) return;
    m_sprite = std::move(path);
    // A new picture can change the preferred size as well as the drawing, so the layout is marked
    // too.
    SetAllDirty();
}
void Image::SetAlphaHitTestMinimumThreshold(float t) {
    if (m_alphaThreshold == t) return;
    m_alphaThreshold = t;
    UIGraph::Touch();
}
void Image::SetType(Type type) {
    if (m_type == type) return;
    m_type = type;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
    amount = Mathf::Clamp01(amount);
    if (m_fillAmount == amount) return;
    m_fillAmount = amount;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    m_fillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    m_fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool on) {
    m_fillClockwise = on;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    m_fillCenter = on;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
    m_preserveAspect = on;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The floor keeps PixelsPerUnit, a divisor below, from becoming zero or negative through the
    // multiplier.
    m_ppuMultiplier = m > 0.01f ? m : 0.01f;
    SetAllDirty();
}

float Image::PixelsPerUnit() const {
    float spritePpu = 100;
    if (auto info = SpriteCatalog::Find(m_sprite)) spritePpu = info->pixelsPerUnit;
    float reference = 100;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    // A sprite of 200 on a canvas reference of 100 gives 2, so 64 pixels take up 32 units.
    return spritePpu / reference * m_ppuMultiplier;
}

float Image::preferredWidth() const {
    auto info = SpriteCatalog::Find(m_sprite);
    if (!info) return 0;
    // Sliced and tiled pictures ask just for their two borders, as the middle can stretch or
    // repeat.
    if (m_type == Type::Sliced || m_type == Type::Tiled)
        return (info->border.x + info->border.z) / PixelsPerUnit();
    return info->size.x / PixelsPerUnit();
}

float Image::preferredHeight() const {
    auto info = SpriteCatalog::Find(m_sprite);
    if (!info) return 0;
    if (m_type == Type::Sliced || m_type == Type::Tiled)
        return (info->border.y + info->border.w) / PixelsPerUnit();
    return info->size.y / PixelsPerUnit();
}

void Image::SetNativeSize() {
    auto info = SpriteCatalog::Find(m_sprite);
    if (!info) return;
    float ppu = PixelsPerUnit();
    RectTransform* r = rectTransform();
    // Brings the anchors together first; with stretched anchors the size delta would be added to
    // the anchored span.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta({info->size.x / ppu, info->size.y / ppu});
}

Rect Image::GetDrawingRect() const {
    Rect r = rectTransform()->rect();
    if (!m_preserveAspect || (m_type != Type::Simple && m_type != Type::Filled)) return r;
    auto info = SpriteCatalog::Find(m_sprite);
    if (!info || info->size.x <= 0 || info->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = info->size.x / info->size.y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot();
    // A 200 x 100 picture in a 100 x 100 rectangle has ratio 2 against 1, so the height becomes
    // 50. The pivot shares out the 50 left over: at 0.5 the picture moves by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// Compares color() alone, so a tint that fades the image does not change what it hits.
bool Image::IsRaycastLocationValid(Vector2, const Camera*) const {
    // Without the picture's pixels, the colour's alpha stands for them.
    return m_alphaThreshold <= 0 || color().a >= m_alphaThreshold;
}

}  // namespace platform
