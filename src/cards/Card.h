#pragma once
// The pooled card object that shows a card instance.
#include "core/BaseGO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/ECardEffectsExecuteType.h"
#include "cards/ECardFace.h"
#include "cards/ECardInPosition.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldState.h"
#include "platform/tween/TweenHandle.h"

class CardOffenceProperties;
class EffectExecuteStruct;
class HexCell;
class ItemConfigCard;
class ItemConfigCardRank;
class ItemConfigCardType;
class ItemConfigProfession;
class OneCard;
class Player;
class UIItemAttachmentSlot;
class UIItemIntention;
class UIKeywordContent;
class WorldEnhancementIcon;
namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class ParticleSystem;
class PointerEventData;
class RectTransform;
class Transform;
}  // namespace platform

class Card : public BaseGO<Card> {
public:
    // An extra image whose rectangle also counts as the card for pointer tests; may be none.
    platform::Image* AdditionalClickArea = nullptr;
    // The card instance shown, its row (may be none) and the card background, whose position, size
    // and scale place the keyword columns beside the card.
    std::shared_ptr<OneCard> ThisOneCard;
    std::shared_ptr<ItemConfigCard> ConfigLine;
    platform::RectTransform* BG = nullptr;

    // The damage the card is predicted to deal for a base damage (the card texts' "[D:n]"): the
    // side's and the card's extra damage, times the sum of their multipliers.
    virtual int PredictDamage(int originalDamage) const;

    // Set when a right-button press cancelled a card selection, so that its release does not also
    // open the unit panel; cleared in the frame after the release.
    static inline bool& IsDoNotShowUnitPanelNext = platform::WorldState::Static(false);
    // A card is being dragged from the hand; a click on a cell then plays nothing.
    static inline bool& IsDragingCard = platform::WorldState::Static(false);
    // Whether the card can be paid and played at the target; with isThenPlay it is also played.
    bool CheckCardCostAndCanPlayAtTargetCell(HexCell* target, bool isThenPlay, std::function<void(bool)> callback,
                                             std::function<void(HexCell*)> individualCallback, bool isShowMsg);

    std::shared_ptr<ItemConfigCardRank> RankConfigLine;
    std::shared_ptr<ItemConfigCardType> TypeConfigLine;
    std::shared_ptr<ItemConfigProfession> ProfessionConfigLine;
    // The side the card belongs to, or none.
    Player* Owner = nullptr;
    ECardInPosition InPosition = ECardInPosition::Unknown;
    // Keyword counters: 1 when the shown row has the keyword.
    int ExhaustCounter = 0;
    int NihilityCounter = 0;
    int AnnihilationCounter = 0;
    int SacrificeCounter = 0;
    // Returned to the pool once no effect started with the card still runs.
    bool IsReadyToDespawn = false;
    // Executions started with this card as source and not stopped yet.
    std::vector<EffectExecuteStruct*> JoinedEffects;
    // Set once an exhaust of this object has begun, so it is never exhausted twice.
    bool IsExhaustStarted = false;
    // The card's current damage bonuses; none until the card object has them.
    std::shared_ptr<CardOffenceProperties> OffenceProperties;

    // ---- set-up and pool ----
    void Init(std::shared_ptr<OneCard> oneCard, Player* owner);
    void SetInPosition(ECardInPosition pos);
    void AddJoinedEffect(EffectExecuteStruct* exe);
    // Forgets the execution and returns the card to the pool when it was waiting for it.
    void RemoveJoinedEffect(EffectExecuteStruct* exe);
    // Hidden while joined effects still run; returned to the pool once the last one stops.
    void TryDespawn();
    // The keyword counters from the card row `id`.
    void SetCardProperties(const std::string& id);
    // The rows shown: card, type, the instance's rank and the profession. Nothing for an empty id.
    void SetCard(const std::string& id, bool isRefreshCardDesc);

    // The card effect now in use, to show or predict; empty without one.
    std::string GetCurrentCardEffect() const;

    // ---- keywords: the counter plus the instance's attachment offset above 0 ----
    bool GetIsExhaust() const;
    bool GetIsNihility() const;
    bool GetIsAnnihilation() const;
    bool GetIsSacrifice() const;

    // ---- card event effects; each calls back exactly once ----
    void TriggerCardIsDrawnEffects(float eff, std::function<void()> finishCallback);
    void TriggerCardIsDiscardedManuallyEffects(float eff, std::function<void()> finishCallback);
    void TriggerCardIsExhaustedEffects(float eff, std::function<void()> finishCallback);
    void TriggerCardExhaustedWorldEnhancementEvent(std::function<void()> finishCall);
    // Runs the card's in-hand effects listed for that phase, then `finishCallback`.
    void TriggerCardIsInTurnPhaseEffect(const std::string& phaseId, float efficiency,
                                        std::function<void()> finishCallback);

    // ---- card object: widgets, state and display ----
    // Builds the pooled template "Card": the widget tree under the names below.
    static void BuildTemplate(platform::GameObject& go);
    static inline float& CardTimeScale = platform::WorldState::Static(1.0f);
    static inline bool& IsMouseHoveringCardInPlayerHand = platform::WorldState::Static(false);
    float TimeScale() const override;

    platform::Button* CardBtn = nullptr;
    platform::Image* RaycastTargetImage = nullptr;
    platform::RectTransform* Node = nullptr;
    platform::Image* NameBG = nullptr;
    platform::Image* CardImageMask = nullptr;
    platform::Image* LockMask = nullptr;
    platform::RectTransform* TagsContent = nullptr;
    platform::Image* HPBar = nullptr;
    platform::Label* HPText = nullptr;
    platform::Image* TypeFrame = nullptr;
    platform::Image* BGImage = nullptr;
    platform::Image* InsideFrame = nullptr;
    platform::Image* OutsideFrame = nullptr;
    platform::Image* CardImage = nullptr;
    platform::Image* Decal = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::Label* Category = nullptr;
    platform::ParticleSystem* Flame = nullptr;
    platform::Image* TypeIcon = nullptr;
    platform::Image* CategoryIcon = nullptr;
    platform::Image* UnmultiIcon = nullptr;
    platform::RectTransform* UnitInfoNode = nullptr;
    platform::RectTransform* UnitAttackArea = nullptr;
    platform::RectTransform* UnitHPArea = nullptr;
    platform::Image* UnitMeleeWeaponIcon = nullptr;
    platform::Image* UnitRangedWeaponIcon = nullptr;
    platform::Image* UnitHPIcon = nullptr;
    platform::RectTransform* AttachmentContent = nullptr;

    bool IsInteractable = true;
    bool IsMouseHovering = false;
    bool IsLocked = false;
    bool CanShowKeyword = false;
    // The keyword boxes shown beside the card; empty while none are shown.
    std::vector<UIKeywordContent*> KeywordContentList;
    bool isInitOranginalMat = false;
    std::string OranginalMat;

    void RefreshToOrigin();
    void OnSpawned() override;
    void OnDespawned() override;
    // Keeps the card out of the pool while casts of one play are still to start; each hold is
    // released once, and the last release lets a waiting despawn go ahead.
    void AddCastHold();
    void RemoveCastHold();
    int CastHoldCount = 0;

    bool GetIsBlocked() const;
    bool GetIsCannotFlip() const;
    std::vector<std::string> GetSpecialKeywords(bool isIgnoreBrieflyKeyword, bool isShowCardTypeKeyword) const;
    std::vector<std::string> GetVitalKeywordsIDs() const;
    std::vector<std::string> GetBaseKeywordsIDs() const;
    std::vector<std::string> GetKeywordsIDs() const;
    void ShowCardKeywords(bool isShow);
    void RefreshKeywords();

    void SetCardType();
    void SetCardBindUnit();
    void SetCardInfo(const std::shared_ptr<ItemConfigCard>& config, bool isRefreshCardDesc);
    void RefreshDesc(const std::shared_ptr<ItemConfigCard>& config);
    void RefreshCardInfo();
    void SetCardTags();
    platform::RectTransform* CreateOneTag(const std::string& bg, const std::string& icon, const std::string& text);
    void SetCardRank();
    void CheckUnmultiIcon(bool isHoldHat, const std::string& typeID);
    void ChangeCardRank(const std::string& rankID);
    void SetLock(bool isLock, bool isSetText);
    void SetCardBG(const std::string& picture);
    void SetCardBGImageScaleX(float x);
    // An empty name puts the default material.
    void ChangeCardBGMaterial(const std::string& mat);
    void RestoreCardBGMaterial();
    void ClearDissolve();
    void SetGray(bool) {}

    void OnCheckFlame();
    void ShowFlame(bool isShow);
    bool IsFlamed() const;

    void ShowAttachments(bool isForceShow);
    void ClearAttachments();
    std::string GetAttachment(int index) const;
    void AttachAttachment(const std::string& id, int slotIndex, bool isRefresh);
    void AttachAttachment(const std::string& id, UIItemAttachmentSlot* slot);
    void AttachAttachment(UIItemAttachmentSlot* slot, const std::string& id);
    void RemoveAttachment(int slotIndex, bool isRefresh);
    void RemoveAttachment(UIItemAttachmentSlot* slot);
    std::vector<UIItemAttachmentSlot*> GetAllSlots() const;
    UIItemAttachmentSlot* GetSlotMouseHovering() const;

    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    void ZoomIn();
    // A hand card of the human side that is selected and so being aimed at the battlefield.
    bool IsAimedFromTheHand();
    void ZoomOut(bool isInstantly);
    void OnlyZoomIn(std::function<void()> finishCall);
    void OnlyZoomOut();
    void SetNormalSize() { ZoomOut(false); }
    void SetNormalSizeInstantly() { ZoomOut(true); }
    void SetCardSortingOrder(bool overrideSorting, int order);
    void SetFlameSortingOrder(int order);
    void SetCardBGAlpha(float alpha, float duration);
    void SetCardInteractable(bool isActive);
    void SetCardRayCaster(bool isActive);
    void OnPointerClickClick();
    void OnPointerDoubleClick();
    void OnPointerUp() {}

    bool IsTheSameAs(const Card* another) const;
    UIItemIntention* GetIntention();


    // ---- flipping ----
    ECardFace CardFace = ECardFace::Front;
    bool IsFlipping = false;
    std::string OriginalIDBeforeFlipped;
    std::string FlipMat;
    int FlipIsExhaust = 0;
    int FlipIsNihility = 0;
    int FlipIsAnnihilation = 0;
    int FlipIsSacrifice = 0;
    // The flip target's card id; empty when the card does not flip.
    std::string GetFlipToCard() const;
    void OnRightClick();
    void TryFlipCard();
    bool FlipCard();
    bool FlipCardBack(bool isInstantly, std::function<void()> finishCall);
    // The multi-flip hover check: true when it took the card.
    bool TryMultiFlipOnHover();


    // ---- playing a card (PlayCard*.cpp) ----
    // Individual cards: one effect per chosen cell, the card kept in the hand until the last one.
    bool IsExecutingIndividualCardEffects = false;
    int IndividualCardEffectsIndex = 0;
    std::vector<HexCell*> IndividualTargetCellList;
    std::vector<float> IndividualCardEffectsEfficiencyList;
    WorldEnhancementIcon* PossibleCreateWorldEnhancementInIndividualCardEffects = nullptr;
    // The row's effects taken EffectsLoopTimes + 1 times; empty while the preconditions fail.
    std::vector<std::string> GetCardEffects() const;
    ECardEffectsExecuteType GetCardEffectExecuteType() const;
    bool IsPreconditionsOK() const;
    bool CheckIfAnyEffectIsOK(HexCell* target);
    // The cast-axis confirmation, then PlayThisCardAtCellRotateOK.
    void PlayThisCardAtCell(HexCell* target, float eff, std::function<void(bool)> finishCallback,
                            std::function<void(HexCell*)> individualEffectCreateCallback);
    // Lets the card go and runs its effects; `finishCallback` gets whether any effect succeeded.
    void PlayThisCardAtCellRotateOK(HexCell* target, float eff, std::function<void(bool)> finishCallback,
                                    std::function<void(HexCell*)> individualEffectCreateCallback);
    // Moves the played card out of the hand by its keywords and after-use rule.
    void LetCardGo(Player* player, std::shared_ptr<ItemConfigCard> thisCardConfig, Card* thisCard,
                   const std::string& bindTo, HexCell* target, std::function<void()> finishCall);
    bool StartIndividualCardEffects(bool isStart);
    bool SelectOneIndividualTarget(HexCell* target, float eff);
    // Undoes the chosen targets, last first.
    void CancelIndividualEffects(std::function<void()> callback);
    void CancelIndividualEffects();

    // Steps of the play road: the axis can turn for the current effect; the human side confirms it
    // (nothing happens on cancel); the cost is paid and the play goes on without a second confirmation.
    bool IsCastAxisRotatable() const;
    void ConfirmCastAxis(HexCell* target, std::function<void()> confirmed);
    void PayCardCostThenPlay(HexCell* target, bool isAutoCostHand, std::function<void(bool)> finishCallback,
                             std::function<void(HexCell*)> individualEffectCreateCallback);
    void ShowNotEnoughCardCostMessage() const;

    // ---- card cost (CardCost*.cpp) ----
    // Whether the hand-card cost can be paid now; reports whether there is one and whether it takes
    // the whole hand.
    bool CheckIfCardCostOK(bool& isNeedCardCost, bool& isAutoCostHand);
    // The card being played waits, not interactable, while the other cards are chosen.
    void SetWaitOtherCardCost(bool isActive);

    // Runs the card-effect rows all at once with the owner waiting; calls back when the last is done.
    void TriggerCustomCardEffects(const std::vector<std::string>& effects, float eff,
                                  std::function<void()> finishCallback);

    // ---- selecting and aiming (CardSelection.cpp, CardAiming.cpp) ----
    // Set once a press on the card has moved far enough to count as a drag.
    bool IsDrag = false;
    platform::Vector2 BeginDragPos;
    // Set while the card is one of several released together; the chain clears it.
    bool IsMultiSelectAndPlay = false;
    // The running selection blink of the background, or none.
    platform::TweenHandle BlinkTweener;
    // The card button's press, drag and release reach the selection through these.
    void OnPointerDown(platform::GameObject* pressed, platform::PointerEventData* eventData);
    void OnClick();
    void OnReadyToSelect(bool isShowPlayCell);
    void OnPointerBeginDrag(platform::GameObject* dragged, platform::Vector2 pos, int button);
    void OnPointerDrag(platform::GameObject* dragged, platform::Vector2 pos, int button);
    void OnPointerEndDrag(platform::GameObject* dragged, platform::Vector2 pos, int button);
    // Plays the selected cards at the hovered marked cell, last selected first; false when there is
    // no such cell.
    bool PlayManyCards();
    void RefreshAllCellsToWhetherCanPlayAtIt();
    void StartBlinkVFX();
    void StopBlinkVFX();
    void OnCancelClick();
    void CancelSelectingManually(bool isInstantlyFlipBack);
    void CancelClickCard(bool isInstantlyFlipBack);
    void CancelClickCardFunc(bool isInstantlyFlipBack);
    // No line is drawn while aiming; the setting is only read.
    void StartShowMouseLine();
    void HideMouseLine();

private:
    void AddSpawnListeners();
    void RemoveSpawnListeners();
    void OnFlameOff() { ShowFlame(false); }
    void SetFlipTarget(const std::string& id);
    platform::TweenHandle m_zoomScale;
    platform::TweenHandle m_zoomMove;
    platform::TweenHandle m_alphaTween;
    std::vector<UIItemAttachmentSlot*> m_slots;
    std::vector<platform::RectTransform*> m_tags;
};
