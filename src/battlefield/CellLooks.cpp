#include "battlefield/CellLooks.h"

#include <string>
#include <vector>

#include "battlefield/HexCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/MeshShapes.h"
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
    shapes::AddMeshChild(go, "Tile", shapes::Flat(Hex(TileRadius), 0, Color::white()))->material()->SetColor(
        TileColor);
    go.AddComponent<HexCell>();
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
}

}  // namespace CellLooks
