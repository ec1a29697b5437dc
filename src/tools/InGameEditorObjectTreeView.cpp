/*
 * Turns the open table's rows into a tree, or into a flat list while a search text is set, and
 * reports clicks to the rest of the editor. OnRefreshTab copies the table's members into
 * ObjectDict, and ShowObjects builds items from that copy and hands them to the tree control.
 * m_items owns the items while the control, FoldDataItems and FileDataItems hold raw pointers to
 * them, so these have to be rebuilt together. Folding and dirty colours arrive as events and act
 * on the rows shown.
 */
#include "tools/InGameEditorObjectTreeView.h"

#include <charconv>
#include <unordered_map>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/JsonConfigObject.h"
#include "platform/treeview/TreeView.h"
#include "platform/widgets/Button.h"
#include "tools/InGameEditorItemEditorConfigTab.h"
#include "tools/InGameEditorSearchObject.h"
#include "tools/InGameEditorTreeViewObjectItem.h"
#include "tools/InGameEditorWorkFlowManager.h"
#include "tools/ObjectDataItem.h"

namespace {
// The whole text must be a number that fits long long: "-5" passes, while "+5", "5a" and an
// overflowing number do not.
bool IsIntegerText(const std::string& s) {
    if (s.empty()) return false;
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

// Splits at underscores; ShowObjects makes folders of all parts but the last.
// "skill_hero_attack_2_3" has five parts, from which "3" and "2" are taken off the end, leaving
// "skill", "hero" and "attack_2_3". A key of three parts or fewer is not joined up, so
// "attack_2_3" by itself gives three parts.
std::vector<std::string> InGameEditorObjectTreeView::SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = key.find('_', start);
        parts.push_back(key.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (parts.size() > 3) {
        // Short or numeric tails ("_2_3") stay with the name before them: "attack_2_3" is one row.
        std::string suffix;
        size_t keep = parts.size();
        while (keep > 3) {
            const std::string& p = parts[keep - 1];
            // The walk stops at the first longer word: in "a_b_cc_dd_12" only 12 is joined, giving
            // a fourth part "dd_12".
            if (p.size() > 1 && !IsIntegerText(p)) break;
            suffix = suffix.empty() ? p : p + "_" + suffix;
            --keep;
        }
        if (keep < parts.size()) {
            parts.resize(keep);
            parts.back() += "_" + suffix;
        }
    }
    return parts;
}

void InGameEditorObjectTreeView::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_InGameEditor_Init, this, [] {});
    bus.AddListener(CommonValue::GameEvent_InGameEditor_RefreshTab, this,
                    [this](InGameEditorItemEditorConfigTab* tab) { OnRefreshTab(tab); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_CloseTab, this,
                    [this](InGameEditorItemEditorConfigTab* tab) { OnCloseTab(tab); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_SearchObject, this,
                    [this](const std::string&) { ShowObjects(); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_ExpandFold, this,
                    [this](InGameEditorTreeViewObjectItem* item) { OnFold(item, true); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_CollapseFold, this,
                    [this](InGameEditorTreeViewObjectItem* item) { OnFold(item, false); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_SetODIDirty, this,
                    [this](ObjectDataItem* item, bool dirty) { OnSetDirty(item, dirty); });
    if (auto* view = TreeView.Get()) {
        view->BindItem = [](platform::TreeViewItemContainer& c, platform::TreeViewItem& data) {
            if (auto* row = dynamic_cast<InGameEditorTreeViewObjectItem*>(&c))
                row->Bind(static_cast<ObjectDataItem&>(data));
        };
        view->GetChildren = [](platform::TreeViewItem& data) { return data.Children; };
        view->ItemClicked = [this](const std::vector<platform::TreeViewItem*>& items) { OnItemClicked(items); };
        view->SelectionChanged = [view](const std::vector<platform::TreeViewItem*>&) {
            for (platform::TreeViewItemContainer* c : view->ShownContainers())
                if (auto* row = dynamic_cast<InGameEditorTreeViewObjectItem*>(c)) row->RefreshHover();
        };
        view->ItemCollapsed = [](platform::TreeViewItem&) {};
    }
    if (auto* b = BtnExpandAll.Get()) b->onClick.AddListener([this] { ExpandAll(); });
    if (auto* b = BtnCollapseAll.Get()) b->onClick.AddListener([this] { CollapseAll(); });
}

void InGameEditorObjectTreeView::OnDestroy() {
    // The control's callbacks capture this object or the view, so they are dropped before this
    // object goes away.
    if (auto* view = TreeView.Get()) {
        view->BindItem = nullptr;
        view->GetChildren = nullptr;
        view->ItemClicked = nullptr;
        view->SelectionChanged = nullptr;
        view->ItemCollapsed = nullptr;
    }
}

void InGameEditorObjectTreeView::OnRefreshTab(InGameEditorItemEditorConfigTab* tab) {
    ObjectDict.clear();
    CurrentJco = nullptr;
    // A null tab or a name without a loaded table leaves no rows, and the tree is still redrawn,
    // now empty.
    if (tab) {
        auto& docs = ConfigManager::Instance().ConfigJSONDict;
        if (auto it = docs.find(tab->ConfigName); it != docs.end()) CurrentJco = it->second.get();
    }
    if (CurrentJco)
        for (const auto& member : CurrentJco->Datas().Members()) ObjectDict.emplace_back(member.key, member.value);
    ShowObjects();
}

void InGameEditorObjectTreeView::OnCloseTab(InGameEditorItemEditorConfigTab*) {
    // m_items is left alone: the control can still point at those items until ShowObjects replaces
    // them.
    ObjectDict.clear();
    FoldDataItems.clear();
    FileDataItems.clear();
}

ObjectDataItem* InGameEditorObjectTreeView::NewItem(std::string name, platform::JsonNode node, std::string rowKey) {
    // Shared ownership is needed because the key-value panel takes its own reference with
    // shared_from_this and can hold it past a rebuild of the tree.
    m_items.push_back(std::make_shared<ObjectDataItem>(std::move(name), std::move(node), CurrentJco, std::move(rowKey)));
    return m_items.back().get();
}

void InGameEditorObjectTreeView::ShowObjects() {
    std::string search = SearchObject.Get() ? SearchObject.Get()->Text() : std::string();
    FoldDataItems.clear();
    FileDataItems.clear();
    // The shown rows still point at the old items until the control is given the new ones.
    std::vector<std::shared_ptr<ObjectDataItem>> old = std::move(m_items);
    m_items.clear();
    std::vector<platform::TreeViewItem*> roots;
    if (!search.empty()) {
        std::string coloured = Util::ColoredString(platform::Color::cyan(), search);
        for (auto& [key, node] : ObjectDict) {
            if (key.find(search) == std::string::npos) continue;
            std::string name;
            // Colours each hit that does not overlap an earlier one: searching "aa" in "aaab"
            // colours the first two letters and leaves "ab". The row gets the plain key as well,
            // since its name now carries the colouring.
            for (size_t at = 0;;) {
                size_t hit = key.find(search, at);
                if (hit == std::string::npos) {
                    name += key.substr(at);
                    break;
                }
                name += key.substr(at, hit - at) + coloured;
                at = hit + search.size();
            }
            ObjectDataItem* row = NewItem(std::move(name), node, key);
            roots.push_back(row);
            FileDataItems.push_back(row);
        }
    } else {
        // Folder lookup per list, the last folder of a name winning as a scan from the back would.
        std::unordered_map<const void*, std::unordered_map<std::string, ObjectDataItem*>> folders;
        // Keys "hero_a_x" and "hero_b" give one folder "hero" with a folder "a", holding row "x",
        // and a row "b". Folders are looked up by the address of the list they sit in, so equal
        // names under different parents stay apart; the addresses hold because each item has its
        // own allocation.
        for (auto& [key, node] : ObjectDict) {
            std::vector<std::string> parts = SplitKey(key);
            std::vector<platform::TreeViewItem*>* list = &roots;
            ObjectDataItem* parent = nullptr;
            for (size_t i = 0; i + 1 < parts.size(); ++i) {
                auto& byName = folders[list];
                ObjectDataItem*& folder = byName[parts[i]];
                if (!folder) {
                    folder = NewItem(parts[i], platform::JsonNode(), {});
                    folder->Parent = parent;
                    list->push_back(folder);
                    // A folder is listed before the folders inside it, and CollapseAll depends on
                    // that order.
                    FoldDataItems.push_back(folder);
                }
                parent = folder;
                list = &folder->Children;
            }
            ObjectDataItem* row = NewItem(parts.back(), node, key);
            row->Parent = parent;
            list->push_back(row);
            FileDataItems.push_back(row);
        }
    }
    if (auto* view = TreeView.Get()) view->SetItems(std::move(roots));
    ExpandAll();
    if (auto* view = TreeView.Get()) view->Refresh();
}

void InGameEditorObjectTreeView::ExpandAll() {
    if (auto* view = TreeView.Get())
        for (ObjectDataItem* folder : FoldDataItems) view->Expand(folder);
}

void InGameEditorObjectTreeView::CollapseAll() {
    auto* view = TreeView.Get();
    if (!view) return;
    // Goes backwards, so inner folders close before the ones around them; a folder without a shown
    // container is passed over.
    for (auto it = FoldDataItems.rbegin(); it != FoldDataItems.rend(); ++it)
        if (auto* shown = view->GetItemContainer(*it)) shown->SetExpanded(false);
}

void InGameEditorObjectTreeView::OnFold(InGameEditorTreeViewObjectItem* item, bool expand) {
    auto* view = TreeView.Get();
    if (!view || !item) return;
    auto* data = dynamic_cast<ObjectDataItem*>(item->Data());
    if (!data || !data->IsFold) return;
    if (expand)
        view->Expand(data);
    else
        view->Collapse(data);
    view->Refresh();
}

void InGameEditorObjectTreeView::OnSetDirty(ObjectDataItem* item, bool dirty) {
    if (!item) return;
    // The flag is stored on the item first, so it is kept even when no row shows the item; below,
    // only a container that holds this item is recoloured.
    item->IsDirty = dirty;
    auto* view = TreeView.Get();
    if (!view) return;
    for (auto* c : view->ShownContainers())
        if (c->Data() == item)
            if (auto* row = dynamic_cast<InGameEditorTreeViewObjectItem*>(c))
                row->SetTextColor(dirty ? platform::Color::magenta() : platform::Color::white());
}

void InGameEditorObjectTreeView::OnItemClicked(const std::vector<platform::TreeViewItem*>& items) {
    if (items.empty()) return;
    // Only the first clicked item counts. A folder flips open or shut and sends no ClickObject; a
    // row sends itself with the current table, which fills the key-value panel.
    auto* data = dynamic_cast<ObjectDataItem*>(items.front());
    if (!data) return;
    if (data->IsFold) {
        if (auto* view = TreeView.Get())
            if (auto* shown = view->GetItemContainer(data)) shown->SetExpanded(!shown->IsExpanded());
        return;
    }
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_ClickObject, data, CurrentJco);
}

void InGameEditorObjectTreeView::RefreshDirty() {
    auto& flows = InGameEditorWorkFlowManager::Instance();
    for (ObjectDataItem* row : FileDataItems) {
        bool dirty = flows.DirtyCount(row->TableName(), row->RowKey) > 0;
        // Recolouring walks the shown containers, so rows whose state did not change are skipped.
        if (dirty != row->IsDirty) OnSetDirty(row, dirty);
    }
}
