#pragma once
// The flip-mode button of the battle card panels: while it is on, pressing a hand card flips it
// instead of selecting it. The turn phases say when it may be used. Every switch of the mode and
// every change of whether it may be used drops the human side's card selection.
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/UIBtn.h"

namespace platform {
class Image;
class ParticleSystem;
class Transform;
}  // namespace platform

class UIBtnFlipMode : public UIBtn {
public:
    // None while the battle card panels are not built.
    static UIBtnFlipMode* Instance() { return s_instance.Get(); }
    // Builds "BtnFlipMode" with its icon and notify effect under `parent`.
    static UIBtnFlipMode* Build(platform::Transform* parent);

    platform::Weak<platform::ParticleSystem> Notify;
    platform::Weak<platform::Image> Icon;
    bool IsInteractable = false;
    bool IsOpen = false;

    bool IsInFlipMode() const { return IsOpen && IsInteractable; }
    // Off while there is no button.
    static bool IsInFlipModeNow() { return Instance() && Instance()->IsInFlipMode(); }
    void Open(bool isOpen);
    void Switch() { Open(!IsOpen); }
    void SetBtnInteractable(bool isOK);
    void Refresh();
    void ShowNotify(bool isShow);
    void OnClick() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static inline platform::Weak<UIBtnFlipMode>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnFlipMode>>();
};
