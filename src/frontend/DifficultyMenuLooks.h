#pragma once
// The shared look of the new-game menu's widgets: its colours, its labels and the text lookups.
#include <string>

#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace difficulty_menu_looks {

inline const platform::Color kPanel{0.05f, 0.07f, 0.12f, 1};
inline const platform::Color kItem{0.09f, 0.12f, 0.21f, 0.95f};
inline const platform::Color kItemLocked{0.13f, 0.13f, 0.16f, 0.95f};
inline const platform::Color kBright{0.92f, 0.95f, 1, 1};
inline const platform::Color kSoft{0.7f, 0.78f, 0.9f, 1};
inline const platform::Color kGold{1, 0.82f, 0.4f, 1};

inline std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

inline std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

// The face of a pooled item: its picture, its size and the size the list lays it out at.
inline platform::Image* ItemFace(platform::GameObject& go, platform::Vector2 size, platform::Color color) {
    auto* face = go.AddComponent<platform::Image>();
    face->SetColor(color);
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(size);
    auto* layout = go.AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(size.x);
    layout->SetPreferredHeight(size.y);
    return face;
}

// A label that never takes the pointer.
inline platform::Label* Line(const std::string& name, platform::Transform* parent, float size, platform::Vector2 box,
                             platform::Vector2 at, platform::Color color,
                             platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->rectTransform()->SetAnchoredPosition(at);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace difficulty_menu_looks
