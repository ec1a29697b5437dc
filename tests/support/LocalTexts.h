#pragma once
// Adds texts to the localization store as if its file had been read.
#include <string>
#include <utility>
#include <vector>

#include "data/LocalizationManager.h"

namespace testing_support {

inline void AddLocalTexts(const std::string& category,
                          const std::vector<std::pair<std::string, std::string>>& texts) {
    auto& store = LocalizationManager::Instance();
    store.CurrentLanguage = "en_US";
    for (auto& entry : store.TextDict) {
        if (entry.name != category) continue;
        for (auto& [k, v] : texts) entry.texts.Set(k, v);
        return;
    }
    LocalizationManager::CategoryEntry entry;
    entry.name = category;
    for (auto& [k, v] : texts) entry.texts.Set(k, v);
    store.TextDict.push_back(std::move(entry));
}

}  // namespace testing_support
