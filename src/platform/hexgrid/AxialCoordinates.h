#pragma once
// Axial hex coordinates (Z = -X - Y), the six directions in their fixed order, rings and ranges.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace platform::hexgrid {

struct AxialCoordinates {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr AxialCoordinates() = default;
    constexpr AxialCoordinates(int32_t x, int32_t y) : X(x), Y(y) {}

    constexpr int32_t Z() const { return -X - Y; }
    constexpr bool operator==(const AxialCoordinates&) const = default;
    constexpr AxialCoordinates operator+(AxialCoordinates o) const { return {X + o.X, Y + o.Y}; }
    constexpr AxialCoordinates operator-(AxialCoordinates o) const { return {X - o.X, Y - o.Y}; }
    constexpr AxialCoordinates operator-() const { return {-X, -Y}; }
    constexpr AxialCoordinates operator*(int32_t k) const { return {X * k, Y * k}; }
    AxialCoordinates& operator+=(AxialCoordinates o) { X += o.X; Y += o.Y; return *this; }

    // Hex distance: (|dX| + |dY| + |dZ|) / 2.
    static int32_t Distance(AxialCoordinates a, AxialCoordinates b) {
        const AxialCoordinates d = a - b;
        return (std::abs(d.X) + std::abs(d.Y) + std::abs(d.Z())) / 2;
    }
};

// Directions 0..5. Table data counts rotations, rays and axes in this numbering.
inline constexpr std::array<AxialCoordinates, 6> Directions = {
    AxialCoordinates{0, 1}, AxialCoordinates{1, 0}, AxialCoordinates{1, -1},
    AxialCoordinates{0, -1}, AxialCoordinates{-1, 0}, AxialCoordinates{-1, 1}};

// The direction for any integer, wrapped into 0..5.
constexpr AxialCoordinates Direction(int d) { return Directions[static_cast<size_t>(((d % 6) + 6) % 6)]; }

inline std::array<AxialCoordinates, 6> Neighbours(AxialCoordinates c) {
    std::array<AxialCoordinates, 6> out;
    for (size_t i = 0; i < 6; ++i) out[i] = c + Directions[i];
    return out;
}

// Radius r > 0: starts at c + r * direction 0, then r steps along each of directions 2, 3, 4, 5,
// 0, 1 (6r coordinates, the start not repeated). Radius 0 (or less) is c alone.
template <class Visit>
void ForEachOnRing(AxialCoordinates c, int radius, Visit&& visit) {
    if (radius <= 0) {
        visit(c);
        return;
    }
    static constexpr size_t kWalk[6] = {2, 3, 4, 5, 0, 1};
    AxialCoordinates at = c + Directions[0] * radius;
    for (size_t side : kWalk) {
        const AxialCoordinates step = Directions[side];
        for (int i = 0; i < radius; ++i) {
            visit(at);
            at += step;
        }
    }
}
void AppendRing(std::vector<AxialCoordinates>& out, AxialCoordinates c, int radius);
std::vector<AxialCoordinates> Ring(AxialCoordinates c, int radius);
// Rings 0..r in order: the centre first.
std::vector<AxialCoordinates> Range(AxialCoordinates c, int radius);

}  // namespace platform::hexgrid

template <>
struct std::hash<platform::hexgrid::AxialCoordinates> {
    size_t operator()(const platform::hexgrid::AxialCoordinates& c) const noexcept {
        const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(c.X)) << 32) |
                                static_cast<uint32_t>(c.Y);
        // splitmix finaliser: neighbouring coordinates land far apart.
        uint64_t z = packed + 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return static_cast<size_t>(z ^ (z >> 31));
    }
};
