#pragma once
// The card list panel "PanelShowCards": decks, piles, choices and the codex in one scrolling grid
// under the filter bar. It knows nothing of what a pick means: the opener's callbacks decide. With
// no callback and closing by hand allowed it is a view (the cancel key and the backdrop close it);
// otherwise it is a choice, and the cancel key does nothing while it is shown.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "ui/UIPanelBase.h"

class Card;
class OneCard;
class UICardFilter;
namespace platform {
class Button;
class GameObject;
class GridLayoutGroup;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace platform

class UIPanelShowCards : public UIPanelBase<UIPanelShowCards> {
public:
    using CardList = std::vector<std::shared_ptr<OneCard>>;
    using HideCall = std::function<void(const CardList*)>;
    using ClickCall = std::function<void(Card*)>;
    // Card objects made per frame while the grid fills.
    static constexpr int CardsPerFrame = 7;

    platform::ScrollRect* Scroll = nullptr;
    platform::GridLayoutGroup* Content = nullptr;
    platform::Button* Mask = nullptr;
    platform::Label* Title = nullptr;
    UICardFilter* CardFilter = nullptr;
    platform::GameObject* NoValidCardsMask = nullptr;
    platform::Button* BtnChangeExhaust = nullptr;
    platform::Button* BtnChangeDiscard = nullptr;
    platform::RectTransform* CardArea = nullptr;
    platform::Vector2 CardAreaExpandSize{1300, 860};
    platform::Vector2 CardAreaDispandSize{1800, 860};
    CardList OneCards;
    CardList OriginalOneCards;
    bool IsCoroutine = false;
    bool IsCanHidePanelManully = false;
    bool IsNoCallbacks = false;
    platform::RoutineHandle CoroutineCreateCard;
    HideCall HideCallback;
    ClickCall ClickCardCallback;
    bool IsHideAfterClickCard = false;
    CardList SelectedCards;
    bool IsLockNotHaveCards = false;

    // Opens the list (or refreshes it when already open); `oneCards` is ignored in all-cards mode.
    void ShowCards(const CardList* oneCards, bool isCanHidePanelManully, HideCall hideCallback,
                   ClickCall clickCardCallback, bool isHideAfterClickCard, const std::string& title,
                   const std::string& specificProfession, bool isAllCardsMode, bool isLockNotHaveCards);
    void RefreshCards();
    void RefreshFilteredCards();
    void CheckAllCardsMode();
    void ClearCards();
    void ShowBtnClose(bool isShow);
    void OnClickBtnChangeExhaust();
    void OnClickBtnChangeDiscard();
    void OnFilterExpand();
    void OnFilterDispand();
    void OnClickMask();
    void OnClickCard(Card* card);
    void OnCardFilterChanged(UICardFilter* filter);
    void SetTitle(const std::string& title);
    void ShowChangeBtns();
    CardList GetAllCardsInShow() const;
    // Closes the panel; the argument has no effect.
    void CheckNoCard(bool isAddCancelKeyAgain);
    // A view: closing by hand allowed and no callback given.
    bool IsViewMode() const { return IsCanHidePanelManully && IsNoCallbacks; }

    void OnShowViewStart() override;
    void OnHideViewStart() override;
    void OnHideViewFinished() override;
    void OnCancel() override;

    platform::Routine Co_CreateCards(CardList oneCards);

protected:
    void BuildUI() override;

private:
    void StartCreating();
    void ShowPileOfHumanSide(bool isExhaust);
    // The frame holding the close button; shown only when closing by hand is allowed.
    void FitCardArea(platform::Vector2 size);
    platform::GameObject* m_closeFrame = nullptr;
    // Whether the show start took the panel into the cancel stack (else it raised the block).
    bool m_isOpen = false;
    bool m_joinedCancelStack = false;
    // Whether the show start faded the star map's banner out.
    bool m_bannerFaded = false;
};
