// The main scene's custom materials, which card backgrounds ask for by name.
#include "presentation/MainScene.h"

const platform::Material* MainScene::GetCustomMaterial(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const StringMatPair& pair : CustomMaterialList)
        if (pair.Name == name) return &pair.Mat;
    return nullptr;
}
