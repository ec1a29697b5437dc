// 500 rounds of a side drawing five cards, discarding its hand and recycling the discard pile under
// the draw pile when it runs short, over a 40-card deck, as a ratio against moving the same records
// between plain lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "cards/CardManager.h"
#include "core/Util.h"
#include "data/records/OneCard.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/WorldState.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "support/Ratio.h"

namespace {
constexpr int kDeckSize = 40;
constexpr int kRounds = 500;
constexpr int kHand = 5;

using Records = std::vector<std::shared_ptr<OneCard>>;

Records MakeDeck() {
    Records deck;
    for (int i = 0; i < kDeckSize; ++i) {
        auto card = std::make_shared<OneCard>();
        card->ID = "bench_card_" + std::to_string(i);
        deck.push_back(card);
    }
    return deck;
}

void SetUpWorld() {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    CardManager::RegisterTemplates();
    auto* sceneGo = platform::GameObject::Create("MainScene");
    sceneGo->SetActive(false);
    sceneGo->AddComponent<MainScene>();
    sceneGo->SetActive(true);
    SaveData::Data = std::make_unique<SaveDataStruct>();
}

void PlayRoundsOnSide(Player& side, const Records& deck) {
    side.DrawPile = deck;
    side.DiscardPile.clear();
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kHand && !side.DrawPile.empty(); ++i)
            side.DrawCardDirectlyIgnoringBandwidth(side.DrawPile.front(), nullptr);
        side.DiscardAllHand(false, nullptr);
        if (side.DrawPile.size() < static_cast<std::size_t>(kHand)) side.RecyclePile();
    }
}

void PlayRoundsOnLists(const Records& deck) {
    Records draw = deck, hand, discard;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kHand && !draw.empty(); ++i) {
            hand.push_back(draw.front());
            draw.erase(draw.begin());
        }
        for (auto& card : hand) discard.insert(discard.begin(), card);
        hand.clear();
        if (draw.size() < static_cast<std::size_t>(kHand)) {
            Util::Shuffle(discard);
            draw.insert(draw.end(), discard.begin(), discard.end());
            discard.clear();
        }
    }
    benchmark::DoNotOptimize(draw.data());
}

void BM_DrawDiscardRecycle(benchmark::State& state) {
    SetUpWorld();
    Player side;
    side.PlayerOwnership = EPlayerOwnership::Player;
    side.ExtraHandLimit = kHand;
    const Records deck = MakeDeck();
    platform::Random::InitState(7);
    bench::RunWithRatio(
        state, [&] { PlayRoundsOnSide(side, deck); }, [&] { PlayRoundsOnLists(deck); });
}
BENCHMARK(BM_DrawDiscardRecycle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
