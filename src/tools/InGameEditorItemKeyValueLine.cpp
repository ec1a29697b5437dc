/*
 * Shows one field of a row and keeps its text and colour in step with the edit list. Init, Reread
 * and a new edit all go through ChangeValue, which compares the text with the file's and, for an
 * edit, records it and announces the row's state. Until ParentOdi is set the table and row names
 * are empty.
 */
#include "tools/InGameEditorItemKeyValueLine.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/JsonConfigObject.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "tools/InGameEditorWorkFlowManager.h"
#include "tools/ObjectDataItem.h"

void InGameEditorItemKeyValueLine::OnSpawned() {
    IsDirty = true;  // the first SetDirty(false) paints the clean colour
    SetDirty(false);
}

std::string InGameEditorItemKeyValueLine::TableName() const {
    return ParentOdi ? ParentOdi->TableName() : std::string();
}

std::string InGameEditorItemKeyValueLine::RowID() const {
    return ParentOdi ? ParentOdi->RowKey : std::string();
}

void InGameEditorItemKeyValueLine::Init(const std::string& key, const std::string& value, const TypeDesc* fieldType,
                                        std::shared_ptr<ObjectDataItem> parent) {
    ParentOdi = std::move(parent);
    FieldType = fieldType;
    Key = key;
    if (auto* l = KeyText.Get()) l->SetText(key);
    if (auto* l = ValueText.Get()) l->SetText(value);
    if (auto* i = KeyIcon.Get()) i->gameObject()->SetActive(false);
    if (auto* i = ValueIcon.Get()) i->gameObject()->SetActive(false);
    // The text set above is a first filling; the edit list's current text replaces it, so an
    // earlier edit shows again when the row is reopened.
    ChangeValue(InGameEditorWorkFlowManager::Instance().GetValue(TableName(), RowID(), Key), false);
}

void InGameEditorItemKeyValueLine::ChangeValue(const std::string& text, bool isCreateWorkFlow) {
    auto& flows = InGameEditorWorkFlowManager::Instance();
    if (auto* l = ValueText.Get()) l->SetText(text);
    // Dirty means different from the file, not edited: typing the file's text back makes the line
    // clean.
    bool dirty = InGameEditorWorkFlowManager::GetMetaValue(TableName(), RowID(), Key) != text;
    if (isCreateWorkFlow) {
        // The old text is read before the edit is added, and DirtyCount below is asked after it,
        // so that the edit records what it replaces and the row's colour counts it.
        std::string last = flows.GetValue(TableName(), RowID(), Key);
        flows.AddWorkFlow(TableName(), RowID(), Key, last, text);
    }
    Value = text;
    SetDirty(dirty);
    // The row's item in the tree takes the row's new colour at once.
    if (isCreateWorkFlow && ParentOdi)
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SetODIDirty, ParentOdi.get(),
                                                 flows.DirtyCount(TableName(), RowID()) > 0);
}

void InGameEditorItemKeyValueLine::Reread() {
    ChangeValue(InGameEditorWorkFlowManager::Instance().GetValue(TableName(), RowID(), Key), false);
}

void InGameEditorItemKeyValueLine::SetDirty(bool dirty) {
    if (dirty == IsDirty) return;
    IsDirty = dirty;
    platform::Color c = dirty ? platform::Color::magenta() : Util::HexToColor(CleanColor);
    if (auto* l = KeyText.Get()) l->SetColor(c);
    if (auto* l = ValueText.Get()) l->SetColor(c);
}

std::string InGameEditorItemKeyValueLine::GetComment() const {
    if (!ParentOdi || !ParentOdi->ParentJco) return {};
    return ParentOdi->ParentJco->Comments()[Key].Text();
}

void InGameEditorItemKeyValueLine::OnPointerClick(platform::PointerEventData& eventData) {
    // A count of exactly two sends the event; a third click in a row sends nothing more.
    if (eventData.clickCount == 2)
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_EditKeyValue, this);
}
