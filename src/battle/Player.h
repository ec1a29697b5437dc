#pragma once
// A side in battle: the human side, the computer opponent or the neutral side. The battle half
// (model, check-in, states, bandwidth, professions, units) lives in src/battle; the card half in
// src/cards. Sides are made once by the registry, reused from battle to battle and set up again by
// every check-in.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/MyString.h"
#include "data/records/EPlayerOwnership.h"
#include "data/records/Profession.h"
#include "platform/engine/Math.h"
#include "units/Durable.h"

class AIBase;
class AddCardSetting;
class Card;
class HexCell;
class ItemConfigCard;
class ItemConfigPlayer;
class ItemConfigPlayerState;
class OneCard;
class Phase;
class PlayerOffenceProperties;
class Round;
class Turn;
class UIItemIntention;
class Unit;
class WorldEnhancementContainer;
class WorldEnhancementIcon;
enum class EBuffEventsName : int;
enum class ECardInPosition : int;
enum class ECostCardMethod : int;
namespace platform {
class RectTransform;
class UIView;
}  // namespace platform

class Player {
public:
    // Arguments of a world-enhancement or buff event: handles or none, by position.
    using TriggerArgs = std::vector<std::any>;
    using OneCardList = std::vector<std::shared_ptr<OneCard>>;

    // The side of the ConfigPlayer row `id` (the table's default row for a missing id).
    explicit Player(const std::string& id = {});
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The card objects in the hand, in hand order.
    std::vector<Card*> Hand;
    OneCardList DiscardPile;
    // Index 0 is the top, drawn first.
    OneCardList DrawPile;
    // The deck of a computer or neutral side, rebuilt at every check-in; the human deck is the run's.
    OneCardList m_deck;
    OneCardList ExhaustPile;
    // Short pool: no cap, never below 0.
    int ShortBandwidth = 0;
    // Long pool: 0 to LongBandwidthLimit after each change of the pool.
    int LongBandwidth = 0;
    // Cap of the long pool, never below 0.
    int LongBandwidthLimit = 0;
    // The run-record extra the last check-in added to the long limit.
    int ExtraLongBandwidthLimit = 0;
    // The hand limit; the card half uses max(0, this).
    int ExtraHandLimit = 0;
    std::vector<Card*> SelectedCardInHand;
    std::string LastPlayerStateID;
    std::string PlayerStateID;
    EPlayerOwnership PlayerOwnership = EPlayerOwnership::Neutral;
    std::shared_ptr<ItemConfigPlayer> ConfigLine;
    // Made by Recover, dropped by ResetForReuse.
    std::unique_ptr<Turn> PlayerTurn;
    OneCardList DiscardCardsRecord;
    // The running discard-until waits of this side, so the battle's end can stop them.
    struct DiscardUntilWait {
        std::weak_ptr<void> Alive;
        std::function<void()> Stop;
    };
    std::vector<DiscardUntilWait> DiscardUntilWaits;
    // Made by the first Recover and kept.
    std::unique_ptr<::WorldEnhancementContainer> WorldEnhancementContainer;
    Unit* SelectedUnit = nullptr;
    // Index 0 is the primary profession.
    std::vector<std::shared_ptr<Profession>> ProfessionList;
    // Made by the first check-in and kept.
    std::unique_ptr<Durable> Health;
    // The side's agents in boot order; the AI pool owns them.
    std::vector<AIBase*> AIList;
    std::map<std::string, std::any> AIVariablesDict;
    // Set while the battle is being decided for this side; cleared by the check-in.
    bool IsWaitingWinLose = false;
    // The translated side name set by the check-in.
    std::string PlayerName;
    std::vector<std::string> RefundBandwidthCardIDList;
    // The side's bandwidth panel.
    platform::RectTransform* BandwidthContent = nullptr;
    int LastCastAxis = 0;
    int Counter = 0;
    std::function<void()> FinishCall;
    std::shared_ptr<PlayerOffenceProperties> OffenceProperties;
    std::uint32_t BeAttackAudioStateTimerID = 0;
    bool IsOpenMultiSelectCardMode = false;
    Unit* TrySelectUnit = nullptr;
    Unit* NextSelectUnit = nullptr;
    // Card tags whose cards show a flame in the hand; a tag may occur more than once.
    std::vector<std::string> ShowFlameTagsList;

    // The current player state row, which says what the side may do now; none before it has one.
    std::shared_ptr<ItemConfigPlayerState> State;
    std::shared_ptr<ItemConfigPlayerState> GetState() const { return State; }
    std::shared_ptr<ItemConfigPlayerState> GetLastState() const;

    // The human deck lives in the run record; every other side's is m_deck.
    OneCardList& Deck();

    // ---- operations a side kind may replace ----
    virtual void SubscribeEvents();
    virtual void AwakePlayerOwnerShip();
    virtual void OnDownTheDrawPileKeyCode(int index);
    virtual void OnDownThePlayHandKeyCode(int index);
    virtual void OnUpThePlayHandKeyCode(int index);
    virtual void OnDownTheFlipHandKeyCode(int index);
    virtual void OnUpTheFlipHandKeyCode(int index);
    virtual void OnDownTheFlipAllHandKeyCode();
    virtual void OnUpTheFlipAllHandKeyCode();
    virtual void OnDownThePlaySelectedCardsKeyCode();
    virtual void OnUpThePlaySelectedCardsKeyCode();
    virtual void ResetForReuse();
    virtual void ExitBattle();
    virtual void OnHealthChanged(int now, int last, int max, int delta);
    virtual void OnKilled(int now);
    virtual void OnRecover(int now);
    virtual void OnCheckIn();
    virtual void FindBandwidthTran();
    virtual void OnRotateSelectorAxis(float dir);
    virtual void OnCheckInLoadDeck();
    virtual void OnInitProfessionFreeWorldEnhancements(std::function<void()> finishCall);
    virtual void OnCheckInInitOpponentDeck();
    virtual void AddBonusCardSetToDeck(const std::string& key, bool isAlsoAddToDrawPile, bool isRandomInsert, bool isPlayAnim);
    virtual void OnCheckInInitDrawPile();
    virtual void OnPanelShowed(platform::UIView* panel);
    virtual void OnPlayerStateChanged(Player* player, ItemConfigPlayerState* config);
    virtual void OnPhaseWillChange(Phase* last, Phase* now);
    virtual void OnPhaseExecuted(Phase* phase);
    virtual void OnUnitWillDestroy(Player* player, Unit* unit);
    virtual void SetPrimaryProfession(const std::string& id);
    virtual std::shared_ptr<Profession> GetPrimaryProfession() const;
    virtual void AddSubProfession(const std::string& id);
    virtual void RemoveSubProfession(const std::string& id);
    virtual void ClearProfessions();
    virtual bool IsSelectCard(Card* card);
    virtual void PlayCard(Card* card, HexCell* target, std::function<void(bool)> callback, std::function<void(HexCell*)> individualEffectCreateCallback);
    virtual void SelectCard(Card* card);
    virtual void DeselectCard(bool isInstantlyFlipBack);
    virtual void RemoveCardsInDrawPileWithCheckFunc(std::function<bool(const std::shared_ptr<OneCard>&)> checker);
    virtual void PlayCreateCardInCenterOfScreenAndExhaustAnim(std::vector<std::shared_ptr<OneCard>> cards);
    virtual void RemoveCardsInDiscardPileWithCheckFunc(std::function<bool(const std::shared_ptr<OneCard>&)> checker);
    virtual void RemoveCardsInHandWithCheckFunc(std::function<bool(Card*)> checker, std::function<void()> finishCall, bool isTriggerEffect);
    virtual void AddCardInHandInstantly(Card* card, std::function<void()> finishCall);
    virtual void RemoveCardInHandInstantly(Card* card, bool isManually, std::function<void()> finishCall);
    virtual bool CanDrawCardWithRank(const std::string& rank, std::shared_ptr<OneCard>& whatCard, int& bandwidthCost);
    virtual void RefreshDrawPileAfterDrawCard();
    virtual void PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string& rank, std::function<void()> finishCall);
    virtual void DrawInitHand(std::function<void()> finishCall);
    virtual void DrawCard(const std::string& rank, std::function<void(bool)> finishCall);
    virtual void DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard> oneCard, const std::string& rank, std::function<void()> finishCall);
    virtual void DrawCardDirectlyIgnoringBandwidth(const std::string& id, std::function<void()> finishCall);
    virtual void DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall);
    virtual void RecyclePile();
    virtual void ClearDiscardPile();
    virtual void SetDiscardPileCount();
    virtual void SetDiscardPileCount(int count);
    virtual std::shared_ptr<OneCard> GetFirstCardInDrawPileByRank(const std::string& rank);
    virtual int GetCanDrawCardCount(int maxBandwidthCost);
    virtual std::vector<std::shared_ptr<OneCard>> GetCanDrawCards(int maxBandwidthCost);
    virtual int GetRandomCanDrawRankBandwidthCost();
    virtual void SelectOneCard(std::vector<std::shared_ptr<OneCard>> pool, std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr> ignoreProfessions, std::vector<MyStringPtr> ignoreCertainCards);
    virtual void PlayMoveCardInHandToDiscardPileAnim(Card* card);
    virtual void RemoveCardInHandToDiscardPile(Card* card, bool isManually, std::function<void()> finishCall);
    virtual void PlayMoveCardInHandToDrawPileAnim(Card* card);
    virtual void MoveCardInHandToDrawPile(Card* card);
    virtual void RemoveCardInHandToDiscardPileButMoveCardToCell(Card* card, HexCell* target);
    virtual void AddCardToDiscardPileInstantly(std::shared_ptr<OneCard> oneCard, ECardInPosition from);
    virtual void PlayMoveCardInHandToCellAnim(Card* card, HexCell* cell);
    virtual void RemoveCardInHandToCell(Card* card, HexCell* cell);
    virtual void RemoveCardInHandSilently(Card* card);
    virtual void PlayMoveCardInHandToUnitAnim(Card* card, Unit* unit);
    virtual void RemoveCardInHandToUnit(Card* card, Unit* unit);
    virtual void PlayMoveCardInHandToWorldEnhancementIconAnim(Card* card, WorldEnhancementIcon* icon);
    virtual void RemoveCardInHandToWorldEnhancementIcon(Card* card, WorldEnhancementIcon* icon);
    virtual Card* PlayAddCardToDrawPileAnim(std::shared_ptr<OneCard> oneCard);
    virtual void AddCardToDrawPile(std::shared_ptr<OneCard> oneCard, bool isRandomInsert, bool isPlayAnim);
    virtual void AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall);
    virtual void PlayRefreshDrawPileAnim();
    virtual void AddCardToDrawPileTopInstantly(std::shared_ptr<OneCard> oneCard);
    virtual void AddCardToDrawPileBottomInstantly(std::shared_ptr<OneCard> oneCard);
    virtual void AddCardToDrawPileRandomPosInstantly(std::shared_ptr<OneCard> oneCard);
    virtual void AddCardToDrawPileRandomPosInstantly(std::vector<std::shared_ptr<OneCard>> oneCards);
    virtual void AddCardToDrawPileTopInstantly(std::vector<std::shared_ptr<OneCard>> oneCards);
    virtual void AddCardToDrawPileBottomInstantly(std::vector<std::shared_ptr<OneCard>> oneCards);
    virtual void AddCardsToDeck(std::vector<std::shared_ptr<OneCard>> oneCards, bool isAlsoAddToDrawPile, bool isRandomInsert, bool isPlayAnim);
    virtual void AddCardToDeck(std::shared_ptr<OneCard> oneCard, bool isAlsoAddToDrawPile, bool isRandomInsert, bool isPlayAnim);
    virtual void RemoveCardFromDeck(std::shared_ptr<OneCard> oneCard);
    virtual void RemoveCardFromDeck(int index);
    virtual void AddCardsToDrawPile(std::vector<std::shared_ptr<OneCard>> oneCards, bool isRandomInsert, bool isPlayAnim);
    virtual void AddCardsToHand(std::vector<std::shared_ptr<OneCard>> oneCards, std::function<void()> finishCall);
    virtual void AddCardsToHand(std::shared_ptr<AddCardSetting> setting, float eff, std::function<void()> finishCall);
    virtual void PopPanelToShowDiscardPile();
    virtual void PopPanelToShowExhaustPile();
    virtual void ClearAllNihilityCards(std::function<void()> finishCall);
    virtual void ClearAllSacrificeCards(std::function<void()> finishCall);
    virtual void PushPhase();
    virtual void PushPhase(float delay);
    virtual void StartDiscardPhase(bool isPushPhaseAfterFinish, float pushPhaseAfterFinishDelay);
    virtual void DiscardCard(Card* card, bool isManually, std::function<void()> finishCall);
    virtual bool IsWaitingOrIdle() const;
    virtual void Wait();
    virtual void Idle();
    virtual void Reward();
    virtual void WinLose();
    virtual bool CheckIfHandIsEnoughToCostCard(int count);
    virtual bool StartCardCost(Card* selectedCard, int count, const std::string& method, bool canCancel, std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback);
    virtual void FinishCardCost(std::vector<Card*> costCards, ECostCardMethod method, std::function<void()> finishCall);
    virtual void CancelCardCost();
    virtual void CostThisCard(Card* card);
    virtual void CancelCostThisCard(Card* card);
    virtual void FetchCardsFromExhaustPile(int count, std::function<void()> finish);
    virtual void OnClickCardInPopShowAndAddToHand(Card* card);
    virtual void MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect);
    virtual void ExhaustCardFromHand(Card* card, std::function<void()> finishCall, bool isTriggerEffect);
    virtual void ExhaustCardDirectly(Card* card, std::function<void()> finishCall, bool isTriggerEffect);
    virtual void ExhaustAllHandExcept(Card* card, std::function<void()> finishCall, bool isTriggerEffect);
    virtual void DiscardAllHand(bool isManually, std::function<void()> finishCall);
    virtual void DiscardAllHandExcept(Card* card, bool isManually, std::function<void()> finishCall);
    virtual void RedrawAllHandExcept(Card* card);
    virtual void PlayMoveCardFromUnitToDiscardPileAnim(Unit* unit);
    virtual void ReclaimCardFromUnitToDiscardPile(Unit* unit, bool isFromUnitDeath);
    virtual void ReclaimCardFromUnitToHand(Unit* unit, std::function<void()> callback);
    virtual void AnnihilateCardFromHand(Card* card);
    virtual void AnnihilateCardFromHandDirectly(Card* card, bool isRemoveCard);
    virtual void PlayStealCardFromOpponentHandToMyHandAnim(Player* opponent, Card* card, std::function<void(Card*)> callback);
    virtual void StealCardFromPlayer(Player* player, const std::string& from, int count, const std::string& rule, std::function<void(Card*)> callback);
    virtual void PlayAnnihilateCardFromHandAnim(Card* card);
    // ---- drawing and discarding ----
    // The free-draw list is a multiset: each removal takes one occurrence; absent ids are ignored.
    void AddRefundCardIDs(const std::vector<std::string>& ids);
    void RemoveRefundIDs(const std::vector<std::string>& ids);
    void SelectOneCardFromDrawPile(std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr> ignoreProfessions, std::vector<MyStringPtr> ignoreCertainCards);
    void SelectOneCardFromDrawPileWithRank(const std::string& rank, std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr> ignoreProfessions, std::vector<MyStringPtr> ignoreCertainCards);
    void SelectOneCardFromDrawPileWith(std::function<bool(const std::shared_ptr<OneCard>&)> checkFunc, std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr> ignoreProfessions, std::vector<MyStringPtr> ignoreCertainCards);
    // Closes a running recording (its cards are returned) and starts a new one.
    OneCardList StartRecordDiscardCards();
    OneCardList StopRecordDiscardCards();
    void RecordDiscardCards(Player* player, OneCard* oneCard, ECardInPosition pos);
    // Waits for discards made by others until `untilFunc` holds; discards nothing itself.
    void StartDiscardUntil(std::function<bool(Player*)> untilFunc, bool isPushPhaseAfterFinish, float pushPhaseAfterFinishDelay, std::function<void(Player*, OneCardList)> finishCallback);
    // Ends the discard recording and every discard-until wait without their callbacks; run when the
    // side leaves the battle, so no listener hears the next battle's discards.
    void StopDiscardListeners();
    // Takes the card out of the hand (and out of the opponent's intentions); raises nothing.
    virtual void RemoveCardInHandAndRefreshHandCount(Card* card);
    virtual void AfterMoveCardToCenterOfScreenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect);
    // The common end of every exhaust: the record goes on top of the exhaust pile.
    virtual void AfterExhaustCard(Card* card);
    virtual std::vector<std::string> GetRandomRewardCardsWithProfessionPriority(const std::vector<std::string>& cardsIDs, int rndCount);
    virtual std::vector<std::shared_ptr<ItemConfigCard>> GetRandomRewardCardsWithWeight(const std::vector<std::shared_ptr<ItemConfigCard>>& cardsSet, int rndCount);
    virtual std::vector<std::shared_ptr<ItemConfigCard>> GetRandomRewardCardsWithProfessionPriority(const std::vector<std::shared_ptr<ItemConfigCard>>& cardsSet, int rndCount);
    // The opponent's intention widget of a hand card; none for the other sides.
    virtual UIItemIntention* GetCardIntention(Card* card);
    virtual bool IsSelectUnit(Unit* unit);
    virtual void SelectUnit(Unit* unit);
    virtual void DeselectUnit(bool changeState);
    virtual bool MoveUnit(Unit* moveUnit, HexCell* target, std::function<void(bool)> callback);
    virtual bool IsUnitBelongToMe(Unit* unit);
    virtual bool IsUnitDisarmed(Unit* unit);
    virtual bool IsUnitCannotMove(Unit* unit);
    virtual bool CanCommandThisUnitAttack(Unit* unit);
    virtual bool CanCommandThisUnitMove(Unit* unit);
    virtual bool IsReadyToMakeUnitAttack(Unit* unit);
    virtual bool IsReadyToMakeUnitMove(Unit* unit);
    virtual bool AttackUnit(Unit* attacker, Unit* defender, std::function<void(bool)> callback);
    virtual void ClearAllUnitsCommandPoints();
    virtual int GetWorldEnhancementStacks(const std::string& id) const;
    virtual void AddWorldEnhancement(const std::string& id, int stack, std::function<void()> callback);
    virtual void ReduceWorldEnhancement(const std::string& id, int stack, std::function<void()> callback);
    virtual void TriggerWorldEnhancement(EBuffEventsName eventName, std::function<void()> callback, TriggerArgs args = {});
    virtual void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback, TriggerArgs args = {});
    virtual void TriggerWorldEnhancementToSelfOnly(EBuffEventsName eventName, std::function<void()> callback, TriggerArgs args = {});
    virtual void TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback, TriggerArgs args = {});
    virtual void TriggerWorldEnhancementDirectly(const std::string& eventName, std::function<void()> callback, TriggerArgs args = {});
    virtual void TriggerWorldEnhancementWorld(const std::string& eventName, std::function<void()> callback,
                                              const TriggerArgs& args = {});
    virtual int GetMoney(const std::string& id);
    virtual void SetMoney(const std::string& id, int count);
    virtual void AddMoney(const std::string& id, int delta);
    virtual void RefreshMouseHoveringCell();
    virtual void RefreshMouseHoveringCell(HexCell* target);

    // ---- playing a card and its cost (src/cards/PlayCard*.cpp, CardCost*.cpp) ----
    // The played-card world-enhancement events on this side and its opponent, then `callback`.
    virtual void OnPlayerPlayCard(std::shared_ptr<OneCard> oneCard, std::function<void()> callback,
                                  bool isCardPlayedInFront);
    void MakeOtherCardsInHandZoomOut(Card* card);
    void MakeAllCardsInHandZoomOut();

    // ---- bandwidth (PlayerBandwidth.cpp) ----
    // Short plus long bandwidth.
    virtual int GetAllBandwidth() const;
    void AddShortBandwidth(int count);
    void ClearShortBandwidth();
    void AddLongBandwidth(int count, bool isPlaySFX);
    void ClearLongBandwidth();
    void FillLongBandwidth();
    void ClearAllShortNLongBandwidth();
    void AddLongBandwidthLimit(int count);
    void ClearLongBandwidthLimit();
    void BlinkBandwidth(int count, bool isBlink);
    // Pays a draw: the short pool first, the long pool for the rest.
    void ReduceBandwidth(int count);

    // ---- set-up ----
    // Prepares a made or reset side for a battle.
    void Recover();
    void OnRoundStart(Round* round);
    bool IsMainPlayer() const { return PlayerOwnership == EPlayerOwnership::Player; }
    // Makes the offence record when missing and shares the side row's defaults into it.
    void SetOffencePropertiesDefault();
    bool IsShowFlame(const std::string& id) const;
    void AddShowFlameTag(const std::string& tag);
    void RemoveShowFlameTag(const std::string& tag);

    // ---- player state ----
    // Refused while the battle is being decided or for an empty id; every change is announced.
    void ChangePlayerState(const std::string& id);
    void ChangePlayerToLastState();

    // ---- turn flow ----
    // The side's turn goes on with its next phase; `finishCall` gets the phase run.
    void StartNextTurnPhase(std::function<void(Phase*)> finishCall);

    // ---- computer agents ----
    // Boots the agents one after the other, in list order, each when the previous one ends.
    void TriggerAI();
    void StopAI();
    void PauseAI();
    void ResumeAI();
    void SetAIVariable(const std::string& key, std::any value);
    // A missing key stores `defaultValue` first; a stored value of another type throws
    // std::bad_any_cast.
    template <typename T>
    T GetAIVariable(const std::string& key, T defaultValue) {
        auto it = AIVariablesDict.find(key);
        if (it == AIVariablesDict.end()) it = AIVariablesDict.emplace(key, std::move(defaultValue)).first;
        return std::any_cast<T>(it->second);
    }

    // ---- card half used by the states ----
    // The hand card under the pointer zooms in and the others out.
    void MakePointerHoverCardZoomInAndOtherZoomOut();

    // ---- hand counts and limit ----
    // The whole hand for an empty rank or type.
    int GetHandCount(const std::string& rank) const;
    int GetHandCountByType(const std::string& type) const;
    // Hand cards whose rank costs exactly that much bandwidth (an unset cost counts 0).
    int GetHandCount(int bandwidthCost) const;
    int GetHandLimit() const;
    void AddHandLimit(int delta);
    bool IsNeedDiscard() const;

    // ---- world enhancements ----
    // Opens the wait bracket of an asynchronous world-enhancement or buff step: the id to return to, or
    // none when the side was waiting or idle already.
    std::string EnterWaitBracket();
    // Queues this side's four-pass trigger behind the trigger that is running, if any.
    void TryTriggerWorldEnhancementDirectly(const std::string& eventName, std::function<void()> callback,
                                            TriggerArgs args = {});

    // ---- relations ----
    // The current round's opponent of this side; none without a round.
    Player* GetOpponentPlayer() const;
    // One side is the opponent and the other the human side; the neutral side is nobody's opponent.
    bool IsOpponent(const Player* other) const;
    // The side's pylon units; the unit registry fills it in.
    std::vector<Unit*> GetPylonList() const;

    // ---- units ----
    // How many living units of this side are pylons.
    int GetPylonCount() const;
    // No unit of the side is a ship and no ship card waits in its hand, draw pile or discard pile.
    bool IsHaveNoShip() const;
    // A ship or carrier card.
    static bool IsShipCard(const std::shared_ptr<OneCard>& card);
    // The side's own health loses the value (units bound to it pass their losses on); nothing while
    // the battle is being decided for the side.
    void Damage(int value);
    // Units bound to the side pass their heals on; refused while the battle is being decided unless
    // forced.
    void Heal(int value, bool isForce);

    // ---- side unit commands, health and cast axis ----
    // The cast axis is one of six directions, kept per side by the selectors: 0 to 5, 0 when never
    // set, a stored value read modulo 6.
    void RotateSelectorAxis(int dir);
    int GetCastAxis();
    void SetCastAxis(int axis);
    // About the vertical axis by axis * 60 + 30 degrees.
    platform::Quaternion GetCastAxisRotation();
    float GetCastAxisRotationAngle();
    void ClearCastAxisRecord();
    // True restores the axis from LastCastAxis, false keeps the current one there; both switch the
    // wheel's axis rotation and the camera's axis mode.
    void EnableRotateSelectorAxis(bool isEnable);
    // The run record gains the attachment `count` times; inside a stage the gain is shown.
    void AddAttachment(const std::string& id, int count);
    void RemoveAttachment(int index);
    // ---- end side unit commands, health and cast axis ----

    // ---- selecting and aiming hand cards (cards/CardSelection.cpp) ----
    void DeselectCard(Card* card);
    void DeselectAllCards();
    // Deselects and flips back every selected card but those of a running multi-card play.
    void CancelClickCardFuncAll(bool isInstantFlip);
    Card* GetFirstSelectedCard() const;
    bool IsMultiSelectAndPlayCards() const;

protected:
    // The check-in's steps after the kind is known; false when the side cannot check in.
    bool CheckInProfessions();
    void CheckInHealth();
    void CheckInBandwidthAndHand();
    void CheckInDrawPile();
    // The computed health of a computer side.
    int ComputerSideHealth() const;
    void ReportCheckInError(const std::string& text) const;
    // The discard pile, shuffled, goes under the draw pile and the discard pile is emptied.
    void RecycleDiscardPileUnderDrawPile();

private:
    bool m_isSubscribed = false;
    // Holds the run that boots the agents one after another; replaced by every TriggerAI.
    std::shared_ptr<void> m_aiRun;
    void UnsubscribeEvents();
};
