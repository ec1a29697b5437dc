#pragma once
// The banner button of the black market: locked until the run opens the market, then lit with its
// notify effect and new marker; late in a run a hint says the market is still closed.
#include "starmap/UIBannerSideButton.h"

namespace platform {
class ParticleSystem;
}

class UIBtnOpenBlackMarket : public UIBannerSideButton<UIBtnOpenBlackMarket> {
public:
    platform::ParticleSystem* Notify = nullptr;
    platform::GameObject* Tips = nullptr;

    void OnClick() override;
    std::string GetDescBoxDesc() override;
    void OnEnterStrategy() override;
    void OnExitStrategy() override;
    void OnBlackMarketActive(bool isActive);
    void OnBattleStart();
    void ShowNotify(bool isShow);
    void ShowNewTag(bool isShow);
    void ShowLock(bool isShow);

    // The button under `parent` with its notify effect and its hint below it.
    static UIBtnOpenBlackMarket* Build(platform::Transform* parent);

protected:
    void Awake() override;
    void Start() override;

private:
    void StopNotify();
};
