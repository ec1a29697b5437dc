#pragma once
// One currency with a count: a price tag or a reward amount (template "MoneyIcon"). A click tells
// what the currency is.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform
class ItemConfigMoney;
class UIPopDescBox;

class UIMoneyIcon : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Count = nullptr;
    std::shared_ptr<ItemConfigMoney> ConfigLine;
    platform::Color OriginalColor = platform::Color::white();
    UIPopDescBox* DescBox = nullptr;
    int MoneyCount = 0;

    virtual void OnClick();
    virtual void Init(const std::string& id, int count);
    void Refresh(int count);
    void SetTextColor(platform::Color color);
    // The currency's id; empty before Init.
    std::string MoneyID() const;

    void OnDespawned() override { BaseUI::OnDespawned(); }

    // An icon and a count side by side, the count sized to its text.
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplates();

protected:
    void Awake() override;
};
