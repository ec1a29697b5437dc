/*
 * Runs a short start sequence as a coroutine: it initialises the platform layer, logs the user
 * name, grants the initial items and then opens the main menu.
 */
#include "ui/Hello.h"

#include "campaign/ItemManager.h"
#include "core/AppRoot.h"
#include "core/Logger.h"
#include "core/PlatformManager.h"
#include "platform/engine/Log.h"
#include "ui/UIManager.h"

void Hello::Start() {
    Logger::LogCyan("Hello!");
    StartCoroutine(Co_Start());
}

platform::Routine Hello::Co_Start() {
    auto& platformManager = PlatformManager::Instance();
    // Initialisation comes before the user name is asked for.
    platformManager.OnGameInit();
    std::string name = platformManager.GetUserName();
    platform::Log::Info(name);
    if (AppRoot* app = AppRoot::Get()) app->AddConsoleLine(name);
    ItemManager::Instance().AcquireInitItems();
    UIManager::Instance().ShowMainMenu();
    co_await platform::WaitForSeconds{2};
}
