#pragma once
// The other-profession card offer of a random slot: a card of the professions the market level lists,
// sold through a card offer of its own at a multiplied price.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class Card;
class ItemConfigCard;
class UIBlackMarketCardContainer;
namespace platform {
class RectTransform;
}

class UIBuyRandomCard : public BaseUI {
public:
    std::shared_ptr<ItemConfigCard> ConfigLine;
    UIBlackMarketCardContainer* Container = nullptr;
    platform::RectTransform* MoneyContent = nullptr;

    void Init(const std::string& rank);
    void InitWithCard(const std::string& cardID);
    void OnBuyCard(Card* card);
    void Destroy();

private:
    void Show();
    bool m_listening = false;
};
