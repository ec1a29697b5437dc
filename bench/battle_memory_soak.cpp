// Memory over a long session: the shipped demo battle played again and again in one process, as a
// player of a run that is not roguelike who loses it and presses Restart on the result panel each
// time. After a warm-up of 300 battles (in which the bounded records of calls fill up), resident
// memory and the heap in use are reported before the measured battles, halfway and at the end; the
// program fails when resident memory grew by more than 1 MB over them.
//   bench_battle_memory_soak [--battles N]   (3000 measured battles by default)
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorldState.h"
#include "platform/render/headless/HeadlessBackend.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"

namespace {

constexpr double kAllowedGrowthMB = 1.0;
constexpr int kWarmUpBattles = 300;

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapInUseMB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

bool IsHumanPhase() {
    auto& turns = TurnManager::Instance();
    Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
    return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase &&
           !BattleManager::Instance().IsWinLose;
}

bool IsLossShown() {
    auto* panel = UIPanelBattleResult::Get();
    return panel && panel->IsShow() && panel->Result == EBattleResult::Lose;
}

bool Run(const std::function<bool()>& until, int frames) {
    return platform::Engine::Get().RunUntil(until, frames);
}

// One battle: the human phase comes, the human side gives up, the loss shows and Restart starts the
// next one.
bool PlayOneBattle(int index) {
    if (!Run(IsHumanPhase, 6000)) {
        auto& turns = TurnManager::Instance();
        Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
        std::fprintf(stderr, "battle %d never reached the human phase (round %d, %s side, decided %d)\n", index,
                     turns.RoundIndex(), !side ? "no" : side->IsMainPlayer() ? "the human" : "another",
                     BattleManager::Instance().IsWinLose ? 1 : 0);
        return false;
    }
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetMainPlayer());
    if (!Run(IsLossShown, 6000)) {
        std::fprintf(stderr, "battle %d never showed its loss\n", index);
        return false;
    }
    // A run that is not roguelike restarts a lost stage instead of ending the run.
    if (SaveData::Data) SaveData::Data->IsOpenRoguelike = false;
    UIPanelBattleResult::Get()->OnClickBtnRestart();
    return Run([] { return !IsLossShown(); }, 6000);
}

struct Point {
    int battles;
    double residentMB, heapMB;
};

}  // namespace

int main(int argc, char** argv) {
    int battles = 3000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--battles") battles = std::max(3, std::atoi(argv[i + 1]));

    const auto saves = std::filesystem::temp_directory_path() / ("battle_memory_soak_" + std::to_string(getpid()));
    platform::HeadlessBackend backend;
    platform::ResetWorld();
    platform::Log::SetEcho(std::getenv("SOAK_LOG") != nullptr);
    platform::Engine::Get().SetBackend(&backend);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    platform::Application::SetPersistentDataPath(saves.string());
    platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo", "-lang-en_US"});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);

    const int marks[3] = {kWarmUpBattles, kWarmUpBattles + battles / 2, kWarmUpBattles + battles};
    Point points[3] = {};
    int next = 0;
    bool ok = true;
    for (int b = 1; b <= marks[2] && ok; ++b) {
        ok = PlayOneBattle(b);
        while (ok && next < 3 && b == marks[next]) {
            points[next] = {b, ResidentMB(), HeapInUseMB()};
            std::printf("after %5d battles: resident %.2f MB, heap in use %.2f MB\n", b, points[next].residentMB,
                        points[next].heapMB);
            std::fflush(stdout);
            ++next;
        }
    }
    platform::ResetWorld();
    platform::Engine::Get().SetBackend(nullptr);
    std::filesystem::remove_all(saves);
    if (!ok) return 1;

    const double grown = points[2].residentMB - points[0].residentMB;
    const double perBattle = grown * 1024.0 / std::max(1, points[2].battles - points[0].battles);
    std::printf("resident growth from battle %d to %d: %.2f MB (%.2f KB a battle), heap %.2f MB\n", points[0].battles,
                points[2].battles, grown, perBattle, points[2].heapMB - points[0].heapMB);
    if (grown > kAllowedGrowthMB) {
        std::printf("FAILED: resident memory grew by more than %.1f MB\n", kAllowedGrowthMB);
        return 1;
    }
    return 0;
}
