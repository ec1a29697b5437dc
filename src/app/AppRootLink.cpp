// Hands the layers below the root and the world through their interface.
#include "app/Driver.h"
#include "app/WorldManager.h"
#include "core/AppRoot.h"
#include "tools/Test.h"

namespace {
// Looks the Driver up at each call, since it can be absent: questions then answer false or empty
// text, and messages are dropped. The game status, quit and scene calls go to WorldManager
// instead.
class AppRootLink final : public AppRoot {
public:
    // Null while there is no Driver, so callers must check.
    platform::Component* RootComponent() override { return Driver::Instance(); }
    bool IsDebugMode() override {
        Driver* root = Driver::Instance();
        return root && root->DebugMode;
    }
    bool IsPrintLogger() override {
        Driver* root = Driver::Instance();
        return root && root->PrintLogger;
    }
    // Needs both the Driver and its console; otherwise the line is lost.
    void AddConsoleLine(const std::string& text) override {
        if (Driver* root = Driver::Instance())
            if (Test* console = root->Debugger.Get()) console->AddString(text);
    }
    void RecordMessageInLogFile(const std::string& msg) override {
        if (Driver* root = Driver::Instance()) root->RecordMessageInLogFile(msg);
    }
    std::string GetLangArg() override {
        Driver* root = Driver::Instance();
        return root ? root->GetLangArg() : std::string();
    }
    EGameStatus GameStatus() override { return WorldManager::Instance().GameStatus; }
    void ChangeGameStatus(EGameStatus status) override { WorldManager::Instance().ChangeGameStatus(status); }
    void QuitGame() override { WorldManager::Instance().QuitGame(); }
    void LoadEditorScene(std::function<void()> callback) override {
        WorldManager::Instance().LoadEditorScene(std::move(callback));
    }
};

// Defined before the flag below, because globals of one file are initialised in order and the link
// must exist when it is registered.
AppRootLink g_link;
const bool g_registered = (AppRoot::Register(&g_link), true);
}  // namespace
