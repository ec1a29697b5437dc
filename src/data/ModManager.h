#pragma once
// The mods: which are loaded, and the overlay of their constants onto the constants table whenever
// that table is reset. Mods are found through the workshop service, which reports none here.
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
    std::vector<std::shared_ptr<Mod>> AllMods;
    std::vector<std::shared_ptr<Mod>> AllLoadedMods;
    std::vector<std::shared_ptr<Mod>> AllNotLoadedMods;

    bool IsModLoaded(const std::string& modID) const;
    // Overlays each loaded mod's constants file, in list order, onto `target` (the freshly read
    // constants table); calls finishCall at once when no mod is loaded.
    void LoadConfigVal(IConfigBase* target, std::function<void()> finishCall);

private:
    friend class Singleton<ModManager>;
    ModManager() = default;
    platform::Routine Co_LoadConfigVal(IConfigBase* target, std::function<void()> finishCall);
};
