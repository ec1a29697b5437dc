#pragma once
// The open table's rows as a folder tree built from their keys, or, while the object search field
// holds a text, as a flat list of the rows whose key contains it. A click on a row announces it to
// the key-value list.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/json/JsonNode.h"

namespace platform {
class Button;
class TreeView;
class TreeViewItem;
}  // namespace platform
class InGameEditorSearchObject;
class InGameEditorItemEditorConfigTab;
class InGameEditorTreeViewObjectItem;
class JsonConfigObject;
class ObjectDataItem;

class InGameEditorObjectTreeView : public platform::Component {
public:
    platform::Weak<platform::TreeView> TreeView;
    platform::Weak<InGameEditorSearchObject> SearchObject;
    platform::Weak<platform::Button> BtnExpandAll;
    platform::Weak<platform::Button> BtnCollapseAll;

    // Row key -> row node, in file order, comment rows included.
    std::vector<std::pair<std::string, platform::JsonNode>> ObjectDict;
    std::vector<ObjectDataItem*> FoldDataItems;
    std::vector<ObjectDataItem*> FileDataItems;
    JsonConfigObject* CurrentJco = nullptr;

    // The folder names and the row name a key is shown under, last part the row.
    static std::vector<std::string> SplitKey(const std::string& key);

    void ShowObjects();
    void ExpandAll();
    void CollapseAll();
    // Every row takes its dirty colour from the edit list again.
    void RefreshDirty();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRefreshTab(InGameEditorItemEditorConfigTab* tab);
    void OnCloseTab(InGameEditorItemEditorConfigTab* tab);
    void OnFold(InGameEditorTreeViewObjectItem* item, bool expand);
    void OnSetDirty(ObjectDataItem* item, bool dirty);
    void OnItemClicked(const std::vector<platform::TreeViewItem*>& items);
    ObjectDataItem* NewItem(std::string name, platform::JsonNode node, std::string rowKey);
    std::vector<std::shared_ptr<ObjectDataItem>> m_items;
};
