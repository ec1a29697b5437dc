#pragma once
// The widget of the battle result that turns one reward row into what the player sees and picks
// (cards, techs, attachments, professions, a text) and grants what the row gives at once (repairs,
// bandwidth limit, money, strangelets, attachments). It reports ready once the row is on screen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rewards/ERewardType.h"
#include "ui/BaseUI.h"

class Card;
class ItemConfigProfession;
class ItemConfigReward;
class ItemRewardTech;
class OneCard;
class UIItemRewardProfessionContainer;
namespace platform {
class CanvasGroup;
class HorizontalLayoutGroup;
class Label;
}  // namespace platform

class UIRewardContent : public BaseUI {
public:
    using Ready = std::function<void()>;

    platform::Label* Detail = nullptr;
    platform::HorizontalLayoutGroup* Container = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    ERewardType Type = ERewardType::ShowText;
    std::shared_ptr<ItemConfigReward> ConfigLine;
    std::map<int, Card*> RemoveCardDict;
    int RemoveCardContainerIndex = -1;
    bool IsWaitingCardRemove = false;
    bool IsListenersAdded = false;

    // Builds the widget's children under its own object.
    void Build();
    void Init(std::shared_ptr<ItemConfigReward> row, Ready ready);
    void Clear();
    void FinishCardRemove();
    std::vector<std::shared_ptr<OneCard>> GetCardsFromOpponentDeck() const;

    // The two ways the ready call is delayed: a text only, or widgets to build.
    static constexpr float TextReadyDelay = 0.35f;
    static constexpr float WidgetsReadyDelay = 0.314f;

    void OnClickCertainRandomCardsProfession(ItemConfigProfession* profession);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void ShowCards(const std::vector<std::string>& ids, Ready ready);
    void ShowDetail(const std::string& text, Ready ready);
    void InitRemoveCard(Ready ready);
    void OnClickCardContainer(int index);
    void OnClickRewardCard(Card* card);
    void OnClickCardInPopShow(Card* card);
    void OnClickRewardTech(ItemRewardTech* tech);
    void OnClickProfessionContainer(UIItemRewardProfessionContainer* container);
    void AddListeners();
    void RemoveListeners();
    void SyncAlpha();
    static bool IsStartingReward();
};
