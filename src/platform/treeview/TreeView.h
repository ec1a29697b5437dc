#pragma once
// A virtualizing tree view: the owner gives it root data items, binds each shown row and supplies
// children when an item expands. Only the rows inside the viewport have containers; scrolling binds
// them to other items. Without a rectangle (headless) the viewport is a set number of rows.
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"

namespace platform {

class Transform;
class TreeView;

// A plain data item: a name, a parent and children.
class TreeViewItem {
public:
    TreeViewItem() = default;
    explicit TreeViewItem(std::string name) : DisplayName(std::move(name)) {}
    virtual ~TreeViewItem() = default;

    std::string DisplayName;
    TreeViewItem* Parent = nullptr;
    std::vector<TreeViewItem*> Children;
};

// The shown row of one data item. Derived rows draw it; the hooks are theirs to fill.
class TreeViewItemContainer : public Component,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerClickHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    TreeViewItem* Data() const { return m_data; }
    TreeView* Owner() const { return m_owner; }
    int Depth() const { return m_depth; }
    bool HasChildren() const { return m_hasChildren; }
    void SetHasChildren(bool on) { m_hasChildren = on; }
    bool IsExpanded() const;
    // Expands or collapses the row's data item through the tree.
    virtual void SetExpanded(bool on);

    void OnPointerEnter(PointerEventData&) override { OnItemPointerEnter(); }
    void OnPointerExit(PointerEventData&) override { OnItemPointerExit(); }
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData&) override { OnItemBeginDrag(); }
    void OnDrag(PointerEventData&) override { OnItemDrag(); }
    void OnEndDrag(PointerEventData&) override { OnItemEndDrag(); }

protected:
    virtual void OnItemPointerEnter() {}
    virtual void OnItemPointerExit() {}
    virtual void OnItemBeginDrag() {}
    virtual void OnItemDrag() {}
    virtual void OnItemEndDrag() {}
    bool WantsFrameCalls() const override { return false; }

private:
    friend class TreeView;
    TreeViewItem* m_data = nullptr;
    TreeView* m_owner = nullptr;
    int m_depth = 0;
    bool m_hasChildren = false;
};

class TreeView : public Component, public IScrollHandler {
public:
    // Makes one row container under the given parent (the tree's content).
    std::function<TreeViewItemContainer*(Transform* parent)> CreateContainer;
    // Shows a data item on a container: label, icon, fold state, has-children.
    std::function<void(TreeViewItemContainer&, TreeViewItem&)> BindItem;
    // The children of an item that expands.
    std::function<std::vector<TreeViewItem*>(TreeViewItem&)> GetChildren;
    std::function<void(const std::vector<TreeViewItem*>&)> ItemClicked;
    std::function<void(const std::vector<TreeViewItem*>&)> SelectionChanged;
    std::function<void(TreeViewItem&)> ItemCollapsed;

    float RowHeight = 28;
    float Indent = 22;

    // Rows kept when the tree has no rectangle of its own; 0 takes them from the rectangle.
    void SetViewportRows(int rows);
    int ViewportRows() const;
    // The parent of the row containers; the tree's own object when none is set.
    void SetContent(Transform* content);

    void SetItems(std::vector<TreeViewItem*> roots);
    const std::vector<TreeViewItem*>& Items() const { return m_roots; }
    void Expand(TreeViewItem* item);
    void Collapse(TreeViewItem* item);
    bool IsExpanded(const TreeViewItem* item) const { return m_expanded.count(item) != 0; }
    // The shown row of an item; null when the item is not inside the viewport.
    TreeViewItemContainer* GetItemContainer(const TreeViewItem* item);
    // Reports a click on a row as a player's click would.
    void ClickItem(TreeViewItem* item);
    const std::vector<TreeViewItem*>& Selection() const { return m_selection; }

    // Items in display order (expanded children follow their parent).
    const std::vector<TreeViewItem*>& Rows();
    int FirstRow() const { return m_first; }
    void ScrollToRow(int first);
    std::vector<TreeViewItemContainer*> ShownContainers();
    // Flattens and binds now instead of at the end of the frame.
    void Refresh();

    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override { if (m_dirty) Refresh(); }

private:
    struct Row {
        TreeViewItem* item;
        int depth;
    };
    void Flatten();
    void AddRows(TreeViewItem* item, int depth);
    const std::vector<TreeViewItem*>& ChildrenOf(TreeViewItem* item);

    std::vector<TreeViewItem*> m_roots;
    std::unordered_set<const TreeViewItem*> m_expanded;
    std::unordered_map<const TreeViewItem*, std::vector<TreeViewItem*>> m_children;
    std::vector<Row> m_rows;
    std::vector<TreeViewItem*> m_rowItems;
    std::vector<Weak<TreeViewItemContainer>> m_containers;
    std::vector<TreeViewItem*> m_selection;
    Transform* m_content = nullptr;
    int m_viewportRows = 0;
    int m_first = 0;
    bool m_flat = false;
    bool m_dirty = false;
};

}  // namespace platform
