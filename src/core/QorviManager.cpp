/*
 * Starts the store services and turns their reports into log lines. InitSDK covers the user
 * listener, auxiliary services and billboard, while InitLoginSDK starts login separately. The
 * manager owns the listeners and the SDK receives raw pointers to them.
 */
#include "core/QorviManager.h"

#include "platform/text/Format.h"

#include "core/Logger.h"
#include "platform/store/TavoAuxsSDK.h"
#include "platform/store/TavoBillboard.h"
#include "platform/store/TavoLogin.h"

using platform::store::TavoAuxsSDK;
using platform::store::TavoBillboard;
using platform::store::TavoContext;
using platform::store::TavoLogin;

void QorviManager::TavoUserListenerProxy::OnLoginSuccess(const platform::store::TavoUser& user) {
    // Logger::Log writes only in debug mode, so these reports are otherwise silent.
    Logger::Log("store login succeeded: " + user.name);
}
void QorviManager::TavoUserListenerProxy::OnLoginFail(int code, const std::string& message) {
    // Code 7 with "timeout" logs "store login failed: 7 timeout".
    Logger::Log(fmt::format("store login failed: {} {}", code, message));
}
void QorviManager::TavoUserListenerProxy::OnUserSwitch(const platform::store::TavoUser& user) {
    Logger::Log("store user switched: " + user.name);
}
void QorviManager::InitListenerProxy::OnSuccess() {
    Logger::Log(name + " started");
}
void QorviManager::InitListenerProxy::OnFailure(int code, const std::string& message) {
    Logger::Log(fmt::format("{} failed to start: {} {}", name, code, message));
}

void QorviManager::InitSDK() {
    m_userListener = std::make_unique<TavoUserListenerProxy>(*this);
    TavoLogin::SetUserListener(m_userListener.get());
    // The name only labels the log: success here reads "AuxInitListener started".
    m_auxListener = std::make_unique<InitListenerProxy>(*this, "AuxInitListener");
    TavoAuxsSDK::Init(gameId, orientation, m_auxListener.get());
    m_billboardListener = std::make_unique<InitListenerProxy>(*this, "BillBoardInitListenerProxy");
    TavoBillboard::Init(gameId, TavoContext::SCREEN_PORTRAIT, m_billboardListener.get());
}

void QorviManager::InitLoginSDK() {
    // Stored before Init, so the pointer is already valid if the SDK reports during that call.
    m_loginListener = std::make_unique<InitListenerProxy>(*this, "TavoInitListenerProxy");
    TavoLogin::Init(gameId, orientation, m_loginListener.get());
}

void QorviManager::Login(std::function<void(bool)> loginCall) {
    if (TavoLogin::GetUser()) return;
    TavoLogin::Login();
    // True means only that a login was requested; IsLogin tells whether a user exists.
    if (loginCall) loginCall(true);
}

bool QorviManager::IsLogin() const {
    // Asks the SDK on each call, so no cached state can go stale after Logout.
    return TavoLogin::GetUser().has_value();
}

void QorviManager::Logout() {
    TavoLogin::Logout();
}
