#include "battle/TurnManager.h"

#include "battle/Round.h"
#include "core/GameHooks.h"

namespace {
const bool g_hooked = [] {
    GameHooks::CurrentRoundIndex = [] {
        Round* round = TurnManager::Instance().CurrentRound;
        return round ? round->Index : 0;
    };
    return true;
}();
}  // namespace
