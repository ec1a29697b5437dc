/*
 * Gives the human, opponent and neutral sides one shared set of pile overrides and stands them in
 * a world that is set up again for each test. A hand or discard override changes the side's own
 * list first and then dispatches through GameEventDispatcher, where the fixture's listeners turn
 * the event into entries in handLimitEvents and discards. SetUp raises the base world first, then
 * the scene, the root and the interface, and creates the sides last before it starts listening.
 * TearDown empties the shared PlayerList before it frees the sides that the list points to.
 */
#pragma once
// Sides holding cards on a small card table (tests/cards/fixtures), with the interface built so the
// short messages show, and a log of the hand-limit and discard events as the pile widgets hear them.
// The test sides give the pile rules beside the hand moves their plain meaning: a record entering
// the discard pile goes on top and is announced, a card object entering the hand is owned and
// announced, and a deck refuses to lose its last card with its message.
#include <memory>
#include <string>
#include <vector>

#include "battle/Neutral.h"
#include "battle/Opponent.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "support/HostRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/LocalizationManager.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "support/HostRoot.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

namespace testing_support {

template <class Base>
class TestSide : public Base {
public:
    using Base::Base;
    // Starts at -1 so that a test can tell a shown count of zero from no count shown yet.
    int ShownDiscardCount = -1;
    int DrawPileRefreshes = 0;

    void AddCardToDiscardPileInstantly(std::shared_ptr<OneCard> oneCard, ECardInPosition from) override {
        // The front of the vector is the top of the pile. The record goes in before the event, so
        // a listener already finds it there.
        this->DiscardPile.insert(this->DiscardPile.begin(), oneCard);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerDiscardCard,
                                                 static_cast<Player*>(this), oneCard.get(), from);
    }
    void AddCardInHandInstantly(Card* card, std::function<void()> finishCall) override {
        card->Owner = this;
        card->SetInPosition(ECardInPosition::Hand);
        this->Hand.push_back(card);
        // The event goes out on every add, with false while the hand fits: at a limit of 10 the
        // tenth card sends false and the eleventh true.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit,
                                                 static_cast<Player*>(this),
                                                 static_cast<int>(this->Hand.size()) > this->ExtraHandLimit);
        // Runs after the event and may be empty, as when GiveCard passes nullptr.
        if (finishCall) finishCall();
    }
    void AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) override {
        AddCardInHandInstantly(CardManager::Instance().CreateCardInHandUI(this, std::move(oneCard)),
                               std::move(finishCall));
    }
    void RemoveCardFromDeck(std::shared_ptr<OneCard> oneCard) override {
        auto& deck = this->Deck();
        // The size is tested before the search, so an empty deck, or a one-card deck that does not
        // hold this record, also gets the message.
        if (deck.size() <= 1) {
            UIManager::Instance().ShowOnlyOneCardInDeck();
            return;
        }
        // Compares pointers, not ids: another record with the same id does not match, and an
        // absent record leaves the deck unchanged.
        auto at = std::find(deck.begin(), deck.end(), oneCard);
        if (at != deck.end()) deck.erase(at);
    }
    // A card that belongs to another side or has left the hand is not moved, but finishCall still
    // runs so that a caller waiting on a chain of discards can go on.
    void DiscardCard(Card* card, bool isManually, std::function<void()> finishCall) override {
        if (card->Owner == this && card->InPosition == ECardInPosition::Hand)
            this->RemoveCardInHandToDiscardPile(card, isManually, std::move(finishCall));
        else if (finishCall)
            finishCall();
    }
    void SetDiscardPileCount(int count) override { ShownDiscardCount = count; }
    void RefreshDrawPileAfterDrawCard() override { ++DrawPileRefreshes; }
};

using HumanSide = TestSide<Player>;
using OpponentSide = TestSide<Opponent>;
using NeutralSide = TestSide<Neutral>;

class CardSideFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder(DataFolder());
        m_logHook = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Exception) errorLines.push_back(text);
        });
        auto* sceneGo = platform::GameObject::Create("MainScene");
        // The object stays inactive until the component exists and m_root.Host points to it, so
        // activation happens with the host already filled in.
        sceneGo->SetActive(false);
        m_root.Host = sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        AppRoot::Register(&m_root);
        UITemplates::BuildInterface();
        SaveData::Data = std::make_unique<SaveDataStruct>();
        human = std::make_unique<HumanSide>("side_human");
        human->PlayerOwnership = EPlayerOwnership::Player;
        opponent = std::make_unique<OpponentSide>("side_opponent");
        opponent->PlayerOwnership = EPlayerOwnership::Opponent;
        // Shares its id with the opponent; PlayerOwnership is what sets the two apart here.
        neutral = std::make_unique<NeutralSide>("side_opponent");
        neutral->PlayerOwnership = EPlayerOwnership::Neutral;
        // The casts give the braced list a single element type; three different pointer types
        // could not be deduced together.
        for (Player* side : {static_cast<Player*>(human.get()), static_cast<Player*>(opponent.get()),
                             static_cast<Player*>(neutral.get())}) {
            side->ExtraHandLimit = 10;
            PlayerManager::Instance().PlayerList.push_back(side);
        }
        auto& bus = GameEventDispatcher::Instance();
        // Counts events, not overruns: the flag is ignored, so a hand within its limit adds to the
        // count too.
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, this,
                        [this](Player* side, bool) { ++handLimitEvents[side]; });
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, this,
                        [this](Player*, OneCard* card, ECardInPosition from) {
                            // Keeps the id rather than the pointer, so the entry does not depend
                            // on how long the record lives.
                            discards.push_back({card ? card->ID : "", from});
                        });
    }
    void TearDown() override {
        PlayerManager::Instance().PlayerList.clear();
        human.reset();
        opponent.reset();
        neutral.reset();
        // Removed after the sides are gone, so errors logged while they are destroyed still reach
        // errorLines.
        platform::Log::RemoveHandler(m_logHook);
        AppRoot::Register(nullptr);
        WorldFixture::TearDown();
    }

    // The fixture folder whose tables the sides play on.
    virtual std::string DataFolder() const { return "Data"; }

    // A card object of a new record of `id` in the side's hand; the hand-limit log starts afresh.
    template <class Side>
    Card* GiveCard(Side& side, const std::string& id) {
        Card* card = CardManager::Instance().CreateCardInHandUI(&side, OneCard::Create(id));
        side.AddCardInHandInstantly(card, nullptr);
        // The add above has itself raised a hand-limit event. The clear drops the counts of all
        // sides, not just this one.
        handLimitEvents.clear();
        return card;
    }
    // Repeated ids give separate records, so {"c_r1", "c_r1"} yields two that pointer comparisons
    // tell apart.
    static std::vector<std::shared_ptr<OneCard>> Records(const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<OneCard>> records;
        for (const auto& id : ids) records.push_back(OneCard::Create(id));
        return records;
    }
    // A null record becomes an empty string, which keeps the result in step with the positions of
    // the input.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<OneCard>>& records) {
        std::vector<std::string> ids;
        for (const auto& r : records) ids.push_back(r ? r->ID : "");
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<Card*>& hand) {
        std::vector<std::string> ids;
        for (const Card* c : hand) ids.push_back(c && c->ThisOneCard ? c->ThisOneCard->ID : "");
        return ids;
    }
    // Appends a new entry on each call, even for a category added before, and switches the
    // language of the shared store to en_US.
    static void AddTexts(const std::string& category, const std::vector<std::pair<std::string, std::string>>& texts) {
        auto& store = LocalizationManager::Instance();
        store.CurrentLanguage = "en_US";
        LocalizationManager::CategoryEntry entry;
        entry.name = category;
        for (auto& [k, v] : texts) entry.texts.Set(k, v);
        store.TextDict.push_back(std::move(entry));
    }

    struct Discard {
        std::string id;
        ECardInPosition from;
    };
    std::unique_ptr<HumanSide> human;
    std::unique_ptr<OpponentSide> opponent;
    std::unique_ptr<NeutralSide> neutral;
    std::map<Player*, int> handLimitEvents;
    std::vector<Discard> discards;
    std::vector<std::string> errorLines;
    UiDriver ui;

private:
    int m_logHook = 0;
    // Registered by address, so it has to outlive the registration that TearDown withdraws.
    HostRoot m_root;
};

}  // namespace testing_support
