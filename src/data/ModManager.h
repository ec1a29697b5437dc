#pragma once
// The mods: the folders under the data folder's "Mods", loaded in order of priority once their
// prerequisites are loaded, and the overlay of their constants whenever the constants are reset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

class IConfigBase;
class Mod;

class ModManager : public Singleton<ModManager> {
public:
    static constexpr const char* ModInfoFileName = "modinfo.ini";
    // The error line of a folder without its info file, followed by the folder name.
    static constexpr const char* kNoModInfoError = "modinfo.ini文件不存在！mod文件夹名称：";

    std::vector<std::shared_ptr<Mod>> AllMods;
    std::vector<std::shared_ptr<Mod>> AllLoadedMods;
    std::vector<std::shared_ptr<Mod>> AllNotLoadedMods;

    std::string ModsPath() const;
    bool IsModLoaded(const std::string& modID) const;
    // Reads the folder's "modinfo.ini" (lines "Key=Value": ID, Name, Desc, Version, Priority,
    // Prerequisites separated by ",", Disable); logs the error line and gives none without it.
    std::shared_ptr<Mod> CreateMod(const std::string& foldName, const std::string& foldPath,
                                   bool isFromWorkshop);
    // Forgets all mods, lists the mod folders, loads them pass by pass, then calls finishCall.
    void LoadMods(std::function<void()> finishCall);
    platform::Routine Co_LoadMods(std::function<void()> finishCall);
    // Overlays each loaded mod's constants file, in list order, onto `target` (the freshly read
    // constants table); calls finishCall at once when no mod is loaded.
    void LoadConfigVal(IConfigBase* target, std::function<void()> finishCall);

private:
    friend class Singleton<ModManager>;
    ModManager() = default;
    platform::Routine Co_LoadConfigVal(IConfigBase* target, std::function<void()> finishCall);
};
