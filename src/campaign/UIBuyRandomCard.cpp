/*
 * Rolls or restores one card for a slot and hands it to the inner card container, which does the
 * selling. Init and InitWithCard both set ConfigLine, possibly to null, and end in Show, which
 * subscribes once and fills the container. When the container's own card is bought, the slot is
 * told through the bus; Destroy reverses what Show set up.
 */
#include "campaign/UIBuyRandomCard.h"

#include "campaign/UIRandomBuyArea.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "starmap/UIBlackMarketCardContainer.h"

namespace {
std::shared_ptr<ItemConfigBlackMarket> CurrentLevel() {
    auto* table = ConfigManager::Instance().GetConfig<ConfigBlackMarket>();
    return table && SaveData::Data ? table->GetItem(SaveData::Data->BlackMarketID) : nullptr;
}
}  // namespace

// A card enters the list once per profession set that names it, so repeats raise its odds: with A
// in two sets and B in one, A is drawn two times out of three. Without a match ConfigLine becomes
// null and the offer is shown empty.
void UIBuyRandomCard::Init(const std::string& rank) {
    std::vector<std::shared_ptr<ItemConfigCard>> candidates;
    auto level = CurrentLevel();
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    if (level && professions && cards)
        for (const auto& professionID : level->BuyCardFromOtherProfession) {
            auto profession = professions->GetItem(MyString::ToText(professionID));
            if (!profession) continue;
            for (const auto& cardID : profession->PrimaryCardSet) {
                auto card = cards->GetItem(MyString::ToText(cardID));
                if (card && cards->IsIDExist(card->ID) && MyString::ToText(card->CardRank) == rank && !card->IsCannotGet())
                    candidates.push_back(card);
            }
        }
    ConfigLine = candidates.empty() ? nullptr : candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))];
    Show();
}

void UIBuyRandomCard::InitWithCard(const std::string& cardID) {
    auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    ConfigLine = nullptr;
    // No card was found for the offer when it was saved: it stays taken.
    if (cards && !cardID.empty()) {
        auto card = cards->GetItem(cardID);
        // The row counts only if the id itself is in the table, so a row returned for an unknown
        // id is not put on sale.
        if (cards->IsIDExist(cardID)) ConfigLine = card;
    }
    Show();
}

void UIBuyRandomCard::Show() {
    if (!m_listening) {
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerBuyCard, this,
                                                    &UIBuyRandomCard::OnBuyCard);
        // Called once per Destroy cycle, before the container's Init, and paired with OnDespawned
        // in Destroy.
        if (Container) Container->OnSpawned();
        m_listening = true;
    }
    auto level = CurrentLevel();
    // Without a market row the factor is 1, which leaves the price unmultiplied.
    if (Container) Container->Init(ConfigLine, level ? ValueOr(level->BuyCardFromOtherProfessionCostFactor) : 1.f);
    if (MoneyContent) MoneyContent->gameObject()->SetActive(false);
}

void UIBuyRandomCard::OnBuyCard(Card* card) {
    // The event reports card purchases in general; comparing pointers picks out the one made from
    // this container.
    if (!card || !Container || card != Container->Card) return;
    platform::Transform* content = transform()->parent();
    platform::Transform* slot = content ? content->parent() : nullptr;
    UIRandomBuyArea* area = slot ? slot->gameObject()->GetComponent<UIRandomBuyArea>() : nullptr;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_BuyRandomFinish, area);
}

void UIBuyRandomCard::Destroy() {
    // Without a preceding Show there is nothing to undo, so OnDespawned is not called twice.
    if (!m_listening) return;
    if (Container) Container->OnDespawned();
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerBuyCard, this,
                                                   &UIBuyRandomCard::OnBuyCard);
    m_listening = false;
}
