#pragma once
// Sides that play the cards of fixtures/play, whose effects act on the side itself, in a round of the human side and the
// opponent. Every effect start is noted with its id, efficiency, time and the side's long bandwidth,
// and every played-card event with the side it was raised on.
#include <memory>
#include <string>
#include <vector>

#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "cards/CardSideFixture.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "effects/EffectManager.h"

namespace play_test {

// Notes the played-card events instead of running world enhancements.
template <class Base>
class EventSide : public Base {
public:
    using Base::Base;
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    void TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback,
                                           Player::TriggerArgs) override {
        if (Log) Log->push_back(Name + ":" + eventName);
        if (callback) callback();
    }
};

struct Started {
    std::string id;
    float efficiency;
    float time;
    int longBandwidth;
};

class PlayCardFixture : public testing_support::CardSideFixture {
protected:
    static constexpr float kDelta = 0.02f;

    void SetUp() override {
        CardSideFixture::SetUp();
        // The card tables of Data with empty effect, selector, state and message tables beside them.
        UseDataFolder("play");
        SetDelta(kDelta);
        auto* h = new EventSide<testing_support::HumanSide>("side_human");
        auto* o = new EventSide<testing_support::OpponentSide>("side_opponent");
        h->Name = "human";
        o->Name = "opponent";
        h->Log = o->Log = &log;
        human.reset(h);
        opponent.reset(o);
        human->PlayerOwnership = EPlayerOwnership::Player;
        opponent->PlayerOwnership = EPlayerOwnership::Opponent;
        for (Player* side : {static_cast<Player*>(human.get()), static_cast<Player*>(opponent.get())}) {
            side->ExtraHandLimit = 10;
            side->LongBandwidthLimit = 10;
        }
        PlayerManager::Instance().PlayerList = {human.get(), opponent.get(), neutral.get()};
        round.ParticipantList = {human.get(), opponent.get()};
        TurnManager::Instance().CurrentRound = &round;
        auto settings = ConfigGlobalSetting::GetConfig();
        settings->PlayerWaitState = MyString::From("state_wait");
        human->ChangePlayerState("state_selecting");
        opponent->ChangePlayerState("state_idle");
    }
    void TearDown() override {
        EffectManager::Instance().ClearAllEffects();
        TurnManager::Instance().CurrentRound = nullptr;
        CardSideFixture::TearDown();
    }

    // A row of the fixture tables (fixtures/play), which the tests then set up.
    template <class Table>
    static auto Row(const std::string& id) {
        auto row = ConfigManager::Instance().GetConfig<Table>()->GetItem(id);
        EXPECT_TRUE(row && row->ID == id) << "no fixture row " << id;
        return row;
    }
    // The fixture card row `id` given these effects, execute type, type and rank.
    static std::shared_ptr<ItemConfigCard> CardRow(const std::string& id, const std::vector<std::string>& effects,
                                                   const std::string& executeType = "", const std::string& type = "t1",
                                                   const std::string& rank = "r1") {
        auto row = Row<ConfigCard>(id);
        row->CardEffects.clear();
        row->Type = MyString::From(type);
        row->CardRank = MyString::From(rank);
        for (const auto& e : effects) row->CardEffects.push_back(MyString::From("ce_" + e));
        row->CardEffectsExecuteType = MyString::From(executeType);
        return row;
    }
    static void TypeRow(const std::string& id, const std::string& afterUse) {
        auto row = Row<ConfigCardType>(id);
        row->AfterUse = MyString::From(afterUse);
    }

    // Steps frames until `done` holds, noting every execution as it starts.
    bool RunNoting(const std::function<bool()>& done, int maxFrames = 300) {
        Note();
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
            m_time += kDelta;
            Note();
        }
        return done();
    }
    // Notes what has started so far, without stepping.
    void Note() {
        for (const auto& e : EffectManager::Instance().Effects) {
            if (std::find(m_seen.begin(), m_seen.end(), e) != m_seen.end()) continue;
            m_seen.push_back(e);
            Player* caster = e->OriginalCaster;
            started.push_back({e->EffectID, e->OriginalEfficiency, m_time, caster ? caster->LongBandwidth : -1});
        }
    }
    std::vector<std::string> StartedIds() const {
        std::vector<std::string> ids;
        for (const auto& s : started) ids.push_back(s.id);
        return ids;
    }
    static bool Holds(const Player::OneCardList& pile, const std::shared_ptr<OneCard>& record) {
        return std::find(pile.begin(), pile.end(), record) != pile.end();
    }

    // A play whose callback is noted.
    struct Outcome {
        int calls = 0;
        bool result = false;
    };
    std::function<void(bool)> Noting(Outcome& outcome) {
        return [&outcome](bool ok) {
            ++outcome.calls;
            outcome.result = ok;
        };
    }

    std::vector<std::string> log;
    std::vector<Started> started;
    Round round;

private:
    // Kept alive so a later record never reuses a noted one's address.
    std::vector<EffectManager::ExePtr> m_seen;
    float m_time = 0;
};

}  // namespace play_test
