#pragma once
// A unit placed on a battlefield before the battle starts: a cell coordinate and a unit row id, as
// the preset-unit columns of battlefield rows hold them.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "platform/engine/Math.h"

struct JsonStruct;

class PresetUnitSet {
public:
    REFLECTED(PresetUnitSet);

    platform::Vector2 Coordinate;
    MyStringPtr Unit;

    // [coordinate, unit id]; the coordinate is an array of two numbers or an object with x and y.
    // A cell that is not an array gives none.
    static std::shared_ptr<PresetUnitSet> __Create(const JsonStruct& info);
};
