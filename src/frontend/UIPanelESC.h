#pragma once
// The pause panel. Its class-wide block counter also stands for "the interface is busy": while it
// is not 0 escape and the pause button do not open the panel and the interface takes no control
// input. It carries the battle's menu and the star map's, one of them shown at a time.
#include <functional>
#include <string>

#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

class FrostedGlass;
class UIESCMenuInStage;
class UIESCMenuInStrategy;
namespace platform {
class Camera;
class Image;
class UIViewButton;
}  // namespace platform

class UIPanelESC : public UIPanelBase<UIPanelESC> {
public:
    static inline int& Blocks = platform::WorldState::Static(0);
    static void AddBlock() { ++Blocks; }
    static void ReduceBlock() { --Blocks; }

    // Opens the panel when the run allows it now; true when it did. A refusal in battle says why,
    // unless a cut-scene or a camera move is what holds the turn.
    bool TryShow();

    // A click on it hides the panel.
    platform::Image* Mask = nullptr;
    UIESCMenuInStage* MenuInStage = nullptr;
    UIESCMenuInStrategy* MenuInStrategy = nullptr;
    // The blurred picture of what lies behind, under the panel's dark veil.
    FrostedGlass* Glass = nullptr;

    void OnShowViewStart() override;
    void OnHideViewStart() override;
    void OnCancel() override;

    // The pieces both menus are made of: a column button with its click sound, its text refreshed
    // from `key` whenever the panel shows, and the sure/cancel question before a lasting step.
    static platform::UIViewButton* MenuButton(const char* name, platform::Transform* parent, int row);
    static void SetButtonText(platform::UIViewButton* button, const char* key);
    static void AskThen(const char* key, std::function<void()> onSure);
    // Opens the options over the pause panel.
    static void ShowOptions();
    // Hides the pause panel, then opens the items codex.
    static void ShowItems();

protected:
    void BuildUI() override;

private:
    static platform::Camera* CameraBehind();
};
