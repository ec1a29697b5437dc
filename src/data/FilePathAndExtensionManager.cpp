/*
 * Builds folder paths as plain strings by adding fixed subfolder names to the application's data
 * path, or asks the mod in CurrentLoadingMod while one is set. Nothing is cached, so the same call
 * can name another folder once that pointer changes. JoinInside is a separate step that vets a
 * relative path before it is appended to such a folder.
 */
#include "data/FilePathAndExtensionManager.h"

#include <filesystem>

#include "data/Mod.h"
#include "platform/engine/Application.h"

// The parent is taken from the text alone: "/game/Data" gives "/game", but "/game/Data/" with a
// closing slash gives "/game/Data".
std::string FilePathAndExtensionManager::MainPath() const {
    std::filesystem::path data(MainDataPath());
    return data.parent_path().string();
}

std::string FilePathAndExtensionManager::MainDataPath() const {
    return platform::Application::dataPath();
}

std::string FilePathAndExtensionManager::MainConfigPath() const {
    return CurrentLoadingMod ? CurrentLoadingMod->ModConfigPath() : MainDataPath() + "/Config";
}
std::string FilePathAndExtensionManager::MainAssetsPath() const {
    return CurrentLoadingMod ? CurrentLoadingMod->ModAssetsPath() : MainDataPath() + "/Assets";
}
std::string FilePathAndExtensionManager::MainAtlasPath() const {
    return CurrentLoadingMod ? CurrentLoadingMod->ModAtlasPath() : MainAssetsPath() + "/Atlas";
}
std::string FilePathAndExtensionManager::MainAudioPath() const {
    return CurrentLoadingMod ? CurrentLoadingMod->ModAudioPath() : MainAssetsPath() + "/Audio";
}
std::string FilePathAndExtensionManager::MainVideoPath() const {
    return CurrentLoadingMod ? CurrentLoadingMod->ModVideoPath() : MainAssetsPath() + "/Video";
}
std::string FilePathAndExtensionManager::MainLocalizationPath() const {
    return CurrentLoadingMod ? CurrentLoadingMod->ModLocalizationPath() : MainDataPath() + "/Localization";
}

bool FilePathAndExtensionManager::IsFileExist(const std::string&) const {
    return true;
}
bool FilePathAndExtensionManager::IsDirectoryExist(const std::string&) const {
    return true;
}
bool FilePathAndExtensionManager::IsLanguageFoldExist(const std::string& lang) const {
    [[maybe_unused]] std::string folder = MainLocalizationPath() + "/" + lang;
    return true;
}

std::optional<std::string> FilePathAndExtensionManager::JoinInside(const std::string& root,
                                                                   std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    // On Windows a path like "C:x" has a root name without being absolute, so the root parts are
    // tested as well.
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return std::nullopt;
    // Whole steps are compared: "a..b/c.png" passes, while "a/../b.png" is refused although it
    // would end up inside root.
    for (const auto& step : rel)
        if (step == "..") return std::nullopt;
    return root + "/" + std::string(relative);
}
