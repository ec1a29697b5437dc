#pragma once
#include <functional>
#include <string>

#include "core/AppRoot.h"
#include "platform/engine/Component.h"

namespace testing_support {

// The root that hosts the timers' steps, as the application's would.
class HostRoot : public AppRoot {
public:
    platform::Component* Host = nullptr;
    platform::Component* RootComponent() override { return Host; }
    bool IsDebugMode() override { return false; }
    bool IsPrintLogger() override { return false; }
    void AddConsoleLine(const std::string&) override {}
    void RecordMessageInLogFile(const std::string&) override {}
    std::string GetLangArg() override { return {}; }
    EGameStatus GameStatus() override { return EGameStatus::Play; }
    void ChangeGameStatus(EGameStatus) override {}
    void QuitGame() override {}
    void LoadEditorScene(std::function<void()> callback) override {
        if (callback) callback();
    }
};

}  // namespace testing_support
