/*
 * Fills one pooled property row and decides what hovering it shows. BuildTemplate makes the parts,
 * Awake ties the pointer events to the row, and Init sets the contents for each use. A row with
 * hover text of its own opens its own box; otherwise the hover goes to the handlers its owner set,
 * which last until the row is despawned.
 */
#include "battle/UIItemUnitBaseProperty.h"

#include "battle/UIUnitInfoShared.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

void UIItemUnitBaseProperty::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({420, 56});
    // The row's own picture catches the pointer for its hover box.
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.01f});
    auto* layout = go.AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    auto* self = go.AddComponent<UIItemUnitBaseProperty>();
    self->Icon = UIPieces::AddImage(go.transform(), "Icon", {48, 48});
    self->Icon->SetRaycastTarget(false);
    self->Icon->SetPreserveAspect(true);
    self->Name = UIPieces::AddLabel(go.transform(), "Name");
    self->Number = UIPieces::AddLabel(go.transform(), "Number");
}

void UIItemUnitBaseProperty::Awake() {
    BaseUI::Awake();
    unit_info::OnHover(gameObject(), [this] { OnPointerEnter(); }, [this] { OnPointerExit(); });
}

void UIItemUnitBaseProperty::Init(const std::string& icon, const std::string& name, const std::string& number,
                                  const std::string& hoveringName, const std::string& hoveringDesc) {
    Icon->SetSprite(icon);
    // An image without a picture draws a white box; the row keeps its place with a clear one.
    Icon->SetColor(icon.empty() ? platform::Color(1, 1, 1, 0) : platform::Color::white());
    Name->SetText(name);
    Number->SetText(number);
    HoveringName = hoveringName;
    HoveringDesc = hoveringDesc;
}

void UIItemUnitBaseProperty::OnPointerEnter() {
    // One of the two texts is enough, and they win over OnAreaEnter, so an owner that wants its
    // handler called must pass both empty.
    if (!HoveringName.empty() || !HoveringDesc.empty()) {
        unit_info::PopBoxAt(DescBox, gameObject(), HoveringName, HoveringDesc);
        return;
    }
    if (OnAreaEnter) OnAreaEnter(this);
}

void UIItemUnitBaseProperty::OnPointerExit() {
    unit_info::CloseBox(DescBox);
    // Runs even after the row showed its own box, so the owner's handler must cope with having
    // nothing open.
    if (OnAreaExit) OnAreaExit();
}

void UIItemUnitBaseProperty::OnDespawned() {
    unit_info::CloseBox(DescBox);
    // Init does not reset the handlers, so a reused row would otherwise still call its previous
    // owner.
    OnAreaEnter = nullptr;
    OnAreaExit = nullptr;
    BaseUI::OnDespawned();
}
