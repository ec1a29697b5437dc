#pragma once
// Hides its object while a battle runs: off when a battle starts, on when the star map is entered.
#include "platform/engine/Component.h"

class AutoHideInBattle : public platform::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void OnBattleStart();
    void OnEnterStrategy();
};
