#pragma once
// Puts another texture on the particle renderers named "Texture" of a pooled effect for one use;
// the template's textures come back when the effect returns to its pool.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/pool/IPoolHooks.h"

class ImagePath;

class ChangeParticleTexture : public platform::Component, public platform::IPoolHooks {
public:
    std::unique_ptr<std::map<platform::ParticleSystemRenderer*, std::string>> TextureDict;

    void ChangeTexture(const std::string& texture);
    void ChangeTexture(ImagePath& image);

    void OnDespawned() override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
