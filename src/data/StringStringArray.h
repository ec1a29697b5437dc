#pragma once
// A text paired with a list of texts.
#include <memory>
#include <vector>

#include "core/Reflected.h"
#include "data/MyString.h"

struct JsonStruct;

class StringStringArray {
public:
    REFLECTED(StringStringArray);
    virtual ~StringStringArray() = default;

    MyStringPtr Str = std::make_shared<MyString>();
    std::vector<MyStringPtr> Array;

    // Array cells only: [text, [texts]]; any other cell gives none.
    static std::shared_ptr<StringStringArray> __Create(const JsonStruct& info);
};
