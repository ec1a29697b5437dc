#pragma once
// The player's way through the battle result panel: Continue through every reward step (skipping
// a reward that asks before being skipped) until the panel has led back to the star map.
#include <functional>
#include <string>

#include "support/UiDriver.h"

namespace testing_support {

// True once `arrived` holds; every Continue waits until the step is ready for the pointer.
inline bool ContinueThroughBattleResult(UiDriver& ui, const std::function<bool()>& there, int maxSteps = 20) {
    const char* const kContinue = "PanelBattleResult/BtnContinue";
    // The question asked before skipping a reward not picked; its second answer skips.
    const char* const kSkip = "PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1";
    // The way back runs behind a transition: the player is there once it has gone.
    auto arrived = [&] { return !ui.IsVisible("PanelBattleResult") && !ui.IsVisible("PanelTransition") && there(); };
    for (int step = 0; step < maxSteps; ++step) {
        const bool ready = ui.WaitUntil(
            [&] {
                return arrived() || ui.IsVisible(kSkip) ||
                       (ui.IsVisible(kContinue) && ui.IsInteractable(kContinue) && !ui.IsVisible("PanelBattleResult/ClickMask"));
            },
            "a ready Continue on the battle result");
        if (!ready) return false;
        if (arrived()) return true;
        if (ui.IsVisible(kSkip)) {
            if (!ui.Click(kSkip)) return false;
        } else if (!ui.Click(kContinue)) {
            return false;
        }
        // Long enough for a question's answers to show (0.3 s).
        ui.Frames(20);
        if (!ui.IsVisible("PanelBattleResult/BtnContinue")) break;
    }
    return ui.WaitUntil(arrived, "the way on from the battle result");
}

}  // namespace testing_support
