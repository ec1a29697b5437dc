#pragma once
// The battle result panel "PanelBattleResult"; only taking the result it is opened for is here so
// far.
#include "battle/EBattleResult.h"
#include "ui/UIPanelBase.h"

class UIPanelBattleResult : public UIPanelBase<UIPanelBattleResult> {
public:
    EBattleResult Result = EBattleResult::Win;

    // Fills the panel for the result; called right after its show.
    void Init(EBattleResult result) { Result = result; }
};
