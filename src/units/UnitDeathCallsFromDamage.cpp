// What the damage chain and the warhead call of death, experience, parentage and healing. Those
// steps come with their own chains; until then each completes at once.
#include "units/Unit.h"

namespace {
void Run(const std::function<void()>& call) {
    if (call) call();
}
}  // namespace

void Unit::ProcessDeath(Unit*, Player*, std::function<void()> call, bool) { Run(call); }

void Unit::TriggerPylonFeedbackWeapon(Player*, HexCell*, std::function<void()> callback) { Run(callback); }

void Unit::ClearPylonFeedbackWeapon() { PylonFeedbackWeapons.clear(); }

void Unit::DamageFathers(int, bool, Unit*, Player*, std::function<void()> call, bool, bool, const std::string&, bool,
                         bool) {
    Run(call);
}

void Unit::DamageChildren(int, bool, Unit*, Player*, std::function<void()> call, bool, bool, const std::string&, bool,
                          bool) {
    Run(call);
}
