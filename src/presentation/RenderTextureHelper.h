#pragma once
// Renders a hidden copy of a camera, with a culling mask of its own, into a texture of the screen's
// size, and hands that texture to materials as their grab texture: what they draw over.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderTexture.h"

namespace platform {
class Camera;
}

class RenderTextureHelper : public platform::Component {
public:
    static constexpr const char* GrabTextureProperty = "_GrabTexture";

    platform::Weak<platform::Camera> MainCamera;
    platform::Weak<platform::Camera> CamCopy;
    std::vector<std::shared_ptr<platform::Material>> Materials;
    int CullingMask = ~0;

    void SetCamera(platform::Camera* mainCamera, bool createCopy);
    void SetCopyCamera(platform::Camera* camera);
    void UpdateRenderTexture();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void DropCopy();
    // The texture of a copy this component made; a given copy brings its own.
    std::unique_ptr<platform::RenderTexture> m_texture;
};
