/*
 * Works out the offence numbers of one card record: it takes a base, from the card object when
 * there is one and otherwise from the card's config row, and lets the bonus of each known
 * attachment change that base in turn.
 */
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/EnhanceCardOffenceProperties.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"

std::shared_ptr<CardOffenceProperties> OneCard::GetEnhanceOffenceProperties(Card* card) const {
    std::shared_ptr<CardOffenceProperties> result;
    if (card) {
        result = std::make_shared<CardOffenceProperties>();
        result->SetDefault(card);
    } else {
        // The row is cloned because Calculate writes into the result.
        auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(ID);
        if (!row || !row->OffenceProperties) return nullptr;
        result = row->OffenceProperties->Clone();
    }
    auto* attachments = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    for (const auto& id : GetAllAttachments()) {
        auto attachment = attachments->GetItem(id);
        if (attachment && attachment->EnhanceOffenceProperties)
            attachment->EnhanceOffenceProperties->Calculate(*result);
    }
    return result;
}
