#pragma once
// A row of children, left to right (right to left when reversed).
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace platform
