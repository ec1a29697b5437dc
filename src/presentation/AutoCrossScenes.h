#pragma once
// Carries its object through scene loads; the first one made is the one instance.
#include "core/SingletonMono.h"

class AutoCrossScenes : public SingletonMono<AutoCrossScenes> {
protected:
    bool WantsFrameCalls() const override { return false; }
};
