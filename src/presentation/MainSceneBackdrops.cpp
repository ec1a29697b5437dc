// The main scene's standing props: the focus marker of the battle half, the asteroid belt and its
// drifting debris around the star map, and the grab copy of the battle camera.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsteroidBelt.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/MeshShapes.h"
#include "platform/engine/Transform.h"
#include "presentation/AutoFloatYoyo.h"
#include "presentation/AutoLookCamera.h"
#include "presentation/AutoRandomAngle.h"
#include "presentation/AutoRandomRotate.h"
#include "presentation/AutoRandomSeedBelt.h"
#include "presentation/AutoRotateAxis.h"
#include "presentation/AutoRotateIdentity.h"
#include "presentation/AutoScaler.h"
#include "presentation/AutoScatterChildren.h"
#include "presentation/AutoScrollOffset.h"
#include "presentation/MainScene.h"
#include "presentation/MeshRendererOrder.h"
#include "presentation/RenderTextureHelper.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

platform::MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<platform::Mesh> mesh, platform::Color color,
                                const std::string& texture = {}) {
    go->AddComponent<platform::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<platform::MeshRenderer>();
    auto material = std::make_shared<platform::Material>("Flat", go->name());
    material->SetColor(color);
    if (!texture.empty()) {
        material->SetMainTexture(texture);
        material->SetRenderQueue(3000);
    }
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}
}  // namespace

void MainScene::BuildFocusMarker() {
    // It pops in each time it is shown and bobs over the focused point; its beacon turns to the
    // camera while the ring under it lies flat, its stripes running round.
    auto* marker = GameObject::Create("FocusMarker", FocusCameraNode->transform());
    auto* scaler = marker->AddComponent<AutoScaler>();
    scaler->FromScale = Vector3::zero();
    scaler->ToScale = Vector3::one();
    scaler->Time = 0.25f;
    // The bob sits a level below the scaler, which stops every tween of its own object when hidden.
    auto* beacon = GameObject::Create("FocusBeacon", marker->transform());
    auto* bob = beacon->AddComponent<AutoFloatYoyo>();
    bob->Axis = Vector3::up();
    bob->Min = 0.15f;
    bob->Max = 0.45f;
    bob->Period = 2;
    // The ring turns with the beacon's place but never with its facing.
    auto* ring = GameObject::Create("FocusRing", beacon->transform());
    AddMesh(ring, platform::MeshShapes::TexturedRing(0.45f, 0.32f, 32, 6), platform::Color::white(), "battlefield/focus_stripes.png");
    ring->AddComponent<AutoRotateIdentity>();
    auto* scroll = ring->AddComponent<AutoScrollOffset>();
    scroll->Direction = {1, 0};
    scroll->Period = 1.5f;
    auto* face = GameObject::Create("Face", beacon->transform());
    // Upright towards the camera: the diamond lies in the beacon's (x, y) plane.
    face->transform()->SetLocalEulerAngles({-90, 0, 0});
    AddMesh(face, platform::MeshShapes::Flat(platform::MeshShapes::RegularPolygon(4, 0.12f), 0, platform::Color::white()),
            platform::Color(0.55f, 0.9f, 1, 1));
    beacon->AddComponent<AutoLookCamera>();
}

void MainScene::BuildStarMapBelt() {
    // Far out beyond the galaxy's edge; it turns slowly and is laid out anew each time it shows.
    // It waits, off, for the star-map half to be shown: its random draws then come after whatever
    // the start-up and a first battle draw.
    auto* belt = GameObject::Create("AsteroidBelt", StrategyLayer->transform());
    belt->SetActive(false);
    StarMapBelt = Node(belt);
    auto* rocks = belt->AddComponent<platform::AsteroidBelt>();
    rocks->radius = 4400;
    rocks->width = 300;
    rocks->count = 480;
    rocks->rockSize = 16;
    belt->AddComponent<AutoRandomSeedBelt>();
    belt->AddComponent<MeshRendererOrder>()->Order = -10;
    auto* turn = belt->AddComponent<AutoRotateAxis>();
    turn->Axis = Vector3::up();
    turn->Speed = 0.5f;

    // A few larger rocks ride the belt, scattered round one spot of it, each tumbling on its own.
    auto* debris = GameObject::Create("Debris", belt->transform());
    debris->transform()->SetLocalPosition({0, 0, rocks->radius});
    debris->AddComponent<AutoRotateIdentity>();
    auto* scatter = debris->AddComponent<AutoScatterChildren>();
    scatter->MinRadius = 40;
    scatter->MaxRadius = 160;
    for (int i = 0; i < 6; ++i) {
        auto* rock = GameObject::Create("Rock" + std::to_string(i), debris->transform());
        AddMesh(rock,
                platform::MeshShapes::Prism(platform::MeshShapes::RegularPolygon(5, 18 + 4.0f * static_cast<float>(i)), -10, 10,
                                            platform::Color(0.55f, 0.5f, 0.45f, 1), platform::Color(0.35f, 0.32f, 0.3f, 1)),
                platform::Color::white());
        auto* angle = rock->AddComponent<AutoRandomAngle>();
        angle->MaxAngles = {360, 360, 360};
        rock->AddComponent<AutoRandomRotate>()->DegreePerSecond = 6;
    }
}

void MainScene::BuildGrabCopy() {
    // Effects that distort what lies behind them read the battle view from this copy.
    auto* grab = MainBattleCamera->gameObject()->AddComponent<RenderTextureHelper>();
    grab->MainCamera = platform::Weak<platform::Camera>(MainBattleCamera);
    grab->CullingMask = MainBattleCamera->cullingMask();
}
