#pragma once
// Small helpers the star-map widgets share: a sprite path from a picture cell, the text of a key or
// a translated cell, an image that shows nothing rather than a blank box without a picture, and a
// placed picture.
#include <memory>
#include <string>
#include <string_view>

#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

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

// A picture placed at `at` from its parent's centre that lets the pointer through.
inline platform::Image* ImageAt(const char* name, platform::Transform* parent, platform::Vector2 size,
                                platform::Vector2 at, platform::Color color = platform::Color::white()) {
    auto* image = platform::UIFactory::CreateImage(name, parent, size, color);
    image->rectTransform()->SetAnchoredPosition(at);
    image->SetRaycastTarget(false);
    return image;
}

// A widget placed by its top-left corner from its parent's top-left corner.
template <class W>
W* PlaceTopLeft(W* widget, platform::Vector2 topLeft) {
    auto* rect = platform::RectTransform::Of(widget->gameObject());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(topLeft);
    return widget;
}

// A label of the box's size, its text from the top left, that lets the pointer through.
inline platform::Label* TextTopLeft(const char* name, platform::Transform* parent, float fontSize,
                                    platform::Vector2 box, platform::Vector2 topLeft) {
    auto* label = PlaceTopLeft(platform::UIFactory::CreateLabel(name, parent, "", fontSize, box), topLeft);
    label->SetAlignment(platform::TextAlignment::TopLeft);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace starmap_ui
