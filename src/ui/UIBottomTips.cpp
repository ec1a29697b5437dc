/*
 * Puts a randomly picked tip into a label whenever the enclosing view starts to show. Awake finds
 * that view and subscribes, and Refresh gathers the ids, picks one and writes its text.
 */
#include "ui/UIBottomTips.h"

#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Label.h"

// The search starts at this object and climbs, stopping at the nearest view. The listener holds a
// weak reference because the view can outlive this component. Without a view above, nothing is
// subscribed.
void UIBottomTips::Awake() {
    for (platform::Transform* t = transform(); t; t = t->parent()) {
        if (auto* view = t->gameObject()->GetComponent<platform::UIView>()) {
            platform::Weak<UIBottomTips> self(this);
            view->onShowStart.AddListener([self] {
                if (auto* tips = self.Get()) tips->OnViewShow();
            });
            return;
        }
    }
}

void UIBottomTips::Refresh() {
    AllTipsID.clear();
    auto* table = ConfigManager::Instance().GetConfig<ConfigTip>();
    for (const auto& [id, row] : table->GetAllItems()) AllTipsID.push_back(id);
    if (AllTipsID.empty()) return;  // nothing to show: the label keeps its text
    std::string id = ExtendFunc::GetRandom(AllTipsID);
    auto row = table->GetItem(id);
    auto* label = TipText.Get();
    if (!label || !row) return;
    ExtendFunc::SetText(label, row->Desc ? row->Desc->ToString() : std::string(), true);
}
