#pragma once
// Sizes its own rectangle, on each axis, to the minimum or preferred size of what it holds.
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // Recomputes the width, then the height, at once.
    void ForceRecompute();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void HandleAxis(int axis);
    void SetDirty();
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

}  // namespace platform
