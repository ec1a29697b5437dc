/*
 * Keeps cell edits as a list of records and computes a cell's text by replaying them over the
 * file's text. Index is the position of the last applied record, or -1 for none. Undo and redo
 * only move it, update the dirty count and then dispatch their event, so listeners read current
 * values.
 */
#include "tools/InGameEditorWorkFlowManager.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"

// The result refers either to NewValue or to the caller's own value, so it must not outlive them.
const std::string& WorkFlow::Work(const std::string& tab, const std::string& obj, const std::string& key,
                                  const std::string& value) const {
    return IsTab(tab) && IsObj(obj) && IsKey(key) ? NewValue : value;
}

void WorkFlow::Undo() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_UndoWorkFlow, this);
}

void WorkFlow::Redo() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RedoWorkFlow, this);
}

std::string InGameEditorWorkFlowManager::GetMetaValue(const std::string& tab, const std::string& obj,
                                                      const std::string& key) {
    auto& docs = ConfigManager::Instance().ConfigJSONDict;
    auto it = docs.find(tab);
    if (it == docs.end() || !it->second) return {};
    platform::JsonNode row = it->second->Datas()[obj];
    if (!row.IsObject()) return {};
    return row[key].Text();
}

std::string InGameEditorWorkFlowManager::GetValue(const std::string& tab, const std::string& obj,
                                                  const std::string& key) const {
    std::string value = GetMetaValue(tab, obj, key);
    // Later records win: with file text "5" and edits to "7" and "9", Index 1 gives "9", Index 0
    // gives "7" and Index -1 gives "5".
    for (int i = 0; i <= Index && i < static_cast<int>(AllWorkFlow.size()); ++i)
        value = AllWorkFlow[i].Work(tab, obj, key, value);
    return value;
}

void InGameEditorWorkFlowManager::AddWorkFlow(const std::string& tab, const std::string& obj,
                                              const std::string& key, const std::string& last,
                                              const std::string& now) {
    // The undone tail is dropped for good; its cells go back to what the applied records give.
    std::vector<WorkFlow> dropped(AllWorkFlow.begin() + (Index + 1), AllWorkFlow.end());
    // The copies are taken before this because UpdateDirty still needs each record's table, row
    // and key. With three records and Index 0, two are dropped, the new one is appended and Index
    // becomes 1.
    AllWorkFlow.erase(AllWorkFlow.begin() + (Index + 1), AllWorkFlow.end());
    AllWorkFlow.emplace_back(tab, obj, key, last, now);
    ++Index;
    for (auto& d : dropped) UpdateDirty(d);
    UpdateDirty(AllWorkFlow.back());
}

void InGameEditorWorkFlowManager::Undo() {
    if (Index < 0) return;
    WorkFlow& record = AllWorkFlow[Index];
    // Index moves first so that UpdateDirty, which reads GetValue, no longer counts this record.
    --Index;
    UpdateDirty(record);
    record.Undo();
}

void InGameEditorWorkFlowManager::Redo() {
    if (!IsCanRedo()) return;
    ++Index;
    WorkFlow& record = AllWorkFlow[Index];
    UpdateDirty(record);
    record.Redo();
}

int InGameEditorWorkFlowManager::DirtyCount(const std::string& tab, const std::string& obj) const {
    auto t = DirtyObjects.find(tab);
    if (t == DirtyObjects.end()) return 0;
    auto r = t->second.find(obj);
    return r == t->second.end() ? 0 : r->second;
}

void InGameEditorWorkFlowManager::UpdateDirty(const WorkFlow& record) {
    auto& keys = m_dirtyKeys[record.Tab][record.Object];
    // Compares texts rather than counting edits: changing "5" to "7" and back leaves the field
    // clean, and two edits of one field count once.
    if (GetValue(record.Tab, record.Object, record.Key) != GetMetaValue(record.Tab, record.Object, record.Key))
        keys.insert(record.Key);
    else
        keys.erase(record.Key);
    // Stored even at 0, so ObjectDataItem::CheckDirty finds the entry and can announce that the
    // row is clean again.
    DirtyObjects[record.Tab][record.Object] = static_cast<int>(keys.size());
}
