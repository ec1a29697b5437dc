// What a card instance asks of the battle: the human side and the kind of stage for its rules, and the
// card object's damage bonuses for its enhanced offence.
#include <limits>

#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "cards/Card.h"
#include "core/GameHooks.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"

namespace {
const bool g_hooked = [] {
    GameHooks::MainPlayerValidAttachments = []() -> std::shared_ptr<std::vector<std::shared_ptr<ItemConfigAttachment>>> {
        const Player* human = PlayerManager::Instance().GetMainPlayer();
        if (!human) return nullptr;
        auto valid = ConfigAttachment::GetValidItems(human, std::numeric_limits<int>::max());
        return valid ? valid : std::make_shared<std::vector<std::shared_ptr<ItemConfigAttachment>>>();
    };
    GameHooks::IsMineKillerStage = [] { return StageManager::Instance().IsMineKillerStage(); };
    return true;
}();
}  // namespace

std::shared_ptr<CardOffenceProperties> OneCard::GetEnhanceOffenceProperties(const Card& card) const {
    if (!card.OffenceProperties) return nullptr;
    return GetEnhanceOffenceProperties(*card.OffenceProperties);
}
