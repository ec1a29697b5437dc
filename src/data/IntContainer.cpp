/*
 * Limits an integer to MinValue and MaxValue, both bounds included.
 */
#include "data/IntContainer.h"

int IntContainer::HowToClamp(int value) const {
    if (value < MinValue()) return MinValue();
    if (value > MaxValue()) return MaxValue();
    return value;
}
