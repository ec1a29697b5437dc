#pragma once
// A mod: a folder that mirrors the data folder and adds or changes table rows. Only the folder
// layout and the constants overlay are here so far; listing and loading mods come with the mods code.
#include <functional>
#include <string>

class IConfigBase;

class Mod {
public:
    std::string ID;
    float Priority = 0;
    bool IsLoaded = false;
    std::string FolderName;
    std::string FolderPath;

    std::string ModConfigPath() const { return FolderPath + "/Config"; }
    std::string ModAssetsPath() const { return FolderPath + "/Assets"; }
    std::string ModAtlasPath() const { return ModAssetsPath() + "/Atlas"; }
    std::string ModAudioPath() const { return ModAssetsPath() + "/Audio"; }
    std::string ModVideoPath() const { return ModAssetsPath() + "/Video"; }
    std::string ModLocalizationPath() const { return FolderPath + "/Localization"; }
    std::string ModIconPath() const { return FolderPath + "/modicon.png"; }

    // Overlays this mod's constants file onto the table being read (the constants rewrite reads the
    // fresh table aside, so the overlay is told which table to change); calls finishCall when done,
    // at once when the mod has no such file.
    void LoadConfigVal(IConfigBase* target, std::function<void()> finishCall);
};
