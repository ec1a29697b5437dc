#pragma once
// One human side on the fixture tables (card ranks cost their number in bandwidth), with the moves
// that leave the hand, the card-cost ask and the phase push written to a log instead of carried out,
// and the finish calls of those moves held when asked, to see who waits for whom.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECostCardMethod.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Log.h"
#include "support/WorldFixture.h"

namespace testing_support {

class RecordingSide : public Player {
public:
    using Player::Player;
    using CostCallback = std::function<void(Player*, std::vector<Card*>, ECostCardMethod)>;
    struct CostAsk {
        Card* selected;
        int count;
        std::string method;
        bool canCancel;
        CostCallback callback;
    };

    std::vector<std::string> log;
    std::vector<CostAsk> costAsks;
    bool holdMoves = false;
    std::vector<std::function<void()>> held;
    // Each drawn record, and whether the draw pile still held it when it reached the hand.
    std::vector<std::pair<std::shared_ptr<OneCard>, bool>> drawn;
    std::function<void(const std::shared_ptr<OneCard>&)> onDrawn;

    bool StartCardCost(Card* selected, int count, const std::string& method, bool canCancel,
                       CostCallback callback) override {
        log.push_back("cost " + std::to_string(count) + " " + method);
        costAsks.push_back({selected, count, method, canCancel, std::move(callback)});
        return true;
    }
    void PushPhase(float delay) override { log.push_back("push " + std::to_string(delay)); }
    void RemoveCardInHandToDiscardPile(Card* card, bool isManually,
                                       std::function<void()> finishCall) override {
        log.push_back("discard " + card->ThisOneCard->ID + (isManually ? " manually" : ""));
        std::erase(Hand, card);
        Finish(std::move(finishCall));
    }
    void ExhaustCardFromHand(Card* card, std::function<void()> finishCall, bool isTriggerEffect) override {
        log.push_back("exhaust " + card->ThisOneCard->ID + (isTriggerEffect ? " with effects" : ""));
        std::erase(Hand, card);
        Finish(std::move(finishCall));
    }
    void AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) override {
        log.push_back("to hand " + oneCard->ID);
        Finish(std::move(finishCall));
    }
    // The hand as the pile rules keep it, without the draw effects.
    void AddCardInHandInstantly(Card* card, std::function<void()> finishCall) override {
        card->Owner = this;
        card->SetInPosition(ECardInPosition::Hand);
        Hand.push_back(card);
        if (finishCall) finishCall();
    }
    void PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string& rank,
                          std::function<void()> finishCall) override {
        bool inPile = std::find(DrawPile.begin(), DrawPile.end(), oneCard) != DrawPile.end();
        drawn.emplace_back(oneCard, inPile);
        if (onDrawn) onDrawn(oneCard);
        Player::PlayDrawCardAnim(std::move(oneCard), rank, std::move(finishCall));
    }
    void ReleaseOne() {
        auto call = std::move(held.front());
        held.erase(held.begin());
        call();
    }

private:
    void Finish(std::function<void()> call) {
        if (holdMoves)
            held.push_back(std::move(call));
        else if (call)
            call();
    }
};

class DrawDiscardFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("draws");
        m_logHook = platform::Log::AddHandler(
            [this](const std::string& condition, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error || type == platform::LogType::Exception)
                    errorLines.push_back(condition);
            });
        side = std::make_unique<RecordingSide>("side");
        side->PlayerOwnership = EPlayerOwnership::Player;
        side->State = ConfigManager::Instance().GetConfig<ConfigPlayerState>()->GetItem("s_draw");
        side->LongBandwidthLimit = 10;
    }
    void TearDown() override {
        side.reset();
        platform::Log::RemoveHandler(m_logHook);
        WorldFixture::TearDown();
    }

    // A new record of the card row `id` on the bottom of the draw pile.
    std::shared_ptr<OneCard> InPile(const std::string& id) {
        side->DrawPile.push_back(OneCard::Create(id));
        return side->DrawPile.back();
    }
    // A card object of the row `id` at the end of the hand.
    Card* InHand(const std::string& id) {
        Card* card = CardManager::Instance().CreateCardInHandUI(side.get(), OneCard::Create(id));
        card->SetInPosition(ECardInPosition::Hand);
        side->Hand.push_back(card);
        return card;
    }

    std::unique_ptr<RecordingSide> side;
    std::vector<std::string> errorLines;

private:
    int m_logHook = 0;
};

}  // namespace testing_support
