#pragma once
// Small helpers the star-map widgets share: a sprite path from a picture cell, the text of a key or
// a translated cell, and an image that shows nothing rather than a blank box without a picture.
#include <memory>
#include <string>
#include <string_view>

#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "platform/widgets/Image.h"

namespace starmap_ui {

inline std::string SpriteOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

inline std::string TextOf(const std::shared_ptr<TranslatedString>& text) {
    return text ? text->ToString() : std::string();
}

inline std::string Key(std::string_view key) {
    return TranslatedString::Get(key)->ToString();
}

// An image without a picture is left undrawn.
inline void SetSprite(platform::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(!sprite.empty());
}

}  // namespace starmap_ui
