#pragma once
// A text paired with an integer; arrays of them are the weighted lists of the tables.
#include <memory>

#include "core/Reflected.h"
#include "data/MyInt.h"
#include "data/MyString.h"

struct JsonStruct;

class StringIntPair {
public:
    REFLECTED(StringIntPair);
    virtual ~StringIntPair() = default;

    MyStringPtr Str = std::make_shared<MyString>();
    MyIntPtr Int = std::make_shared<MyInt>();

    // Array cells only: [text, integer]; any other cell gives none.
    static std::shared_ptr<StringIntPair> __Create(const JsonStruct& info);
    // A pair made in code.
    static std::shared_ptr<StringIntPair> From(const std::string& text, int number) {
        auto pair = std::make_shared<StringIntPair>();
        pair->Str = MyString::From(text);
        pair->Int = MyInt::From(number);
        return pair;
    }
};
