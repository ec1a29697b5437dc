#pragma once
// The shown row of one object-tree node: an icon (open folder, closed folder or row), a label, a
// hover image and the expander toggle, whose changes raise the fold events.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/treeview/TreeView.h"

namespace platform {
class Image;
class Label;
class Toggle;
}  // namespace platform

class InGameEditorTreeViewObjectItem : public platform::TreeViewItemContainer {
public:
    platform::Weak<platform::Label> Label;
    platform::Weak<platform::Image> Icon;
    // The icon's looks for an open folder, a closed folder and a row.
    platform::Color OpenFold{1.0f, 0.84f, 0.3f, 1};
    platform::Color CloseFold{0.8f, 0.55f, 0.2f, 1};
    platform::Color NotFold{0.6f, 0.75f, 0.9f, 1};
    platform::Weak<platform::Image> Hover;
    platform::Color NormalColor{0.12f, 0.13f, 0.16f, 1};
    platform::Color HoveringColor{0.2f, 0.22f, 0.28f, 1};
    platform::Color SelectingColor{0.2f, 0.35f, 0.55f, 1};
    platform::Weak<platform::Toggle> Expander;
    bool IsFold = false;

    // Shows a node: its name, fold state, icon and dirty colour.
    void Bind(const class ObjectDataItem& data);
    void SetExpanded(bool on) override;
    void RefreshIcon();
    void SetTextColor(platform::Color color);
    // The hover image stands behind an item that is not selected; a selected one shows without it.
    void RefreshHover();

protected:
    void Awake() override;
    void OnItemPointerEnter() override;
    void OnItemPointerExit() override;

private:
    void OnExpanderChanged(bool on);
    bool IsSelected() const;
    bool m_binding = false;
    bool m_pointerOver = false;
};
