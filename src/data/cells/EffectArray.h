#pragma once
// A list of effects to run, each optionally with its own selector and filter.
#include <memory>
#include <vector>

#include "core/Reflected.h"
#include "data/MyString.h"

struct JsonStruct;

class EffectArray {
public:
    REFLECTED(EffectArray);

    // Element i of the three lists belongs together. Selectors and Filters are empty when the cell
    // named effects only (the effects then use the selector and filter of whoever runs them).
    std::vector<MyStringPtr> Selectors;
    std::vector<MyStringPtr> Filters;
    std::vector<MyStringPtr> Effects;

    // An array of [selector, filter, effect] triples, or an array of effect ids; none when the cell
    // is no array.
    static std::shared_ptr<EffectArray> __Create(const JsonStruct& info);
};
