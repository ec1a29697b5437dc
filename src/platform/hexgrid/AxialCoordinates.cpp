/*
 * Gathers what ForEachOnRing visits into vectors; appending lets a range build up ring by ring in
 * one buffer.
 */
#include "platform/hexgrid/AxialCoordinates.h"

namespace platform::hexgrid {

void AppendRing(std::vector<AxialCoordinates>& out, AxialCoordinates c, int radius) {
    ForEachOnRing(c, radius, [&](AxialCoordinates at) { out.push_back(at); });
}

std::vector<AxialCoordinates> Ring(AxialCoordinates c, int radius) {
    std::vector<AxialCoordinates> out;
    out.reserve(radius > 0 ? static_cast<size_t>(radius) * 6 : 1);
    AppendRing(out, c, radius);
    return out;
}

std::vector<AxialCoordinates> Range(AxialCoordinates c, int radius) {
    std::vector<AxialCoordinates> out;
    // Radius 2 gives 3 * 2 * 3 + 1 = 19, the centre plus rings of 6 and 12.
    if (radius > 0) out.reserve(static_cast<size_t>(3 * static_cast<long long>(radius) * (radius + 1LL) + 1));
    // Testing r == 0 makes a negative radius still yield the centre.
    for (int r = 0; r <= radius || r == 0; ++r) AppendRing(out, c, r);
    return out;
}

}  // namespace platform::hexgrid
