/*
 * Fills a pop-up's labels and ties its life to the pool: it is reset to hidden when spawned, and
 * once a hide finishes it tells the manager and is then put away.
 */
#include "platform/views/UIPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"

namespace platform {

UIPopup::UIPopup() {
    SetCategory("Popup");
}

std::vector<Label*> UIPopup::labels() const {
    std::vector<Label*> out;
    for (const auto& w : m_labels)
        if (Label* l = w.Get()) out.push_back(l);
    // The search runs only if no label was ever added. When labels were added and have since been
    // destroyed, the list stays empty.
    if (m_labels.empty()) out = gameObject()->GetComponentsInChildren<Label>(true);
    return out;
}

void UIPopup::AddLabel(Label* label) {
    m_labels.emplace_back(label);
}

void UIPopup::SetLabels(const std::vector<std::string>& texts) {
    auto list = labels();
    for (size_t i = 0; i < list.size() && i < texts.size(); ++i) list[i]->SetText(texts[i]);
}

void UIPopup::OnSpawned() {
    // A reused pop-up must start out hidden, because Show does nothing on a view that is already
    // visible.
    ResetTo(ViewState::Hidden);
}

void UIPopup::OnHideFinishedInternal() {
    // Comes first, while the pop-up still exists: the manager drops it from its list and may start
    // the next queued one.
    UIPopupManager::OnPopupHidden(this);
    if (!m_removeWhenHidden) return;
    GameObject* go = gameObject();
    if (PoolManager::Get().IsSpawned(go))
        PoolManager::Get().Despawn(go);
    else
        Destroy(go);
}

}  // namespace platform
