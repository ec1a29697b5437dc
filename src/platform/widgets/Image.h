#pragma once
// A picture named by its image path (or a plain coloured rectangle without one): simple, nine-sliced,
// tiled or filled to an amount, optionally keeping the picture's aspect; it reports the picture's
// size to layouts.
#include <string>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutInterfaces.h"

namespace platform {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& sprite() const { return m_sprite; }
    void SetSprite(std::string path);
    bool hasSprite() const { return !m_sprite.empty(); }
    Type type() const { return m_type; }
    void SetType(Type type);
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    // Which edge or corner the fill grows from (0 = left, bottom or bottom-left, counting round).
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool on);
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool on);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on);
    float pixelsPerUnitMultiplier() const { return m_ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float m);
    // Pointer ray casts pass through where the colour's alpha is below this (0 takes every hit).
    float alphaHitTestMinimumThreshold() const { return m_alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t);

    // Sizes the rectangle to the picture's pixels; nothing without a known picture.
    void SetNativeSize();
    // The part of the rectangle the picture covers (narrower or shorter when keeping the aspect).
    Rect GetDrawingRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

private:
    float PixelsPerUnit() const;
    std::string m_sprite;
    Type m_type = Type::Simple;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_ppuMultiplier = 1;
    float m_alphaThreshold = 0;
};

}  // namespace platform
