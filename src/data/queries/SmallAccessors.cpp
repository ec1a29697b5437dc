// The one-question queries of the small tables: key bindings, photographs, portraits, dialog
// lines, conversation choices, sound routing and the single-cell selector.
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/WorldState.h"

namespace {
// Answers small lookups on table rows: which sprite to show, which dialog line to use, whether
// choices or event audio apply, and a ready-made selector for one cell. Photograph ids may carry a
// mood, which is split off first and then followed from row to row until a picture is settled.
// Missing tables, rows or image paths lead to a null sprite.
const platform::Sprite* SpriteOf(const std::shared_ptr<ImagePath>& path) {
    return path ? path->Sprite() : nullptr;
}

}  // namespace

const platform::Sprite* ItemConfigPhotograph::GetPhotograph() const {
    return SpriteOf(Photograph);
}

// Follows the mood key through linked rows and returns the photograph of the last row reached. If
// A leads to B for "sad" and B has no moods, B's picture is used; if B leads back to A, the walk
// also ends at B. An empty key gives this row's own picture.
const platform::Sprite* ItemConfigPhotograph::GetMood(const std::string& moodKey) {
    ItemConfigPhotograph* current = this;
    std::set<const ItemConfigPhotograph*> visited{current};
    auto* table = ConfigManager::Instance().GetConfig<ConfigPhotograph>();
    while (!moodKey.empty() && !current->Moods.empty() && table) {
        const StringStringArray* entry = nullptr;
        // The first entry with the key wins, so a later duplicate is not considered.
        for (const auto& mood : current->Moods)
            if (mood && mood->Str && mood->Str->Value() == moodKey) {
                entry = mood.get();
                break;
            }
        if (!entry || entry->Array.empty()) break;
        // An entry may name several rows, and one is drawn at random, so repeated calls can give
        // different pictures.
        const auto& pick = entry->Array[platform::Random::Range(0, static_cast<int>(entry->Array.size()))];
        std::shared_ptr<ItemConfigPhotograph> next = table->GetItem(ValueOr(pick));
        // A row already visited would start the same walk again: stay on the current row.
        if (!next || !visited.insert(next.get()).second) break;
        current = next.get();
    }
    return current->GetPhotograph();
}

// An id such as "p1|sad" means row p1 with mood sad, split at the first bar. configLine receives
// the row named by the id, not the one the mood leads to, and is null if that row does not exist.
const platform::Sprite* ConfigPhotograph::GetPhotographSprite(
    const std::string& id, std::shared_ptr<ItemConfigPhotograph>& configLine) {
    std::string rowID = id;
    std::string mood;
    if (auto bar = id.find('|'); bar != std::string::npos) {
        rowID = id.substr(0, bar);
        mood = id.substr(bar + 1);
    }
    configLine = GetItem(rowID);
    return configLine ? configLine->GetMood(mood) : nullptr;
}

const platform::Sprite* ConfigRolePortrait::GetPortraitSprite(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigRolePortrait>();
    auto row = table ? table->GetItem(id) : nullptr;
    return row ? SpriteOf(row->Portrait) : nullptr;
}

// Picks evenly among the rows of the type, or returns null when there are none. A single match is
// returned without drawing a random number.
std::shared_ptr<ItemConfigConfigDialog> ConfigDialog::GetRandomItemOfType(const std::string& type) {
    std::vector<std::shared_ptr<ItemConfigConfigDialog>> rows;
    for (const auto& [rowID, row] : GetAllItems())
        if (row && ValueOr(row->Type) == type) rows.push_back(row);
    if (rows.empty()) return nullptr;
    if (rows.size() == 1) return rows.front();
    return rows[platform::Random::Range(0, static_cast<int>(rows.size()))];
}

bool ItemConfigCommunication::IsHaveSelection() const {
    return !Selection.empty() || !SelectionWithTextOnly.empty();
}

// Needs the global switch, the row's own flag and a non-empty event name together.
bool ItemConfigSFX::IsUseEventAudio() const {
    auto setting = ConfigGlobalSetting::GetConfig();
    return setting && ValueOr(setting->IsOpenEventAudio) && ValueOr(IsAudioEvent) &&
           !ValueOr(AudioEventName).empty();
}

// Builds a new row outside the table with only these two fields filled, so callers must expect its
// other fields to be at their defaults.
std::shared_ptr<ItemConfigSelector> ItemConfigSelector::GetSingleCellConfig(
    std::shared_ptr<TernaryBool> isEmpty) {
    auto row = std::make_shared<ItemConfigSelector>();
    row->IsSingleCell = std::make_shared<MyBool>(true);
    row->IsEmpty = std::move(isEmpty);
    return row;
}
