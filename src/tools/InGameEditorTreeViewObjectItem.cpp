#include "tools/InGameEditorTreeViewObjectItem.h"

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
    m_binding = true;
    IsFold = data.IsFold;
    if (auto* l = Label.Get()) l->SetText(data.DisplayName);
    if (auto* t = Expander.Get()) {
        t->gameObject()->SetActive(IsFold);
        t->SetIsOnWithoutNotify(IsExpanded());
    }
    SetTextColor(data.IsDirty ? platform::Color::magenta() : platform::Color::white());
    if (auto* h = Hover.Get()) h->SetColor(NormalColor);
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

void InGameEditorTreeViewObjectItem::OnItemPointerEnter() {
    if (auto* h = Hover.Get()) h->SetColor(HoveringColor);
}

void InGameEditorTreeViewObjectItem::OnItemPointerExit() {
    if (auto* h = Hover.Get()) h->SetColor(NormalColor);
}
