/*
 * Builds one tab as a tinted face carrying a toggle, with a label stretched over it and a thin
 * line at its bottom edge. Any change of the toggle reaches Refresh through the listener added in
 * Build, so Select only has to set the toggle and the colours follow.
 */
#include "frontend/UIItemModTab.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"

UIItemModTab* UIItemModTab::Build(const char* name, platform::Transform* parent, platform::Vector2 pos,
                                  platform::Vector2 size) {
    auto* face = platform::UIFactory::CreateImage(name, parent, size);
    face->rectTransform()->SetAnchoredPosition(pos);
    auto* toggle = face->gameObject()->AddComponent<platform::Toggle>();
    toggle->SetTargetGraphic(face);
    auto* label = platform::UIFactory::CreateLabel("Label", face->transform(), "", 22, size);
    label->rectTransform()->StretchToParent();
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetColor(platform::Color::white());
    label->SetRaycastTarget(false);
    auto* line = platform::UIFactory::CreateImage("Line", face->transform(), {size.x, 3}, platform::Color(0.5f, 0.6f, 0.75f, 1));
    // The offset is from the face's centre: for a height of 40 it gives -20 + 1.5 = -18.5, which
    // puts the 3-high line flush with the bottom edge.
    line->rectTransform()->SetAnchoredPosition({0, -size.y / 2 + 1.5f});
    line->SetRaycastTarget(false);
    auto* tab = face->gameObject()->AddComponent<UIItemModTab>();
    tab->Toggle = toggle;
    tab->Line = line;
    toggle->onValueChanged.AddListener([tab](bool on) { tab->Refresh(on); });
    // No change event has fired yet, so the unselected look is applied by hand.
    tab->Refresh(false);
    return tab;
}

void UIItemModTab::Select(bool isSelect) {
    if (Toggle) Toggle->SetIsOn(isSelect);
}

void UIItemModTab::Refresh(bool isOn) {
    if (auto* face = gameObject()->GetComponent<platform::Image>()) face->SetColor(isOn ? SelectedColor : NotSelectedColor);
    if (Line) Line->gameObject()->SetActive(!isOn);
}
