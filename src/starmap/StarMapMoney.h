#pragma once
// Pays a list of (currency id, amount) pairs scaled by a factor into the run's money.
#include <memory>
#include <vector>

#include "campaign/MoneyManager.h"
#include "core/Util.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"

inline void AddMoneyPairs(const std::vector<std::shared_ptr<StringIntPair>>& pairs, float factor) {
    for (const auto& pair : pairs)
        if (pair)
            MoneyManager::Instance().AddMoney(MyString::ToText(pair->Str),
                                              Util::Float2Int(static_cast<float>(ValueOr(pair->Int)) * factor));
}
