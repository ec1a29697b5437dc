/*
 * Turns optional texts and pictures into plain strings, where an empty string means nothing to
 * show, and ties one hover box to a pointer the caller owns. PopBoxAt fills that pointer and
 * CloseBox clears it, so a null pointer is what lets the next box open.
 */
#include "battle/UIUnitInfoShared.h"

#include "data/ImagePath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPointerEnterExit.h"

namespace unit_info {

bool IsSet(const TranslatedStringPtr& text) {
    return text && text->IsValid();
}

std::string TextOf(const TranslatedStringPtr& text) {
    return IsSet(text) ? text->ToString() : std::string();
}

std::string TextOf(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

std::string SpritePath(const std::shared_ptr<ImagePath>& image) {
    const platform::Sprite* sprite = image ? image->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

void PopBoxAt(UIPopDescBox*& box, platform::GameObject* element, const std::string& name,
              const std::string& desc) {
    // One of the two texts is enough: a name without a description still opens a box, and only
    // both empty opens none.
    if (box || !element || (name.empty() && desc.empty())) return;
    auto* rect = platform::RectTransform::Of(element);
    // An element without a RectTransform gets a zero offset, so the box opens right at its
    // position.
    platform::Vector2 half = rect ? rect->rect().size() * 0.5f : platform::Vector2{};
    box = UIManager::Instance().PopDescBoxAtPos(element->transform()->position(), {half.x, half.y, 0}, "", name,
                                                desc, "", 0, 0);
}

void CloseBox(UIPopDescBox*& box) {
    if (!box) return;
    UIManager::Instance().HideDescBox(box);
    // Without this reset PopBoxAt would take the box as still open and refuse the next one.
    box = nullptr;
}

void OnHover(platform::GameObject* element, std::function<void()> enter, std::function<void()> exit) {
    auto* relay = UIPointerEnterExit::Get(element);
    relay->EventOnPointerEnter.AddListener(
        [enter = std::move(enter)](platform::GameObject*, platform::PointerEventData*) { enter(); });
    relay->EventOnPointerExit.AddListener(
        [exit = std::move(exit)](platform::GameObject*, platform::PointerEventData*) { exit(); });
}

}  // namespace unit_info
