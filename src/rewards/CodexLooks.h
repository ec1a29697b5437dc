#pragma once
// The codex's shared look: its colours and the few widget shapes its panel, tabs, entries, tree,
// guides and records are built from.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "platform/widgets/UIFactory.h"

namespace codex_looks {

inline const platform::Color kBody{0.08f, 0.1f, 0.15f, 1};
inline const platform::Color kWell{0.05f, 0.07f, 0.1f, 1};
inline const platform::Color kEntry{0.14f, 0.18f, 0.25f, 1};
inline const platform::Color kSelected{0.3f, 0.55f, 0.85f, 1};
inline const platform::Color kNotSelected{0.16f, 0.2f, 0.28f, 1};
inline const platform::Color kLine{0.5f, 0.6f, 0.75f, 1};
inline const platform::Color kLock{0.02f, 0.03f, 0.05f, 0.7f};
inline const platform::Color kText{1, 1, 1, 1};
inline const platform::Color kDim{0.75f, 0.8f, 0.9f, 1};

// The padlock drawn over what the player has not unlocked.
inline constexpr const char* kLockSprite = "ui/icon_lock.png";

// A white label of `size` placed at `pos` in its parent, not catching the pointer.
inline platform::Label* Text(const char* name, platform::Transform* parent, float fontSize, platform::Vector2 size,
                             platform::Vector2 pos, platform::TextAlignment alignment = platform::TextAlignment::Left,
                             platform::Color color = kText) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", fontSize, size);
    label->rectTransform()->SetAnchoredPosition(pos);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetRichText(true);
    label->SetRaycastTarget(false);
    return label;
}

// A plain picture of `size` at `pos`, not catching the pointer.
inline platform::Image* Picture(const char* name, platform::Transform* parent, platform::Vector2 size,
                                platform::Vector2 pos, platform::Color color = {1, 1, 1, 1}) {
    auto* image = platform::UIFactory::CreateImage(name, parent, size, color);
    image->rectTransform()->SetAnchoredPosition(pos);
    image->SetRaycastTarget(false);
    return image;
}

// A padlock of `size` centred on `parent`.
inline platform::Image* LockGlyph(platform::Transform* parent, float size) {
    auto* glyph = Picture("Glyph", parent, {size, size}, {0, 0});
    glyph->SetSprite(kLockSprite);
    return glyph;
}

// Stacks the children of `content` top down, sized by the layout when `controlSize`.
inline platform::RectTransform* VerticalList(platform::RectTransform* content, float spacing, bool controlSize,
                                             platform::RectOffset padding = {}) {
    auto* layout = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildAlignment(platform::TextAnchor::UpperCenter);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(controlSize);
    layout->SetChildControlHeight(controlSize);
    return content;
}

// A vertical scroll view of `size` at `pos` whose content grows with what it holds.
inline platform::ScrollRect* VerticalScroll(const char* name, platform::Transform* parent, platform::Vector2 size,
                                            platform::Vector2 pos) {
    platform::ScrollRect* scroll = platform::UIFactory::CreateScrollView(name, parent, size);
    scroll->SetHorizontal(false);
    platform::RectTransform::Of(scroll->gameObject())->SetAnchoredPosition(pos);
    if (auto* bg = scroll->gameObject()->GetComponent<platform::Image>()) bg->SetColor(kWell);
    scroll->content()->gameObject()->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    return scroll;
}

// The sprite path of an image cell; empty when it names none.
template <class TImagePathPtr>
std::string SpriteOf(const TImagePathPtr& cell) {
    if (!cell) return {};
    const auto* sprite = cell->Sprite();
    return sprite ? sprite->imagePath : std::string();
}

}  // namespace codex_looks
