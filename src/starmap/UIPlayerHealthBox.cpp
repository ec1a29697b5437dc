/*
 * Draws the commander's health as a heart, a horizontal bar and a number, with a hover box that
 * explains it. Build assembles the widgets and hands the label and bar to the component; after
 * that, health events go through RefreshHealthBar, while the pointer handlers open and close one
 * description box held in DescBox.
 */
#include "starmap/UIPlayerHealthBox.h"

#include <fmt/format.h>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

namespace {
// Places a rect by its left edge, centred vertically in the parent, so x is the gap from the
// parent's left. Heart 0 to 26, bar 32 to 172 and label 178 to 258 leave 6 units between
// neighbours.
platform::RectTransform* LeftMiddle(platform::RectTransform* rect, platform::Vector2 size, float x) {
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({x, 0});
    return rect;
}
}  // namespace

UIPlayerHealthBox* UIPlayerHealthBox::Build(platform::Transform* parent) {
    auto* root = platform::UIFactory::CreateObject("HealthBox", parent);
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    // A see-through backing takes the pointer for the hover box.
    platform::UIFactory::CreateImage("Hover", root->transform(), {10, 10}, platform::Color(0, 0, 0, 0.01f))
        ->rectTransform()
        ->StretchToParent();
    auto* heart = platform::UIFactory::CreateImage("Heart", root->transform(), {26, 26});
    heart->SetSprite("ui/unit_heart.png");
    heart->SetRaycastTarget(false);
    LeftMiddle(heart->rectTransform(), {26, 26}, 0);
    auto* back = platform::UIFactory::CreateImage("BarBG", root->transform(), {140, 16},
                                                  platform::Color(0.18f, 0.06f, 0.08f, 1));
    back->SetRaycastTarget(false);
    LeftMiddle(back->rectTransform(), {140, 16}, 32);
    // Same size and offset as BarBG, so the dark strip shows wherever the fill stops short.
    auto* bar = platform::UIFactory::CreateImage("Bar", root->transform(), {140, 16},
                                                 platform::Color(0.9f, 0.25f, 0.3f, 1));
    bar->SetRaycastTarget(false);
    bar->SetType(platform::Image::Type::Filled);
    bar->SetFillMethod(platform::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(0);
    LeftMiddle(bar->rectTransform(), {140, 16}, 32);
    auto* label = platform::UIFactory::CreateLabel("HPNow", root->transform(), "", 18, {80, 28});
    label->SetAlignment(platform::TextAlignment::Left);
    label->SetRaycastTarget(false);
    LeftMiddle(platform::RectTransform::Of(label->gameObject()), {80, 28}, 178);
    // Added while the object is still inactive, so the label and bar are in place before
    // SetActive(true) brings the component to life.
    auto* box = root->gameObject()->AddComponent<UIPlayerHealthBox>();
    box->HPNow = label;
    box->Bar = bar;
    root->gameObject()->SetActive(true);
    return box;
}

void UIPlayerHealthBox::Awake() {
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerHealthChanged, this,
                                                &UIPlayerHealthBox::OnPlayerHealthChanged);
}

void UIPlayerHealthBox::OnPlayerHealthChanged(int now, int max) {
    RefreshHealthBar(now, max);
}

void UIPlayerHealthBox::RefreshHealthBar(int now, int max) {
    if (HPNow) HPNow->SetText(fmt::format("{0}/{1}", now, max));
    // 30 of 120 fills 0.25 of the bar; the casts keep integer division from turning that into 0,
    // and a max of 0 gives an empty bar instead of a division by zero.
    if (Bar) Bar->SetFillAmount(max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0f);
}

void UIPlayerHealthBox::OnPointerEnter(platform::PointerEventData&) {
    // A second enter without an exit keeps the open box; opening another would overwrite the one
    // pointer through which OnPointerExit can close it.
    if (DescBox) return;
    platform::Vector2 half = platform::RectTransform::Of(gameObject())->rect().size() * 0.5f;
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, "",
                                                    TranslatedString::Get("Strategy|HP_Name")->ToString(),
                                                    TranslatedString::Get("Strategy|What_Is_HP")->ToString(), "", 0,
                                                    0);
}

void UIPlayerHealthBox::OnPointerExit(platform::PointerEventData&) {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}
