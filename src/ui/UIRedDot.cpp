#include "ui/UIRedDot.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void UIRedDot::BuildTemplate(platform::GameObject& go) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetSizeDelta({16, 16});
    // On its element's top-right corner, so the anchored offset counts from there: a dot in the
    // middle would sit on the label of the button it marks.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    auto* image = go.AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
    go.AddComponent<UIRedDot>();
}

void UIRedDot::OnEnable() {
    auto* image = gameObject()->GetComponent<platform::Image>();
    if (!image) return;
    image->SetColor(FromColor);
    if (BlinkTweener.IsActive()) {
        BlinkTweener.Restart();
        return;
    }
    BlinkTweener =
        platform::Tween::To([image] { return image->color(); },
                            [image](platform::Color c) { image->SetColor(c); }, ToColor, Period * 0.5f)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::Linear)
            .SetTarget(image)
            .SetKeepAlive(true);
}

void UIRedDot::OnDisable() {
    if (BlinkTweener.IsActive()) BlinkTweener.Pause();
}
