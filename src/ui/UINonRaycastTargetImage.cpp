/*
 * Builds the pool template of a picture that ignores the pointer and restores its neutral look on
 * each return.
 */
#include "ui/UINonRaycastTargetImage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void UINonRaycastTargetImage::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go);
    auto* self = go.AddComponent<UINonRaycastTargetImage>();
    self->Icon = go.AddComponent<platform::Image>();
    self->Icon->SetRaycastTarget(false);
}

void UINonRaycastTargetImage::OnDespawned() {
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalRotation(platform::Quaternion::identity());
    // A fade can leave the picture clear, and a next user who sets no colour would inherit that.
    if (Icon) Icon->SetColor(platform::Color::white());
    BaseUI::OnDespawned();
}
