#pragma once
// A rectangle of axial coordinates (X from MinX, Y from MinY), numbering each coordinate inside it
// so that searches and lookups can keep their data in flat arrays.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/hexgrid/AxialCoordinates.h"

namespace platform::hexgrid {

struct CoordinateBox {
    int32_t MinX = 0;
    int32_t MinY = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool empty() const { return Width <= 0 || Height <= 0; }
    size_t Area() const { return empty() ? 0 : static_cast<size_t>(Width) * static_cast<size_t>(Height); }
    bool Contains(AxialCoordinates c) const {
        // Unsigned compares fold the lower and the upper bound into one test each.
        return static_cast<uint32_t>(c.X - MinX) < static_cast<uint32_t>(Width) &&
               static_cast<uint32_t>(c.Y - MinY) < static_cast<uint32_t>(Height);
    }
    // Only for a coordinate the box contains.
    size_t IndexOf(AxialCoordinates c) const {
        return static_cast<size_t>(c.Y - MinY) * static_cast<size_t>(Width) + static_cast<size_t>(c.X - MinX);
    }
    AxialCoordinates At(size_t index) const {
        return {MinX + static_cast<int32_t>(index % static_cast<size_t>(Width)),
                MinY + static_cast<int32_t>(index / static_cast<size_t>(Width))};
    }
    // The smallest box holding this one and c.
    CoordinateBox Including(AxialCoordinates c) const {
        if (empty()) return {c.X, c.Y, 1, 1};
        const int32_t minX = std::min(MinX, c.X), minY = std::min(MinY, c.Y);
        const int32_t maxX = std::max(MinX + Width - 1, c.X), maxY = std::max(MinY + Height - 1, c.Y);
        return {minX, minY, maxX - minX + 1, maxY - minY + 1};
    }
};

}  // namespace platform::hexgrid
