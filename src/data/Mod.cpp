/*
 * Loads a mod's tables, constants and texts over the base data, and describes its state for the
 * menu. Load starts Co_Load, which lists the table files, reads their base tables, checks the
 * files with FaultsOfFiles, converts the cells on trial and only then overlays the real data. A
 * fault found before the overlay is kept in RefusedBecause, which also makes IsMeetPrerequisites
 * false. Table, constants and language files are reached through PathInside, which keeps them
 * within the mod folder. The constants are checked with the rest but applied separately by
 * LoadConfigVal.
 */
#include "data/Mod.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/text/Format.h"

#include "core/FieldRegistry.h"
#include "core/Logger.h"
#include "data/ColumnBounds.h"
#include "data/IConfigBase.h"
#include "data/ConfigManager.h"
#include "data/JsonConfigObject.h"
#include "data/ReferenceCheck.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/LocalizationManager.h"
#include "data/ModManager.h"
#include "data/RoutineHost.h"
#include "data/TranslatedString.h"
#include "data/WWWManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {
std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

// Compares whole path components, so "mods/a" does not count as holding "mods/ab" as a plain
// string prefix would. A path equal to the root counts as under it. Both paths must be resolved
// beforehand, because ".." is compared like any other name.
bool IsUnder(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (r->empty()) continue;  // a trailing separator
        if (q == p.end() || *q != *r) return false;
    }
    return true;
}
}  // namespace

Mod::Mod(std::string folderName, std::string folderPath, bool isFromWorkshop)
    : FolderName(std::move(folderName)), FolderPath(std::move(folderPath)), IsFromWorkshop(isFromWorkshop) {}

bool Mod::IsMeetPrerequisites() const {
    // A refusal recorded by Co_Load holds the mod back just as Disable does, even when it has no
    // prerequisites.
    if (Disable || !RefusedBecause.empty()) return false;
    if (!Prerequisites || Prerequisites->empty()) return true;
    const ModManager& manager = ModManager::Instance();
    return std::all_of(Prerequisites->begin(), Prerequisites->end(),
                       [&](const std::string& id) { return manager.IsModLoaded(id); });
}

// No value means that nothing holds the mod back. An empty list means that it is disabled or
// refused although each id it needs is loaded, so callers have to tell the two apart.
std::optional<std::vector<std::string>> Mod::GetNotLoadedPrerequisites() const {
    if (IsMeetPrerequisites()) return std::nullopt;
    std::vector<std::string> missing;
    if (Prerequisites)
        for (const auto& id : *Prerequisites)
            if (!ModManager::Instance().IsModLoaded(id)) missing.push_back(id);
    return missing;
}

std::string Mod::GetDesc() const {
    std::string state;
    auto missing = GetNotLoadedPrerequisites();
    if (IsLoaded) {
        state = Text("Menu|Mod_Is_Active");
    } else if (!Disable && missing && !missing->empty()) {
        // Only a mod that is not disabled and really lacks an id gets this list, one per line,
        // such as "[a]" and then "[b]". A refused mod with nothing missing falls through to the
        // inactive text.
        std::string list;
        for (const auto& id : *missing) list += fmt::format("[{}]\n", id);
        state = TranslatedString::Get("Menu|Mod_Needs_X")->ToStringFormat({std::any(list)});
    } else {
        state = Text("Menu|Mod_Is_Disactive");
    }
    return fmt::format("{}\n\n{}", Desc, state);
}

void Mod::LoadModIcon() {
    // The data folder's existence test answers true for everything; a mod without an icon is
    // normal and must not log a failed read.
    std::error_code ec;
    if (!FilePathAndExtensionManager::Instance().IsFileExist(ModIconPath()) ||
        !fs::is_regular_file(ModIconPath(), ec)) {
        ModIcon.reset();
        return;
    }
    // The callback holds only a weak reference, so a pending read does not keep the mod alive, and
    // a result that arrives after the mod is gone is dropped.
    std::weak_ptr<Mod> self = weak_from_this();
    WWWManager::Instance().LoadTexture2D(ModIconPath(), [self](std::shared_ptr<Texture2D> texture) {
        auto mod = self.lock();
        if (!mod || !texture) return;
        mod->ModIconTexture = texture;
        texture->wrapClamp = true;
        platform::Sprite sprite;
        sprite.imagePath = texture->path;
        sprite.size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
        sprite.pixelsPerUnit = 100;
        sprite.pivot = {0.5f, 0.5f};
        sprite.name = mod->FolderName + "/modicon";
        mod->ModIcon = sprite;
    });
}

// Gives the joined path, not the resolved one. The resolving step accepts a path whose last parts
// do not exist, so a result does not prove that the file is there; callers test that themselves.
std::optional<std::string> Mod::PathInside(const std::string& relative) const {
    auto joined = FilePathAndExtensionManager::JoinInside(FolderPath, relative);
    if (!joined) return std::nullopt;
    // A link inside the folder may still lead out of it: compare the resolved paths.
    std::error_code ec;
    fs::path root = fs::weakly_canonical(FolderPath, ec);
    if (ec) return std::nullopt;
    fs::path target = fs::weakly_canonical(*joined, ec);
    if (ec || !IsUnder(root, target)) return std::nullopt;
    return joined;
}

std::vector<std::pair<std::string, std::string>> Mod::TableFiles() const {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    if (!fs::is_directory(ModConfigPath(), ec)) return files;
    const std::string ext(FilePathAndExtensionManager::ConfigExtension);
    for (const auto& entry : fs::directory_iterator(ModConfigPath(), ec)) {
        std::string file = entry.path().filename().string();
        // The size test rejects a file named by the extension alone, which would give an empty
        // table name, and it keeps the subtraction after it from wrapping below zero.
        if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        std::string table = file.substr(0, file.size() - ext.size());
        if (table == "ConfigVal") continue;  // overlaid whenever the constants are reset
        auto path = PathInside("Config/" + file);
        if (!path) {
            platform::Log::Warning(fmt::format("mod {}: {} leads outside the mod folder, skipped", FolderName,
                                               entry.path().string()));
            continue;
        }
        files.emplace_back(table, *path);
    }
    // A directory is listed in no fixed order; sorting makes the tables load, and faults appear,
    // in the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The callback gets true only when this call has taken the mod in; a mod that is already loaded
// answers false at once, without starting a routine.
void Mod::Load(std::function<void(bool)> finishCall) {
    if (IsLoaded) {
        if (finishCall) finishCall(false);
        return;
    }
    RoutineHost()->StartCoroutine(Co_Load(std::move(finishCall)));
}

// Gathers the problems of the files instead of stopping at the first. It takes two passes, since a
// row may name a row of a file that comes later: the first parses the files and notes the ids they
// add, the second checks the references.
std::vector<std::string> Mod::FaultsOfFiles(const std::vector<std::pair<std::string, std::string>>& tables) const {
    ConfigManager& manager = ConfigManager::Instance();
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, std::string>> files = tables;
    // TableFiles leaves the constants out, so they are added here to be checked like a table.
    auto constants = PathInside("Config/ConfigVal" + std::string(FilePathAndExtensionManager::ConfigExtension));
    std::error_code ec;
    if (constants && fs::is_regular_file(*constants, ec)) files.emplace_back("ConfigVal", *constants);

    std::vector<std::pair<std::string, std::shared_ptr<JsonConfigObject>>> parsed;
    std::map<std::string, std::set<std::string>> added;
    for (const auto& [table, path] : files) {
        const auto& names = ConfigManager::ConfigNames;
        if (std::find(names.begin(), names.end(), table) == names.end()) {
            faults.push_back(fmt::format("{}: \"{}\" is not a table name", path, table));
            continue;
        }
        try {
            auto file = std::make_shared<JsonConfigObject>(path);
            // Comment rows are no data, so their keys must not satisfy a reference.
            for (platform::JsonMember row : file->Datas().Members())
                if (!IsCommentRowKey(row.key)) added[table].insert(row.key);
            parsed.emplace_back(table, std::move(file));
        } catch (const std::exception& e) {
            faults.push_back(e.what());
        }
    }
    // Ids the mod adds itself count as much as those of the data.
    const ReferenceCheck::IdExists exists = [&](const std::string& table, const std::string& id) {
        if (auto it = added.find(table); it != added.end() && it->second.count(id)) return true;
        try {
            // A table that cannot be fetched throws, which counts as not holding the id, so the
            // reference is reported and the check goes on.
            return manager.GetConfig(table)->IsIDExist(id);
        } catch (const std::exception&) {
            return false;
        }
    };
    for (const auto& [table, file] : parsed) {
        for (std::string& line : ReferenceCheck::ProblemsOfRows(table, file->Path, file->Json.Node, exists))
            faults.push_back(file->Path + ": " + line);
    }
    auto& texts = LocalizationManager::Instance();
    // Only the language in use is checked, as it is the only one Co_Load will merge. A mod without
    // a file for it has no fault.
    if (!texts.CurrentLanguage.empty()) {
        auto file = PathInside("Localization/" + texts.CurrentLanguage + "/LocalizationFile" +
                               std::string(FilePathAndExtensionManager::LocalizationExtension));
        if (file && fs::is_regular_file(*file, ec)) {
            auto read = platform::JsonNode::ParseFile(*file);
            if (!read.Ok())
                faults.push_back(fmt::format("{} (the language file is not valid JSON)", read.error->ToString()));
            else if (!read.root.IsObject())
                faults.push_back(fmt::format("{}: the language file is not an object of categories", *file));
        }
    }
    return faults;
}

platform::Routine Mod::Co_Load(std::function<void(bool)> finishCall) {
    // Keeps the mod alive while the routine is suspended, as the steps after each wait still use
    // its members.
    auto self = shared_from_this();
    auto& paths = FilePathAndExtensionManager::Instance();
    std::vector<std::pair<std::string, std::string>> tables = TableFiles();
    // The base rows are read first, from the base folder: while a mod loads the data paths point
    // into its folder.
    paths.CurrentLoadingMod.reset();
    for (const auto& entry : tables) {
        try {
            ConfigManager::Instance().GetConfig(entry.first);
        } catch (const std::exception& e) {
            // This is only logged because a file whose name is not a known table is refused by
            // FaultsOfFiles just below.
            platform::Log::Error(
                fmt::format("mod {}: base table {} failed: {}", FolderName, entry.first, e.what()));
        }
    }
    // A mod is taken whole or not at all: half of its rows could name rows of the other half.
    std::vector<std::string> faults = FaultsOfFiles(tables);
    if (faults.empty()) {
        // Every cell is converted once into tables that are thrown away, so a cell that cannot be
        // read refuses the mod before any of its rows reach the data.
        std::vector<std::pair<std::string, std::string>> trials = tables;
        auto constants = PathInside("Config/ConfigVal" + std::string(FilePathAndExtensionManager::ConfigExtension));
        std::error_code ec;
        if (constants && fs::is_regular_file(*constants, ec)) trials.emplace_back("ConfigVal", *constants);
        ConfigManager& manager = ConfigManager::Instance();
        for (const auto& [table, path] : trials) {
            // The trial read files the mod's file under the table; the base file goes back after it.
            auto found = manager.ConfigJSONDict.find(table);
            // Remembering whether there was an entry keeps "absent" apart from "present but null",
            // so the dictionary can be put back exactly.
            const bool hadFile = found != manager.ConfigJSONDict.end();
            std::shared_ptr<JsonConfigObject> kept = hadFile ? found->second : nullptr;
            try {
                const TypeDesc* type = FieldRegistry::Get().Find(table);
                std::shared_ptr<IConfigBase> scratch = type ? type->NewShared<IConfigBase>() : nullptr;
                // Thrown inside the try so that a table type that cannot be made becomes a fault
                // of the mod like a cell that cannot be read.
                if (!scratch) throw std::runtime_error(table + " cannot be made");
                scratch->ConfigName = table;
                ColumnBounds::CheckOnly trial(scratch.get());
                // The rows go into the scratch table, which is dropped at the end of the block;
                // the real table is not passed in.
                platform::Routine read = manager.LoadConfigInto(table, path, true, scratch.get(), nullptr);
                co_await read;
            } catch (const std::exception& e) {
                faults.push_back(e.what());
            }
            // This stands after the catch, and before the break below, so the base file is put
            // back whether the trial passed or failed.
            if (hadFile)
                manager.ConfigJSONDict[table] = kept;
            else
                manager.ConfigJSONDict.erase(table);
            // One failed table is enough to refuse the mod, so the remaining trials are spared.
            if (!faults.empty()) break;
        }
    }
    if (!faults.empty()) {
        // The first fault stands for all of them: with three faults the text is the first one
        // followed by "(and 2 more)".
        RefusedBecause = faults.front();
        if (faults.size() > 1) RefusedBecause += fmt::format(" (and {} more)", faults.size() - 1);
        Logger::LogError(fmt::format("The mod \"{}\" (folder {}) is not loaded: {}", Name.empty() ? ID : Name,
                                     FolderName, RefusedBecause));
        if (finishCall) finishCall(false);
        co_return;
    }
    // Set before the overlays, which wait across frames, so another Load during that time returns
    // at once instead of laying the rows over the data twice.
    IsLoaded = true;
    paths.CurrentLoadingMod = self;
    for (const auto& [table, path] : tables) {
        // One broken table file of a mod must not stop the mod or the game.
        try {
            platform::Routine overlay = ConfigManager::Instance().LoadConfig(table, path, true, nullptr);
            co_await overlay;
        } catch (const std::exception& e) {
            // The loop goes on after a failure here, and the mod still counts as loaded:
            // finishCall gets true at the end.
            platform::Log::Error(fmt::format("mod {}: overlay of {} failed: {}", FolderName, path, e.what()));
        }
    }
    auto& texts = LocalizationManager::Instance();
    // With no language loaded there is nothing to merge into. The overlay flag makes the loader
    // keep the present texts and overwrite only the keys the mod brings.
    if (!texts.CurrentLanguage.empty()) {
        auto file = PathInside("Localization/" + texts.CurrentLanguage + "/LocalizationFile" +
                               std::string(FilePathAndExtensionManager::LocalizationExtension));
        std::error_code ec;
        if (file && fs::is_regular_file(*file, ec)) {
            platform::Routine overlay =
                texts.LoadLocalizationFile(texts.CurrentLanguage, *file, true, nullptr);
            co_await overlay;
        }
    }
    co_await platform::NextFrame{};
    if (finishCall) finishCall(true);
}

// finishCall runs on each path, but at different times: before this returns when there is no
// constants file, otherwise when the routine ends. The target is a raw pointer, so its owner must
// keep it alive until then.
void Mod::LoadConfigVal(IConfigBase* target, std::function<void()> finishCall) {
    auto path = PathInside("Config/ConfigVal" + std::string(FilePathAndExtensionManager::ConfigExtension));
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) {
        platform::Log::Warning(fmt::format("mod {}: no constants file at {}", FolderName,
                                           path.value_or(ModConfigPath() + "/ConfigVal")));
        if (finishCall) finishCall();
        return;
    }
    RoutineHost()->StartCoroutine(Co_LoadConfigVal(*path, target, std::move(finishCall)));
}

// Works only on its arguments and touches no member, so unlike Co_Load it holds no reference to
// the mod.
platform::Routine Mod::Co_LoadConfigVal(std::string path, IConfigBase* target,
                                        std::function<void()> finishCall) {
    try {
        platform::Routine overlay =
            ConfigManager::Instance().LoadConfigInto("ConfigVal", path, true, target, nullptr);
        co_await overlay;
    } catch (const std::exception& e) {
        platform::Log::Warning(fmt::format("mod constants file {} could not be read: {}", path, e.what()));
    }
    // Placed after the catch so that whoever waits for the constants goes on even when they could
    // not be read.
    if (finishCall) finishCall();
}
