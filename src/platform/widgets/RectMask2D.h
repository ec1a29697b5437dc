#pragma once
// Clips everything under the object to its rectangle, shrunk by a padding, without needing a graphic.
#include "platform/engine/Math.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class RectMask2D : public UIBehaviour {
public:
    // Left, bottom, right, top, in the rectangle's units.
    Vector4 padding() const { return m_padding; }
    void SetPadding(Vector4 padding);
    // The clipping rectangle in local space.
    Rect ClipRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector4 m_padding;
};

}  // namespace platform
