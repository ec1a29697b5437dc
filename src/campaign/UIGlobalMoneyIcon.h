#pragma once
// The live counter of one currency (template "GlobalMoneyIcon"): follows the money events while
// enabled and counts up or down with a coloured flash when the amount changes.
#include <string>

#include "campaign/UIMoneyIcon.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Transform;
}

class UIGlobalMoneyIcon : public UIMoneyIcon {
public:
    platform::TweenHandle MoneyTweener;
    platform::Color TextStartTweenerColor = platform::Color::white();

    // The counter of the currency on the event panel while its money shows, else on the banner.
    static platform::Transform* GetGlobalMoneyIconTran(const std::string& id);

    void Init(const std::string& id, int count) override;
    void Refresh();
    void OnMoneyAdd(std::string id, int pre, int after);
    void OnMoneyReduce(std::string id, int pre, int after);
    void OnMoneyUpdate(std::string id, int count);
    void StartTweener(int pre, int after, platform::Color color, float duration);
    void StopTweener();

    void OnSpawned() override { UIMoneyIcon::OnSpawned(); }
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
