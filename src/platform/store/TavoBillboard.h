#pragma once
// The store's notice board, as a local stand-in: it starts and has no notices.
#include <string>

#include "platform/store/TavoContext.h"

namespace platform::store {

class TavoBillboard {
public:
    static void Init(const std::string& gameId, int orientation, ITavoInitListener* listener);
    static bool IsInitialized();
    // The orientation the board was started with (-1 before).
    static int Orientation();
    static void Reset();
};

}  // namespace platform::store
