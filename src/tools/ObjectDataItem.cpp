/*
 * Holds one tree node's data and reads its dirty state from the workflow manager's counts, on
 * creation and whenever CheckDirty is called.
 */
#include "tools/ObjectDataItem.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/JsonConfigObject.h"
#include "tools/InGameEditorWorkFlowManager.h"

ObjectDataItem::ObjectDataItem(std::string name, platform::JsonNode configLine, JsonConfigObject* parentJco,
                               std::string rowKey)
    : platform::TreeViewItem(std::move(name)),
      ConfigLine(std::move(configLine)),
      ParentJco(parentJco),
      RowKey(std::move(rowKey)) {
    IsFold = !ConfigLine.IsValid();
    if (!IsFold) ID = ConfigLine["ID"].Text();
    // Comes last because it needs IsFold, ParentJco and RowKey. No shared_ptr owns the object yet,
    // so a listener cannot call shared_from_this during this event.
    CheckDirty();
}

std::string ObjectDataItem::TableName() const {
    return ParentJco ? ParentJco->ConfigName() : std::string();
}

void ObjectDataItem::CheckDirty() {
    if (IsFold) return;
    auto& dirty = InGameEditorWorkFlowManager::Instance().DirtyObjects;
    auto table = dirty.find(TableName());
    if (table == dirty.end()) return;
    auto row = table->second.find(RowKey);
    // No count leaves IsDirty as it was and sends no event; a stored 0 clears it and is announced.
    if (row == table->second.end()) return;
    IsDirty = row->second > 0;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SetODIDirty, this, IsDirty);
}
