/*
 * Keeps one process-wide list of call names, created on first use. Clearing it also returns the
 * three services to their unstarted state, whether through Reset or the engine's hook.
 */
#include "platform/store/StoreJournal.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/store/TavoAuxsSDK.h"
#include "platform/store/TavoBillboard.h"
#include "platform/store/TavoLogin.h"

namespace platform::store {
namespace {
std::vector<std::string>& Journal() {
    static std::vector<std::string> calls;
    // The static initialiser runs once, so repeated journal access adds no second hook. The comma
    // expression exists to yield a value for it.
    static const bool hooked = (Engine::Get().AddResetHook([] {
        calls.clear();
        TavoLogin::Reset();
        TavoAuxsSDK::Reset();
        TavoBillboard::Reset();
    }),
                                true);
    (void)hooked;
    return calls;
}
}  // namespace

void StoreJournal::Record(std::string call) {
    Journal().push_back(std::move(call));
}
const std::vector<std::string>& StoreJournal::Calls() {
    return Journal();
}
int StoreJournal::Count(const std::string& call) {
    const auto& calls = Journal();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}
void StoreJournal::Reset() {
    Journal().clear();
    TavoLogin::Reset();
    TavoAuxsSDK::Reset();
    TavoBillboard::Reset();
}

}  // namespace platform::store
