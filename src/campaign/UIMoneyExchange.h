#pragma once
// A black-market offer trading an amount of one currency for an amount of another (template
// "MoneyExchange"). The gain is paid before the price.
#include <memory>

#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
class StringIntPair;
class UIBtn;
class UIMoneyIcon;

class UIMoneyExchange : public BaseUI {
public:
    UIBtn* Container = nullptr;
    UIMoneyIcon* MoneyIcon = nullptr;
    platform::RectTransform* MoneyContent = nullptr;
    std::shared_ptr<StringIntPair> Cost;

    void Init(std::shared_ptr<StringIntPair> cost, const std::shared_ptr<StringIntPair>& exchange);
    void CreateMoney();
    void ClearMoney();
    void RefreshMoneyTextColor();
    void OnMoneyUpdate(std::string id, int count);
    void OnClick();
    void Destroy();

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
};
