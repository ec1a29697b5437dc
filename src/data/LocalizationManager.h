#pragma once
// The localization store: every text of one language, read from that language's file, looked up by
// category and key. The language is chosen once at start-up; a load of another one clears the store.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

// A map from text to text that keeps the order of first insertion (file order).
class OrderedTextMap {
public:
    using Entry = std::pair<std::string, std::string>;

    const std::string* Find(std::string_view key) const;
    // Adds a new key at the end or overwrites the text of an existing one in place.
    void Set(const std::string& key, std::string text);
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const Entry& at(std::size_t i) const { return m_entries.at(i); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    void clear();

private:
    // Open addressing over the entries (a power of two of slots, at most half full): a lookup costs a
    // slot and the entry it names, which matters when every text on screen is looked up each time.
    struct Slot {
        std::size_t hash = 0;
        std::size_t entry = 0;  // index + 1; 0 marks an empty slot
    };
    std::size_t SlotOf(std::string_view key, std::size_t hash) const;
    void Grow();

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
};

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    struct CategoryEntry {
        std::string name;
        OrderedTextMap texts;
    };

    // Categories in file order, keys in file order within each.
    std::vector<CategoryEntry> TextDict;
    // The language code of the loaded file; empty until a file has been loaded.
    std::string CurrentLanguage;

    // The start-up sequence's set-up call; nothing to set up.
    void Awake() {}

    // Loads the profile's language (the global default when there is no profile file).
    void LoadDefaultLanguageLocalizationFileAsync(std::function<void()> finishCall);
    // Loads "<localization folder>/<language>/LocalizationFile.zqf" as a resumable step on the root.
    void LoadLocalizationFileAsync(const std::string& language, std::function<void()> finishCall);
    // The resumable load: one frame after parsing, one after each category, then finishCall (also
    // when the file is missing or unreadable: two error lines, the store as it was). With overlay the
    // file's texts are merged into the loaded language instead of replacing it.
    platform::Routine LoadLocalizationFile(std::string language, std::string path, bool overlay,
                                           std::function<void()> finishCall);

    // Replaces the key `text` by its translation when found. Category "-" searches every category
    // in order; an empty category leaves the text (and answers true).
    bool GetText(std::string_view category, std::string& text) const;
    std::string GetRandomTextWithCategory(std::string_view category) const;
    void Clear();

    // The key map of a category; none when the store lacks it.
    const OrderedTextMap* FindCategory(std::string_view category) const;
    // The path of a language's file in the current localization folder.
    static std::string LocalizationFilePath(const std::string& language);

private:
    friend class Singleton<LocalizationManager>;
    LocalizationManager() = default;
    OrderedTextMap* FindCategoryMutable(std::string_view category);
    static bool ApplyCategory(const OrderedTextMap& texts, std::string& text);
};
