#pragma once
// Base of everything the interface draws: a colour, a material name, whether it takes pointer ray
// casts, and the tint that selectables put on their target graphic. The drawn colour is colour x tint
// with the alpha of the canvas groups above.
#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class Camera;
class Canvas;

class Graphic : public UIBehaviour {
public:
    Color color() const { return m_color; }
    void SetColor(Color c);
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { SetColor(m_color.WithAlpha(a)); }
    // Empty means the default material.
    const std::string& material() const { return m_material; }
    void SetMaterial(std::string name);
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on);

    // Multiplies the colour when drawn; selectables tint their target graphic by state.
    Color tint() const { return m_tint; }
    void SetTint(Color c);
    // Fades the tint; instant with a zero duration.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    Canvas* canvas() const;
    // The colour to draw with, given the alpha of the canvas groups above.
    Color DrawColor(float groupAlpha) const;

    // A further test after the rectangle test; images use it for their alpha threshold.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    // Grows whenever something the drawing depends on changes, so a backend can keep caches.
    int version() const { return m_version; }
    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }

protected:
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    std::string m_material;
    bool m_raycastTarget = true;
    int m_version = 0;
    TweenHandle m_tintTween;
};

}  // namespace platform
