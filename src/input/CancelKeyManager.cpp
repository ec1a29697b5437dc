#include "input/CancelKeyManager.h"

#include "cards/Card.h"
#include "input/InputManager.h"
#include "frontend/UIPanelESC.h"

void CancelKeyManager::Clear() {
    CancelStack.clear();
    Blocks = 0;
}

void CancelKeyManager::AddCancelAction(CancelAction act) {
    CancelStack.push_back(std::move(act));
}

void CancelKeyManager::RemoveCancelAction(const CancelAction& act) {
    for (auto it = CancelStack.rbegin(); it != CancelStack.rend(); ++it) {
        if (*it == act) {
            CancelStack.erase(std::next(it).base());
            return;
        }
    }
}

void CancelKeyManager::SetBlocked(bool isBlocked) {
    Blocks += isBlocked ? 1 : -1;
}

void CancelKeyManager::ExecuteAndClearCancelActions() {
    while (!CancelStack.empty()) {
        CancelAction act = std::move(CancelStack.back());
        CancelStack.pop_back();
        act();
    }
    CancelStack.clear();
}

void CancelKeyManager::HandleCancel() {
    if (Blocks != 0 || CancelStack.empty()) return;
    // Popped before it runs, so the owner's own removal on closing finds nothing.
    CancelAction act = std::move(CancelStack.back());
    CancelStack.pop_back();
    act();
}

bool CancelKeyManager::HandleESC() {
    if (Blocks != 0 || !CancelStack.empty() || UIPanelESC::Blocks != 0) return false;
    UIPanelESC* panel = UIPanelESC::Get();
    return panel && panel->TryShow();
}

void CancelKeyManager::HandleCancelUpDelayOneFrame() {
    Card::IsDoNotShowUnitPanelNext = false;
}

void CancelKeyManager::LateUpdate() {
    if (IsDelayHandleCancelUpOneFrame) HandleCancelUpDelayOneFrame();
    IsDelayHandleCancelUpOneFrame = false;
    IsPanelESCShowNow = false;
    InputManager& input = InputManager::Instance();
    if (input.IsESCKeyDown()) {
        IsPanelESCShowNow = HandleESC();
        if (IsPanelESCShowNow) return;
    }
    if (input.IsCancelKeyDown()) HandleCancel();
    if (input.IsCancelKeyUp()) IsDelayHandleCancelUpOneFrame = true;
}
