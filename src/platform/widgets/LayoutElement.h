#pragma once
// Sizes an object reports to the layout around it, overriding what its other components say; it
// can also take the object out of its parent's layout.
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // Negative values leave the size to the object's other layout elements.
    float minWidth() const override { return m_minWidth; }
    float minHeight() const override { return m_minHeight; }
    float preferredWidth() const override { return m_preferredWidth; }
    float preferredHeight() const override { return m_preferredHeight; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    int layoutPriority() const override { return m_priority; }
    bool ignoreLayout() const override { return m_ignoreLayout; }

    void SetMinWidth(float v) { Set(m_minWidth, v); }
    void SetMinHeight(float v) { Set(m_minHeight, v); }
    void SetPreferredWidth(float v) { Set(m_preferredWidth, v); }
    void SetPreferredHeight(float v) { Set(m_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(m_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(m_flexibleHeight, v); }
    void SetLayoutPriority(int p);
    void SetIgnoreLayout(bool ignore);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float v);
    void SetDirty();
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
    int m_priority = 1;
    bool m_ignoreLayout = false;
};

}  // namespace platform
