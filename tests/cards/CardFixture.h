#pragma once
// The card tables of fixtures/piles (ranks 1 and 2 with 0 and 2 slots, a tactic and a ship type, three
// attachments of profession "prof_a"), a human side "p_human" registered as the main player and an
// opponent "p_enemy".
#include <memory>
#include <string>
#include <vector>

#include "battle/Opponent.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/records/OneCard.h"
#include "platform/engine/Log.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"

namespace cards_test {

class CardFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("piles");
        m_logHook = platform::Log::AddHandler([this](const std::string& condition, const std::string&,
                                                     platform::LogType type) {
            if (type == platform::LogType::Error) errorLines.push_back(condition);
        });
        SaveData::Data = std::make_unique<SaveDataStruct>();
        human = std::make_unique<Player>("p_human");
        human->PlayerOwnership = EPlayerOwnership::Player;
        human->SetPrimaryProfession("prof_a");
        enemy = std::make_unique<Opponent>("p_enemy");
        enemy->AwakePlayerOwnerShip();
        PlayerManager::Instance().PlayerList = {human.get(), enemy.get()};
    }
    void TearDown() override {
        PlayerManager::Instance().PlayerList.clear();
        platform::Log::RemoveHandler(m_logHook);
        WorldFixture::TearDown();
    }

    static std::vector<std::string> Ids(const Player::OneCardList& cards) {
        std::vector<std::string> ids;
        for (const auto& c : cards) ids.push_back(c ? c->ID : "none");
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<Card*>& cards) {
        std::vector<std::string> ids;
        for (const Card* c : cards) ids.push_back(c && c->ThisOneCard ? c->ThisOneCard->ID : "none");
        return ids;
    }
    static Player::OneCardList Records(const std::vector<std::string>& ids) {
        Player::OneCardList cards;
        for (const auto& id : ids) cards.push_back(OneCard::Create(id, false));
        return cards;
    }
    // A card object of `id` in the side's hand, placed without any hand rule.
    static Card* HandCard(Player& side, const std::string& id) {
        Card* card = CardManager::Instance().CreateCardInHandUI(&side, OneCard::Create(id, false));
        side.Hand.push_back(card);
        return card;
    }

    std::unique_ptr<Player> human;
    std::unique_ptr<Opponent> enemy;
    std::vector<std::string> errorLines;

private:
    int m_logHook = 0;
};

}  // namespace cards_test
