#pragma once
// The flip-mode button of the battle card panels. The turn phases say when it may be used; the
// card panels give it its look.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

class UIBtnFlipMode : public platform::Component {
public:
    // None while the battle card panels are not built.
    static UIBtnFlipMode* Instance() { return s_instance.Get(); }

    bool IsInteractable = false;
    void SetBtnInteractable(bool usable) { IsInteractable = usable; }
    // Flip mode: pressing a hand card flips it instead of selecting it. The button's switching
    // comes with the battle card panels; until then it stays off.
    bool IsOpen = false;
    bool IsInFlipMode() const { return IsOpen && IsInteractable; }
    // Off while there is no button.
    static bool IsInFlipModeNow() { return Instance() && Instance()->IsInFlipMode(); }

protected:
    void Awake() override { s_instance = platform::Weak<UIBtnFlipMode>(this); }

private:
    static inline platform::Weak<UIBtnFlipMode>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnFlipMode>>();
};
