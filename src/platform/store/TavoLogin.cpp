/*
 * Keeps the listener, the started flag and the signed-in user in one shared record. Init must come
 * before Login, which otherwise reports failure and leaves the user unchanged.
 */
#include "platform/store/TavoLogin.h"

#include "platform/store/StoreJournal.h"

namespace platform::store {
namespace {
struct LoginState {
    ITavoUserListener* listener = nullptr;
    bool initialized = false;
    std::optional<TavoUser> user;
};
LoginState& State() {
    static LoginState state;
    return state;
}
}  // namespace

void TavoLogin::SetUserListener(ITavoUserListener* listener) {
    StoreJournal::Record("TavoLogin.SetUserListener");
    // The raw pointer is kept and called by later logins, so the listener must outlive its
    // registration; null turns reports off.
    State().listener = listener;
}

void TavoLogin::Init(const std::string& gameId, int orientation, ITavoInitListener* listener) {
    (void)gameId;
    (void)orientation;
    StoreJournal::Record("TavoLogin.Init");
    State().initialized = true;
    if (listener) listener->OnSuccess();
}

std::optional<TavoUser> TavoLogin::GetUser() {
    StoreJournal::Record("TavoLogin.GetUser");
    return State().user;
}

void TavoLogin::Login() {
    StoreJournal::Record("TavoLogin.Login");
    LoginState& s = State();
    if (!s.initialized) {
        if (s.listener) s.listener->OnLoginFail(kNotInitialized, "login service not started");
        return;
    }
    s.user = LocalUser();
    if (s.listener) s.listener->OnLoginSuccess(*s.user);
}

void TavoLogin::Logout() {
    StoreJournal::Record("TavoLogin.Logout");
    // The service stays started and the listener stays registered, so Login works again without
    // another Init.
    State().user.reset();
}

bool TavoLogin::IsInitialized() {
    return State().initialized;
}

TavoUser TavoLogin::LocalUser() {
    return TavoUser{"local", "Offline Player"};
}

void TavoLogin::Reset() {
    // Drops the listener as well, so it has to be set again after a reset.
    State() = LoginState{};
}

}  // namespace platform::store
