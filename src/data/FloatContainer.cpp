/*
 * Limits a float to MinValue and MaxValue, testing the lower first.
 */
#include "data/FloatContainer.h"

float FloatContainer::HowToClamp(float value) const {
    if (value < MinValue()) return MinValue();
    if (value > MaxValue()) return MaxValue();
    return value;
}
