#pragma once
// The store's auxiliary services (review dialog, store pages, chat group), as a local stand-in: the
// pages and dialogs are only recorded, never opened.
#include <string>

#include "platform/store/TavoContext.h"

namespace platform::store {

class TavoAuxsSDK {
public:
    static void Init(const std::string& gameId, int orientation, ITavoInitListener* listener);
    static void openCommentDialog();
    static void openPageDetail(int biz);
    static void openChatGroup();

    static bool IsInitialized();
    static void Reset();
};

}  // namespace platform::store
