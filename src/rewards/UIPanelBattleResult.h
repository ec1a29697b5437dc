#pragma once
// The battle result panel "PanelBattleResult": the result, and the ways on from it. After a win the
// player goes on into the campaign, one step further; the main-menu exit ends the run on the map.
// The rewards come with the rewards screens.
#include "battle/EBattleResult.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Label;
class UIViewButton;
}  // namespace platform

class UIPanelBattleResult : public UIPanelBase<UIPanelBattleResult> {
public:
    EBattleResult Result = EBattleResult::Win;
    platform::Label* Title = nullptr;
    platform::UIViewButton* BtnContinue = nullptr;
    platform::UIViewButton* BtnMainMenu = nullptr;

    // Fills the panel for the result; called right after its show.
    void Init(EBattleResult result);
    // Back to the star map after a won battle: the node is explored, the step runs, the run is saved.
    void GoOn();
    void BackToMainMenu();

protected:
    void BuildUI() override;
};
