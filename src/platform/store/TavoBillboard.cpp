/*
 * Holds the start orientation as its whole state, journals the start and reports success before
 * Init returns.
 */
#include "platform/store/TavoBillboard.h"

#include "platform/store/StoreJournal.h"

namespace platform::store {
namespace {
int& StartedOrientation() {
    static int orientation = -1;
    return orientation;
}
}  // namespace

void TavoBillboard::Init(const std::string& gameId, int orientation, ITavoInitListener* listener) {
    (void)gameId;
    StoreJournal::Record("TavoBillboard.Init");
    StartedOrientation() = orientation;
    if (listener) listener->OnSuccess();
}

bool TavoBillboard::IsInitialized() {
    // Landscape is 0 and counts as started, so -1 marks the unstarted state.
    return StartedOrientation() >= 0;
}
int TavoBillboard::Orientation() {
    return StartedOrientation();
}
void TavoBillboard::Reset() {
    StartedOrientation() = -1;
}

}  // namespace platform::store
