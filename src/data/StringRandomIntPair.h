#pragma once
// A text paired with an integer range.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/RandomInt.h"

struct JsonStruct;

class StringRandomIntPair {
public:
    REFLECTED(StringRandomIntPair);
    virtual ~StringRandomIntPair() = default;

    MyStringPtr Str = std::make_shared<MyString>();
    std::shared_ptr<RandomInt> RndInt = std::make_shared<RandomInt>();

    // Array cells only: [text, random-int cell]; any other cell gives none.
    static std::shared_ptr<StringRandomIntPair> __Create(const JsonStruct& info);
};
