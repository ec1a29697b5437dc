/*
 * Puts temporary colours and materials on the renderers of a unit's model and later puts the first
 * ones back. The first change after a restore records what each renderer had; later changes find
 * the list filled and leave the record alone, so a restore goes back past all of them. Colours and
 * materials are recorded and restored separately. A material swap carries the main colour and
 * emission along in both directions, so a colour change outlasts it until its own restore.
 */
#include "units/UnitMaterialController.h"

#include <string>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/WorldState.h"
#include "platform/tween/Tween.h"
#include "presentation/DissolveManager.h"
#include "units/Unit.h"

namespace {
// A model part whose shader has no main colour is simply left alone; one line per shader is enough.
void WarnNoMainColor(const platform::Material& material) {
    static auto& warned = platform::WorldState::Static<std::unordered_set<std::string>>();
    if (warned.insert(material.shaderName()).second)
        platform::Log::Warning("Material \"" + material.name() + "\" of shader \"" + material.shaderName() +
                               "\" has no \"_Color\": its colour is not changed");
}

// Keeps the model's look under another material: texture, main colour and emission.
void TakeLookFrom(platform::Material& to, const platform::Material& from) {
    to.SetMainTexture(from.mainTexture());
    if (to.HasProperty(UnitMaterialController::MainColorProperty))
        to.SetColor(UnitMaterialController::MainColorProperty,
                    from.GetColor(UnitMaterialController::MainColorProperty));
    to.SetTexture("_EmissionMap", from.GetTexture("_EmissionMap"));
    to.SetColor("_EmissionColor", from.GetColor("_EmissionColor"));
}
}  // namespace

// Without a unit the controller works on its own object. Disabled renderers and those with no
// material are passed over, so the callers can use the material without a null test.
std::vector<platform::MeshRenderer*> UnitMaterialController::ActiveRenderers() const {
    const platform::GameObject* root = Unit ? Unit->gameObject() : gameObject();
    std::vector<platform::MeshRenderer*> out;
    for (auto* renderer : root->GetComponentsInChildren<platform::MeshRenderer>(false))
        if (renderer->enabled() && renderer->sharedMaterial()) out.push_back(renderer);
    return out;
}

void UnitMaterialController::ChangeMainColor(platform::Color color, float time) {
    bool isRecording = OriginalColor.empty();
    for (auto* renderer : ActiveRenderers()) {
        platform::Material* material = renderer->material();
        if (!material->HasProperty(MainColorProperty)) {
            WarnNoMainColor(*material);
            continue;
        }
        if (isRecording) OriginalColor.emplace_back(renderer, material->GetColor(MainColorProperty));
        // A fade still running on this material would go on writing over the new colour, so it is
        // stopped for an instant change as well as for a timed one.
        platform::Tween::Kill(static_cast<const void*>(material));
        if (time <= 0) {
            material->SetColor(MainColorProperty, color);
            continue;
        }
        // The renderer may be destroyed before the tween ends, and the material pointer is
        // followed only while the renderer still holds that material. Otherwise the getter answers
        // with the target colour and the setter does nothing.
        platform::Weak<platform::MeshRenderer> weak(renderer);
        // The renderer may get another material while the tween runs; then it leaves it alone.
        auto isStill = [weak, material] { return weak.Get() && weak.Get()->sharedMaterial() == material; };
        platform::Tween::To([isStill, material, color] {
                                return isStill() ? material->GetColor(MainColorProperty) : color;
                            },
                            [isStill, material](platform::Color c) {
                                if (isStill()) material->SetColor(MainColorProperty, c);
                            },
                            color, time)
            .SetTarget(static_cast<const void*>(material));
    }
}

void UnitMaterialController::RestoreMainColor() {
    for (auto& [weak, color] : OriginalColor) {
        platform::MeshRenderer* renderer = weak.Get();
        if (!renderer) continue;
        // This is the material the renderer has now, which need not be the one that was coloured.
        platform::Material* material = renderer->material();
        platform::Tween::Kill(static_cast<const void*>(material));
        material->SetColor(MainColorProperty, color);
    }
    // An empty list is what makes the next change record again.
    OriginalColor.clear();
}

void UnitMaterialController::ChangeMaterial(const std::shared_ptr<platform::Material>& mat) {
    if (!mat) return;
    bool isRecording = OriginalMaterials.empty();
    for (auto* renderer : ActiveRenderers()) {
        std::shared_ptr<platform::Material> current = renderer->sharedMaterialHandle();
        if (isRecording) OriginalMaterials.emplace_back(renderer, current);
        if (current == mat) continue;
        auto copy = std::make_shared<platform::Material>(*mat);
        TakeLookFrom(*copy, *current);
        renderer->SetSharedMaterial(std::move(copy));
    }
}

void UnitMaterialController::RestoreMaterial() {
    for (auto& [weak, original] : OriginalMaterials) {
        platform::MeshRenderer* renderer = weak.Get();
        if (!renderer || !original) continue;
        std::shared_ptr<platform::Material> current = renderer->sharedMaterialHandle();
        if (current != original) {
            renderer->SetSharedMaterial(original);
            // Changes made to the stand-in meanwhile survive the restore.
            if (current) TakeLookFrom(*renderer->material(), *current);
        }
        DissolveManager::Instance().CompleteDissolveUnit(renderer, true);
    }
    OriginalMaterials.clear();
}
