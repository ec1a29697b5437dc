#include "data/ModManager.h"

#include "data/Mod.h"
#include "data/RoutineHost.h"
#include "platform/engine/Component.h"

bool ModManager::IsModLoaded(const std::string& modID) const {
    for (const auto& m : AllLoadedMods)
        if (m && m->ID == modID) return true;
    return false;
}

void ModManager::LoadConfigVal(IConfigBase* target, std::function<void()> finishCall) {
    if (AllLoadedMods.empty()) {
        if (finishCall) finishCall();
        return;
    }
    RoutineHost()->StartCoroutine(Co_LoadConfigVal(target, std::move(finishCall)));
}

platform::Routine ModManager::Co_LoadConfigVal(IConfigBase* target, std::function<void()> finishCall) {
    std::vector<std::shared_ptr<Mod>> mods = AllLoadedMods;
    for (const auto& mod : mods) {
        auto done = std::make_shared<bool>(false);
        mod->LoadConfigVal(target, [done] { *done = true; });
        platform::WaitUntil untilDone{[done] { return *done; }};
        co_await untilDone;
    }
    if (finishCall) finishCall();
}
