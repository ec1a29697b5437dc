/*
 * Runs the two deck buttons of the star map: their hover box, their visibility and the card list
 * each one opens. Both classes share the template base, which keeps at most one open box in
 * DescBox and closes it when the pointer leaves or the button is hidden. Entering or leaving the
 * strategy view decides through SetShown whether a button is active. BuildDeckButtons creates the
 * pair under a given parent.
 */
#include "cards/UIBtnCheckDeck.h"

#include "campaign/StrategyManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"
#include "ui/UIPopDescBox.h"

// The buttons stand in the top right corner: a box beside their right edge would be pushed back
// over them by the screen's edge. The box hangs left of the button, its top at the button's top.
template <class T>
platform::Vector3 UIBtnDeckBase<T>::GetDescBoxOffset() {
    // Measured from the button's pivot. For a 64 by 64 button with its pivot at the top right
    // corner this gives x = -64 - 8 = -72 and y = 0.
    auto* rect = platform::RectTransform::Of(this->gameObject());
    if (!rect) return {};
    const platform::Vector2 size = rect->sizeDelta(), pivot = rect->pivot();
    return {-size.x * pivot.x - kDescBoxGap, size.y * (1 - pivot.y), 0};
}

template <class T>
std::string UIBtnDeckBase<T>::GetDescBoxDesc() {
    return TranslatedString::Get("Strategy|Check_Deck")->ToString();
}

template <class T>
void UIBtnDeckBase<T>::OnPointerEnter(platform::PointerEventData* eventData) {
    (void)eventData;
    // A second enter without an exit must not open another box, since DescBox can hold only one to
    // close later.
    if (this->DescBox) return;
    this->DescBox = UIManager::Instance().PopDescBoxAtPos(this->transform()->position(), GetDescBoxOffset(),
                                                          GetDescBoxSprite(), GetDescBoxName(), GetDescBoxDesc(),
                                                          "", 1, 1);
}

template <class T>
void UIBtnDeckBase<T>::OnPointerExit(platform::PointerEventData* eventData) {
    (void)eventData;
    if (!this->DescBox) return;
    UIManager::Instance().HideDescBox(this->DescBox);
    this->DescBox = nullptr;
}

template <class T>
void UIBtnDeckBase<T>::OnPointerEnter(platform::PointerEventData& eventData) {
    OnPointerEnter(&eventData);
}

template <class T>
void UIBtnDeckBase<T>::OnPointerExit(platform::PointerEventData& eventData) {
    OnPointerExit(&eventData);
}

template <class T>
bool UIBtnDeckBase<T>::IsHiddenByGuide() {
    // Without loaded save data the button counts as not hidden.
    return StrategyManager::Instance().IsInGuideGalaxy() && SaveData::Data && SaveData::Data->ExploredStarNodeCount == 0;
}

template <class T>
void UIBtnDeckBase<T>::SetShown(bool isShown) {
    // The box is closed first, as a hidden button can no longer count on a pointer exit to do it.
    // Null is fine here because the handler ignores its event.
    if (!isShown) OnPointerExit(nullptr);
    this->gameObject()->SetActive(isShown);
}

// The template's members are defined in this source file, so both uses are instantiated here for
// other files to link against. A further button class on this base needs its own line.
template class UIBtnDeckBase<UIBtnCheckDeck>;
template class UIBtnDeckBase<UIBtnCheckCompleteDeck>;

void UIBtnCheckDeck::OnClick() {
    UIManager::Instance().PopCardsToShow(SaveData::Data ? &SaveData::Data->PlayerDeck : nullptr, true, nullptr,
                                         nullptr, true, TranslatedString::Get("Menu|Show_Deck")->ToString(), "-",
                                         false, false);
}

void UIBtnCheckDeck::OnEnterStrategy() {
    SetShown(!IsHiddenByGuide());
}

void UIBtnCheckDeck::OnExitStrategy() {
    // Outside the guide galaxy this button stays as it was on leaving, whereas the complete-deck
    // button applies the guide rule again.
    if (StrategyManager::Instance().IsInGuideGalaxy()) SetShown(false);
}

void UIBtnCheckCompleteDeck::OnClick() {
    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
}

void UIBtnCheckCompleteDeck::OnEnterStrategy() {
    SetShown(!IsHiddenByGuide());
}

void UIBtnCheckCompleteDeck::OnExitStrategy() {
    SetShown(!IsHiddenByGuide());
}

namespace {
template <class T>
void BuildDeckButton(platform::Transform* parent, const char* name, platform::Vector2 at) {
    auto* btn = platform::UIViewButton::Create("Strategy", name, parent, "", {64, 64});
    // Kept to the top right corner, in the strip a 4:3 screen leaves right of the banner.
    auto* rect = platform::RectTransform::Of(btn->gameObject());
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition(at);
    btn->gameObject()->template AddComponent<T>();
}
}  // namespace

void BuildDeckButtons(platform::Transform* parent) {
    // Offsets run from the parent's top right corner to the button's own. The first button spans
    // 16 to 80 below the top edge and the second starts at 88, leaving a gap of 8.
    BuildDeckButton<UIBtnCheckDeck>(parent, "BtnCheckDeck", {-16, -16});
    BuildDeckButton<UIBtnCheckCompleteDeck>(parent, "BtnCheckCompleteDeck", {-16, -88});
}
