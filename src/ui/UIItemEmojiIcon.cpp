#include "ui/UIItemEmojiIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void UIItemEmojiIcon::BuildTemplate(platform::GameObject& go) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    // Anchored at the label's lower-left corner with the pivot there, so the anchored position the
    // label computes lands on the placeholder.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    auto* self = go.AddComponent<UIItemEmojiIcon>();
    self->Icon = go.AddComponent<platform::Image>();
    self->Icon->SetRaycastTarget(false);
}
