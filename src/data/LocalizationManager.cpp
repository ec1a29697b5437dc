/*
 * Reads one language's JSON into TextDict, a list of categories that each own an OrderedTextMap,
 * and answers lookups from it. A load turns the language into a path, parses the file, clears or
 * keeps the store, and then adds one category per frame before it calls finishCall. A base load
 * clears everything, so overlays have to run after it to survive. OrderedTextMap keeps its texts
 * in a vector and finds them through a separate hash table of indices, so the order of the entries
 * does not depend on hashing.
 */
#include "data/LocalizationManager.h"

#include "platform/text/Format.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/Logger.h"
#include "data/DataError.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/JsonStruct.h"
#include "data/MyString.h"
#include "data/RoutineHost.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/json/JsonNode.h"
#include "save/UserData.h"

// ---- OrderedTextMap ----

// The slot that holds the key, or the empty slot where it would go.
std::size_t OrderedTextMap::SlotOf(std::string_view key, std::size_t hash) const {
    // The slot count is a power of two, so the mask stands in for a modulo: with 16 slots a hash
    // of 35 starts at 35 & 15 = 3. The table must not be empty here, as 0 - 1 would wrap. Free
    // slots are certain because Set keeps at least half of them empty, and they are what ends the
    // probe for an unknown key.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        // Comparing the stored hash first spares the string comparison for most slots that merely
        // collide.
        if (slot.entry == 0 || (slot.hash == hash && m_entries[slot.entry - 1].first == key)) return i;
    }
}

void OrderedTextMap::Grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    // Only the slots are placed anew. Entries stay where they are, so the stored index and hash
    // remain right and no key has to be hashed again.
    for (const Slot& slot : old)
        if (slot.entry != 0) m_slots[SlotOf(m_entries[slot.entry - 1].first, slot.hash)] = slot;
}

const std::string* OrderedTextMap::Find(std::string_view key) const {
    if (m_slots.empty()) return nullptr;
    const Slot& slot = m_slots[SlotOf(key, std::hash<std::string_view>{}(key))];
    return slot.entry == 0 ? nullptr : &m_entries[slot.entry - 1].second;
}

void OrderedTextMap::Set(const std::string& key, std::string text) {
    // Growing comes before the slot is looked up, because it would leave the reference below
    // dangling. The first Set makes 16 slots; with 8 entries held, (8 + 1) * 2 = 18 exceeds 16 and
    // the table goes to 32.
    if ((m_entries.size() + 1) * 2 > m_slots.size()) Grow();
    const std::size_t hash = std::hash<std::string_view>{}(key);
    Slot& slot = m_slots[SlotOf(key, hash)];
    if (slot.entry != 0) {
        m_entries[slot.entry - 1].second = std::move(text);
        return;
    }
    m_entries.emplace_back(key, std::move(text));
    // After the append the size equals the new index + 1, which is the form a slot stores.
    slot = {hash, m_entries.size()};
}

void OrderedTextMap::clear() {
    m_entries.clear();
    m_slots.clear();
}

// ---- LocalizationManager ----

namespace {
constexpr std::string_view kFileName = "LocalizationFile";

// A text member as it stands; any other value by its JSON text.
std::string TextOfMember(const platform::JsonNode& value) {
    if (value.IsString()) return value.AsString();
    return JsonStruct::PlainTextOf(value).value_or("");
}

OrderedTextMap TextsOf(const platform::JsonNode& category) {
    OrderedTextMap texts;
    for (const auto& [key, value] : category.Members()) texts.Set(key, TextOfMember(value));
    return texts;
}

// The profile's language when a profile file exists.
std::optional<std::string> ProfileLanguage() {
    // Both tests are needed: the file may exist while no profile data is held in memory.
    if (!UserData::IsFileExist() || !UserData::Data) return std::nullopt;
    return UserData::Data->Language;
}

std::string DefaultLanguage() {
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && settings->DefaultLanguage) return settings->DefaultLanguage->Value();
    return {};
}
}  // namespace

std::string LocalizationManager::LocalizationFilePath(const std::string& language) {
    // The language comes from the profile or the command line: it must stay a plain folder name.
    std::string root = FilePathAndExtensionManager::Instance().MainLocalizationPath();
    // Separators and colons are refused so that the name cannot add folders or a drive, and the
    // dot names so that it cannot step to the root or above it. A refused name gives an empty
    // path, which LoadLocalizationFile treats as a file that is not present.
    bool plain = !language.empty() && language.find_first_of("/\\:") == std::string::npos &&
                 language != "." && language != "..";
    std::string relative =
        fmt::format("{0}/{1}{2}", language, kFileName, FilePathAndExtensionManager::LocalizationExtension);
    std::optional<std::string> inside =
        plain ? FilePathAndExtensionManager::JoinInside(root, relative) : std::nullopt;
    return inside.value_or(std::string());
}

void LocalizationManager::LoadDefaultLanguageLocalizationFileAsync(std::function<void()> finishCall) {
    std::string language = DefaultLanguage();
    if (std::optional<std::string> profile = ProfileLanguage()) language = *profile;
    LoadLocalizationFileAsync(language, std::move(finishCall));
}

void LocalizationManager::LoadLocalizationFileAsync(const std::string& language,
                                                    std::function<void()> finishCall) {
    RoutineHost()->StartCoroutine(
        LoadLocalizationFile(language, LocalizationFilePath(language), false, std::move(finishCall)));
}

// The arguments are taken by value because the routine runs on over several frames, when the
// caller's own strings may be gone.
platform::Routine LocalizationManager::LoadLocalizationFile(std::string language, std::string path,
                                                            bool overlay, std::function<void()> finishCall) {
    // Parsed before the store is touched, so an unreadable file leaves the store as it was.
    std::optional<platform::JsonNode> file;
    std::string problem;
    std::error_code ec;
    // IsFileExist can answer true for a file that is not there, so the disk is asked as well.
    const bool present = !path.empty() && FilePathAndExtensionManager::Instance().IsFileExist(path) &&
                         std::filesystem::exists(path, ec);
    if (present) {
        auto parsed = platform::JsonNode::ParseFile(path);
        if (!parsed.Ok())
            problem = fmt::format("{} (the language file is not valid JSON)", parsed.error->ToString());
        else if (!parsed.root.IsObject())
            problem = fmt::format("{}: the language file is {}, not an object of categories", path,
                                  platform::JsonKindName(parsed.root.Kind()));
        else
            file = parsed.root;
    }
    if (!file) {
        // A file that is there but unreadable says what is wrong with it; a mod without this
        // language is normal.
        // A broken language file with no texts loaded before it ends the start-up as a broken table
        // does: every text of every screen would show its key. Once a language is loaded, a broken
        // one keeps it, and a mod's broken overlay only loses its own texts.
        if (present && !overlay && TextDict.empty()) throw DataError(problem);
        if (present) {
            Logger::LogError(problem);
        } else if (!overlay) {
            Logger::LogError(fmt::format("本地化文件 {0} 不存在！", language));
            Logger::LogError(fmt::format("路径 {0} 不存在！", path));
        }
        if (finishCall) finishCall();
        co_return;
    }
    if (!overlay) {
        Clear();
        CurrentLanguage = language;
    }
    // From here until finishCall the store is only partly filled, so a lookup made during these
    // frames can miss a category that is still to come.
    co_await platform::NextFrame{};
    for (const auto& [name, category] : file->Members()) {
        // The category is searched again for each member and the pointer is not kept across the
        // frame wait, since push_back may move the entries. A category that an overlay brings new
        // is appended like one of a base load.
        if (OrderedTextMap* present = overlay ? FindCategoryMutable(name) : nullptr) {
            for (const auto& [key, value] : category.Members()) present->Set(key, TextOfMember(value));
        } else {
            TextDict.push_back({name, TextsOf(category)});
        }
        co_await platform::NextFrame{};
    }
    if (finishCall) finishCall();
}

const OrderedTextMap* LocalizationManager::FindCategory(std::string_view category) const {
    for (const auto& c : TextDict)
        if (c.name == category) return &c.texts;
    return nullptr;
}

OrderedTextMap* LocalizationManager::FindCategoryMutable(std::string_view category) {
    for (auto& c : TextDict)
        if (c.name == category) return &c.texts;
    return nullptr;
}

// The text is both key and result. When the key is not found it stays as it was, which is why an
// untranslated text shows its key.
bool LocalizationManager::ApplyCategory(const OrderedTextMap& texts, std::string& text) {
    const std::string* found = texts.Find(text);
    if (!found) return false;
    text = *found;
    return true;
}

bool LocalizationManager::GetText(std::string_view category, std::string& text) const {
    if (category.empty()) return true;
    if (category == "-") {
        // Each category is asked with the result of the one before, so translations can chain: if
        // the first turns "a" into "b" and the second turns "b" into "c", the text ends as "c".
        for (const auto& c : TextDict) ApplyCategory(c.texts, text);
        return false;
    }
    if (const OrderedTextMap* texts = FindCategory(category)) ApplyCategory(*texts, text);
    return false;
}

std::string LocalizationManager::GetRandomTextWithCategory(std::string_view category) const {
    const OrderedTextMap* texts = FindCategory(category);
    // Both markers are returned as ordinary text, so a missing or empty category shows by name
    // where the text would be, and no index is drawn from an empty map.
    if (!texts) return "MISSING_CATEGORY_" + std::string(category);
    if (texts->empty()) return "NO_CONTENT_IN_CATEGORY_" + std::string(category);
    int index = platform::Random::Range(0, static_cast<int>(texts->size()));
    return texts->at(static_cast<std::size_t>(index)).second;
}

// Pointers handed out by FindCategory are invalid after this. CurrentLanguage is left alone; a
// base load sets it right afterwards.
void LocalizationManager::Clear() {
    for (auto& c : TextDict) c.texts.clear();
    TextDict.clear();
}
