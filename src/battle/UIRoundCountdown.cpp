#include "battle/UIRoundCountdown.h"

#include "ui/UIManager.h"

UIRoundCountdown* UIRoundCountdown::Instance() {
    auto& ui = UIManager::Instance();
    return ui.GetPanel("PanelBattleInfo") ? ui.GetUIRoundCountdown() : nullptr;
}

void UIRoundCountdown::ShowCountdown(int count) {
    RestOfCount = count;
    IsShow = true;
}

bool UIRoundCountdown::CountOne() {
    if (!IsShow) return false;
    if (--RestOfCount > 0) return false;
    Hide();
    return true;
}

void UIRoundCountdown::Hide() {
    IsShow = false;
    RestOfCount = 0;
}
