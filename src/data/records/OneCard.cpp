#include "data/records/OneCard.h"

#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"

std::shared_ptr<OneCard> OneCard::Create(const std::string& id, bool isAttachFreeAttachmentsIfPossible) {
    (void)isAttachFreeAttachmentsIfPossible;
    auto card = std::make_shared<OneCard>();
    card->ID = id;
    if (auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id))
        card->RankID = MyString::ToText(row->CardRank);
    return card;
}

std::vector<std::string> OneCard::GetAllAttachments() const {
    std::vector<std::string> ids;
    for (const auto& slot : AttachmentSlots)
        if (!slot.empty()) ids.push_back(slot);
    return ids;
}

std::vector<MyIntPtr> OneCard::GetAutoDrawAtTurn() const {
    std::vector<MyIntPtr> rounds;
    auto& config = ConfigManager::Instance();
    if (auto row = config.GetConfig<ConfigCard>()->GetItem(ID))
        rounds.insert(rounds.end(), row->AutoDrawAtTurn.begin(), row->AutoDrawAtTurn.end());
    for (const auto& id : GetAllAttachments())
        if (auto attachment = config.GetConfig<ConfigAttachment>()->GetItem(id))
            rounds.insert(rounds.end(), attachment->AddAutoDrawAtTurn.begin(), attachment->AddAutoDrawAtTurn.end());
    return rounds;
}

// Attachments overriding keywords come with the card data rules.
int OneCard::GetExhaustOffset() const { return 0; }
int OneCard::GetNihilityOffset() const { return 0; }
int OneCard::GetSacrificeOffset() const { return 0; }
int OneCard::GetAnnihilationOffset() const { return 0; }
