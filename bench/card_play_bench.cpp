// 500 plays of a two-effect card by a computer side, through every step of the play road (tests,
// let-go, the parallel run, the after-play chain and its events), as a ratio against starting the
// same two effects directly 500 times.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/Player.h"
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "presentation/MainScene.h"
#include "support/Ratio.h"

namespace {
constexpr int kPlays = 500;

struct Table {
    Player side;
    Card* card = nullptr;
};

std::unique_ptr<Table> SetUpTable() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto& config = ConfigManager::Instance();
    for (const char* id : {"bench_effect_a", "bench_effect_b"}) {
        auto effect = std::make_shared<ItemConfigEffect>();
        effect->ID = id;
        effect->TargetType = MyString::From("PlayerSelf");
        config.GetConfig<ConfigEffect>()->AddItemConfig(id, effect);
        auto cardEffect = std::make_shared<ItemConfigCardEffect>();
        cardEffect->ID = std::string(id) + "_card";
        cardEffect->Effect = MyString::From(id);
        config.GetConfig<ConfigCardEffect>()->AddItemConfig(cardEffect->ID, cardEffect);
    }
    // A card that stays in the hand after its play, so the one card object is played again and again.
    auto type = std::make_shared<ItemConfigCardType>();
    type->ID = "bench_type";
    type->AfterUse = MyString::From("BindToWorldEnhancement");
    config.GetConfig<ConfigCardType>()->AddItemConfig(type->ID, type);
    auto row = config.GetConfig<ConfigCard>()->GetItem("main_card_scan_1");
    row->Type = MyString::From(type->ID);
    row->CardEffects = {MyString::From("bench_effect_a_card"), MyString::From("bench_effect_b_card")};

    platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
    auto table = std::make_unique<Table>();
    table->side.PlayerOwnership = EPlayerOwnership::Opponent;
    table->card = platform::GameObject::Create("card")->AddComponent<Card>();
    table->card->Pointer = std::make_shared<MonoPointer<Card>>(table->card);
    table->card->Init(OneCard::Create("main_card_scan_1", false), &table->side);
    table->card->SetInPosition(ECardInPosition::Hand);
    table->side.Hand.push_back(table->card);
    return table;
}

void BM_CardPlayVsEffectsStartedDirectly(benchmark::State& state) {
    auto table = SetUpTable();
    int played = 0;
    auto playAll = [&] {
        for (int i = 0; i < kPlays; ++i)
            table->side.PlayCard(table->card, nullptr, [&](bool ok) { played += ok ? 1 : 0; }, nullptr);
        EffectManager::Instance().ClearAllEffects();
    };
    // Tables are read on first use; that is not what is measured.
    playAll();
    bench::RunWithRatio(state, playAll, [&] {
        for (int i = 0; i < kPlays; ++i)
            for (const char* id : {"bench_effect_a", "bench_effect_b"})
                EffectManager::Instance().CreateEffect("", "", id, nullptr, &table->side, table->card, nullptr,
                                                       nullptr, nullptr, 1, nullptr, nullptr);
        EffectManager::Instance().ClearAllEffects();
    });
    state.counters["played_per_run"] = static_cast<double>(played) / static_cast<double>(state.iterations() + 1);
    bench::RequireWork(state, played, "played");
    bench::Goal(state, 5);
}
BENCHMARK(BM_CardPlayVsEffectsStartedDirectly)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
