#pragma once
// What the cancel input does: whatever can be backed out of pushes a cancel action when it opens and
// removes it when it closes; the cancel key runs the newest, and escape opens the pause panel when
// there is nothing to cancel and nothing blocks it.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

// An action of the cancel stack. Two actions are equal when they name the same target and the same
// operation, so the owner can remove the one it pushed without keeping it.
struct CancelAction {
    const void* Target = nullptr;
    std::string Method;
    std::function<void()> Call;

    CancelAction() = default;
    CancelAction(const void* target, std::string method, std::function<void()> call)
        : Target(target), Method(std::move(method)), Call(std::move(call)) {}

    bool operator==(const CancelAction& other) const {
        return Target == other.Target && Method == other.Method;
    }
    void operator()() const {
        if (Call) Call();
    }
};

class CancelKeyManager : public Singleton<CancelKeyManager> {
public:
    // Newest last.
    std::vector<CancelAction> CancelStack;
    // Cancelling is off while this is not 0.
    int Blocks = 0;
    bool IsDelayHandleCancelUpOneFrame = false;
    bool IsPanelESCShowNow = false;

    // The start-up's set-up step.
    void Awake() { Clear(); }
    void Clear();
    void AddCancelAction(CancelAction act);
    // Removes the newest action equal to `act`; nothing when there is none.
    void RemoveCancelAction(const CancelAction& act);
    // Calls come in pairs; the counter is not bounded below.
    void SetBlocked(bool isBlocked);
    // Pops and runs until the stack is empty, including actions the popped ones push.
    void ExecuteAndClearCancelActions();
    void HandleCancel();
    // True when the pause panel was opened.
    bool HandleESC();
    void HandleCancelUpDelayOneFrame();
    // Run once per frame after all frame calls.
    void LateUpdate();

private:
    friend class Singleton<CancelKeyManager>;
    CancelKeyManager() = default;
};
