#pragma once
// A view shown from a template by name, over the other views: it carries text labels to fill and,
// usually, an auto-hide delay; once hidden it goes back to its pool (or is destroyed).
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/pool/IPoolHooks.h"
#include "platform/views/UIView.h"

namespace platform {

class Label;

class UIPopup : public UIView, public IPoolHooks {
public:
    UIPopup();

    const std::string& templateName() const { return m_template; }
    // The labels set on the pop-up, or when none were, every label under it in hierarchy order.
    std::vector<Label*> labels() const;
    void AddLabel(Label* label);
    // Fills the labels in order, as far as there are texts.
    void SetLabels(const std::vector<std::string>& texts);
    // Whether a hidden pop-up is put away (default) or kept for showing again.
    bool removeWhenHidden() const { return m_removeWhenHidden; }
    void SetRemoveWhenHidden(bool on) { m_removeWhenHidden = on; }

    // Shown through the queue: later queued pop-ups wait until this one has hidden.
    bool queued() const { return m_queued; }

    void OnSpawned() override;

protected:
    void OnHideFinishedInternal() override;

private:
    friend class UIPopupManager;
    std::string m_template;
    std::vector<Weak<Label>> m_labels;
    bool m_removeWhenHidden = true;
    bool m_queued = false;
};

}  // namespace platform
