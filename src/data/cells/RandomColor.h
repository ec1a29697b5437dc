#pragma once
// A tint drawn between two colours, as projectile rows give it.
#include <memory>

#include "core/Reflected.h"
#include "platform/engine/Math.h"

struct JsonStruct;

class RandomColor {
public:
    REFLECTED(RandomColor);

    platform::Color Color1 = platform::Color::white();
    platform::Color Color2 = platform::Color::white();

    static std::shared_ptr<RandomColor> Get(platform::Color c1, platform::Color c2);
    static std::shared_ptr<RandomColor> Get(platform::Color c) { return Get(c, c); }

    // [colour, colour] of hexadecimal colour texts; a single non-empty colour gives both colours
    // equal; an empty cell gives none.
    static std::shared_ptr<RandomColor> __Create(const JsonStruct& info);

    // Color1 when both are equal, else a uniform random blend of the two (one draw).
    platform::Color GetValue() const;
};
