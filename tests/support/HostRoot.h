#pragma once
// An application root for tests: it hosts the timers' steps on a given component, as the
// application's root would.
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

// Registers a root on the component for the life of the object, so timed waits run.
class ScopedHostRoot {
public:
    explicit ScopedHostRoot(platform::Component* host) {
        m_root.Host = host;
        AppRoot::Register(&m_root);
    }
    ~ScopedHostRoot() { AppRoot::Register(nullptr); }
    ScopedHostRoot(const ScopedHostRoot&) = delete;
    ScopedHostRoot& operator=(const ScopedHostRoot&) = delete;

private:
    HostRoot m_root;
};

}  // namespace testing_support
