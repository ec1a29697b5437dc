#pragma once
// The computer side the human side fights. It keeps its own wallet, never waits for a human (no
// selection, no hover, no discard step, no card-cost panel) and stops its agents before it pushes.
#include <map>
#include <string>

#include "battle/Player.h"

// The computer sides' card cost: no panel, the last hand cards other than the played one pay, while
// the side waits in the cost state. False when the hand is too small; a method text that names no
// cost method is an error and leaves side and hand as they were.
bool PayCardCostWithLastHandCards(Player& side, Card* selectedCard, int count, const std::string& method,
                                  std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback);

class Opponent : public Player {
public:
    explicit Opponent(const std::string& id = {});

    // The opponent's own money, by money id.
    std::map<std::string, int> Money;

    void AwakePlayerOwnerShip() override;
    void OnCheckIn() override;
    void FindBandwidthTran() override;
    void OnCheckInInitDrawPile() override;
    void OnPanelShowed(platform::UIView* panel) override;
    void OnPlayerStateChanged(Player* player, ItemConfigPlayerState* config) override;
    void OnPhaseWillChange(Phase* last, Phase* now) override;
    void SelectCard(Card* card) override;
    void DeselectCard(bool isInstantlyFlipBack) override;
    void PlayCreateCardInCenterOfScreenAndExhaustAnim(std::vector<std::shared_ptr<OneCard>> cards) override;
    void RefreshDrawPileAfterDrawCard() override;
    void PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string& rank, std::function<void()> finishCall) override;
    void RecyclePile() override;
    void SetDiscardPileCount() override;
    void SetDiscardPileCount(int count) override;
    void SelectOneCard(std::vector<std::shared_ptr<OneCard>> pool, std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr> ignoreProfessions, std::vector<MyStringPtr> ignoreCertainCards) override;
    void PlayMoveCardInHandToDiscardPileAnim(Card* card) override;
    void PlayMoveCardInHandToDrawPileAnim(Card* card) override;
    void PlayMoveCardInHandToCellAnim(Card* card, HexCell* cell) override;
    void PlayMoveCardInHandToUnitAnim(Card* card, Unit* unit) override;
    void PlayMoveCardInHandToWorldEnhancementIconAnim(Card* card, WorldEnhancementIcon* icon) override;
    Card* PlayAddCardToDrawPileAnim(std::shared_ptr<OneCard> oneCard) override;
    void AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) override;
    void PlayRefreshDrawPileAnim() override;
    void PopPanelToShowDiscardPile() override;
    void PushPhase() override;
    void PushPhase(float delay) override;
    void StartDiscardPhase(bool isPushPhaseAfterFinish, float pushPhaseAfterFinishDelay) override;
    void WinLose() override;
    bool StartCardCost(Card* selectedCard, int count, const std::string& method, bool canCancel, std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback) override;
    void FetchCardsFromExhaustPile(int count, std::function<void()> finish) override;
    void MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect) override;
    void PlayMoveCardFromUnitToDiscardPileAnim(Unit* unit) override;
    void PlayStealCardFromOpponentHandToMyHandAnim(Player* opponent, Card* card, std::function<void(Card*)> callback) override;
    void PlayAnnihilateCardFromHandAnim(Card* card) override;
    UIItemIntention* GetCardIntention(Card* card) override;
    void SelectUnit(Unit* unit) override;
    void DeselectUnit(bool changeState) override;
    int GetMoney(const std::string& id) override;
    void SetMoney(const std::string& id, int count) override;
    void AddMoney(const std::string& id, int delta) override;
    void RefreshMouseHoveringCell() override;
};
