#pragma once
// The pause panel. Its class-wide block counter also stands for "the interface is busy": while it
// is not 0 escape does not open the panel and the interface takes no control input.
#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

class FrostedGlass;
class UIESCMenuInStage;
namespace platform {
class Camera;
}

class UIPanelESC : public UIPanelBase<UIPanelESC> {
public:
    static inline int& Blocks = platform::WorldState::Static(0);
    static void AddBlock() { ++Blocks; }
    static void ReduceBlock() { --Blocks; }

    // Opens the panel unless it is already visible; true when it did.
    bool TryShow();

    // The battle's half of the menu, shown only inside a stage.
    UIESCMenuInStage* MenuInStage = nullptr;
    // The blurred picture of what lies behind, under the panel's dark veil.
    FrostedGlass* Glass = nullptr;
    void OnShowViewStart() override;

protected:
    void BuildUI() override;

private:
    static platform::Camera* CameraBehind();
};
