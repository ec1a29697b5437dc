/*
 * The flat bonuses join the raw amount before both factors apply: 10 with ExtraDamage 2 and
 * ExtraFactor 1.5 gives 18.
 */
#include "units/ChainDamageCalculator.h"

#include "core/ExtendFunc.h"

int ChainDamageCalculator::PeekDamageOnce(int baseDamage) const {
    float sum = static_cast<float>(baseDamage + ExtraDamage + OnceExtraDamage);
    return ExtendFunc::ToInt(OnceExtraFactor * (ExtraFactor * sum));
}

int ChainDamageCalculator::TriggerDamageOnce(int baseDamage) {
    int result = PeekDamageOnce(baseDamage);
    OnceExtraDamage = 0;
    OnceExtraFactor = 1;
    return result;
}
