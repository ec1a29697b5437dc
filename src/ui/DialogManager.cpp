/*
 * Routes a story line either to the dialog panel or to a communication. StartDialog reads the
 * config row first: a row naming a communication goes to StartCommunication if IsPlayCommunication
 * allows it, and other rows go to the panel. Before starting, both paths stop what the panel is
 * playing. The callback is passed along by move, and where nothing can be played it is run from
 * here instead.
 */
#include "ui/DialogManager.h"

#include "battle/StageManager.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "starmap/StarNodeManager.h"
#include "ui/IPanelBase.h"
#include "ui/UIManager.h"
#include "ui/UIPanelDialog.h"

namespace {
bool IsPanelShown(const char* name) {
    platform::UIView* view = UIManager::Instance().GetPanel(name);
    return view && view->IsVisible();
}
}  // namespace

bool DialogManager::IsPlayCommunication() {
    const auto& galaxy = StarNodeManager::Instance().ConfigLine;
    // A missing galaxy row, a missing field and a false value all count as not customisable, and
    // so allow the communication.
    const bool canCustomize = galaxy && galaxy->IsCanCustomize && galaxy->IsCanCustomize->Value();
    return !canCustomize || IsPanelShown("PanelAllMissionsAccomplished") || IsPanelShown("PanelBattleResult");
}

void DialogManager::StartDialog(const std::string& id, Action callback, bool isOverrideSortingOrder,
                                const std::string& showOverLayer, int sortingOrderOffset) {
    // Kept even when the lookup gives null. An unknown id has no communication, so it still goes
    // on to the dialog panel.
    LastDialogConfigLine = ConfigManager::Instance().GetConfig<ConfigDialog>()->GetItem(id);
    const std::string communication = LastDialogConfigLine && LastDialogConfigLine->UseCommunication
                                          ? LastDialogConfigLine->UseCommunication->Value()
                                          : std::string{};
    if (!communication.empty()) {
        if (IsPlayCommunication())
            StartCommunication(communication, std::move(callback));
        else if (callback)
            TimerManager::Instance().SetNextFrameAndForget(std::move(callback));
        return;
    }
    UIPanelDialog* panel = UIPanelDialog::Instance();
    if (!panel) {
        // With no panel the callback runs at once, before StartDialog returns.
        if (callback) callback();
        return;
    }
    panel->StopCommunication();
    panel->StartDialog(id, std::move(callback), true, false, isOverrideSortingOrder, showOverLayer,
                       sortingOrderOffset);
}

void DialogManager::StartDialog(const std::string& id, Action callback, bool isOverrideSortingOrder,
                                IPanelBase* panel, int sortingOrderOffset) {
    std::string layer;
    // The walk starts at the parent, so the panel's own view is passed over and the nearest view
    // above it gives the layer. With none found, the layer stays empty.
    if (panel && panel->GetUIView())
        for (platform::Transform* t = panel->GetUIView()->transform()->parent(); t; t = t->parent())
            if (auto* parent = t->gameObject()->GetComponent<platform::UIView>()) {
                layer = parent->viewName();
                break;
            }
    StartDialog(id, std::move(callback), isOverrideSortingOrder, layer, sortingOrderOffset);
}

void DialogManager::StartCommunication(const std::string& id, Action callback) {
    UIPanelDialog* panel = UIPanelDialog::Instance();
    if (!panel) {
        if (callback) callback();
        return;
    }
    panel->StopCommunication();
    panel->StopDialog();
    auto& stage = StageManager::Instance();
    if (stage.IsInStage && stage.ConfigLine && stage.ConfigLine->IsBossStage()) {
        // Both flags are cleared before the communication starts, so values left by an earlier
        // boss stage don't carry over. The timer later sets its own flag before trying the music
        // step, which would otherwise see the old value.
        UIPanelDialog::IsCommuniFinish = false;
        UIPanelDialog::Is6SecFinish = false;
        TimerManager::Instance().SetTimer(kBossMusicDelay, [] {
            UIPanelDialog::Is6SecFinish = true;
            UIPanelDialog::TryPlayBossMusicStep();
        });
    }
    panel->StartCommunication(id, std::move(callback), true);
}

void DialogManager::StopDialog() {
    if (UIPanelDialog* panel = UIPanelDialog::Instance()) panel->StopDialog();
}
