#include "starmap/StarNodeManager.h"

#include "core/GameHooks.h"

namespace {
const bool g_hooked = [] {
    GameHooks::IsInGuideGalaxy = [] { return StarNodeManager::Instance().IsInGuideGalaxy; };
    GameHooks::CurrentGalaxy = [] { return StarNodeManager::Instance().ConfigLine; };
    return true;
}();
}  // namespace
