/*
 * Creates side objects from ConfigPlayer rows and finds them by id or kind. m_madeSides owns the
 * objects while PlayerList holds plain pointers, so dropping a side from the list does not free
 * it. GetOrCreatePlayer fills the list, SortPlayers cuts it down to a stage's ids, and lookups
 * scan it from the front, so the first match wins. A side is subscribed to events once, when it is
 * made; a reused one is reset and recovered instead.
 */
#include "battle/PlayerManager.h"

#include <algorithm>
#include "platform/text/Format.h"
#include <stdexcept>

#include "battle/Neutral.h"
#include "battle/Opponent.h"
#include "battle/Player.h"
#include "battle/PlayerOwnershipText.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Log.h"
#include "save/SaveData.h"

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

void PlayerManager::PrecreatePlayers() {
    if (!PlayerList.empty()) return;
    // The ids are copied out first, so no side is created while the table is being iterated.
    std::vector<std::string> ids;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigPlayer>()->GetAllItems()) ids.push_back(id);
    for (const auto& id : ids) GetOrCreatePlayer(id);
}

Player* PlayerManager::GetOrCreatePlayer(const std::string& id) {
    if (Player* side = GetPlayer(id)) {
        side->ResetForReuse();
        side->Recover();
        return side;
    }
    auto row = ConfigManager::Instance().GetConfig<ConfigPlayer>()->GetItem(id);
    std::string text = row ? MyString::ToText(row->PlayerOwnership) : std::string();
    std::unique_ptr<Player> side;
    // Text that names no kind is turned into -1 to reach the default case, where the error is
    // reported and nothing is registered.
    switch (ParsePlayerOwnership(text).value_or(static_cast<EPlayerOwnership>(-1))) {
        case EPlayerOwnership::Player: side = std::make_unique<Player>(id); break;
        case EPlayerOwnership::Opponent: side = std::make_unique<Opponent>(id); break;
        case EPlayerOwnership::Neutral: side = std::make_unique<Neutral>(id); break;
        default: {
            std::string message =
                fmt::format("ConfigPlayer row \"{}\": PlayerOwnership \"{}\" names no side kind; no side is made", id,
                            text);
            platform::Log::Error(message);
            platform::Log::Exception(message, "PlayerManager.GetOrCreatePlayer");
            return nullptr;
        }
    }
    side->SubscribeEvents();
    side->Recover();
    // The pointer is taken before the move into m_madeSides leaves side empty.
    Player* made = side.get();
    m_madeSides.push_back(std::move(side));
    PlayerList.push_back(made);
    return made;
}

void PlayerManager::SortPlayers(const std::vector<std::string>& seq) {
    PlayerPool = std::move(PlayerList);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before being
    // refilled.
    PlayerList.clear();
    for (const auto& id : seq) {
        auto it = std::find_if(PlayerPool.begin(), PlayerPool.end(),
                               [&](Player* p) { return p && p->ConfigLine && p->ConfigLine->ID == id; });
        // An id without a registered side is skipped. With A, B and C registered, the ids C, A
        // give the list C, A and drop B.
        if (it == PlayerPool.end()) continue;
        PlayerList.push_back(*it);
        // Taking the match out of the pool keeps a repeated id from listing the same side twice.
        PlayerPool.erase(it);
    }
    PlayerPool.clear();
}

void PlayerManager::AllPlayerCheckIn() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerCheckIn);
}

void PlayerManager::AllPlayersExitBattle() {
    // Loops over a copy, so a side that changes PlayerList while leaving cannot invalidate the
    // iteration.
    for (Player* p : std::vector<Player*>(PlayerList))
        if (p) p->ExitBattle();
}

void PlayerManager::ResetMainPlayerProfessions() {
    Player* human = GetMainPlayer();
    if (!human) return;
    // Cleared before the run record is checked, so without a record the human side ends up with no
    // professions.
    human->ClearProfessions();
    if (!SaveData::Data) return;
    const auto& ids = SaveData::Data->ProfessionsList;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The record's order carries meaning: the first id becomes the primary profession, the
        // others sub-professions.
        if (i == 0)
            human->SetPrimaryProfession(ids[i]);
        else
            human->AddSubProfession(ids[i]);
    }
}

Player* PlayerManager::GetPlayerWithOwnership(EPlayerOwnership kind) const {
    // Naming the kinds sends a cast value outside them to the final return without a scan.
    switch (kind) {
        case EPlayerOwnership::Player:
        case EPlayerOwnership::Opponent:
        case EPlayerOwnership::Neutral:
            for (Player* p : PlayerList)
                if (p && p->PlayerOwnership == kind) return p;
            return nullptr;
    }
    return nullptr;
}

Player* PlayerManager::GetPlayerWithOwnership(const std::string& kind) const {
    auto parsed = ParsePlayerOwnership(kind);
    if (!parsed) throw std::invalid_argument("\"" + kind + "\" names no side kind");
    return GetPlayerWithOwnership(*parsed);
}

Player* PlayerManager::GetMainPlayer() const {
    return GetPlayerWithOwnership(EPlayerOwnership::Player);
}

Player* PlayerManager::GetOpponentPlayer() const {
    return GetPlayerWithOwnership(EPlayerOwnership::Opponent);
}

Player* PlayerManager::GetNeutralPlayer() const {
    return GetPlayerWithOwnership(EPlayerOwnership::Neutral);
}

Player* PlayerManager::GetPlayer(const std::string& id) const {
    for (Player* p : PlayerList)
        if (p && p->ConfigLine && p->ConfigLine->ID == id) return p;
    return nullptr;
}
