#pragma once
// The process root (Driver) and the world that runs the managers (WorldManager) sit in the
// application layer, above everything else. The layers below reach them only through this
// interface, which the application registers when its library loads. A program without the
// application (a tool, the lower layers' tests) has none: Get() gives null.
#include <functional>
#include <string>

#include "core/EGameStatus.h"

namespace platform {
class Component;
}

class AppRoot {
public:
    virtual ~AppRoot() = default;

    // The root component, host of persistent timers and resumable steps; null before it exists.
    virtual platform::Component* RootComponent() = 0;
    virtual bool IsDebugMode() = 0;
    virtual bool IsPrintLogger() = 0;
    // A line for the root's in-game console, when it has one.
    virtual void AddConsoleLine(const std::string& text) = 0;
    virtual void RecordMessageInLogFile(const std::string& msg) = 0;
    // The root's "-lang-" argument; call only while RootComponent() is set.
    virtual std::string GetLangArg() = 0;

    virtual EGameStatus GameStatus() = 0;
    virtual void ChangeGameStatus(EGameStatus status) = 0;
    virtual void QuitGame() = 0;
    virtual void LoadEditorScene(std::function<void()> callback) = 0;

    static AppRoot* Get();
    static void Register(AppRoot* root);
    // The root component of the registered application, or null.
    static platform::Component* Root();
};
