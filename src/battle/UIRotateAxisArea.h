#pragma once
// The overlay that lets the player turn the cast axis of a card before it is played: it follows the
// target cell on screen, two buttons turn the axis, OK plays and Cancel drops the card.
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/BaseUI.h"
#include "ui/UIBtn.h"

class Card;
class HexCell;
namespace platform {
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace platform

class UIRotateAxisArea : public BaseUI {
public:
    static inline UIRotateAxisArea*& Instance = platform::WorldState::Static<UIRotateAxisArea*>(nullptr);
    // The overlay with its four buttons, under the battle interface.
    static UIRotateAxisArea* Build(platform::Transform* parent);

    platform::RectTransform* Node = nullptr;
    // The cell the overlay follows, or none.
    HexCell* Center = nullptr;
    Card* NowCard = nullptr;
    // Gets true for OK and false for Cancel; called once per opening.
    std::function<void(bool)> FinishCall;

    void Show(HexCell* focusOnCell, Card* card, std::function<void(bool)> callback);
    void OK();
    void Cancel();
    // Closes without an answer.
    void Hide();
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void PlaceAnswers();
};

// Turns the cast axis one step in its direction, through the mouse wheel's event.
class UIBtnRotateAxis : public UIBtn {
public:
    static UIBtnRotateAxis* Instance() { return s_instance.Get(); }
    platform::ParticleSystem* Notify = nullptr;
    int Direction = 1;

    void OnClick() override;
    void ShowNotify(bool isShow);

protected:
    void Awake() override;

private:
    static inline platform::Weak<UIBtnRotateAxis>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnRotateAxis>>();
};

class UIBtnRotateAxisOK : public UIBtn {
public:
    static UIBtnRotateAxisOK* Instance() { return s_instance.Get(); }
    void OnClick() override;

protected:
    void Awake() override;

private:
    static inline platform::Weak<UIBtnRotateAxisOK>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnRotateAxisOK>>();
};

class UIBtnRotateAxisCancel : public UIBtn {
public:
    static UIBtnRotateAxisCancel* Instance() { return s_instance.Get(); }
    void OnClick() override;

protected:
    void Awake() override;

private:
    static inline platform::Weak<UIBtnRotateAxisCancel>& s_instance =
        platform::WorldState::Static<platform::Weak<UIBtnRotateAxisCancel>>();
};
