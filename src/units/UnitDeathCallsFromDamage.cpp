// What the damage chain and the warhead call of death, experience, parentage and healing. Those
// steps come with their own chains; until then each completes at once.
#include "units/Unit.h"

namespace {
void Run(const std::function<void()>& call) {
    if (call) call();
}
}  // namespace

void Unit::AddBattleEXP(int, std::function<void()> callback) { Run(callback); }

void Unit::Heal(int, std::function<void()> callback, bool, bool) { Run(callback); }
