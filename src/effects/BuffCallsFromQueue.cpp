#include "effects/Buff.h"
#include "units/Unit.h"

// Until a buff remembers who gave it, its effects act for the side that owns its unit.
Player* Buff::GetEffectCaster() const {
    return Owner && Owner->Target ? Owner->Target->Owner : nullptr;
}
