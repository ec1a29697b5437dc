#pragma once
// A cost or income cell of the campaign tests: a currency id and its amount.
#include <string>

#include "data/StringIntPair.h"

inline auto Pair(const std::string& id, int amount) {
    return StringIntPair::From(id, amount);
}
