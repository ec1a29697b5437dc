#pragma once
// The card list panel "PanelShowCards". Until its card grid is built it lists nothing: it says so in
// one warning and closes at once, handing the hide callback the cards it was given, so whoever
// opened it goes on instead of waiting for a pick that cannot come.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class Card;
class OneCard;

class UIPanelShowCards : public UIPanelBase<UIPanelShowCards> {
public:
    using CardList = std::vector<std::shared_ptr<OneCard>>;
    using HideCall = std::function<void(const CardList*)>;
    using ClickCall = std::function<void(Card*)>;

    // Opens the list with the cards (none in all-cards mode); `hideCallback` receives the cards when
    // the panel closes, `clickCardCallback` a clicked card object.
    void ShowCards(const CardList* oneCards, bool isCanHidePanelManully, HideCall hideCallback,
                   ClickCall clickCardCallback, bool isHideAfterClickCard, const std::string& title,
                   const std::string& specificProfession, bool isAllCardsMode, bool isLockNotHaveCards);
    // The buttons that switch a pile view between the discard and the exhaust pile.
    bool IsBtnChangeExhaustVisible = false;
    bool IsBtnChangeDiscardVisible = false;
};
