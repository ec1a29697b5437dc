#include "battlefield/CellLooks.h"

#include <string>
#include <vector>

#include "battlefield/CellFogLook.h"
#include "battlefield/HexCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/MeshShapes.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/pool/PoolManager.h"

using platform::Color;
using platform::GameObject;
namespace shapes = platform::MeshShapes;

namespace {
// Pointy-top corners, as the cells layer lays its cells out.
std::vector<platform::Vector2> Hex(float radius) {
    return shapes::RegularPolygon(6, radius, 0);
}

// Heights above the tile keep fills under rims and both under the units standing there.
constexpr int TransparentQueue = 3000;
constexpr float FillHeight = 0.004f;
constexpr float RimHeight = 0.008f;

void Fill(GameObject& go, Color color, float radius) {
    shapes::AddEffectRoot(go, 1, true);
    shapes::AddMeshChild(go, "Fill", shapes::Flat(Hex(radius), FillHeight, color));
}

void Rim(GameObject& go, Color color, float outer, float inner) {
    shapes::AddEffectRoot(go, 1, true);
    shapes::AddMeshChild(go, "Rim", shapes::Ring(Hex(outer), Hex(inner), RimHeight, color));
}

void Register(const char* name, void (*build)(GameObject&)) {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(name)) pools.RegisterTemplate(std::string(name), platform::PoolFiller(build));
}
}  // namespace

namespace CellLooks {

void BuildHexCell(GameObject& go) {
    // On the cell itself: a renderer there also keeps its collider from being drawn as a bare prism.
    go.AddComponent<platform::MeshFilter>()->SetSharedMesh(shapes::Flat(Hex(TileRadius), 0, Color::white()));
    auto material = std::make_shared<platform::Material>("Flat", "Tile");
    material->SetColor(TileColor);
    go.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(std::move(material));
    auto* cell = go.AddComponent<HexCell>();
    // Wide enough to close the gaps between cells, so fogged ground reads as one haze.
    auto* fog = go.AddComponent<CellFogLook>();
    fog->Cell = cell;
    fog->Haze = shapes::AddMeshChild(go, "Fog", shapes::Flat(Hex(CellRadius * 1.04f), CellFogLook::HazeHeight, Color::white()),
                                     FogColor, TransparentQueue);
    fog->Haze->SetSortingOrder(CellFogLook::HazeSortingOrder);
    fog->Haze->gameObject()->SetActive(false);
}

void RegisterHighlightTemplates() {
    Register("CellMoveHighlight", [](GameObject& go) { Fill(go, MoveColor, TileRadius * 0.86f); });
    Register("CellAttackHighlight", [](GameObject& go) { Rim(go, AttackColor, TileRadius * 0.95f, TileRadius * 0.7f); });
    Register("CellHalfAttackHighlight",
             [](GameObject& go) { Rim(go, HalfAttackColor, TileRadius * 0.95f, TileRadius * 0.7f); });
    Register("CellCastArea", [](GameObject& go) { Rim(go, CastAreaColor, TileRadius * 0.7f, TileRadius * 0.55f); });
    Register("CellSuperHighlight",
             [](GameObject& go) { Rim(go, SuperHighlightColor, TileRadius, TileRadius * 0.9f); });
    Register("CellCanPlay", [](GameObject& go) { Rim(go, CanPlayColor, TileRadius * 0.9f, TileRadius * 0.8f); });
    Register("CellTacticalLocation", [](GameObject& go) {
        shapes::AddEffectRoot(go, 1, true);
        shapes::AddMeshChild(go, "Mark", shapes::Flat(shapes::RegularPolygon(4, 0.16f, 0), RimHeight, TacticalLocationColor));
    });
    // A short flash where fog lifts.
    Register("CellReveal", [](GameObject& go) {
        shapes::AddEffectRoot(go, 0.4f, false);
        shapes::AddMeshChild(go, "Flash", shapes::Ring(Hex(TileRadius), Hex(TileRadius * 0.8f), RimHeight, RevealColor));
    });
    // The human side's pylons light up as the battle opens: a ring and a burst of sparks rising.
    Register("PylonAppear", [](GameObject& go) {
        shapes::AddEffectRoot(go, 0.8f, false);
        shapes::AddMeshChild(go, "Ring", shapes::Ring(Hex(TileRadius * 1.6f), Hex(TileRadius * 1.4f), RimHeight, RevealColor));
        GameObject* sparks = GameObject::Create("Texture", go.transform());
        sparks->transform()->SetLocalEulerAngles({-90, 0, 0});
        auto* ps = sparks->AddComponent<platform::ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.3f;
        ps->emissionRate = 0;
        ps->startLifetime = 0.6f;
        ps->startSpeed = 2;
        ps->startSize = 0.25f;
        ps->startColor = RevealColor;
        // A fixed count: the opening draws nothing from the game's random numbers.
        ps->bursts = {{0, 8, 8, 1, 0.01f}};
        sparks->AddComponent<platform::ParticleSystemRenderer>();
    });
}

}  // namespace CellLooks
