#include "battle/Opponent.h"

#include <algorithm>
#include <stdexcept>

#include "data/ConfigManager.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Random.h"

Opponent::Opponent(const std::string& id) : Player(id) {}

void Opponent::AwakePlayerOwnerShip() {
    PlayerOwnership = EPlayerOwnership::Opponent;
}

void Opponent::OnCheckIn() {
    Money.clear();
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigMoney>()->GetAllItems()) Money[id] = 0;
    Player::OnCheckIn();
    auto primary = GetPrimaryProfession();
    if (!primary || !primary->ConfigLine) return;
    for (const auto& pair : primary->ConfigLine->InitialMoney)
        if (pair) Money[MyString::ToText(pair->Str)] = MyInt::ToInt(pair->Int);
}

void Opponent::OnPanelShowed(platform::UIView*) {}
void Opponent::OnPlayerStateChanged(Player*, ItemConfigPlayerState*) {}
void Opponent::OnPhaseWillChange(Phase*, Phase*) {}

void Opponent::PushPhase() {
    StopAI();
    Player::PushPhase();
}

void Opponent::PushPhase(float delay) {
    StopAI();
    Player::PushPhase(delay);
}

void Opponent::WinLose() {
    StopAI();
    Player::WinLose();
}

void Opponent::SelectUnit(Unit*) {}
void Opponent::DeselectUnit(bool) {}
void Opponent::RefreshMouseHoveringCell() {}

int Opponent::GetMoney(const std::string& id) {
    auto it = Money.find(id);
    if (it == Money.end()) throw std::out_of_range("the opponent's wallet has no money \"" + id + "\"");
    return it->second;
}

void Opponent::SetMoney(const std::string& id, int count) {
    Money[id] = std::max(0, count);
}

void Opponent::AddMoney(const std::string& id, int delta) {
    SetMoney(id, GetMoney(id) + delta);
}

void Opponent::SelectCard(Card* card) {
    SelectedCardInHand.push_back(card);
}

void Opponent::DeselectCard(bool) {
    SelectedCardInHand.clear();
}

void Opponent::PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string&, std::function<void()> finishCall) {
    AddCardToHand(std::move(oneCard), std::move(finishCall));
}

void Opponent::SelectOneCard(std::vector<std::shared_ptr<OneCard>> pool,
                             std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr>,
                             std::vector<MyStringPtr>) {
    std::shared_ptr<OneCard> chosen;
    if (!pool.empty()) chosen = pool[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(pool.size())))];
    if (finishCall) finishCall(chosen);
}

void Opponent::MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall,
                                                   bool isTriggerEffect) {
    ExhaustCardDirectly(card, std::move(finishCall), isTriggerEffect);
}

// ---- card moves and costs: they complete at once until the deck rules come ----
void Opponent::PlayMoveCardInHandToDiscardPileAnim(Card*) {}
void Opponent::PlayMoveCardInHandToDrawPileAnim(Card*) {}
void Opponent::PlayMoveCardInHandToCellAnim(Card*, HexCell*) {}
void Opponent::PlayMoveCardInHandToUnitAnim(Card*, Unit*) {}
void Opponent::PlayMoveCardInHandToWorldEnhancementIconAnim(Card*, WorldEnhancementIcon*) {}
void Opponent::StartDiscardPhase(bool, float) {}
bool Opponent::StartCardCost(Card*, int, const std::string&, bool, std::function<void(Player*, std::vector<Card*>, ECostCardMethod)>) {
    return false;
}
void Opponent::FetchCardsFromExhaustPile(int, std::function<void()> finish) {
    if (finish) finish();
}
void Opponent::PlayMoveCardFromUnitToDiscardPileAnim(Unit*) {}
void Opponent::PlayStealCardFromOpponentHandToMyHandAnim(Player*, Card*, std::function<void(Card*)> callback) {
    if (callback) callback(nullptr);
}
void Opponent::PlayAnnihilateCardFromHandAnim(Card*) {}
