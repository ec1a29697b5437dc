/*
 * Looks up Path once at start and puts its sprite on the image; without a sprite it returns before
 * the native size is applied.
 */
#include "ui/ExternalImage.h"

#include "data/ImagePath.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"

void ExternalImage::Start() {
    auto* image = gameObject()->GetComponent<platform::Image>();
    if (!image) return;
    const platform::Sprite* sprite = ImagePath::Get(Path);
    if (!sprite) {
        image->SetSprite("");
        return;
    }
    image->SetSprite(sprite->imagePath);
    if (IsAutoSetNativeSize) image->SetNativeSize();
}
