#pragma once
// The card-cost panel "PanelCardCost", where the human side picks the hand cards that pay a card's
// cost (or the discard down to the hand limit): one container per card to pick, a question once
// every picked card has arrived, then the side pays.
//
// Card moves tell the panel: OccupyContainer when a card starts flying in (it then counts as on its
// way) and AllCardsArrival(card) when that card has arrived, for every card flown in. The question
// opens only on an arrival that leaves every container filled with no card still on its way, and
// once per filling.
#include <functional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/ECostCardMethod.h"
#include "platform/engine/Object.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Label;
}
class FixedWidthContainer;
class Player;
class UIBtn;

class UIPanelCardCost : public UIPanelBase<UIPanelCardCost> {
public:
    using PaidCallback = std::function<void(Player*, std::vector<Card*>, ECostCardMethod)>;

    platform::Weak<platform::Label> Title;
    platform::Weak<FixedWidthContainer> Content;
    std::vector<platform::Weak<UIBtn>> CardContainerList;
    std::vector<platform::Weak<Card>> CardContainedList;
    Player* DemandPlayer = nullptr;
    ECostCardMethod CostCardMethod = ECostCardMethod::DiscardHand;
    PaidCallback Callback;
    bool CanCancel = false;

    // Prepares the panel for `count` cards; `costCardMethod` names an ECostCardMethod.
    void SetCardCost(int count, Player* player, const std::string& costCardMethod, bool canCancel, PaidCallback call);
    // The first free container, now holding `card`; none when every one is filled.
    UIBtn* OccupyContainer(Card* card);
    bool IsFull() const;
    // Sends the card of container `index` back to the hand.
    void OnClickCardContainer(int index);
    // A card flown in has arrived; asks for confirmation when that completes the filling.
    void AllCardsArrival(Card* lastCard);
    void OnCancel() override;
    void Clear();

    static void RegisterTemplates();

protected:
    void BuildUI() override;
    void OnHideViewFinished() override { Clear(); }

private:
    void AskToConfirm();
    void PayWithPickedCards();

    // Cards that took a container and have not arrived there yet.
    std::vector<platform::Weak<Card>> m_cardsOnTheirWay;
    bool m_isAsked = false;
    // Tells a payment's end whether the panel still holds the filling it paid for.
    int m_filling = 0;
};
