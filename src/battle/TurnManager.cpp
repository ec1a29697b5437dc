/*
 * Drives a battle as a chain of pushes: each Push lets the current round run one phase, and
 * OnRoundPushed decides what follows. A finished round is replaced by a new one and pushed at
 * once, while a phase marked for auto-push arms a timer that calls Push again. Blocks hold back
 * both paths until they are released.
 */
#include "battle/TurnManager.h"

#include "battle/BattleManager.h"
#include "battle/Phase.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "core/GameHooks.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/tables/BattleTables.h"
#include "save/SaveData.h"

namespace {
// The bool exists only so that its initialiser installs the hook during static initialisation.
const bool g_hooked = [] {
    GameHooks::CurrentRoundIndex = [] { return TurnManager::Instance().RoundIndex(); };
    return true;
}();
}  // namespace

TurnManager::TurnManager() = default;
TurnManager::~TurnManager() = default;

void TurnManager::ReadyToCombat() {
    Clear();
    CreateReadyToFightRound();
}

void TurnManager::Clear() {
    RoundList.clear();
    CurrentRound = nullptr;
    TimerManager::Instance().StopTimer(AutoPushTimer);
    AutoPushTimer = 0;
}

void TurnManager::CreateReadyToFightRound() {
    MakeRound(0);
}

// Round 0 stays in RoundList, so after ReadyToCombat the first combat round gets index 1.
// IsWinLose and Blocks are reset before Push, which would otherwise return early.
void TurnManager::StartCombat() {
    CurrentRound = nullptr;
    BattleManager::Instance().IsWinLose = false;
    Blocks = 0;
    Push();
}

void TurnManager::Push() {
    // A refused push is dropped, not queued.
    if (BattleManager::Instance().IsWinLose || Blocks > 0) return;
    // Disarms the previous phase's auto-push, so releasing a block later cannot push a second time
    // for it.
    IsAutoPushWhenZeroBlocks = false;
    AutoPushDelay = 0;
    if (!CurrentRound) CreateNewRound();
    CurrentRound->PushRound([this](Phase* phase) { OnRoundPushed(phase); });
}

void TurnManager::OnRoundPushed(Phase* phase) {
    if (!phase) {
        // Sides without phases would make rounds without end.
        if (CurrentRound && !CurrentRound->IsAnyPhaseRun) {
            Logger::LogError("No side of the battle has a turn phase; the rounds stop");
            return;
        }
        CreateNewRound();
        Push();
        return;
    }
    const auto& row = phase->ConfigLine;
    // Without auto-push the flow rests here until something calls Push.
    if (!row || !ValueOr(row->IsAutoPush, false)) return;
    IsAutoPushWhenZeroBlocks = true;
    AutoPushDelay = ValueOr(row->AutoPushDelay, 0.0f);
    TryAutoPush();
}

void TurnManager::CreateNewRound() {
    if (SaveData::Data) ++SaveData::Data->RoundCount;
    // The size is taken before the round is appended, which keeps Index equal to its position.
    MakeRound(static_cast<int>(RoundList.size()));
}

void TurnManager::MakeRound(int index) {
    RoundList.push_back(std::make_unique<Round>(index, PlayerManager::Instance().PlayerList));
    CurrentRound = RoundList.back().get();
}

void TurnManager::AddOnePushBlock() {
    ++Blocks;
}

void TurnManager::ReduceOnePushBlock() {
    --Blocks;
    TryAutoPush();
}

bool TurnManager::TryAutoPush() {
    if (Blocks > 0 || !IsAutoPushWhenZeroBlocks) return false;
    auto& timers = TimerManager::Instance();
    timers.StopTimer(AutoPushTimer);
    // A zero handle first: a delay of 0 pushes inside SetTimer, and that push may arm the next timer.
    AutoPushTimer = 0;
    std::uint32_t handle = timers.SetTimer(
        AutoPushDelay, [this] { Push(); }, false, false);
    if (handle) AutoPushTimer = handle;
    return true;
}

int TurnManager::RoundIndex() const {
    return CurrentRound ? CurrentRound->Index : 0;
}
