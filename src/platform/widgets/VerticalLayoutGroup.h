#pragma once
// A column of children, top to bottom (bottom to top when reversed).
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace platform
