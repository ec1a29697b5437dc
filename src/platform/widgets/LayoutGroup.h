#pragma once
// Base of the groups that place their children: padding, child alignment, the children taking part
// (active, not ignoring layout) and the sizes gathered for the group's own parent.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin.x; }
    float preferredWidth() const override { return m_totalPreferred.x; }
    float flexibleWidth() const override { return m_totalFlexible.x; }
    float minHeight() const override { return m_totalMin.y; }
    float preferredHeight() const override { return m_totalPreferred.y; }
    float flexibleHeight() const override { return m_totalFlexible.y; }

    // Queues a rebuild of the layout this group belongs to.
    void SetDirty();
    // Called by the canvas pass: queues a rebuild when children came, went, moved or changed state.
    void CheckChildren();
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    float GetTotalMinSize(int axis) const { return axis == 0 ? m_totalMin.x : m_totalMin.y; }
    float GetTotalPreferredSize(int axis) const {
        return axis == 0 ? m_totalPreferred.x : m_totalPreferred.y;
    }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? m_totalFlexible.x : m_totalFlexible.y; }
    // Where along an axis content of the given size starts, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right across, top/middle/bottom down.
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Puts a child at a distance from the group's top-left edge (down for the vertical axis).
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size,
                                    float scaleFactor) const;
    Rect rectOfGroup() const;
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    uint64_t ChildrenSignature() const;
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin, m_totalPreferred, m_totalFlexible;
    uint64_t m_signature = 0;
};

}  // namespace platform
