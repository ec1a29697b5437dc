// A side drawing five shipped cards, discarding its hand and recycling the discard pile under the
// draw pile when it runs short, over a 40-card deck. The frames between those moves run as a battle
// runs them, so every flown card lands and is put away; only the draws, discards and recycles are
// timed. One case compares them with making and putting away the same card objects and moving the
// records between plain lists; the other compares a long battle with as many draws spread over
// short ones, which stays near 1 while the piles grow no worse than linearly with the rounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/WorldState.h"
#include "platform/tween/Tween.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "support/Ratio.h"
#include "ui/UITemplates.h"

namespace {
constexpr int kDeckSize = 40;
constexpr int kHand = 5;
constexpr int kShortBattle = 25;
constexpr int kLongBattle = 200;
constexpr float kFrame = 1.0f / 60;

using Records = std::vector<std::shared_ptr<OneCard>>;
using Clock = std::chrono::steady_clock;

// Shipped cards in turn, so every draw makes a real card object.
Records MakeDeck() {
    std::vector<std::string> ids;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCard>()->GetAllItems()) ids.push_back(id);
    Records deck;
    for (int i = 0; i < kDeckSize && !ids.empty(); ++i)
        deck.push_back(OneCard::Create(ids[static_cast<std::size_t>(i) % ids.size()], false));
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
    UITemplates::BuildInterface();
}

// Time spent in the timed calls only.
struct Stopwatch {
    double ns = 0;
    template <class F>
    void Time(F&& f) {
        const auto t0 = Clock::now();
        f();
        ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    }
};

// The frames of a battle until every flight has landed; false when they never do.
bool Settle() {
    return platform::Engine::Get().RunUntil([] { return platform::Tween::ActiveCount() == 0; }, 6000);
}

struct Outcome {
    long drawn = 0, discarded = 0;
    bool settled = true;
};

void PlayRoundsOnSide(Player& side, const Records& deck, int rounds, Stopwatch& watch, Outcome& outcome) {
    side.DrawPile = deck;
    side.DiscardPile.clear();
    for (int round = 0; round < rounds; ++round) {
        watch.Time([&] {
            for (int i = 0; i < kHand && !side.DrawPile.empty(); ++i)
                side.DrawCardDirectlyIgnoringBandwidth(side.DrawPile.front(), nullptr);
        });
        outcome.settled &= Settle();
        outcome.drawn += static_cast<long>(side.Hand.size());
        const std::size_t before = side.DiscardPile.size();
        watch.Time([&] { side.DiscardAllHand(false, nullptr); });
        outcome.settled &= Settle();
        outcome.discarded += static_cast<long>(side.DiscardPile.size() - before);
        if (side.DrawPile.size() < static_cast<std::size_t>(kHand)) {
            watch.Time([&] { side.RecyclePile(); });
            outcome.settled &= Settle();
        }
    }
}

// The same card objects made and put away, the records moved between plain lists.
void PlayRoundsOnLists(Player& side, const Records& deck, int rounds, Stopwatch& watch) {
    auto& cards = CardManager::Instance();
    Records draw = deck, discard;
    std::vector<Card*> hand;
    for (int round = 0; round < rounds; ++round) {
        watch.Time([&] {
            for (int i = 0; i < kHand && !draw.empty(); ++i) {
                hand.push_back(cards.CreateCardInHandUI(&side, draw.front()));
                draw.erase(draw.begin());
            }
        });
        watch.Time([&] {
            for (Card* card : hand) {
                discard.insert(discard.begin(), card->ThisOneCard);
                cards.RemoveCard(card);
            }
            hand.clear();
            if (draw.size() < static_cast<std::size_t>(kHand)) {
                Util::Shuffle(discard);
                draw.insert(draw.end(), discard.begin(), discard.end());
                discard.clear();
            }
        });
        platform::Engine::Get().Step(kFrame);
    }
    benchmark::DoNotOptimize(draw.data());
}

struct Side {
    Player player;
    Records deck;
    Side() {
        SetUpWorld();
        player.PlayerOwnership = EPlayerOwnership::Player;
        player.ExtraHandLimit = kHand;
        deck = MakeDeck();
        platform::Random::InitState(7);
    }
};

bool Report(benchmark::State& state, const Outcome& outcome, double bodyNs, double baseNs, double goal) {
    state.counters["ratio"] = baseNs > 0 ? bodyNs / baseNs : 0;
    state.counters["cards_drawn"] = static_cast<double>(outcome.drawn);
    bench::Goal(state, goal);
    if (!outcome.settled) {
        state.SkipWithError("a card flight never landed");
        return false;
    }
    return bench::RequireWork(state, static_cast<double>(outcome.drawn), "cards drawn") &&
           bench::RequireWork(state, static_cast<double>(outcome.discarded), "cards discarded");
}

void BM_DrawDiscardRecycleVsPlainCards(benchmark::State& state) {
    Side side;
    Stopwatch body, base;
    Outcome outcome;
    for (auto _ : state) {
        PlayRoundsOnSide(side.player, side.deck, kShortBattle, body, outcome);
        PlayRoundsOnLists(side.player, side.deck, kShortBattle, base);
    }
    if (!Report(state, outcome, body.ns, base.ns, 4)) return;
    state.counters["us_per_drawn_card"] = body.ns / 1000 / static_cast<double>(outcome.drawn);
}
BENCHMARK(BM_DrawDiscardRecycleVsPlainCards)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongBattleVsShortBattles(benchmark::State& state) {
    Side side;
    Stopwatch body, base;
    Outcome outcome, shortOutcome;
    for (auto _ : state) {
        PlayRoundsOnSide(side.player, side.deck, kLongBattle, body, outcome);
        for (int i = 0; i < kLongBattle / kShortBattle; ++i)
            PlayRoundsOnSide(side.player, side.deck, kShortBattle, base, shortOutcome);
    }
    Report(state, outcome, body.ns, base.ns, 1.3);
}
BENCHMARK(BM_LongBattleVsShortBattles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
