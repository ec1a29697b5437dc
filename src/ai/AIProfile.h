#pragma once
// Reads of the AI profile's random weights; every read draws anew.
#include <memory>
#include <vector>

#include "data/RandomFloat.h"

namespace AIProfile {
// An unset weight reads as 0.
inline float Draw(const std::shared_ptr<RandomFloat>& value) {
    return value ? value->GetValue() : 0.0f;
}
// Element d of a distance-indexed array; a distance at or past its end adds nothing.
inline float DrawAt(const std::vector<std::shared_ptr<RandomFloat>>& values, int d) {
    if (d < 0 || d >= static_cast<int>(values.size())) return 0.0f;
    return Draw(values[static_cast<std::size_t>(d)]);
}
}  // namespace AIProfile
