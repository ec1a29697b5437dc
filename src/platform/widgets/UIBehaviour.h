#pragma once
// Base of the interface components: they take no frame calls unless they ask for them, and they
// hear when the size of their rectangle changes.
#include "platform/engine/Component.h"

namespace platform {

class RectTransform;

class UIBehaviour : public Component {
public:
    bool IsActive() const { return isActiveAndEnabled(); }
    // The object's rectangle, added when missing.
    RectTransform* rectTransform() const;

protected:
    friend class RectTransform;
    virtual void OnRectTransformDimensionsChange() {}
    bool WantsFrameCalls() const override { return false; }

private:
    mutable RectTransform* m_rect = nullptr;
};

}  // namespace platform
