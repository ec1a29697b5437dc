#include "save/UserData.h"

#include "platform/engine/Engine.h"

std::unique_ptr<UserDataStruct> UserData::Data;

// A world reset (tests) starts without a profile.
[[maybe_unused]] static const bool s_userDataResetHooked =
    (platform::Engine::Get().AddResetHook([] { UserData::Data.reset(); }), true);

void UserData::SetData(const std::string& key, std::any value) {
    if (!Data) return;
    Data->DataDict[key] = std::move(value);
}
