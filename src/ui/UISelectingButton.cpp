/*
 * Switches a button between its normal and highlighted image. Both directions first kill the
 * tweens on the two images, so a fade still running cannot overwrite the new state, and then fade
 * the shown image in.
 */
#include "ui/UISelectingButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"

namespace {
void FadeToWhite(platform::Image* image, float fromAlpha) {
    image->SetColor({1, 1, 1, fromAlpha});
    // The image is set as target so that Tween::Kill(image) can find this fade.
    platform::Tween::To([image] { return image->color(); },
                        [image](platform::Color c) { image->SetColor(c); }, platform::Color::white(), 0.1f)
        .SetTarget(image);
}
}  // namespace

void UISelectingButton::Awake() {
    // Must be stored before the first Restore, which writes it back to Icon.
    if (Icon) OriginalSprite = Icon->sprite();
}

void UISelectingButton::Restore() {
    if (!Button || !SelectingButton) return;
    platform::Tween::Kill(Button);
    platform::Tween::Kill(SelectingButton);
    Button->SetColor(platform::Color::white());
    SelectingButton->gameObject()->SetActive(false);
    SelectingButton->SetEnabled(false);
    if (Icon) {
        Icon->SetSprite(OriginalSprite);
        Icon->SetNativeSize();
    }
    FadeToWhite(Button, 0.8f);
}

void UISelectingButton::Selecting() {
    if (!Button || !SelectingButton) return;
    platform::Tween::Kill(Button);
    platform::Tween::Kill(SelectingButton);
    Button->SetColor({1, 1, 1, 0});
    SelectingButton->gameObject()->SetActive(true);
    SelectingButton->SetEnabled(true);
    if (Icon && !SelectingSprite.empty()) {
        Icon->SetSprite(SelectingSprite);
        Icon->SetNativeSize();
    }
    FadeToWhite(SelectingButton, 0.8f);
}
