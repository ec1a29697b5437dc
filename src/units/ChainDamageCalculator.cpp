#include "units/ChainDamageCalculator.h"

int ChainDamageCalculator::TriggerDamageOnce(int baseDamage) { return baseDamage; }
