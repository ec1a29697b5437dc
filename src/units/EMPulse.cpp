/*
 * Tweens two colours of a material from their starting values to transparent black on each enable.
 * Awake finds the renderer and records the colours, OnEnable depends on both, and OnDisable kills
 * the tweens, which carry this component as their target.
 */
#include "units/EMPulse.h"

#include "platform/text/Format.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* kColor = "_Color";
constexpr const char* kTextureColor = "_TextureColor";
}  // namespace

void EMPulse::Awake() {
    Renderer = gameObject()->GetComponent<platform::Renderer>();
    platform::Material* material = Renderer ? Renderer->sharedMaterial() : nullptr;
    if (!material || !material->HasProperty(kColor) || !material->HasProperty(kTextureColor)) {
        m_log.Error(fmt::format("EMPulse \"{}\" has no material with {} and {}: no pulse is drawn",
                                gameObject()->name(), kColor, kTextureColor));
        // OnEnable takes the null renderer as its sign to start nothing.
        Renderer = nullptr;
        return;
    }
    Color1 = material->GetColor(kColor);
    Color2 = material->GetColor(kTextureColor);
}

void EMPulse::OnEnable() {
    if (!Renderer) return;
    platform::Material* material = Renderer->material();
    const platform::Color clear{0, 0, 0, 0};
    for (auto [name, start] : {std::pair{kColor, Color1}, std::pair{kTextureColor, Color2}}) {
        // An earlier run leaves the material faded or partly faded, so each run first puts the
        // starting colour back.
        material->SetColor(name, start);
        platform::Tween::To([material, name] { return material->GetColor(name); },
                            [material, name](platform::Color c) { material->SetColor(name, c); }, clear, Time)
            .SetEase(EaseType)
            .SetTarget(this);
    }
}

void EMPulse::OnDisable() {
    platform::Tween::Kill(this);
}
