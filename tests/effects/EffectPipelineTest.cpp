// One execution per effect row: which targets it counts, what it reports, when it calls back, and
// what a stop leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "battlefield/BattlefieldFixture.h"
#include "units/Durable.h"
#include "units/Unit.h"

namespace {

class EffectPipeline : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("pipeline");
        BuildField(2);
        EffectManager::Instance().IsHoldingExecutions = false;
        target = AddUnit("T", &opponent, Cell(1, 0));
        target->Health = std::make_unique<Durable>(10);
    }
    void TearDown() override {
        EffectManager::Instance().ClearAllEffects();
        EffectManager::Instance().IsHoldingExecutions = false;
        BattlefieldFixture::TearDown();
    }
    static void AddRow(const std::string& id, const std::string& targetType, const std::string& casterRule = "") {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(targetType);
        if (!casterRule.empty()) row->SetCasterPlayer = MyString::From(casterRule);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
    }
    std::shared_ptr<EffectExecuteStruct> Start(const std::string& selector, const std::string& filter,
                                               const std::string& id, Card* source = nullptr) {
        return EffectManager::Instance().CreateEffect(selector, filter, id, target->Cell, &human, source, nullptr, 1,
                                                      nullptr, nullptr, [this] { ++selected; },
                                                      [this] { ++finished; });
    }
    Unit* target = nullptr;
    int selected = 0;
    int finished = 0;
};

struct TargetCase {
    const char* name;
    const char* targetType;
    const char* selector;
    const char* filter;
    int allEffects;
    EEffectExecuteResult result;
};

TEST_F(EffectPipeline, ResultTellsWhetherTargetsOfTheRowsKindExist) {
    const TargetCase cases[] = {
        {"location without selector", "Location", "", "", 0, EEffectExecuteResult::Fail},
        {"location with selector", "Location", "sel", "", 1, EEffectExecuteResult::Successful},
        {"unit without filter", "Unit", "sel", "", 1, EEffectExecuteResult::Fail},
        {"unit with filter", "Unit", "sel", "fil", 2, EEffectExecuteResult::Successful},
        {"player whatever selected", "PlayerSelf", "", "", 1, EEffectExecuteResult::Successful},
        {"empty target type", "", "sel", "fil", 2, EEffectExecuteResult::Fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddRow(std::string("fx_") + c.name, c.targetType);
        auto e = Start(c.selector, c.filter, std::string("fx_") + c.name);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->AllEffectsCount, c.allEffects);
        EXPECT_EQ(e->WillCreateAtLeastOneEffect, c.allEffects > 0);
        EXPECT_EQ(e->Result, c.result);
    }
}

TEST_F(EffectPipeline, PredictionFindsTargetsOfTheRowsKindWithoutRunningIt) {
    AddRow("fx_player", "PlayerSelf");
    AddRow("fx_loc", "Location");
    AddRow("fx_any", "");
    AddRow("fx_unit", "Unit");
    struct Case {
        const char *selector, *filter, *id;
        bool expected;
    };
    const Case cases[] = {
        {"", "", "fx_player", true},  {"", "", "fx_loc", false},      {"sel", "", "fx_loc", true},
        {"sel", "", "fx_any", true},  {"sel", "", "fx_unit", false},  {"sel", "fil", "fx_unit", true},
        {"sel", "fil", "", false},
    };
    auto& manager = EffectManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + "/" + c.filter + "/" + c.id);
        EXPECT_EQ(manager.PredictIfEffectIsSuccessfulToCreate(c.selector, c.filter, c.id, target->Cell, nullptr, &human),
                  c.expected);
    }
    EXPECT_TRUE(manager.Created.empty());
}

TEST_F(EffectPipeline, CallbacksRunBeforeCreateEffectReturns) {
    AddRow("fx_loc", "Location");
    auto e = Start("", "", "fx_loc");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(EffectManager::Instance().Running.empty());
}

TEST_F(EffectPipeline, NoEffectIdOrNoCasterStartsNothing) {
    EXPECT_FALSE(Start("sel", "fil", ""));
    EXPECT_FALSE(EffectManager::Instance().CreateEffect("", "", "fx", nullptr, nullptr, nullptr, nullptr, 1, nullptr,
                                                        nullptr, nullptr, nullptr));
    EXPECT_TRUE(EffectManager::Instance().Running.empty());
}

TEST_F(EffectPipeline, AStoppedExecutionCallsNothing) {
    AddRow("fx_loc", "Location");
    EffectManager::Instance().IsHoldingExecutions = true;
    auto e = Start("sel", "", "fx_loc");
    ASSERT_EQ(EffectManager::Instance().Running.size(), 1u);
    EffectManager::Instance().StopEffect(e);
    e->Finish();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(EffectManager::Instance().Running.empty());
    EXPECT_TRUE(e->SelectedCells.empty());
}

TEST_F(EffectPipeline, CasterRuleActsForTheOpponentAndKeepsTheGivenSide) {
    AddRow("fx_opp", "Unit", "OpponentOfCurrentCaster");
    AddRow("fx_owner", "Unit", "Neutral");
    auto opp = Start("sel", "fil", "fx_opp");
    EXPECT_EQ(opp->OriginalCaster, &human);
    EXPECT_EQ(opp->Caster, &opponent);
    EXPECT_EQ(Start("sel", "fil", "fx_owner")->Caster, &neutral);
}

TEST_F(EffectPipeline, ARemovedCardWaitsHiddenUntilItsEffectsStop) {
    AddRow("fx_loc", "Location");
    platform::PoolManager::Get().RegisterTemplate("Card", [](platform::GameObject& go) { go.AddComponent<Card>(); });
    Card* card = Factory::Instance().Create("Card", nullptr)->gameObject()->GetComponent<Card>();
    auto handle = card->Pointer;
    EffectManager::Instance().IsHoldingExecutions = true;
    auto first = Start("sel", "", "fx_loc", card);
    auto second = Start("sel", "", "fx_loc", card);
    EXPECT_EQ(card->JoinedEffects.size(), 2u);
    CardManager::Instance().RemoveCard(card);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    first->Finish();
    ASSERT_TRUE(handle->Target) << "still one effect joined";
    EffectManager::Instance().StopEffect(second);
    EXPECT_FALSE(handle->Target) << "returned to the pool once the last effect stopped";
}

}  // namespace
