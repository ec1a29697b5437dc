#include "presentation/BattleStarField.h"

#include "platform/engine/AsteroidBelt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/MeshRendererOrder.h"

BattleStarField* BattleStarField::Build(platform::Transform* backgroundRoot) {
    auto* go = platform::GameObject::Create("BattleStarField", backgroundRoot);
    go->transform()->SetLocalPosition({0, -Depth, 0});
    // The belt lays its specks out under its own seed and gives the random source its sequence back,
    // so the field changes nothing else the game draws.
    auto* stars = go->AddComponent<platform::AsteroidBelt>();
    stars->radius = 60;
    stars->width = 110;
    stars->count = 1600;
    stars->rockSize = 0.2f;
    // Warm white, apart from the blue and amber of the shipped sparks and beams.
    stars->color = platform::Color(0.85f, 0.8f, 0.72f, 1);
    stars->SetSeed(Seed);
    go->AddComponent<MeshRendererOrder>()->Order = -10;
    return go->AddComponent<BattleStarField>();
}
