/*
 * Declares a panel whose two Show methods refill one shared grid, with a flag that tells the
 * switch button which pile is up.
 */
#pragma once
// A simpler list "PanelShowDiscardNExhaust" that switches between the human side's discard and
// exhaust piles.
#include "ui/UIPanelBase.h"

#include <memory>
#include <vector>

class OneCard;
namespace platform {
class Button;
class GridLayoutGroup;
class Label;
}  // namespace platform

class UIPanelShowDiscardNExhaust : public UIPanelBase<UIPanelShowDiscardNExhaust> {
public:
    platform::Button* BtnSwitchPanel = nullptr;
    platform::GridLayoutGroup* Content = nullptr;
    platform::Label* TitleText = nullptr;
    // Starts false, so a switch made before either Show method has run opens the discard pile.
    bool IsShowDiscardPanel = false;

    void ShowDiscard();
    void ShowExhaust();
    void OnClickBtnSwitchPanel();
    void ClearCards();
    void FillCardContent(const std::vector<std::shared_ptr<OneCard>>& cards);

    void OnShowViewStart() override;
    void OnHideViewStart() override;
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;
};
