#pragma once
// Lays the fog mask over the battle camera's view. Factor 0 shows the fog fully, 1 hides it; the
// main scene's fades drive it.
#include <memory>

#include "platform/engine/Material.h"
#include "platform/vfx/MaskOverlay.h"

class FOWMap : public platform::MaskOverlay {
public:
    float Factor = 0;
    platform::RenderTexture* MaskTexture = nullptr;  // not owned
    std::shared_ptr<platform::Material> MapMat;

    void OnRenderImage(const platform::RenderTexture& source, platform::RenderTexture& destination) override;

protected:
    void Update() override;

private:
    void Sync();
};
