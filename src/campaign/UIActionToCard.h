#pragma once
// A card action offer of a random slot: removes (0), copies (1) or morphs (2) a deck card the player
// picks in the card panel; its price grows with every purchase of the same action in the run.
#include <memory>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

class Card;
class StringIntPair;
class UIBtn;
namespace platform {
class RectTransform;
class UIView;
}  // namespace platform

class UIActionToCard : public BaseUI {
public:
    UIBtn* Container = nullptr;
    int ActionIndex = 0;
    platform::RectTransform* MoneyContent = nullptr;
    bool IsReadyToAction = false;
    std::vector<std::shared_ptr<StringIntPair>> Cost;

    void Init();
    void CreateMoney();
    void Destroy();
    void ClearMoney();
    void OnClick();
    void OnMoneyUpdate(std::string id, int count);
    void RefreshMoneyTextColor();
    void OnPanelShowCardsHide(platform::UIView* view);
    void OnClickCardInPopShow(Card* card);

    // The price after `bought` purchases: the base price, then each amount times factor^n.
    static std::vector<std::shared_ptr<StringIntPair>> PriceAfter(
        const std::vector<std::shared_ptr<StringIntPair>>& base, float factor, int bought);
    void BindButton();

protected:
    void Awake() override;

private:
    bool m_bound = false;
    bool m_listening = false;
};
