#include "ui/FixedWidthContainer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"

void FixedWidthContainer::Awake() {
    if (!Group) Group = gameObject()->GetComponent<platform::HorizontalLayoutGroup>();
}

void FixedWidthContainer::Fit() {
    if (!Group) return;
    // The children keep their own size: a group that stretched them would feed their stretched
    // width back into the spacing below, until every child covers the whole row on one spot.
    Group->SetChildControlWidth(false);
    Group->SetChildControlHeight(false);
    Group->SetChildForceExpandWidth(false);
    Group->SetChildForceExpandHeight(false);
    Group->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    platform::Transform* t = transform();
    int n = t->childCount();
    if (n < 2) return;
    auto* first = platform::RectTransform::Of(t->GetChild(0));
    auto* self = platform::RectTransform::Of(t);
    if (!first || !self) return;
    float childWidth = first->rect().width * first->transform()->localScale().x;
    float needed = MinSpacing * static_cast<float>(n - 1) + static_cast<float>(n) * childWidth;
    float width = self->rect().width;
    Group->SetSpacing(width >= needed ? MinSpacing
                                      : MinSpacing + (width - needed) / static_cast<float>(n - 1));
}

void FixedWidthContainer::Refresh() {
    Fit();
    if (auto* self = platform::RectTransform::Of(transform()))
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(self);
}

void FixedWidthContainer::TweenSpacing(float spacing) {
    if (Group) Group->SetSpacing(spacing);
}
