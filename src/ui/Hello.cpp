#include "ui/Hello.h"

#include "campaign/ItemManager.h"
#include "core/Driver.h"
#include "core/Logger.h"
#include "core/PlatformManager.h"
#include "platform/engine/Log.h"
#include "tools/Test.h"
#include "ui/UIManager.h"

void Hello::Start() {
    Logger::LogCyan("Hello!");
    StartCoroutine(Co_Start());
}

platform::Routine Hello::Co_Start() {
    auto& platformManager = PlatformManager::Instance();
    platformManager.OnGameInit();
    std::string name = platformManager.GetUserName();
    platform::Log::Info(name);
    if (Driver* root = Driver::Instance())
        if (Test* console = root->Debugger.Get()) console->AddString(name);
    ItemManager::Instance().AcquireInitItems();
    UIManager::Instance().ShowMainMenu();
    co_await platform::WaitForSeconds{2};
}
