#include "cards/UIPanelShowCards.h"

#include "platform/engine/Log.h"

void UIPanelShowCards::ShowCards(const CardList* oneCards, bool isCanHidePanelManully, HideCall hideCallback,
                                 ClickCall clickCardCallback, bool isHideAfterClickCard,
                                 const std::string& title, const std::string& specificProfession,
                                 bool isAllCardsMode, bool isLockNotHaveCards) {
    (void)isCanHidePanelManully;
    (void)clickCardCallback;
    (void)isHideAfterClickCard;
    (void)specificProfession;
    (void)isAllCardsMode;
    (void)isLockNotHaveCards;
    platform::Log::Warning("The card list \"" + title + "\" cannot be shown yet: no card is picked");
    if (hideCallback) hideCallback(oneCards);
}
