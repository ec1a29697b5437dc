/*
 * Registers the pooled templates for cards and their trails, puts new cards into the two hand
 * panels, removes card objects and writes the discard count. Both hand calls go through one
 * helper, which finds the panel's container and hands over to CreateCardAt; that registers the
 * templates, takes an object from the factory and initialises it with its data and owner. Removal
 * either asks the card to despawn itself or destroys it directly.
 */
#include "cards/CardManager.h"

#include "battle/Player.h"
#include "cards/Card.h"
#include "core/Factory.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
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
    // CreateCardAt comes through here for each card, so a template is registered only if its name
    // is still missing.
    if (!pools.HasTemplate("Card"))
        pools.RegisterTemplate(std::string("Card"), platform::PoolFiller(Card::BuildTemplate));
    // Sparks left behind a card flying to the discard pile, in interface units.
    if (!pools.HasTemplate("CardTrail"))
        pools.RegisterTemplate(std::string("CardTrail"), [](platform::GameObject& go) {
            auto* ps = go.AddComponent<platform::ParticleSystem>();
            ps->duration = 0.4f;
            ps->startLifetime = 0.4f;
            ps->startSpeed = 0;
            ps->startSize = 18;
            ps->emissionRate = 40;
            ps->startColor = platform::Color(0.55f, 0.85f, 1, 0.8f);
        });
}

Card* CardManager::CreateCardAt(std::shared_ptr<OneCard> oneCard, platform::Transform* parent, Player* owner) {
    RegisterTemplates();
    platform::Transform* t = Factory::Instance().Create("Card", parent);
    // Stays null when the factory gives no object or the object has no Card; callers then get null
    // and no Init takes place.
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
    // Refreshed only after the card has been added, so that the layout counts it. Without a
    // container the card is still requested, with a null parent, and no layout runs.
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

void CardManager::RemoveCard(Card* card) {
    if (!card) return;
    // The flag is set before TryDespawn, so the card is already marked as ready when it decides
    // whether it can go.
    card->IsReadyToDespawn = true;
    card->TryDespawn();
}

void CardManager::RemoveCard(platform::Transform* cardTran) {
    if (cardTran) RemoveCard(cardTran->gameObject()->GetComponent<Card>());
}

// Skips the flag and TryDespawn, so running effects don't delay the removal.
void CardManager::ForceRemoveCard(Card* card) {
    if (card) Factory::Instance().Destroy(card->transform());
}

// The side isn't looked at: the count goes to the one discard panel whichever player is passed. If
// the panel or its label isn't there, nothing happens.
void CardManager::SetDiscardCount(Player*, int count) {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDiscard");
    platform::Transform* text = panel ? panel->transform()->Find("DiscardPile/CountText") : nullptr;
    if (auto* label = text ? text->gameObject()->GetComponent<platform::Label>() : nullptr)
        label->SetText(fmt::format("{}", count));
}
