#pragma once
// The store's login service, as a local offline stand-in: once started it logs in one fixed local
// user on request and reports it to the user listener at once; nothing is sent anywhere.
#include <optional>
#include <string>

#include "platform/store/TavoContext.h"

namespace platform::store {

class TavoLogin {
public:
    static void SetUserListener(ITavoUserListener* listener);
    // Starts the login service; Login before this fails with a report to the user listener.
    static void Init(const std::string& gameId, int orientation, ITavoInitListener* listener);
    static std::optional<TavoUser> GetUser();
    static void Login();
    static void Logout();

    static bool IsInitialized();
    // The fixed account the offline login signs in.
    static TavoUser LocalUser();
    // Login code reported when the service was not started.
    static constexpr int kNotInitialized = 1001;

    static void Reset();
};

}  // namespace platform::store
