#pragma once
// The game's only caller of the store SDK's start-up and login: starts its services, logs the player
// in and answers whether a user is logged in.
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/store/TavoContext.h"

class QorviManager : public Singleton<QorviManager> {
public:
    // The game's identifier on the store platform (a build setting).
    std::string gameId = "61829";
    int orientation = platform::store::TavoContext::SCREEN_LANDSCAPE;

    // Listeners handed to the SDK; their reports change nothing in the game.
    class TavoUserListenerProxy : public platform::store::ITavoUserListener {
    public:
        explicit TavoUserListenerProxy(QorviManager& m) : manager(m) {}
        void OnLoginSuccess(const platform::store::TavoUser& user) override;
        void OnLoginFail(int code, const std::string& message) override;
        void OnUserSwitch(const platform::store::TavoUser& user) override;
        QorviManager& manager;
    };
    class InitListenerProxy : public platform::store::ITavoInitListener {
    public:
        InitListenerProxy(QorviManager& m, std::string service) : manager(m), name(std::move(service)) {}
        void OnSuccess() override;
        void OnFailure(int code, const std::string& message) override;
        QorviManager& manager;
        std::string name;
    };

    // User listener, then auxiliary services, then the notice board (which takes the portrait value).
    void InitSDK();
    // Starts the login service; called once the privacy policy is accepted.
    void InitLoginSDK();
    // With a user already reported: nothing, and loginCall is not called. Otherwise starts the store
    // login and calls loginCall(true) at once, without waiting for the outcome.
    void Login(std::function<void(bool)> loginCall);
    bool IsLogin() const;
    void Logout();
    // The play-time service is never started on this build.
    void InitFcmSDK() {}
    void ReleaseSDK() {}
    void GetUser() {}

private:
    friend class Singleton<QorviManager>;
    QorviManager() = default;

    std::unique_ptr<TavoUserListenerProxy> m_userListener;
    std::unique_ptr<InitListenerProxy> m_auxListener;
    std::unique_ptr<InitListenerProxy> m_billboardListener;
    std::unique_ptr<InitListenerProxy> m_loginListener;
};
