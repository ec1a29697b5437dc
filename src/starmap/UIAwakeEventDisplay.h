#pragma once
// The list of completed awake events beside the star map. Its widgets come with the awake-event
// screens; until then adding and clearing show nothing.
#include <string>

class UIAwakeEventDisplay {
public:
    static void AddAwakeEvent(const std::string& id, bool isPopCompletePanel, bool isEraseOneAwakeEvent) {
        (void)id, (void)isPopCompletePanel, (void)isEraseOneAwakeEvent;
    }
    static void Clear() {}
};
