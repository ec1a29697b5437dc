// A frame with 30 hand cards flying to the discard pile (turning, shrinking, bent paths, trails),
// as a ratio against the same frame with no card in flight.
#include <benchmark/benchmark.h>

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
    auto stopMoves = [&] {
        platform::Tween::KillAll();
        VFXManager::Instance().PlayingLoopVFXs.clear();
    };
    engine.Step(kFrame);
    auto frame = [&] { engine.Step(kFrame); };
    bench::RunWithRatio(state, frame, frame, [&] {
        startMoves();
        engine.Step(kFrame);  // the flights start
    }, stopMoves);
}
BENCHMARK(BM_FrameWithThirtyCardMovesVsEmptyFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
