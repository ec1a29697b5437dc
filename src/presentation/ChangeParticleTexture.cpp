/*
 * Remembers the matching renderers' textures once in Awake, swaps them through ChangeTexture and
 * writes the remembered ones back in OnDespawned; both do nothing until Awake has filled the map.
 */
#include "presentation/ChangeParticleTexture.h"

#include "data/ImagePath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"

void ChangeParticleTexture::Awake() {
    // A second run could record a swapped texture as the template's.
    if (TextureDict) return;
    TextureDict = std::make_unique<std::map<platform::ParticleSystemRenderer*, std::string>>();
    for (auto* renderer : gameObject()->GetComponentsInChildren<platform::ParticleSystemRenderer>())
        if (renderer->gameObject()->name() == "Texture")
            (*TextureDict)[renderer] = renderer->material()->mainTexture();
}

void ChangeParticleTexture::ChangeTexture(const std::string& texture) {
    if (!TextureDict) return;
    for (auto& [renderer, stored] : *TextureDict)
        if (platform::IsAlive(renderer)) renderer->material()->SetMainTexture(texture);
}

void ChangeParticleTexture::ChangeTexture(ImagePath& image) {
    const platform::Sprite* sprite = image.Sprite();
    ChangeTexture(sprite ? sprite->imagePath : image.RelativePath);
}

void ChangeParticleTexture::OnDespawned() {
    if (!TextureDict) return;
    for (auto& [renderer, stored] : *TextureDict)
        if (platform::IsAlive(renderer)) renderer->material()->SetMainTexture(stored);
}
