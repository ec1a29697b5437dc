#pragma once
// The human side's fog of war over the battlefield. The fog itself comes with the fog of war; until
// then there is no fog to fill or clear, and filling completes at once.
#include <functional>

#include "core/Singleton.h"

class FogOfWarManager : public Singleton<FogOfWarManager> {
public:
    void FillFog(std::function<void()> callback);
    void ClearAllFog();

private:
    friend class Singleton<FogOfWarManager>;
    FogOfWarManager() = default;
};
