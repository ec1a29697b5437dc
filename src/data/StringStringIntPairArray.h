#pragma once
// A text paired with a list of text-and-integer pairs.
#include <memory>
#include <vector>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"

struct JsonStruct;

class StringStringIntPairArray {
public:
    REFLECTED(StringStringIntPairArray);
    virtual ~StringStringIntPairArray() = default;

    MyStringPtr Str = std::make_shared<MyString>();
    std::vector<std::shared_ptr<StringIntPair>> Array;

    // Array cells only: [text, [[text, integer], ...]]; any other cell gives none.
    static std::shared_ptr<StringStringIntPairArray> __Create(const JsonStruct& info);
};
