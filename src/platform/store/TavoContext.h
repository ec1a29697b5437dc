#pragma once
// Shared types of the store SDK stand-in: screen orientations, the user record and the listener
// interfaces through which the SDK reports back.
#include <string>

namespace platform::store {

struct TavoContext {
    static constexpr int SCREEN_LANDSCAPE = 0;
    static constexpr int SCREEN_PORTRAIT = 1;
};

// The player as the store knows them. Offline, this is one fixed local account.
struct TavoUser {
    std::string userId;
    std::string name;
};

class ITavoUserListener {
public:
    virtual ~ITavoUserListener() = default;
    virtual void OnLoginSuccess(const TavoUser& user) = 0;
    virtual void OnLoginFail(int code, const std::string& message) = 0;
    virtual void OnUserSwitch(const TavoUser& user) = 0;
};

// The outcome of a service start-up.
class ITavoInitListener {
public:
    virtual ~ITavoInitListener() = default;
    virtual void OnSuccess() = 0;
    virtual void OnFailure(int code, const std::string& message) = 0;
};

}  // namespace platform::store
