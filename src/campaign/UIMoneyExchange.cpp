/*
 * Runs one currency trade: a button showing the amount gained, with the price tag beneath it.
 * BuildTemplate creates the widgets, Init binds a concrete offer to them, and OnClick checks the
 * slot and the balance before moving the money. While an offer is bound, money updates recolour
 * the price through RefreshMoneyTextColor. Destroy is the counterpart of Init: it ends the
 * subscription and empties the price row, and the same object can then be given another offer.
 */
#include "campaign/UIMoneyExchange.h"

#include "campaign/MoneyManager.h"
#include "campaign/UIMoneyIcon.h"
#include "campaign/UIRandomBuyArea.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

void UIMoneyExchange::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({220, 90});
    auto* button = platform::UIViewButton::Create("General", "Container", go.transform(), "", {220, 90});
    auto* btn = button->gameObject()->AddComponent<UIBtn>();
    auto* gain = platform::UIFactory::CreateObject("MoneyIcon", button->transform());
    gain->SetAnchoredPosition({0, 18});
    // This attaches the UIMoneyIcon that GetComponent fetches further down, so it has to come
    // first.
    UIMoneyIcon::BuildTemplate(*gain->gameObject());
    auto* price = platform::UIFactory::CreateObject("MoneyContent", button->transform());
    price->SetSizeDelta({200, 32});
    price->SetAnchoredPosition({0, -22});
    price->gameObject()->AddComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(
        platform::TextAnchor::MiddleCenter);
    auto* exchange = go.AddComponent<UIMoneyExchange>();
    exchange->Container = btn;
    exchange->MoneyIcon = gain->gameObject()->GetComponent<UIMoneyIcon>();
    exchange->MoneyContent = price;
}

void UIMoneyExchange::Awake() {
    BaseUI::Awake();
}

// Cost shares the caller's record, while the gain lives on in MoneyIcon as its currency and
// MoneyCount. A null exchange leaves the icon with whatever it showed before.
void UIMoneyExchange::Init(std::shared_ptr<StringIntPair> cost, const std::shared_ptr<StringIntPair>& exchange) {
    // The button comes out of its pool without listeners, so the offer binds it here.
    if (Container) {
        Container->EventOnClick.RemoveAllListeners();
        Container->EventOnClick.AddListener([this] { OnClick(); });
    }
    Cost = std::move(cost);
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this,
                                                &UIMoneyExchange::OnMoneyUpdate);
    if (MoneyIcon && exchange) MoneyIcon->Init(MyString::ToText(exchange->Str), ValueOr(exchange->Int));
    // Destroy hides the price row, so a reused offer has to show it again.
    if (MoneyContent) MoneyContent->gameObject()->SetActive(true);
    CreateMoney();
}

// Rebuilds the price tag from Cost. The old tag goes first, so repeated calls do not stack tags,
// and without a Cost the row stays empty.
void UIMoneyExchange::CreateMoney() {
    ClearMoney();
    if (!MoneyContent || !Cost) return;
    platform::Transform* t = Factory::Instance().Create("MoneyIcon", platform::Vector3::zero(),
                                                        platform::Quaternion::identity(), MoneyContent->transform());
    if (auto* icon = t ? t->gameObject()->GetComponent<UIMoneyIcon>() : nullptr)
        icon->Init(MyString::ToText(Cost->Str), ValueOr(Cost->Int));
    // This must follow the icon's Init, which resets the text to its original colour and would
    // wipe out the affordability colour.
    RefreshMoneyTextColor();
}

void UIMoneyExchange::ClearMoney() {
    if (MoneyContent) Factory::Instance().DestroyChildren(MoneyContent->transform());
}

// White marks a price the player can pay, yellow one that is too high. Each tag is judged by its
// own MoneyID and MoneyCount, so Cost is not read here.
void UIMoneyExchange::RefreshMoneyTextColor() {
    if (!MoneyContent) return;
    for (int i = 0; i < MoneyContent->transform()->childCount(); ++i) {
        auto* icon = MoneyContent->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>();
        if (!icon || !icon->gameObject()->activeSelf()) continue;
        const bool enough = MoneyManager::Instance().IsMoneyEnough(icon->MoneyID(), icon->MoneyCount);
        icon->SetTextColor(enough ? platform::Color::white() : platform::Color(1, 0.922f, 0.016f, 1));
    }
}

// Both arguments are ignored: the price is checked again whichever currency changed.
void UIMoneyExchange::OnMoneyUpdate(std::string, int) {
    RefreshMoneyTextColor();
}

void UIMoneyExchange::OnClick() {
    if (!Cost || !MoneyIcon) return;
    UIRandomBuyArea* area = UIRandomBuyArea::Around(transform());
    // An offer outside a random slot has no area and skips this check; inside one, a taken or
    // locked slot refuses the trade.
    if (area && !area->IsOpenToBuy()) return;
    auto& money = MoneyManager::Instance();
    const std::string price = MyString::ToText(Cost->Str);
    const int amount = ValueOr(Cost->Int);
    // The balance is tested before the gain is added, so the gain cannot help to pay its own
    // price.
    if (!money.IsMoneyEnough(price, amount)) {
        UIManager::Instance().ShowMessageNotEnoughResources();
        return;
    }
    money.AddMoney(MoneyIcon->MoneyID(), MoneyIcon->MoneyCount);
    money.Cost(price, amount);
    // The slot is not marked as taken here; the event only carries it to the listeners, and it is
    // null for an offer outside the random slots.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_BuyRandomFinish, area);
}

// The listener arguments mirror those in Init. Cost and the gain icon keep their values until the
// next Init.
void UIMoneyExchange::Destroy() {
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this,
                                                   &UIMoneyExchange::OnMoneyUpdate);
    ClearMoney();
    if (MoneyContent) MoneyContent->gameObject()->SetActive(false);
}
