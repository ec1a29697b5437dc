#pragma once
// The panel "PanelBattleResult" that closes every battle. After a win it walks the player through
// the battle's rewards one step at a time, shows the chrono weapons' experience and leads back to
// the star map; after a loss or a draw it offers quitting the run or fighting the stage again.
// Everything that happens to the run after the battle (stage end, node explored, campaign step,
// saves, the way back) is ordered here.
#include <memory>
#include <string>
#include <vector>

#include "battle/EBattleResult.h"
#include "ui/UIPanelBase.h"

class AutoTranslateLoop;
class Card;
class ItemConfigReward;
class ItemRewardTech;
class StringIntPair;
class UIBattleResultChronoWeapon;
class UIBtn;
class UIRewardContent;
namespace platform {
class GameObject;
class Label;
class RectTransform;
}  // namespace platform

class UIPanelBattleResult : public UIPanelBase<UIPanelBattleResult> {
public:
    platform::Label* RewardName = nullptr;
    platform::Label* RewardDesc = nullptr;
    platform::Label* FailDesc = nullptr;
    platform::Label* SuccessDesc = nullptr;
    UIBtn* BtnDeck = nullptr;
    UIBtn* BtnContinue = nullptr;
    UIBtn* BtnQuit = nullptr;
    UIBtn* BtnRestart = nullptr;
    platform::RectTransform* RewardArea = nullptr;
    platform::RectTransform* FailArea = nullptr;
    UIRewardContent* Content = nullptr;
    platform::GameObject* ClickMask = nullptr;
    UIBattleResultChronoWeapon* ChronoWeaponArea = nullptr;
    AutoTranslateLoop* WhiteUp = nullptr;
    AutoTranslateLoop* WhiteDown = nullptr;
    int RewardIdx = -1;
    std::vector<std::string> RewardsList;
    EBattleResult Result = EBattleResult::Win;

    void Init(EBattleResult result);
    void ShowNextRewardOrStartNextStage();
    void Continue();
    void OnClickBtnContinue();
    void OnClickBtnNextStage();
    void OnClickBtnQuit();
    void BackToMainMenu();
    void OnClickBtnRestart();
    void OnClickBtnDeck();
    void ForceAddCards(const ItemConfigReward& row);
    void ForceAddTechEffects(const ItemConfigReward& row);

    // The reward ids of a won battle in the order they are offered: each finished objective's
    // inserts go to the front (a later objective's before an earlier one's), then the rewards
    // effects inserted during the battle, then the stage's own.
    static std::vector<std::string> CollectRewards(const std::vector<std::string>& stageRewards,
                                                   const std::vector<std::string>& inserted,
                                                   const std::vector<std::vector<std::string>>& objectiveInserts);
    // The weighted choice of RandomOneOfRewards for a draw r in [0, sum of weights): the first pair
    // whose weight is above what is left of r; the empty id when none is.
    static std::string PickOneOfRewards(const std::vector<std::shared_ptr<StringIntPair>>& pairs, int r);
    // The strangelets a lost run gives: a roll of the entry at the galaxy size index, clamped into
    // the list; 0 with a warning for an empty list.
    static int LoseStrangelets();
    // Whether restarting the stage quits the run instead (a roguelike run, or no run at all).
    static bool IsRestartQuitting();

    void OnShowViewStart() override;
    void OnHideViewStart() override;
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;

private:
    void OnClickRewardCard(Card* card);
    void OnClickCardInDeck(Card* card);
    void OnCardRemoveFinish(std::vector<Card*> cards);
    void OnRewardSelected(ItemConfigReward* row);
    void OnClickRewardTech(ItemRewardTech* tech);
    void SetContinueInteractable(bool on);
    void ShowClickMask(bool on);
    void SetRewardTextsShown(bool isReward);
    // Each exit runs once: the first click covers the panel with the mask until it is shown again.
    bool m_isExiting = false;
    bool m_isOpen = false;
};
