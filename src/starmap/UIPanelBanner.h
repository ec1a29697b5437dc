#pragma once
// The banner across the top of the run's screens: the live money counters and the strangelet
// counter. The health bar listens for the human side's health.
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

namespace platform {
class RectTransform;
}
class UIMoneyContent;
class UIStrangelet;

class UIPanelBanner : public UIPanelBase<UIPanelBanner> {
public:
    platform::GameObject* Bar = nullptr;
    UIMoneyContent* MoneyContent = nullptr;
    UIStrangelet* Strangelet = nullptr;

    static void RefreshHealthBar(int now, int max);
    // The commander's portrait from the run record; the banner follows entering the star map and
    // changes of the player's information.
    void RefreshStrategy();
    // Shown over the star map by the strategy phase and hidden by the guide; what they change comes
    // with the banner's full screen.
    static void ShowNode() {}
    static void HideNode() {}
    // The commander portrait that attachment icons fly to, made with the banner; none before. Its
    // picture shows on the star map only, but icons put under it show everywhere.
    static inline platform::Weak<platform::RectTransform>& Portrait =
        platform::WorldState::Static(platform::Weak<platform::RectTransform>{});

    // The banner belongs to the screen's layout: the cancel key never hides it.
    void OnShowViewStart() override {}
    void OnHideViewStart() override {}

protected:
    void BuildUI() override;
    // The money bar belongs to the star map: it shows while the banner lies in the star map's layer.
    void Update() override;
};
