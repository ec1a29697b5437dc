#pragma once
// The single way game code reaches the interface: finds panels, layers and buttons by name, shows
// and hides panels with their events and cancel hand-off, arranges the layers for battle, star map
// and main menu, runs movie mode and the UI lock, shows short messages, question boxes,
// transitions and the timed black mask. Nothing is cached: every lookup asks the view library.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EBattleResult.h"
#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "ui/EBillboardSide.h"

namespace platform {
class Camera;
class Canvas;
class ContentSizeFitter;
class Label;
class RectTransform;
class Transform;
class UIPopup;
class UIView;
class UIViewButton;
}  // namespace platform

class SimpleMessageInfo;
class UIBillboard;
class UIPopDescBox;
class UIIconText;
class UIItemIconTips;
class StarNode;
class ItemConfigSideMessage;
class Card;
class HexCell;
class OneCard;
class Player;
class Unit;
class UICounter;
class UIRoundCountdown;
class UIStageObjectives;
class UIStarNodeIcon;
class Weapon;

class UIManager : public Singleton<UIManager> {
public:
    using Action = std::function<void()>;
    // A caller's work behind a transition; it calls the completion action once it is done.
    using WorkCall = std::function<void(Action)>;

    // Outstanding UI locks.
    int CanControlUICount = 0;
    // Predicted-effect billboards of the battle interface.
    std::vector<UIBillboard*> PredictBillboardList;

    // ---- lookup ----
    // Category "Panel", then "Panel1" to "Panel9"; none when no view has the name.
    platform::UIView* GetPanel(std::string_view panelName) const;
    // The name must exist (an error is logged otherwise and none returned).
    platform::UIView* GetLayer(std::string_view panelName) const;
    std::vector<platform::UIView*> GetAllLayers() const;
    platform::UIViewButton* GetButton(std::string_view btnName) const;

    // ---- panels ----
    platform::UIView* ShowPanel(std::string_view panelName, bool isAddCancelActionAtOnce);
    void HidePanel(std::string_view panelName);
    // 0 battle, 1 star map, anything else main menu.
    void SwitchPanels(int index);
    void SetUISortingOrderOverLayer(platform::Canvas* canvas, std::string_view layerName,
                                    int sortingOrderOffset);
    void SetUISortingOrderOverLayer(platform::UIView* view, std::string_view layerName,
                                    int sortingOrderOffset);
    void RestoreUISortingOrder(platform::Canvas* canvas);
    void RestoreUISortingOrder(platform::UIView* view);

    // ---- movie mode and lock ----
    void OpenMovieUI(bool isOpen, bool isShowTopBlackBanner = false, bool IsShowBottomBlackBanner = false);
    bool IsMovieUIOpened() const;
    // false adds one lock, true removes one; callers pair their calls.
    void CanControlUI(bool can);
    bool IsCanControlUI() const;
    bool IsFocusOnInputText() const;

    // ---- positions ----
    float CanvasRatio() const;
    platform::Camera* GetUICamera() const;
    platform::Vector3 WorldPosToUICameraWorldPos(platform::Vector3 pos, platform::Vector2 offset = {}) const;
    platform::Vector3 WorldPosToUICameraScreenPos(platform::Vector3 pos) const;
    platform::Vector3 ScreenPosToUICameraWorldPos(platform::Vector2 screenPos) const;
    platform::Vector3 WorldPosToViewportPoint(platform::Vector3 pos) const;
    // Moves `root` to `uiPos`, then back inside the screen; `margin` is (bottom, left, top, right)
    // reference pixels, each applied on both sides of its axis.
    void LimitedInScreen(platform::RectTransform* root, platform::Vector3 uiPos, platform::Vector2 offset,
                         platform::Vector4 margin);
    void SetUIAtPositionLimitedInScreen(platform::RectTransform* root, platform::Vector3 uiPos,
                                        platform::Vector2 offset, platform::Vector4 margin,
                                        bool isSetOutOfScreenFirst, Action finishCall = nullptr);

    // ---- layout and material ----
    void SetUIGray(bool isGray, platform::Transform* root);
    void ForceRebuildLayoutImmediate(platform::Transform* root);
    void ForceRebuildLayoutImmediateWithRoot(platform::Transform* root);
    // Width first, then height; nothing for none.
    void ForceRebuildSizeFitter(platform::ContentSizeFitter* fitter);
    void ForceRebuildSizeFitterWithRoot(platform::Transform* root);

    // ---- overlap ----
    // The rectangle of the first interface element hit at that UI-camera world point; none without
    // an event system or when nothing is hit.
    platform::RectTransform* RaycastFirstUIInPos(platform::Vector3 uiWorldPos) const;
    bool IsNoOtherUIsOverlapUI(platform::RectTransform* ui) const;
    // The end-turn button's own overlap test; false when there is no such button.
    bool IsCanHoverBtnEndTurn() const;

    // ---- positions inside texts ----
    // The world position of a character of a plain label: the middle of character charIndex
    // (counted from 1); the label's pivot for an index outside its text.
    platform::Vector3 GetPosAtText(const platform::Canvas* canvas, const platform::Label* text, int charIndex) const;
    // The middle of the first occurrence of a fragment; the label's pivot when it is not there.
    platform::Vector3 GetPosAtText(const platform::Label* text, const std::string& strFragment) const;

    // ---- short messages ----
    void ShowMessage(const std::string& msg, float duration, const std::vector<std::any>& args = {});
    void ShowMessage(const SimpleMessageInfo& info, const std::vector<std::any>& args = {});
    void SetPopDataLabels(platform::UIPopup* pop, const std::vector<std::string>& labels);
    void ShowMessageNeedToExploreStarNode();
    void ShowMessageNotMeetPrerequisites();
    void ShowMessageNotEnoughResources();
    void ShowMessageCannotBuild();
    void ShowMessageInvalidAttachmentType();
    void ShowMessageInvalidTarget();
    void ShowMessageNotPlayerTurn();
    void ShowMessageNotValidCardInDrawPile();
    void ShowMessageNeedXBandwidth(int need);
    void ShowMessageDisarmd();
    void ShowMessageCannotMove();
    void ShowMessageNotEnoughAttackPoints();
    void ShowMessageNoCardsInExhaustPile();
    void ShowOnlyOneCardInDeck();

    // ---- question boxes; the answer comes through the callbacks ----
    using ToggleCall = std::function<void(bool)>;
    // One "sure" button that only closes the box.
    void PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                     const std::string& toggleLabel = "", bool toggleIsOn = false,
                     ToggleCall toggleCallback = nullptr);
    // One "sure" button that runs `callback`.
    void PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                     Action callback, const std::string& toggleLabel = "", bool toggleIsOn = false,
                     ToggleCall toggleCallback = nullptr);
    // A cancel button beside a labelled action button.
    void PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                     const std::string& anotherLabel, Action anotherCallback,
                     const std::string& toggleLabel = "", bool toggleIsOn = false,
                     ToggleCall toggleCallback = nullptr);
    void PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                     const std::vector<std::string>& buttonLabels, const std::vector<Action>& buttonCallbacks,
                     const std::string& toggleLabel = "", bool toggleIsOn = false,
                     ToggleCall toggleCallback = nullptr);

    // ---- transitions and the timed black mask ----
    void StartTransition(const std::string& msg, WorkCall startCall, WorkCall endCall,
                         bool isShowHourglass = false, bool isInstantly = false, int showGuideIndex = -1,
                         bool isWaitAnyKey = false, bool isFadeOutBlackMaskFirst = false);
    void StartTransition(const std::string& msg, const std::string& title, WorkCall startCall,
                         WorkCall endCall, bool isShowHourglass = false, bool isInstantly = false,
                         int showGuideIndex = -1, bool isWaitAnyKey = false,
                         bool isFadeOutBlackMaskFirst = false);
    // Nothing shown for an empty title: `finishCall` runs at once.
    void ShowMaskForAWhile(float fadeInTime, float textFadeInTime, float persistenceTime, float fadeOutTime,
                           const std::string& title, Action finishCall = nullptr);

    // ---- entry points into the panels of other screens ----
    using CardList = std::vector<std::shared_ptr<OneCard>>;
    // Receives the cards of the card list when it closes (none when nothing was listed).
    using CardsHideCall = std::function<void(const CardList*)>;
    using CardClickCall = std::function<void(Card*)>;

    // Locks the interface; after `delay` seconds unlocks it and opens the result panel.
    void ShowBattleResult(EBattleResult result, float delay);
    void ShowUnitInfo(Unit* unit);
    void HideUnitInfo();
    void ShowPanelUnitInfo(Unit* unit);
    void HidePanelUnitInfo();
    UIStageObjectives* GetUIStageObjectives() const;
    UIRoundCountdown* GetUIRoundCountdown() const;
    // The main scene's turn banners; they appear and go at once until their fades come.
    void ShowEnemyTurnTitle(bool isShow);
    void ShowPlayerTurnTitle(bool isShow);
    // One fading, growing echo of the player banner's picture.
    void OnShowPlayerTurnTitleOnce();
    UICounter* GetUICounter() const;
    // Nothing is shown for a missing or empty list: `hideCallback` runs at once with none.
    void PopCardsToShow(const CardList* oneCards, bool isCanHidePanelManully, CardsHideCall hideCallback,
                        CardClickCall clickCardCallback, bool isHideAfterClickCard, const std::string& title,
                        const std::string& specificProfession, bool isAllCardsMode, bool isLockNotHaveCards);
    // One new card instance per id, then the form above.
    void PopCardsToShow(const std::vector<std::string>& cardIDs, bool isCanHidePanelManully,
                        CardsHideCall hideCallback, CardClickCall clickCardCallback, bool isHideAfterClickCard,
                        const std::string& title, const std::string& specificProfession, bool isAllCardsMode,
                        bool isLockNotHaveCards);
    void PopCardsToShowThatCanShowZeroCards(const CardList* oneCards, bool isCanHidePanelManully,
                                            CardsHideCall hideCallback, CardClickCall clickCardCallback,
                                            bool isHideAfterClickCard, const std::string& title,
                                            const std::string& specificProfession, bool isAllCardsMode,
                                            bool isLockNotHaveCards);
    void ShowAllCards();
    // The run's deck.
    void PopPlayerDechToShow(bool isCanHidePanelManully, CardsHideCall hideCallback,
                             CardClickCall clickCardCallback, bool isHideAfterClickCard);
    void HidePopCardsToShowPanel();
    void PopTechesToShow(const std::vector<std::string>& ids);
    void PopTechesAcquiredToShow(const std::vector<std::string>& ids);
    void HidePopTechesToShowPanel();
    void HidePopTechesAcquiredToShowPanel();
    // The discard pile, draw piles and bandwidth of the battle; the draw piles are told.
    void ShowCardPanelInBattle();
    void HideCardPanelInBattle();
    void PopPickUpSupply(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell,
                         Player* caster, Action callback);
    // A new star-node icon under "PanelStarNode"; the caller fills it with its node.
    UIStarNodeIcon* CreateIconForStarNode(StarNode* node);

    // ---- entry points into front-end panels ----
    void ShowMainMenu();
    void ShowCreateRole();
    void HideMainMenuPanels();

    // ---- description pop-ups, side messages and billboards are declared by their own pieces below ----
    // Pictures are sprite paths (empty for none); positions are world positions of the UI camera.
    // Nothing to show (no icon, name, description or card) opens no box.
    UIPopDescBox* PopDescBoxAtPos(platform::Vector3 pos, platform::Vector3 offset, const std::string& icon,
                                  const std::string& name, const std::string& desc, const std::string& cardID,
                                  float pivotX, float pivotY, platform::Color iconColor = {0, 0, 0, 0});
    UIPopDescBox* PopDescBoxAtPosWithRadarMap(platform::Vector3 pos, platform::Vector3 offset,
                                              const std::string& icon, const std::string& name,
                                              const std::string& desc, int cornerCount, int circleLineCount,
                                              const std::vector<std::string>& titleTextList,
                                              const std::vector<float>& progressList,
                                              const std::string& cardID, float pivotX, float pivotY);
    // None for a node with neither an awake event nor an opportunity.
    UIPopDescBox* PopDescBoxAtPosForStarNode(StarNode* node);
    void HideDescBox(UIPopDescBox* popDescBox);
    UIIconText* PopIconTextAtPos(bool isIconAtTheFront, platform::Vector3 uiPos,
                                 platform::Quaternion rotation, const std::string& sprite,
                                 const std::string& text, platform::Transform* parent);
    // A row id the table lacks gives its default row; with no default row, no notice (warned once).
    void ShowSideMessage(const std::string& sideMsgConfigID);
    void ShowSideMessage(const ItemConfigSideMessage& config);
    void ShowSideMessage(const std::string& icon, const std::string& msg, bool isShowDescBoxWhenMouseHover,
                         const std::string& hoverIcon, const std::string& hoverName,
                         const std::string& hoverDesc, const std::string& hoverCard);
    void ClearSideMessages();
    UIBillboard* CreateBillboard(const std::string& name, const std::string& desc, const std::string& icon,
                                 platform::Transform* followTarget, EBillboardSide side, float fadeInTime);
    UIBillboard* CreateBillboard(const std::string& name, const std::string& desc, const std::string& icon,
                                 platform::Transform* followTarget, EBillboardSide side,
                                 platform::Vector2 offset, float fadeInTime);
    void RemoveBillboard(platform::Transform* target);
    // Removes every predicted-effect billboard.
    void ClearAllPredictBillboards();

    // ---- predicted-effect billboards ----
    // Effect ids already predicted on one primary target (and the units its chain reaches).
    using ResearchedEffects = std::vector<std::string>;
    // A weapon shot (attacker given) or a card (source given) aimed at `center`; clears first.
    void ShowPredictEffectBillboards(HexCell* center, Unit* attacker, Card* source);
    // One selector, filter and effect triple around `center`; `lastEfficiency` is not used.
    void ShowPredictEffectBillboards(HexCell* center, const std::string& sid, const std::string& fid,
                                     const std::string& eid, Unit* attacker, Card* source, Weapon* launcher,
                                     float lastEfficiency, float lastOriginalEfficiency);
    void ShowPredictEffectBillboardsToUnit(Unit* unit, HexCell* center, Player* caster, const std::string& sid,
                                           const std::string& fid, std::string eid, Unit* attacker, Card* source,
                                           Weapon* launcher, ResearchedEffects& researched, float efficiency,
                                           float originalEfficiency);
    void ShowPredictEffectBillboardsToCell(HexCell* cell, HexCell* center, Player* caster, const std::string& sid,
                                           const std::string& fid, std::string eid, Unit* attacker, Card* source,
                                           Weapon* launcher, ResearchedEffects& researched, float efficiency,
                                           float originalEfficiency);
    // Any billboard, not only a prediction, already follows the target.
    bool IsPredictBillboardExist(const platform::Transform* target) const;
    // The weapon or card efficiency before any effect row's own rule.
    float GetPredictOriginalEffectEfficiency(Unit* attacker, Card* source, Weapon* launcher, HexCell* targetCell,
                                             Unit* targetUnit, float initEff, HexCell* center) const;
    float GetPredictEffectEfficiency(const std::string& effect, Player* caster, Unit* attacker, Card* source,
                                     Weapon* launcher, HexCell* targetCell, Unit* targetUnit, float initEff) const;
    // The description of one prediction; `icon` (a sprite path) and `name` (the title) are reset first.
    std::string GetPredictEffectBillboardDesc(const std::string& effect, Player* caster, Unit* attacker,
                                              Card* source, Weapon* launcher, HexCell* targetCell,
                                              Unit* targetUnit, float efficiency, std::string& icon,
                                              std::string& name, float originalEffi);
    UIItemIconTips* ShowItemIconTips(const std::string& id);
    void ClearItemIconTips();

private:
    friend class Singleton<UIManager>;
    UIManager() = default;
    void PlaceUnder(platform::Transform* panel, platform::Transform* parent, int childPosition);
    void PlacePopUpPanels();
    void PlaceModePanels(platform::UIView* layer);
};
