#pragma once
// The end-turn button of the battle screen: ends the human side's phase when the phase and its
// state allow it, asking first when cards would be discarded or bandwidth is left; on a mine stage
// it offers to end the stage instead.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/UIBtn.h"

namespace platform {
class Label;
class ParticleSystem;
}  // namespace platform
class ItemConfigPlayerState;
class Player;
struct UserDataStruct;

class UIBtnEndTurn : public UIBtn {
public:
    static UIBtnEndTurn* Instance() { return s_instance.Get(); }

    // Draws attention to the button; made under it when the button has none.
    platform::ParticleSystem* Notify = nullptr;
    platform::Label* Label = nullptr;

    void OnClick() override;
    void ShowNotify(bool isShow);
    bool IsNotifyPlaying() const;
    void SetBtnInteractable(bool isOK);
    bool IsBtnInteractable() const;
    // True when no other interface element covers the button's label.
    bool IsNoUIOverlap() const;
    void OnPlayerStateChanged(Player* player, ItemConfigPlayerState* state);
    void OnBattleOver(bool isWin);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The list-form question with the never-remind toggle bound to one profile flag.
    void AskBeforeEndTurn(Player* side, const std::string& message, bool UserDataStruct::*neverRemind);
    bool m_isInteractable = true;

    static inline platform::Weak<UIBtnEndTurn>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnEndTurn>>();
};
