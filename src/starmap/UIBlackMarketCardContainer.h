#pragma once
// One card offer of the black market (template "BlackMarketCardContainer"): a card on sale with its
// price; a double-click on the card buys it when the money is there, and the offer then shows as taken.
#include <memory>
#include <string>
#include <vector>

#include "core/MonoPointer.h"
#include "ui/BaseUI.h"

class Card;
class ItemConfigCard;
class StringIntPair;
namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class UIBlackMarketCardContainer : public BaseUI {
public:
    platform::RectTransform* MoneyContent = nullptr;
    platform::RectTransform* CardContent = nullptr;
    platform::RectTransform* GetMask = nullptr;
    std::shared_ptr<ItemConfigCard> ConfigLine;
    ::Card* Card = nullptr;
    std::vector<std::shared_ptr<StringIntPair>> Cost;

    // No row: the offer shows as taken.
    void Init(std::shared_ptr<ItemConfigCard> config, float costFactor);
    void CreateMoney(float factor);
    void PlaceMoneyUnderZoomedCard();
    void RefreshMoneyTextColor();
    void OnClickCard(::Card* card);
    void Hide();
    void Show();
    bool IsHiden() const;
    void OnMoneyUpdate(std::string id, int count);

    void OnSpawned() override;
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void OnEnable() override;

private:
    // The card object while it is still the one spawned for this offer (cards are pooled).
    ::Card* HeldCard() const;
    std::shared_ptr<MonoPointer<::Card>> m_cardLife;
};
