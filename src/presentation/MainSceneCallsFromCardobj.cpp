// The main scene's custom materials, which card backgrounds ask for by name.
#include "presentation/MainScene.h"

#include <string>
#include <utility>

#include "platform/widgets/UIMaterials.h"

const platform::Material* MainScene::GetCustomMaterial(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const StringMatPair& pair : CustomMaterialList)
        if (pair.Name == name) return &pair.Mat;
    return nullptr;
}

void MainScene::AddShippedCustomMaterials() {
    // A card face: a cool glassy tint over the background picture.
    platform::Material holo("UIHologram", "main_mat_holo");
    holo.SetColor(platform::Color(0.55f, 0.95f, 1.0f, 0.85f));
    holo.SetColor("_MainColor", platform::Color(0.55f, 0.95f, 1.0f, 0.85f));
    // A unit's hull: a see-through violet shimmer, drawn with the transparent things.
    platform::Material phase("Standard", "main_mat_phase");
    phase.SetColor(platform::Color(0.7f, 0.45f, 1.0f, 0.55f));
    phase.SetColor("_MainColor", platform::Color(0.7f, 0.45f, 1.0f, 0.55f));
    phase.SetRenderQueue(3000);
    for (auto& [name, material] : {std::pair{std::string("main_mat_holo"), holo}, std::pair{std::string("main_mat_phase"), phase}})
        if (!GetCustomMaterial(name)) CustomMaterialList.push_back({name, material});
    // Interface graphics find theirs by name when they are drawn.
    platform::UIMaterials::Register(holo);
    // Greyed pictures: a claimed emblem, a silent speaker's portrait.
    platform::UIMaterials::Register(platform::Material(std::string(platform::UIMaterials::GrayscaleShader), UIGrayMat));
    // Burning card faces: each dissolving picture draws through its own copy of one of these.
    if (UIDissolveMatList.empty()) {
        for (auto [name, edge] : {std::pair{"main_mat_dissolve_ember", platform::Color(1.0f, 0.55f, 0.15f, 1)},
                                  std::pair{"main_mat_dissolve_plasma", platform::Color(0.45f, 0.8f, 1.0f, 1)}}) {
            platform::Material dissolve("UIDissolve", name);
            dissolve.SetFloat("_DissolveCutoff", 0);
            dissolve.SetFloat("_DissolveEdgeWidth", 0.08f);
            dissolve.SetColor("_DissolveEdgeColor", edge);
            UIDissolveMatList.push_back(dissolve);
        }
    }
}
