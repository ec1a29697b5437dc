#pragma once
// Where the data lives: the folder layout of the read-only data folder and the file extension. While
// a mod loads, the config, assets and localization paths point into that mod's folder instead.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

class Mod;

class FilePathAndExtensionManager : public Singleton<FilePathAndExtensionManager> {
public:
    // The mod whose folder replaces the base folders while it loads; none at start.
    std::shared_ptr<Mod> CurrentLoadingMod;

    // Paths are worked out on every read. The data folder ("Data", holding "Config", "Assets",
    // "Localization", "Mods") is the application's data path, set from the command line (--data).
    std::string MainPath() const;
    std::string MainDataPath() const;
    std::string MainConfigPath() const;
    std::string MainAssetsPath() const;
    std::string MainAtlasPath() const;
    std::string MainAudioPath() const;
    std::string MainVideoPath() const;
    std::string MainLocalizationPath() const;

    static constexpr std::string_view ConfigExtension = ".zqf";
    static constexpr std::string_view LocalizationExtension = ".zqf";

    // These answer true without asking the file system; a missing file shows when it is read.
    bool IsFileExist(const std::string& path) const;
    bool IsDirectoryExist(const std::string& path) const;
    bool IsLanguageFoldExist(const std::string& lang) const;

    // root + "/" + relative when the relative path stays inside root (not absolute, no ".." step);
    // none otherwise, so that paths built from data cannot leave their folder.
    static std::optional<std::string> JoinInside(const std::string& root, std::string_view relative);

private:
    friend class Singleton<FilePathAndExtensionManager>;
    FilePathAndExtensionManager() = default;
};
