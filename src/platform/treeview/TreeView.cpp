/*
 * Flattens the expanded part of an item tree into rows and binds a window of them, starting at
 * m_first, to a reused pool of containers. Two flags drive the work: m_flat says the row list
 * matches the expansion state, and m_dirty says the containers need binding. Changes mostly just
 * set these flags, and Refresh catches up in LateUpdate or when a caller asks for containers.
 */
#include "platform/treeview/TreeView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

bool TreeViewItemContainer::IsExpanded() const {
    return m_owner && m_data && m_owner->IsExpanded(m_data);
}

void TreeViewItemContainer::SetExpanded(bool on) {
    if (!m_owner || !m_data) return;
    if (on)
        m_owner->Expand(m_data);
    else
        m_owner->Collapse(m_data);
}

void TreeViewItemContainer::OnPointerClick(PointerEventData&) {
    if (m_owner && m_data) m_owner->ClickItem(m_data);
}

void TreeView::SetViewportRows(int rows) {
    m_viewportRows = std::max(0, rows);
    m_dirty = true;
}

int TreeView::ViewportRows() const {
    if (m_viewportRows > 0) return m_viewportRows;
    if (auto* rect = RectTransform::Of(gameObject())) {
        float h = rect->rect().height;
        // Rounds up so a partly visible last row gets a container: height 100 at row height 28
        // gives 4.
        if (h > 0 && RowHeight > 0) return std::max(1, static_cast<int>(std::ceil(h / RowHeight)));
    }
    return 1;
}

void TreeView::SetContent(Transform* content) {
    m_content = content;
    m_dirty = true;
}

void TreeView::SetItems(std::vector<TreeViewItem*> roots) {
    m_roots = std::move(roots);
    m_expanded.clear();
    m_children.clear();
    m_selection.clear();
    m_first = 0;
    m_flat = false;
    m_dirty = true;
}

// Asks for an item's children once and caches the answer until the item is expanded again or
// SetItems clears the cache. Without a GetChildren callback the item's own list is used.
const std::vector<TreeViewItem*>& TreeView::ChildrenOf(TreeViewItem* item) {
    auto it = m_children.find(item);
    if (it == m_children.end()) {
        std::vector<TreeViewItem*> kids = GetChildren ? GetChildren(*item) : item->Children;
        it = m_children.emplace(item, std::move(kids)).first;
    }
    return it->second;
}

void TreeView::Expand(TreeViewItem* item) {
    if (!item || m_expanded.count(item)) return;
    m_expanded.insert(item);
    m_children.erase(item);  // asked again on every expansion
    m_flat = false;
    m_dirty = true;
}

void TreeView::Collapse(TreeViewItem* item) {
    // Erase returns 0 for an item that was not expanded, so ItemCollapsed fires only on a real
    // change. Expanded descendants stay in the set and show open again when this item reopens.
    if (!item || !m_expanded.erase(item)) return;
    m_flat = false;
    m_dirty = true;
    if (ItemCollapsed) ItemCollapsed(*item);
}

void TreeView::AddRows(TreeViewItem* item, int depth) {
    m_rows.push_back({item, depth});
    m_rowItems.push_back(item);
    if (!m_expanded.count(item)) return;
    // The recursion may add cache entries while this list is being walked; unordered_map keeps
    // references to its elements valid through that.
    for (TreeViewItem* child : ChildrenOf(item)) AddRows(child, depth + 1);
}

void TreeView::Flatten() {
    if (m_flat) return;
    m_rows.clear();
    m_rowItems.clear();
    for (TreeViewItem* root : m_roots) AddRows(root, 0);
    m_flat = true;
}

const std::vector<TreeViewItem*>& TreeView::Rows() {
    Flatten();
    return m_rowItems;
}

void TreeView::ScrollToRow(int first) {
    Flatten();
    // Keeps the last page full: 10 rows in a viewport of 4 allow a first row of at most 6.
    int maxFirst = std::max(0, static_cast<int>(m_rows.size()) - ViewportRows());
    first = std::clamp(first, 0, maxFirst);
    if (first == m_first) return;
    m_first = first;
    m_dirty = true;
}

void TreeView::OnScroll(PointerEventData& eventData) {
    // One notch of the wheel moves three rows; up shows earlier rows.
    int rows = static_cast<int>(std::lround(-eventData.scrollDelta.y * 3));
    // A scroll of less than a sixth of a notch rounds to zero rows.
    if (rows == 0) return;
    ScrollToRow(m_first + rows);
    Refresh();
}

void TreeView::Refresh() {
    Flatten();
    // Cleared before binding, so a change made inside BindItem marks the tree dirty again for a
    // later pass.
    m_dirty = false;
    int wanted = ViewportRows();
    int maxFirst = std::max(0, static_cast<int>(m_rows.size()) - wanted);
    // Collapsing can shorten the list below the old scroll position, so it is clamped again here.
    m_first = std::clamp(m_first, 0, maxFirst);
    int shown = std::min(wanted, static_cast<int>(m_rows.size()) - m_first);
    Transform* parent = m_content ? m_content : transform();
    // The pool grows to the largest number of rows shown and never shrinks; surplus containers are
    // deactivated below.
    while (static_cast<int>(m_containers.size()) < shown && CreateContainer) {
        TreeViewItemContainer* c = CreateContainer(parent);
        if (!c) break;
        m_containers.emplace_back(c);
    }
    for (int i = 0; i < static_cast<int>(m_containers.size()); ++i) {
        TreeViewItemContainer* c = m_containers[i].Get();
        if (!c) continue;
        if (i >= shown) {
            c->m_data = nullptr;
            c->gameObject()->SetActive(false);
            continue;
        }
        const Row& row = m_rows[m_first + i];
        // Owner and data are set before BindItem runs, so the callback can use IsExpanded and
        // Depth on the row.
        c->m_owner = this;
        c->m_data = row.item;
        c->m_depth = row.depth;
        c->m_hasChildren = !row.item->Children.empty();
        if (auto* rect = RectTransform::Of(c->gameObject())) {
            // Positions count from the top of the window, not the list: the third container (i =
            // 2) at depth 1 sits at x 22, y -56 with the default sizes.
            rect->SetAnchoredPosition({row.depth * Indent, -i * RowHeight});
            // Rows reach the right edge of the tree whatever their depth.
            if (auto* area = RectTransform::Of(parent->gameObject()); area && area->rect().width > 0)
                rect->SetSizeDelta({area->rect().width - row.depth * Indent, rect->sizeDelta().y});
        }
        c->gameObject()->SetActive(true);
        if (BindItem) BindItem(*c, *row.item);
    }
}

TreeViewItemContainer* TreeView::GetItemContainer(const TreeViewItem* item) {
    // Pending changes are bound first, since a container may still hold the item it showed before
    // a scroll or expansion.
    if (m_dirty) Refresh();
    for (auto& w : m_containers)
        if (TreeViewItemContainer* c = w.Get(); c && c->m_data == item && c->gameObject()->activeSelf()) return c;
    return nullptr;
}

std::vector<TreeViewItemContainer*> TreeView::ShownContainers() {
    if (m_dirty) Refresh();
    std::vector<TreeViewItemContainer*> out;
    for (auto& w : m_containers)
        if (TreeViewItemContainer* c = w.Get(); c && c->m_data && c->gameObject()->activeSelf()) out.push_back(c);
    return out;
}

void TreeView::ClickItem(TreeViewItem* item) {
    if (!item) return;
    std::vector<TreeViewItem*> clicked{item};
    // Clicking the selected item again skips SelectionChanged but still raises ItemClicked. The
    // selection is stored before either callback, so both can read it from the tree.
    if (m_selection != clicked) {
        m_selection = clicked;
        if (SelectionChanged) SelectionChanged(m_selection);
    }
    if (ItemClicked) ItemClicked(clicked);
}

}  // namespace platform
