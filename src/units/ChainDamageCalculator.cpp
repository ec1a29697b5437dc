#include "units/ChainDamageCalculator.h"

#include "core/ExtendFunc.h"

int ChainDamageCalculator::TriggerDamageOnce(int baseDamage) {
    float sum = static_cast<float>(baseDamage + ExtraDamage + OnceExtraDamage);
    int result = ExtendFunc::ToInt(OnceExtraFactor * (ExtraFactor * sum));
    OnceExtraDamage = 0;
    OnceExtraFactor = 1;
    return result;
}
