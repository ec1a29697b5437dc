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
#include "platform/engine/WorldState.h"

class CardOffenceProperties;
class EffectExecuteStruct;
class HexCell;
class ItemConfigCard;
class ItemConfigCardRank;
class ItemConfigCardType;
class ItemConfigProfession;
class OneCard;
class Player;
class WorldEnhancementIcon;
namespace platform {
class Image;
class RectTransform;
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

    // ---- card object and flipping members the play uses (CardCallsFromCardplay.cpp) ----
    ECardFace CardFace = ECardFace::Front;
    bool IsFlipping = false;
    bool IsInteractable = true;
    bool IsMouseHovering = false;
    bool IsFlamed() const;
    bool FlipCardBack(bool isInstantly, std::function<void()> finishCall);
    void ZoomOut(bool isInstantly);
    void ShowCardKeywords(bool isShow);
    void SetCardSortingOrder(bool overrideSorting, int order);
    void RefreshAllCellsToWhetherCanPlayAtIt();
    // Keeps the object out of its pool while a play still has casts to start; calls pair up.
    void HoldOutOfPool(bool isHold);
    int OutOfPoolHolds = 0;
};
