#pragma once
// A text paired with a number.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/MyString.h"

struct JsonStruct;

class StringFloatPair {
public:
    REFLECTED(StringFloatPair);
    virtual ~StringFloatPair() = default;

    MyStringPtr Str = std::make_shared<MyString>();
    MyFloatPtr Float = std::make_shared<MyFloat>();

    // Array cells only: [text, number]; any other cell gives none.
    static std::shared_ptr<StringFloatPair> __Create(const JsonStruct& info);
};
