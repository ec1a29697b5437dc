#pragma once
// The hand's flip-mode button: while it is on, pressing a hand card flips it. The battle interface
// builds it.
#include "platform/engine/WorldState.h"

class UIBtnFlipMode {
public:
    virtual ~UIBtnFlipMode() = default;
    // The button in use, set when it is created; none before.
    static inline UIBtnFlipMode*& Instance = platform::WorldState::Static<UIBtnFlipMode*>(nullptr);
    // Enables or disables the button and refreshes its look.
    virtual void SetBtnInteractable(bool isActive);
};
