/*
 * Fills the panel with one line per field when a row is clicked in the tree. OnClickObject clears
 * the old lines, looks up the row type by the table's name and spawns a line for each field; Lines
 * finds them again among the parent's children, so no separate list has to be kept in step.
 */
#include "tools/InGameEditorKeyValueContent.h"

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/FieldMetadata.h"
#include "core/FieldRegistry.h"
#include "core/GameEventDispatcher.h"
#include "data/JsonConfigObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "tools/InGameEditorItemKeyValueLine.h"
#include "tools/ObjectDataItem.h"

void InGameEditorKeyValueContent::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_InGameEditor_Init, this, [] {});
    bus.AddListener(CommonValue::GameEvent_InGameEditor_ClickObject, this,
                    [this](ObjectDataItem* item, JsonConfigObject* jco) { OnClickObject(item, jco); });
}

void InGameEditorKeyValueContent::OnClickObject(ObjectDataItem* item, JsonConfigObject* jco) {
    platform::Transform* parent = Content.Get() ? Content.Get() : transform();
    Factory::Instance().DestroyChildrenInGameEditor(parent);
    // Shared ownership keeps the row alive after the tree has replaced its items, because the
    // lines refer to it. The item must already be owned by a shared_ptr.
    CurrentOdi = item ? item->shared_from_this() : nullptr;
    CurrentJco = jco;
    auto notice = [this](const std::string& text) {
        if (auto* n = Notice.Get()) {
            n->gameObject()->SetActive(!text.empty());
            n->SetText(text);
        }
    };
    notice("");
    // A click without a table or a row leaves the panel empty and the notice hidden.
    if (!jco || !CurrentOdi) return;
    const TypeDesc* rowType = field_metadata::RowTypeOfTable(jco->ConfigName());
    if (!rowType) {
        // The dialog table's rows are not named after it: the row is shown as its file text.
        notice("No row type Item" + jco->ConfigName() + ": the row is shown as it stands in the file\n" +
               CurrentOdi->ConfigLine.ToJson(2));
        return;
    }
    for (const MemberDesc* field : field_metadata::FieldsBaseFirst(*rowType, true)) {
        platform::Transform* t = Factory::Instance().CreateInGameEditor("InGameEditorItemEditorKeyValueLine", parent);
        if (!t) continue;
        auto* line = t->gameObject()->GetComponent<InGameEditorItemKeyValueLine>();
        if (!line) continue;
        // The second argument is a placeholder: the line's Init overwrites it with the text from
        // the edit list.
        line->Init(field->name, field->name, FieldRegistry::Get().Find(field->typeName), CurrentOdi);
        if (auto* toggle = line->Toggle.Get()) toggle->SetGroup(TG.Get());
    }
}

std::vector<InGameEditorItemKeyValueLine*> InGameEditorKeyValueContent::Lines() const {
    std::vector<InGameEditorItemKeyValueLine*> out;
    // The parent is chosen by the same rule as in OnClickObject; the two must agree or the lines
    // are not found. Inactive lines are left out.
    platform::Transform* parent = Content.Get() ? Content.Get() : transform();
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* line = parent->GetChild(i)->gameObject()->GetComponent<InGameEditorItemKeyValueLine>();
            line && line->gameObject()->activeSelf())
            out.push_back(line);
    return out;
}

void InGameEditorKeyValueContent::RereadLines() {
    for (auto* line : Lines()) line->Reread();
}
