#pragma once
// A mod: a folder that mirrors the data folder ("Config", "Assets", "Localization", "modicon.png",
// "modinfo.ini") and adds table rows, changes cells of existing rows, constants and texts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/SpriteRenderer.h"

class IConfigBase;
struct Texture2D;

class Mod : public std::enable_shared_from_this<Mod> {
public:
    Mod(std::string folderName, std::string folderPath, bool isFromWorkshop);

    std::string ID;
    float Priority = 0;
    std::string Version;
    std::optional<std::vector<std::string>> Prerequisites;
    bool Disable = false;
    std::string Name;
    std::string Desc;
    std::optional<platform::Sprite> ModIcon;
    std::shared_ptr<Texture2D> ModIconTexture;
    bool IsLoaded = false;
    std::string FolderName;
    std::string FolderPath;
    std::uint64_t PublishedFileID = 0;
    bool IsFromWorkshop = false;
    // Why the mod was refused (a table or text file it cannot be loaded with); empty when it was not.
    // A refused mod is not loaded, changes nothing and is not tried again.
    std::string RefusedBecause;

    std::string ModConfigPath() const { return FolderPath + "/Config"; }
    std::string ModAssetsPath() const { return FolderPath + "/Assets"; }
    std::string ModAtlasPath() const { return ModAssetsPath() + "/Atlas"; }
    std::string ModAudioPath() const { return ModAssetsPath() + "/Audio"; }
    std::string ModVideoPath() const { return ModAssetsPath() + "/Video"; }
    std::string ModLocalizationPath() const { return FolderPath + "/Localization"; }
    std::string ModIconPath() const { return FolderPath + "/modicon.png"; }

    bool IsNotPublished() const { return PublishedFileID == 0; }
    bool IsMeetPrerequisites() const;
    // None when the prerequisites are met; otherwise the ids not loaded yet, in their order.
    std::optional<std::vector<std::string>> GetNotLoadedPrerequisites() const;
    // The mods screen's text: the description, a blank line and the state.
    std::string GetDesc() const;
    void LoadModIcon();

    // Marks the mod loaded, makes it the mod the data paths point into, overlays its tables, then
    // after a frame calls finishCall(true); a mod loaded already calls finishCall(false) at once.
    void Load(std::function<void(bool)> finishCall);
    // Overlays this mod's constants file onto the table being read (the constants rewrite reads the
    // fresh table aside, so the overlay is told which table to change). finishCall runs exactly
    // once: after the overlay, or at once with a warning naming the path when the file is missing
    // or cannot be read.
    void LoadConfigVal(IConfigBase* target, std::function<void()> finishCall);

    // `relative` joined to the mod folder when it stays inside it (no absolute path, no "..", and no
    // link that leads out); none otherwise.
    std::optional<std::string> PathInside(const std::string& relative) const;
    // The table files of the mod's "Config" folder other than the constants, by table name.
    std::vector<std::pair<std::string, std::string>> TableFiles() const;

    // What keeps the mod's files from loading, checked before any of them changes the data: a file
    // that is no table or no valid table file, a cell that cannot be converted, a column the table
    // lacks, an id or constant that names nothing in the data or in the mod, an unreadable text file.
    // Empty when the mod can load.
    std::vector<std::string> FaultsOfFiles(const std::vector<std::pair<std::string, std::string>>& tables) const;

private:
    platform::Routine Co_Load(std::function<void(bool)> finishCall);
    static platform::Routine Co_LoadConfigVal(std::string path, IConfigBase* target,
                                              std::function<void()> finishCall);
};
