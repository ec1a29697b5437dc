/*
 * DescBox is both the handle of the open box and the flag that one is open: entering sets it, and
 * leaving or disabling the object hides the box and clears it.
 */
#include "ui/AutoPopDesc.h"

#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPopDescBox.h"

void AutoPopDesc::OnPointerEnter(platform::PointerEventData&) {
    if (DescBox) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the object's size is passed along with its position: 200 by 60 gives (100, 30), or zero
    // without a rect.
    platform::Vector2 half = rect ? rect->rect().size() * 0.5f : platform::Vector2{};
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, "", "",
                                                    TranslatedText ? TranslatedText->ToString() : "", "",
                                                    Pivot.x, Pivot.y, {0, 0, 0, 0});
}

void AutoPopDesc::OnPointerExit(platform::PointerEventData&) {
    Close();
}

void AutoPopDesc::Close() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}
