#pragma once
// An integer range drawn from at each use: [min, max], [value], or a single value.
#include <memory>

#include "core/Reflected.h"
#include "data/MyInt.h"

struct JsonStruct;

class RandomInt {
public:
    REFLECTED(RandomInt);
    RandomInt() : Min(std::make_shared<MyInt>()), Max(std::make_shared<MyInt>()) {}
    RandomInt(MyIntPtr min, MyIntPtr max) : Min(std::move(min)), Max(std::move(max)) {}
    virtual ~RandomInt() = default;

    MyIntPtr Min;
    MyIntPtr Max;

    // Min when Min >= Max; otherwise a uniform integer from Min to Max, both included.
    int GetValue() const;
    // An array of one element makes Max the very object Min is; an empty cell gives none.
    static std::shared_ptr<RandomInt> __Create(const JsonStruct& info);
};
