#pragma once
// Platform-specific services; its frame step has nothing to do on this platform.
#include "core/Singleton.h"

class PlatformManager : public Singleton<PlatformManager> {
public:
    void Update();

private:
    friend class Singleton<PlatformManager>;
    PlatformManager() = default;
};
