// A frame with 30 hand cards flying to the discard pile (turning, shrinking, bent paths, trails),
// as a ratio against the same frame with no card in flight. Each flight is ended as the game ends it,
// so its trail stops and no frame carries the trails of the iterations before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/records/OneCard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/tween/Tween.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "support/Ratio.h"
#include "ui/UITemplates.h"

namespace {
constexpr int kCards = 30;
constexpr float kFrame = 1.0f / 60;

void BM_FrameWithThirtyCardMovesVsEmptyFrame(benchmark::State& state) {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto* sceneGo = platform::GameObject::Create("MainScene");
    sceneGo->SetActive(false);
    sceneGo->AddComponent<MainScene>();
    sceneGo->SetActive(true);
    SaveData::Data = std::make_unique<SaveDataStruct>();
    UITemplates::BuildInterface();
    Player side;
    side.PlayerOwnership = EPlayerOwnership::Player;
    auto& cards = CardManager::Instance();
    std::vector<Card*> hand;
    for (int i = 0; i < kCards; ++i) hand.push_back(cards.CreateCardInHandUI(&side, OneCard::Create("main_card_scan_1")));
    auto& engine = platform::Engine::Get();
    // Long flights, so every card is still in the air in the measured frame.
    auto startMoves = [&] {
        for (Card* card : hand)
            cards.StartCardMoveAnimation(card, std::nullopt, card->transform()->position() + platform::Vector3(500, 0, 0),
                                         platform::PathType::CatmullRom, nullptr, platform::Rect(-100, -50, 200, 100),
                                         false, true, true, 90, true, platform::Vector3(), false, 100, false, nullptr);
    };
    auto& playing = VFXManager::Instance().PlayingLoopVFXs;
    std::size_t trails = 0, leftOver = 0;
    // Completing a flight runs its finish step, which stops the trail.
    auto stopMoves = [&] {
        platform::Tween::KillAll(true);
        engine.Step(kFrame);
        leftOver = std::max(leftOver, playing.size());
    };
    engine.Step(kFrame);
    auto frame = [&] { engine.Step(kFrame); };
    bench::RunWithRatio(state, frame, frame, [&] {
        startMoves();
        engine.Step(kFrame);  // the flights start
        trails += playing.size();
    }, stopMoves);
    state.counters["trails"] = benchmark::Counter(static_cast<double>(trails), benchmark::Counter::kAvgIterations);
    bench::Goal(state, 2);
    if (!bench::RequireWork(state, static_cast<double>(trails), "trails in flight")) return;
    if (leftOver) state.SkipWithError("a trail outlived its flight");
}
BENCHMARK(BM_FrameWithThirtyCardMovesVsEmptyFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
