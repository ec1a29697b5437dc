#pragma once
// The one random source of the process. A seed reproduces every sequence drawn from it.
#include <cstdint>

#include "platform/engine/Math.h"

namespace platform::Random {
void InitState(uint32_t seed);
uint32_t Seed();
// Half-open [min, max); max <= min gives min.
int Range(int min, int max);
// Inclusive [min, max].
float Range(float min, float max);
float value();  // [0, 1]
Vector3 insideUnitSphere();
Vector2 insideUnitCircle();
Vector3 onUnitSphere();
uint32_t NextUInt();

// The generator's whole state, to put a sequence aside and resume it.
struct State {
    uint32_t s[4];
};
State GetState();
void SetState(const State& state);
}  // namespace platform::Random
