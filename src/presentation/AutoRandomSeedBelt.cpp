/*
 * Gives the belt a new random seed on each enable; an object without a belt is left alone.
 */
#include "presentation/AutoRandomSeedBelt.h"

#include <limits>

#include "platform/engine/AsteroidBelt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

void AutoRandomSeedBelt::OnEnable() {
    if (auto* belt = gameObject()->GetComponent<platform::AsteroidBelt>())
        belt->SetSeed(platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
