#include "data/Mod.h"

#include <algorithm>
#include <filesystem>

#include "platform/text/Format.h"

#include "data/ConfigManager.h"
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
    if (Disable) return false;
    if (!Prerequisites || Prerequisites->empty()) return true;
    const ModManager& manager = ModManager::Instance();
    return std::all_of(Prerequisites->begin(), Prerequisites->end(),
                       [&](const std::string& id) { return manager.IsModLoaded(id); });
}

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
    std::sort(files.begin(), files.end());
    return files;
}

void Mod::Load(std::function<void(bool)> finishCall) {
    if (IsLoaded) {
        if (finishCall) finishCall(false);
        return;
    }
    RoutineHost()->StartCoroutine(Co_Load(std::move(finishCall)));
}

platform::Routine Mod::Co_Load(std::function<void(bool)> finishCall) {
    auto self = shared_from_this();
    IsLoaded = true;
    auto& paths = FilePathAndExtensionManager::Instance();
    std::vector<std::pair<std::string, std::string>> tables = TableFiles();
    // The base rows are read first, from the base folder: while a mod loads the data paths point
    // into its folder.
    paths.CurrentLoadingMod.reset();
    for (const auto& entry : tables) {
        try {
            ConfigManager::Instance().GetConfig(entry.first);
        } catch (const std::exception& e) {
            platform::Log::Error(
                fmt::format("mod {}: base table {} failed: {}", FolderName, entry.first, e.what()));
        }
    }
    paths.CurrentLoadingMod = self;
    for (const auto& [table, path] : tables) {
        // One broken table file of a mod must not stop the mod or the game.
        try {
            platform::Routine overlay = ConfigManager::Instance().LoadConfig(table, path, true, nullptr);
            co_await overlay;
        } catch (const std::exception& e) {
            platform::Log::Error(fmt::format("mod {}: overlay of {} failed: {}", FolderName, path, e.what()));
        }
    }
    auto& texts = LocalizationManager::Instance();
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

platform::Routine Mod::Co_LoadConfigVal(std::string path, IConfigBase* target,
                                        std::function<void()> finishCall) {
    try {
        platform::Routine overlay =
            ConfigManager::Instance().LoadConfigInto("ConfigVal", path, true, target, nullptr);
        co_await overlay;
    } catch (const std::exception& e) {
        platform::Log::Warning(fmt::format("mod constants file {} could not be read: {}", path, e.what()));
    }
    if (finishCall) finishCall();
}
