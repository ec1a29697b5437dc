#include "cards/CardManager.h"

#include "battle/Player.h"
#include "cards/Card.h"
#include "core/Factory.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/text/Format.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Label.h"
#include "ui/FixedWidthContainer.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

void CardManager::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("Card"))
        pools.RegisterTemplate(std::string("Card"), platform::PoolFiller(Card::BuildTemplate));
}

Card* CardManager::CreateCardAt(std::shared_ptr<OneCard> oneCard, platform::Transform* parent, Player* owner) {
    RegisterTemplates();
    platform::Transform* t = Factory::Instance().Create("Card", parent);
    Card* card = t ? t->gameObject()->GetComponent<Card>() : nullptr;
    if (card) card->Init(std::move(oneCard), owner);
    return card;
}

namespace {
platform::Transform* HandContainer(const char* panelName) {
    platform::UIView* panel = UIManager::Instance().GetPanel(panelName);
    return panel ? panel->transform()->Find("HandContainer") : nullptr;
}

Card* CreateInHand(const char* panelName, Player* player, std::shared_ptr<OneCard> oneCard) {
    platform::Transform* container = HandContainer(panelName);
    Card* card = CardManager::Instance().CreateCardAt(std::move(oneCard), container, player);
    if (auto* layout = container ? container->gameObject()->GetComponent<FixedWidthContainer>() : nullptr)
        layout->Refresh();
    return card;
}
}  // namespace

Card* CardManager::CreateCardInHandUI(Player* player, std::shared_ptr<OneCard> oneCard) {
    return CreateInHand("PanelPlayerHand", player, std::move(oneCard));
}

Card* CardManager::CreateCardInOpponentHandUI(Player* player, std::shared_ptr<OneCard> oneCard) {
    return CreateInHand("PanelPlayerOpponentHand", player, std::move(oneCard));
}

Card* CardManager::CreateCardInCardShower(Player* player, std::shared_ptr<OneCard> oneCard, CardCallback callback) {
    Card* card = CreateCardAt(std::move(oneCard), nullptr, player);
    if (callback) callback(card);
    else RemoveCard(card);
    return card;
}

void CardManager::RemoveCard(Card* card) {
    if (!card) return;
    card->IsReadyToDespawn = true;
    card->TryDespawn();
}

void CardManager::ForceRemoveCard(Card* card) {
    if (card) Factory::Instance().Destroy(card->transform());
}

Card* CardManager::CreateCardAboveHandAndMoveToHand(Player* player, std::shared_ptr<OneCard> oneCard,
                                                    CardCallback callback) {
    Card* card = CreateCardInHandUI(player, std::move(oneCard));
    if (callback) callback(card);
    return card;
}

Card* CardManager::CreateCardFromDrawPileToHand(Player* player, std::shared_ptr<OneCard> oneCard, const std::string&,
                                                CardCallback callback) {
    return CreateCardAboveHandAndMoveToHand(player, std::move(oneCard), std::move(callback));
}

void CardManager::MoveCardInHandToDiscardPile(Player*, Card* card) { RemoveCard(card); }
void CardManager::MoveCardInHandToDrawPile(Player*, Card* card) { RemoveCard(card); }
void CardManager::MoveCardInHandToCell(Player*, Card* card, HexCell*) { RemoveCard(card); }
void CardManager::MoveCardInHandToUnit(Player*, Card* card, Unit*) { RemoveCard(card); }
void CardManager::MoveCardInHandToWorldEnhancementIcon(Player*, Card* card, WorldEnhancementIcon*) { RemoveCard(card); }
void CardManager::MoveCardInHandToOutOfWorld(Player*, Card* card) { RemoveCard(card); }
void CardManager::MoveCardFromIntentionToCell(Player*, Card*, HexCell*) {}
void CardManager::MoveCardFromIntentionToWorldEnhancementIcon(Player*, Card*, WorldEnhancementIcon*) {}

Card* CardManager::CreateCardInOpponentHandCountToPlayerHand(Player* player, Player*, std::shared_ptr<OneCard> oneCard,
                                                             CardCallback callback) {
    return CreateCardAboveHandAndMoveToHand(player, std::move(oneCard), std::move(callback));
}

void CardManager::MoveCardInPlayerHandToOpponentHandCount(Player*, Card* card) { RemoveCard(card); }
void CardManager::MoveCardToDiscardPile(Player*, Card* card, float) { RemoveCard(card); }

Card* CardManager::CreateCardInCenterOfScreenAndMoveToDrawPile(Player* player, std::shared_ptr<OneCard> oneCard) {
    Card* card = CreateCardAt(std::move(oneCard), nullptr, player);
    RemoveCard(card);
    return card;
}

Card* CardManager::CreateCardInCenterOfScreenAndExhaust(Player* player, std::shared_ptr<OneCard> oneCard) {
    Card* card = CreateCardAt(std::move(oneCard), nullptr, player);
    ExhaustCard(player, card, nullptr);
    return card;
}

Card* CardManager::CreateAtAAndMoveToB(Player* player, std::shared_ptr<OneCard> oneCard, platform::RectTransform*,
                                       platform::RectTransform*) {
    Card* card = CreateCardAt(std::move(oneCard), nullptr, player);
    RemoveCard(card);
    return card;
}

void CardManager::MoveCardFromUnitToDiscardPile(Player*, Unit*) {}

std::shared_ptr<std::vector<std::shared_ptr<OneCard>>> CardManager::RecyclePile(Player* player) {
    if (!player || player->DiscardPile.empty()) return nullptr;
    return std::make_shared<std::vector<std::shared_ptr<OneCard>>>(player->DiscardPile);
}

void CardManager::ExhaustCard(Player*, Card* card, platform::Transform*, std::function<void()> callback) {
    RemoveCard(card);
    if (callback) callback();
}

void CardManager::SetDiscardCount(Player*, int count) {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDiscard");
    platform::Transform* text = panel ? panel->transform()->Find("DiscardPile/CountText") : nullptr;
    if (auto* label = text ? text->gameObject()->GetComponent<platform::Label>() : nullptr)
        label->SetText(fmt::format("{}", count));
}
