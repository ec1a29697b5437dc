#pragma once
// The data of one node of the editor's object tree: a folder, or a row of the open table with its
// JSON node. A row is addressed by its member key in "Datas"; `ID` is the text of its "ID" cell.
#include <memory>
#include <string>

#include "platform/json/JsonNode.h"
#include "platform/treeview/TreeView.h"

class JsonConfigObject;

class ObjectDataItem : public platform::TreeViewItem, public std::enable_shared_from_this<ObjectDataItem> {
public:
    // A folder when the node is invalid.
    ObjectDataItem(std::string name, platform::JsonNode configLine, JsonConfigObject* parentJco,
                   std::string rowKey = {});

    platform::JsonNode ConfigLine;
    JsonConfigObject* ParentJco = nullptr;
    std::string RowKey;
    std::string ID;
    bool IsFold = false;
    // The colour state, kept here so that a row scrolled into view is drawn with it.
    bool IsDirty = false;

    // The table name of the row's document.
    std::string TableName() const;
    // Announces the row's dirty state when the edit list holds a count for it.
    void CheckDirty();
};
