/*
 * Records each request in the journal and keeps one started flag, which Init sets and Reset
 * clears. The dialog and page calls do not check that flag.
 */
#include "platform/store/TavoAuxsSDK.h"

#include <fmt/format.h>

#include "platform/store/StoreJournal.h"

namespace platform::store {
namespace {
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}
}  // namespace

void TavoAuxsSDK::Init(const std::string& gameId, int orientation, ITavoInitListener* listener) {
    (void)gameId;
    (void)orientation;
    StoreJournal::Record("TavoAuxsSDK.Init");
    Initialized() = true;
    // Success is reported synchronously, after the flag is set, so a listener that asks
    // IsInitialized already gets true.
    if (listener) listener->OnSuccess();
}

void TavoAuxsSDK::openCommentDialog() {
    StoreJournal::Record("TavoAuxsSDK.openCommentDialog");
}
void TavoAuxsSDK::openPageDetail(int biz) {
    StoreJournal::Record(fmt::format("TavoAuxsSDK.openPageDetail({})", biz));
}
void TavoAuxsSDK::openChatGroup() {
    StoreJournal::Record("TavoAuxsSDK.openChatGroup");
}

bool TavoAuxsSDK::IsInitialized() {
    return Initialized();
}
void TavoAuxsSDK::Reset() {
    Initialized() = false;
}

}  // namespace platform::store
