#pragma once
// The black market "PanelBlackMarket" of the star map: three card offers, two tech offers and two
// random slots of the current market level, a paid restock and a level upgrade. Its stock lives on
// the panel while the run goes on and is written to the run record before every save.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIPanelBase.h"

class Card;
class ItemConfigBlackMarket;
class ItemConfigCard;
class UIRandomBuyArea;
namespace platform {
class Button;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform

class UIPanelBlackMarket : public UIPanelBase<UIPanelBlackMarket> {
public:
    using RankTally = std::vector<std::pair<std::string, int>>;

    std::string CardContainerPrefabName = "BlackMarketCardContainer";
    platform::RectTransform* BuyCardContent = nullptr;
    platform::RectTransform* TechContent = nullptr;
    platform::RectTransform* TechAreaSoldOutMask = nullptr;
    platform::RectTransform* TechAreaLockMask = nullptr;
    UIRandomBuyArea* Random1 = nullptr;
    UIRandomBuyArea* Random2 = nullptr;
    platform::Button* BtnRefresh = nullptr;
    platform::Button* BtnUpgrade = nullptr;
    platform::RectTransform* RefreshMoneyContent = nullptr;
    platform::RectTransform* UpgradeMoneyContent = nullptr;
    platform::RectTransform* RefreshLockMask = nullptr;
    platform::RectTransform* UpgradeLockMask = nullptr;
    platform::RectTransform* MaxLevelBtnMask = nullptr;
    platform::Image* BG = nullptr;
    platform::Label* Title = nullptr;
    std::shared_ptr<ItemConfigBlackMarket> ConfigLine;
    bool IsNoValidTeches = false;
    bool IsLoadFirst = false;

    // The panel, made under the star map's layer the first time it is asked for.
    static UIPanelBlackMarket* GetOrCreate();

    void Init();
    void Refresh();
    // None or an empty list rolls the three offers.
    void RefreshBuyCard(const std::vector<std::string>* cardIDs);
    std::string GetWeightedRank() const;
    std::vector<std::shared_ptr<ItemConfigCard>> GetPossibleCanBuyCards(const RankTally& ranksCardCount) const;
    // None or an empty list rolls two unowned techs.
    void RefreshTechArea(const std::vector<std::string>* techIDs);
    void ShowTechArea();
    void RefreshOwnedTech();
    void SetRandomBuyGetOrLock(int index);
    void RefreshBtnUpgrade();
    void RefreshBtnUpgradeMoney();
    void RefreshBtnRefreshMoney();
    void RefreshButtons();
    void RefreshBtnMoney(std::string id, int count);
    void OnClickRefresh();
    void OnClickUpgrade();
    void OnBuyRandomFinish(UIRandomBuyArea* area);
    void OnPlayerBuyCard(Card* card);
    void OnSaveSync(int index);
    void OnLoaded();
    void OnClickBG();
    void OnClickStrategyMask();

    void OnShowViewStart() override;
    void OnHideViewStart() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildUI() override;

private:
    // Restores the saved stock, rolling anew what the record cannot give back.
    void RestoreFromSave();
    std::shared_ptr<ItemConfigBlackMarket> NextLevelRow() const;
    bool m_listening = false;
    bool m_hidStarNodeIcons = false;
};
