#include "data/Mod.h"

#include <filesystem>

#include "data/ConfigManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/RoutineHost.h"
#include "platform/engine/Component.h"

void Mod::LoadConfigVal(IConfigBase* target, std::function<void()> finishCall) {
    std::string path =
        ModConfigPath() + "/ConfigVal" + std::string(FilePathAndExtensionManager::ConfigExtension);
    // The existence test of the data folder answers true for everything; a mod without the file is
    // skipped here rather than failing its read.
    std::error_code ec;
    if (!FilePathAndExtensionManager::Instance().IsFileExist(path) || !std::filesystem::exists(path, ec)) {
        if (finishCall) finishCall();
        return;
    }
    RoutineHost()->StartCoroutine(
        ConfigManager::Instance().LoadConfigInto("ConfigVal", path, true, target, std::move(finishCall)));
}
