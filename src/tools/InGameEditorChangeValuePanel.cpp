/*
 * Opens the value editors for one line and writes the result back on closing. The edit event leads
 * to OnEditKeyValue, which replaces the old items, shows the panel and records the starting text.
 * The close button compares the current text with that record and passes it to the line only if it
 * differs.
 */
#include "tools/InGameEditorChangeValuePanel.h"

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "tools/InGameEditorItemEditorChangeValue.h"
#include "tools/InGameEditorItemKeyValueLine.h"

void InGameEditorChangeValuePanel::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_InGameEditor_Init, this, [this] { SetShown(false); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_EditKeyValue, this,
                    [this](InGameEditorItemKeyValueLine* line) { OnEditKeyValue(line); });
    if (auto* b = BtnClose.Get()) b->onClick.AddListener([this] { OnClickBtnClose(); });
}

void InGameEditorChangeValuePanel::SetShown(bool on) {
    if (auto* mask = Mask.Get()) mask->gameObject()->SetActive(on);
    if (auto* panel = Panel.Get()) panel->SetActive(on);
}

bool InGameEditorChangeValuePanel::IsShown() const {
    auto* panel = Panel.Get();
    return panel && panel->activeSelf();
}

void InGameEditorChangeValuePanel::OnEditKeyValue(InGameEditorItemKeyValueLine* line) {
    // The old items go first, and RootItem is reset with them so that it does not point at a
    // destroyed item.
    if (auto* content = Content.Get()) Factory::Instance().DestroyChildrenInGameEditor(content);
    RootItem = nullptr;
    CurrentKVLine = line;
    // A null line empties the panel but leaves its visibility alone; closing then changes nothing.
    if (!line) return;
    std::string comment = line->GetComment();
    if (auto* c = Comment.Get()) {
        c->gameObject()->SetActive(!comment.empty());
        c->SetText(comment);
        if (!comment.empty()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
    SetShown(true);  // before the items, so that they wake under a shown parent
    RootItem = InGameEditorItemEditorChangeValue::CreateItems(*line, Content.Get());
    if (auto* panel = Panel.Get())
        if (auto* rect = platform::RectTransform::Of(panel)) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Taken from the editors, not from the line, so a mere difference in spelling is no edit: a
    // vector part left empty reads as 0 both now and at closing.
    InitValue = GetValue();
}

std::string InGameEditorChangeValuePanel::GetValue() const {
    return RootItem ? RootItem->GetValue() : std::string();
}

void InGameEditorChangeValuePanel::OnClickBtnClose() {
    std::string value = GetValue();
    if (CurrentKVLine && value != InitValue) CurrentKVLine->ChangeValue(value, true);
    SetShown(false);
}
