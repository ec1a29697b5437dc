// Effect rows aimed at sides change their hand limit, bandwidth, cast axis, refund list and money.
#include <gtest/gtest.h>

#include "battle/TurnManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "data/StringIntPair.h"
#include "effects/EffectFlowFixture.h"
#include "effects/Selector.h"

namespace effects_test {
namespace {

class ToPlayerResources : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        VFXManager::Instance().MoneyVFXs.clear();
    }
};

TEST_F(ToPlayerResources, OperatorTextsScaleWithTheEfficiencyAndBandwidthStaysInItsBounds) {
    struct Case {
        const char* name;
        const char* text;
        float efficiency;
        int before, limit, after;
        int Player::*value;
        MyStringPtr ItemConfigEffect::*field;
    };
    const Case cases[] = {
        {"hand limit set to 7", "Set7", 1, 2, 0, 7, &Player::ExtraHandLimit, &ItemConfigEffect::AddHandLimit},
        {"hand limit set at twice", "Set7", 2, 2, 0, 12, &Player::ExtraHandLimit,
         &ItemConfigEffect::AddHandLimit},
        {"long pool up to its limit", "3", 1, 4, 5, 5, &Player::LongBandwidth,
         &ItemConfigEffect::AddLongBandwidth},
        {"long pool down to 0", "-9", 1, 4, 5, 0, &Player::LongBandwidth, &ItemConfigEffect::AddLongBandwidth},
        {"short pool unbounded", "5", 1, 0, 0, 5, &Player::ShortBandwidth,
         &ItemConfigEffect::AddShortBandwidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = Row(std::string("res_") + c.name);
        (*row).*c.field = MyString::From(c.text);
        human.*c.value = c.before;
        human.LongBandwidthLimit = c.limit;
        ToPlayer(row->ID, c.efficiency);
        EXPECT_EQ(human.*c.value, c.after);
    }
}

TEST_F(ToPlayerResources, RotatingTheCastAxisStoresItUnreducedAndReadsItModuloSix) {
    auto row = Row("rotate");
    row->RotateCastAxis = MyString::From("1");
    human.SetCastAxis(5);
    ToPlayer("rotate");
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 0);
    ToPlayer("rotate");
    EXPECT_EQ(Selector::GetPlayerAxis(&human), 1) << "the stored 6 went on to 7";
}

TEST_F(ToPlayerResources, StealingTakesAtMostWhatTheVictimHoldsAndTooShortAListIsReported) {
    struct Case {
        const char* name;
        const char* amount;
        const char* flag;
        float efficiency;
        int held, stolen;
    };
    const Case cases[] = {
        {"scaled and rounded", "3", "true", 1.5f, 10, 4},
        {"no more than held", "3", "true", 1.5f, 2, 2},
        {"scaled down to nothing", "2", "true", 0.4f, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VFXManager::Instance().MoneyVFXs.clear();
        MoneyManager::Instance().SetMoney("gold", c.held);
        auto row = Row(std::string("steal_") + c.name);
        row->StealMoney = {MyString::From("gold"), MyString::From(c.amount), MyString::From(c.flag)};
        ToPlayer(row->ID, c.efficiency);
        const auto& played = VFXManager::Instance().MoneyVFXs;
        if (c.stolen == 0) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].Amount, c.stolen);
        EXPECT_EQ(played[0].To, &human);
        EXPECT_EQ(played[0].From, &opponent);
    }
    auto bad = Row("steal_short");
    bad->StealMoney = {MyString::From("gold")};
    errors.clear();
    ToPlayer("steal_short");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("steal_short"), std::string::npos);
    EXPECT_NE(errors[0].find("StealMoney"), std::string::npos);
    EXPECT_EQ(exe->FinishedEffectsCount, 1) << "the step goes on";
}

TEST_F(ToPlayerResources, RunRewardsAndTheForcedEndOfTurnGoOnlyWhereTheyBelong) {
    auto row = Row("rewards", "PlayerAll");
    row->GainTeches = {StringIntPair::__Create(JsonStruct::Parse("[\"t\", 2]"))};
    row->EndPlayerTurn = MyBool::From(true);
    StrategyManager::Instance().AcquiredTechs.clear();
    TurnManager::Instance().IsForcePushNonAutoPushPhase.clear();
    ToPlayer("rewards");
    ToPlayer("rewards");
    EXPECT_EQ(StrategyManager::Instance().AcquiredTechs, (std::vector<std::string>{"t", "t", "t", "t"}))
        << "the opponent gains none";
    EXPECT_EQ(TurnManager::Instance().IsForcePushNonAutoPushPhase, (std::vector<Player*>{&human, &opponent}));
}

}  // namespace
}  // namespace effects_test
