// Row queries of cards, attachments and rewards that read the sides or the campaign.
#include <algorithm>
#include <array>
#include "battle/Player.h"
#include "data/records/Profession.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/StringRandomIntPair.h"
#include "data/StringStringArray.h"
#include "data/queries/QueryText.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "save/UserData.h"

using query_text::RandomOf;
using query_text::Table;


// Non-human sides get the AI filter, but a row without AI text falls back to the ordinary Filter.
// A null player also gets the ordinary Filter.
std::string ItemConfigCardEffect::GetFilterWithPlayer(const Player* player) const {
    const std::string ai = MyString::ToText(AIFilter);
    if (player && !ai.empty() && player->PlayerOwnership != EPlayerOwnership::Player) return ai;
    return MyString::ToText(Filter);
}

namespace {
using AttachmentList = std::vector<std::shared_ptr<ItemConfigAttachment>>;

// Walks the whole attachment table and keeps rows that pass the caller's rank test and belong to
// one of the player's professions. The result stays null, not an empty list, when the player is
// null or nothing matches, so callers must test the pointer first.
template <class RankTest>
std::shared_ptr<AttachmentList> ValidAttachments(const Player* player, RankTest rankFits) {
    std::shared_ptr<AttachmentList> result;
    if (!player) return result;
    for (const auto& [id, row] : Table<ConfigAttachment>()->GetAllItems()) {
        // A row without the IsCannotObtain cell counts as obtainable.
        if (!row || (row->IsCannotObtain && row->IsCannotObtain->Value())) continue;
        // A missing rank is tested as 0, and a row that names no profession is left out for
        // everyone.
        if (!rankFits(row->Rank ? row->Rank->Value() : 0) || row->BelongToProfessions.empty()) continue;
        for (const auto& belong : row->BelongToProfessions)
            for (const auto& profession : player->ProfessionList)
                if (profession && profession->ConfigLine &&
                    profession->ConfigLine->ID == MyString::ToText(belong)) {
                    if (!result) result = std::make_shared<AttachmentList>();
                    // One push per matching pair: a row naming two professions that the player
                    // both has is listed twice.
                    result->push_back(row);
                }
    }
    return result;
}
}  // namespace

// Exact match: tier 2 takes rank 2 and leaves out ranks 1 and 3.
std::shared_ptr<AttachmentList> ConfigAttachment::GetValidItems(int tier, const Player* player) {
    return ValidAttachments(player, [tier](int rank) { return rank == tier; });
}

// Upper bound, inclusive: with maxTier 2, ranks 0, 1 and 2 pass, and so do rows without a rank.
std::shared_ptr<AttachmentList> ConfigAttachment::GetValidItems(const Player* player, int maxTier) {
    return ValidAttachments(player, [maxTier](int rank) { return rank <= maxTier; });
}

// Resolves a reward id through up to three steps: the run's saved mapping, then the
// StrategyManager's mapping, then the id itself as a row id. The first step that has an entry for
// the id decides.
std::shared_ptr<ItemConfigReward> ConfigReward::GetMappingItem(const std::string& id) {
    auto* table = Table<ConfigReward>();
    if (SaveData::Data && SaveData::Data->RewardsMapping && !SaveData::Data->RewardsMapping->empty()) {
        const auto& mapping = *SaveData::Data->RewardsMapping;
        // Searched from the back, so the entry added last wins when an id is mapped more than
        // once.
        for (auto it = mapping.rbegin(); it != mapping.rend(); ++it)
            if (*it && MyString::ToText((*it)->Str) == id) return table->GetItem(RandomOf(**it));
    }
    for (const auto& entry : StrategyManager::Instance().RewardsMapping)
        if (entry && MyString::ToText(entry->Str) == id) return table->GetItem(RandomOf(*entry));
    return table->GetItem(id);
}
