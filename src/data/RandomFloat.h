#pragma once
// A float range drawn from at each use: [min, max], [value], or a single value.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"

struct JsonStruct;

class RandomFloat {
public:
    REFLECTED(RandomFloat);
    RandomFloat() : Min(std::make_shared<MyFloat>()), Max(std::make_shared<MyFloat>()) {}
    RandomFloat(MyFloatPtr min, MyFloatPtr max) : Min(std::move(min)), Max(std::move(max)) {}
    virtual ~RandomFloat() = default;

    MyFloatPtr Min;
    MyFloatPtr Max;

    // Min when Min >= Max; otherwise a uniform number between them, both ends included.
    float GetValue() const;
    // Min and Max are equal config values, or differ by less than the float tolerance.
    bool IsNotRandom() const;
    static std::shared_ptr<RandomFloat> __Create(const JsonStruct& info);
};
