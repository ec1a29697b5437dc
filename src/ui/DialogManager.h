#pragma once
// The one entry for story lines: plays a dialog row on the dialog panel, or the conversation scene a
// row stands for, and runs the caller's callback exactly once when it ends or is cut short.
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"

class ItemConfigConfigDialog;
class IPanelBase;

class DialogManager : public Singleton<DialogManager> {
public:
    using Action = std::function<void()>;
    static constexpr float kBossMusicDelay = 6;

    std::shared_ptr<ItemConfigConfigDialog> LastDialogConfigLine;

    void StartDialog(const std::string& id, Action callback, bool isOverrideSortingOrder = false,
                     const std::string& showOverLayer = "", int sortingOrderOffset = 10);
    // The same over the layer of `panel`'s parent view.
    void StartDialog(const std::string& id, Action callback, bool isOverrideSortingOrder, IPanelBase* panel,
                     int sortingOrderOffset);
    void StartCommunication(const std::string& id, Action callback);
    void StopDialog();
    // Whether a row with a conversation plays it: always in a galaxy that cannot be customised (or
    // when no galaxy row is current), or while a result panel is shown.
    static bool IsPlayCommunication();

private:
    friend class Singleton<DialogManager>;
    DialogManager() = default;
};
