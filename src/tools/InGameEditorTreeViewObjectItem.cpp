/*
 * Draws one tree row from its data item and turns expander changes into fold events. Bind comes
 * first, since it sets IsFold, on which the icon and the way of expanding depend. Later changes
 * arrive through the toggle, which reports to OnExpanderChanged, and through the pointer calls,
 * which record their state and recolour the hover image.
 */
#include "tools/InGameEditorTreeViewObjectItem.h"

#include <algorithm>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "tools/ObjectDataItem.h"

void InGameEditorTreeViewObjectItem::Awake() {
    if (auto* t = Expander.Get()) t->onValueChanged.AddListener([this](bool on) { OnExpanderChanged(on); });
}

void InGameEditorTreeViewObjectItem::Bind(const ObjectDataItem& data) {
    // While this is set, OnExpanderChanged ignores the toggle, so filling a row with another
    // node's state cannot send fold events.
    m_binding = true;
    IsFold = data.IsFold;
    if (auto* l = Label.Get()) l->SetText(data.DisplayName);
    if (auto* t = Expander.Get()) {
        t->gameObject()->SetActive(IsFold);
        t->SetIsOnWithoutNotify(IsExpanded());
    }
    SetTextColor(data.IsDirty ? platform::Color::magenta() : platform::Color::white());
    RefreshHover();
    RefreshIcon();
    m_binding = false;
}

void InGameEditorTreeViewObjectItem::SetExpanded(bool on) {
    if (auto* t = Expander.Get(); t && IsFold)
        t->SetIsOn(on);  // the toggle's change raises the fold event the tree answers
    else
        platform::TreeViewItemContainer::SetExpanded(on);
}

void InGameEditorTreeViewObjectItem::OnExpanderChanged(bool on) {
    if (m_binding) return;
    GameEventDispatcher::Instance().Dispatch(
        on ? CommonValue::GameEvent_InGameEditor_ExpandFold : CommonValue::GameEvent_InGameEditor_CollapseFold,
        this);
    // Runs after the dispatch so that the icon follows the expansion state the listeners have
    // left.
    RefreshIcon();
}

void InGameEditorTreeViewObjectItem::RefreshIcon() {
    auto* icon = Icon.Get();
    if (!icon) return;
    if (!IsFold)
        icon->SetColor(NotFold);
    else
        icon->SetColor(IsExpanded() ? OpenFold : CloseFold);
}

void InGameEditorTreeViewObjectItem::SetTextColor(platform::Color color) {
    for (auto* l : gameObject()->GetComponentsInChildren<platform::Label>(true)) l->SetColor(color);
}

bool InGameEditorTreeViewObjectItem::IsSelected() const {
    const platform::TreeView* tree = Owner();
    // A row with no owning tree or no data counts as unselected and keeps its ordinary hover
    // colours.
    if (!tree || !Data()) return false;
    const auto& selection = tree->Selection();
    return std::find(selection.begin(), selection.end(), Data()) != selection.end();
}

void InGameEditorTreeViewObjectItem::RefreshHover() {
    auto* h = Hover.Get();
    if (!h) return;
    // The image lies on the row's own object and takes its clicks: it is cleared, not switched off.
    if (IsSelected())
        h->SetColor(platform::Color(0, 0, 0, 0));
    else
        h->SetColor(m_pointerOver ? HoveringColor : NormalColor);
}

void InGameEditorTreeViewObjectItem::OnItemPointerEnter() {
    // Recorded even while the row is selected, so a later RefreshHover picks the right colour once
    // the selection has moved on.
    m_pointerOver = true;
    RefreshHover();
}

void InGameEditorTreeViewObjectItem::OnItemPointerExit() {
    m_pointerOver = false;
    RefreshHover();
}
