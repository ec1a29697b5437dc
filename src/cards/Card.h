#pragma once
// The pooled card object that shows a card instance.
#include "core/BaseGO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
namespace platform {
class GameObject;
class Image;
class RectTransform;
class PointerEventData;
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

    // The damage the card is predicted to deal for a base damage (the card texts' "[D:n]"). Until
    // the deck's damage chain exists a card predicts its base damage.
    virtual int PredictDamage(int originalDamage) const { return originalDamage; }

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
    void ListenToSelectionInput(platform::GameObject* cardBtn);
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

    // ---- card object, flipping and play members the selection calls (CardCallsFromCardaim.cpp) ----
    bool IsInteractable = true;
    platform::Image* BGImage = nullptr;
    bool IsExecutingIndividualCardEffects = false;
    bool IsFlipping = false;
    void OnPointerEnter();
    void OnPointerExit();
    void OnRightClick();
    void ZoomIn();
    bool FlipCardBack(bool isInstantly, std::function<void()> finishCall);
    void CancelIndividualEffects(std::function<void()> callback);
};
