/*
 * Measures, on each update, the on-screen gap between this object and Slider and makes it the
 * bar's width.
 */
#include "ui/UISliderApproach.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

void UISliderApproach::Update() {
    auto& ui = UIManager::Instance();
    platform::Camera* camera = ui.GetUICamera();
    auto* self = platform::RectTransform::Of(gameObject());
    if (!camera || !Slider || !self) return;
    platform::Vector3 a = camera->WorldToScreenPoint(Slider->transform()->position());
    platform::Vector3 b = camera->WorldToScreenPoint(transform()->position());
    float distance = std::hypot(a.x - b.x, a.y - b.y);
    // Screen pixels are divided by the canvas ratio to get canvas units: 300 pixels at a ratio of
    // 1.5 give a width of 200. The height stays.
    self->SetSizeDelta({distance / ui.CanvasRatio(), self->sizeDelta().y});
}
