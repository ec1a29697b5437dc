// Where a selected unit would go and what it would hit, drawn while the player hovers a cell.
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"
#include "core/Factory.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"
#include "presentation/MainScene.h"
#include "units/Unit.h"
#include "units/Weapon.h"

using platform::Vector3;

namespace {
// RegisterLineTemplates registers the templates under these names and Spawn asks for them by the
// same ones.
constexpr const char* MoveLineNode = "MoveLineNode";
constexpr const char* MoveLineRenderer = "MoveLineRenderer";
constexpr const char* AttackLineRenderer = "AttackLineRenderer";
constexpr const char* AttackLineNode = "AttackLineNode";
constexpr float TeleportBeamHeight = 15;
// How far an attack line stops short of the target's centre. The full marker is twice the size of
// the half one, and so is its gap.
constexpr float FullLineShortening = 0.6f;
constexpr float HalfLineShortening = 0.3f;
// Odd, so that with every other part drawn the line both starts and ends with a dash.
constexpr int HalfLineParts = 15;

// Move and attack lines share this one layer. Null without a scene, and then nothing is drawn.
platform::Transform* Layer() {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* layer = scene ? scene->MoveLineLayer.Get() : nullptr;
    return layer ? layer->transform() : nullptr;
}

// Plain-valued settings (colours, vectors); the main row's zero value without one.
template <class T>
T Plain(T ItemConfigGlobalSettingColumns::*field) {
    auto row = ConfigGlobalSetting::GetConfig();
    return row ? (*row).*field : T{};
}

// Hangs the object under the layer, which is how HideMoveLine finds it again. Returns null without
// a layer, so callers check the result.
platform::Transform* Spawn(const char* name, Vector3 pos) {
    platform::Transform* layer = Layer();
    if (!layer) return nullptr;
    return Factory::Instance().Create(name, pos, platform::Quaternion::identity(), layer);
}

// A last marker grows in; a full attack marker is twice as big and takes twice as long.
void AnimateLastNode(platform::Transform* node, float factor) {
    // Spawned nodes are reused, and a tween left from an earlier use would go on changing the
    // scale.
    platform::Tween::Kill(node);
    const Vector3 scale = Vector3::one() * factor;
    // The final scale is set first; the tween then only supplies the scale to start from.
    node->SetLocalScale(scale);
    platform::Tween::ScaleFrom(node, Plain(&ItemConfigGlobalSetting::MoveLineLastNodeScaleIn) * factor,
                               ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MoveLineLastNodeScaleInDuration) * factor);
}

platform::LineRenderer* SpawnLine(const char* name, Vector3 from, Vector3 to) {
    platform::Transform* t = Spawn(name, from);
    if (!t) return nullptr;
    auto* line = t->gameObject()->GetComponent<platform::LineRenderer>();
    line->SetPositions({from, to});
    return line;
}

// The two zero points are placeholders that SpawnLine overwrites. World space keeps the points in
// place when ShowMoveLine moves the line's transform afterwards.
void BuildLine(platform::GameObject& go) {
    auto* line = go.AddComponent<platform::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetPositions({Vector3{}, Vector3{}});
}

// The aim from a selected unit to its target: a thin red line that reads as an aim, not a shot.
constexpr float AttackLineWidth = 0.05f;
constexpr platform::Color AttackLineStart{1, 0.42f, 0.3f, 0.55f};
constexpr platform::Color AttackLineEnd{1, 0.3f, 0.22f, 0.95f};
// Width and colours are fixed in the template because ShowAttackLine sets none; move lines get
// theirs from the settings for each segment.
void BuildAttackLine(platform::GameObject& go) {
    BuildLine(go);
    auto* line = go.GetComponent<platform::LineRenderer>();
    line->SetStartWidth(AttackLineWidth);
    line->SetEndWidth(AttackLineWidth);
    line->SetStartColor(AttackLineStart);
    line->SetEndColor(AttackLineEnd);
}

void BuildNode(platform::GameObject& go) {
    go.AddComponent<platform::SpriteRenderer>();
}

// ShowAttackLine picks children by the Full and Half prefixes, so the names matter.
void BuildAttackNode(platform::GameObject& go) {
    for (const char* child : {"HalfRing", "HalfGlow", "FullRing", "FullGlow"})
        platform::GameObject::Create(child, go.transform())->AddComponent<platform::SpriteRenderer>();
}
}  // namespace

// Names already registered are left alone, so calling this again changes nothing.
void BattleManager::RegisterLineTemplates() {
    auto& pools = platform::PoolManager::Get();
    auto add = [&pools](const char* name, void (*build)(platform::GameObject&)) {
        if (!pools.HasTemplate(name)) pools.RegisterTemplate(std::string(name), build);
    };
    add(MoveLineNode, BuildNode);
    add(MoveLineRenderer, BuildLine);
    add(AttackLineRenderer, BuildAttackLine);
    add(AttackLineNode, BuildAttackNode);
}

// Empties the whole layer, and with it an attack line too.
void BattleManager::HideMoveLine() {
    if (platform::Transform* layer = Layer()) Factory::Instance().DestroyChildren(layer);
}

// Forgets the cell as well, so the next ShowAttackLine for the same cell draws instead of
// returning early.
void BattleManager::HideAttackLine() {
    LastAttackLineTargetCell = nullptr;
    HideMoveLine();
}

// Puts a marker on each cell of the path and a segment between neighbours. The old line goes
// before the arguments are checked, so hovering an invalid cell or the start leaves nothing on
// show.
void BattleManager::ShowMoveLine(Unit* unit, HexCell* start, HexCell* end) {
    HideMoveLine();
    if (!unit || !start || !end || start == end) return;
    // A teleport crosses no cells, so it gets one marker and a beam straight down onto the target
    // from 15 units above.
    if (unit->MoveType == EUnitMoveType::Teleport) {
        if (platform::Transform* node = Spawn(MoveLineNode, end->Position())) AnimateLastNode(node, 1);
        SpawnLine(MoveLineRenderer, end->Position() + Vector3::up() * TeleportBeamHeight, end->Position());
        return;
    }
    // The start is put in front of the found path. If no path is found it stays alone, which gives
    // a single marker and no segments.
    auto found = CellManager::Instance().PathFind(unit->Owner, start, end, false, false);
    std::vector<HexCell*> path{start};
    if (found) path.insert(path.end(), found->Path.begin(), found->Path.end());
    const float radius = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MoveLineNodeRadius);
    const float width = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MoveLineWidth);
    const platform::Color color = Plain(&ItemConfigGlobalSetting::MoveLineColor);
    for (size_t i = 0; i < path.size(); ++i) {
        platform::Transform* node = Spawn(MoveLineNode, path[i]->Position());
        if (node && i + 1 == path.size()) AnimateLastNode(node, 1);
        // The first cell has no cell before it, so no segment ends there.
        if (i == 0) continue;
        const Vector3 from = path[i - 1]->Position();
        const Vector3 to = path[i]->Position();
        // Measured around the down axis so that the angle fits cos for x and sin for z. A
        // neighbour straight along +z gives 90 degrees, and the offset becomes (0, 0, radius).
        const float angle = Vector3::SignedAngle(Vector3::right(), to - from, Vector3::down()) * platform::Mathf::Deg2Rad;
        // The segment runs from rim to rim of the two markers.
        const Vector3 p0 = from + Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
        // Half a turn more points back at the previous cell, which puts the end on the near rim of
        // this marker.
        const Vector3 p1 = to + Vector3{std::cos(angle + platform::Mathf::PI), 0, std::sin(angle + platform::Mathf::PI)} * radius;
        platform::LineRenderer* line = SpawnLine(MoveLineRenderer, p0, p1);
        if (!line) continue;
        line->transform()->SetPosition(from);
        line->SetStartWidth(width);
        line->SetEndWidth(width);
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
}

// Draws a solid line at full efficiency and a dashed one below it, with a matching marker on the
// target.
void BattleManager::ShowAttackLine(Unit* attacker, HexCell* targetCell) {
    // Hovering the same cell again keeps the line, so the marker's animation doesn't start over.
    if (targetCell == LastAttackLineTargetCell) return;
    HideAttackLine();
    if (!attacker || attacker->IsDead() || !targetCell || !attacker->Cell || attacker->Cell == targetCell) return;
    // Stored before the weapon is looked up, so a unit without one isn't asked again while the
    // cell stays the same.
    LastAttackLineTargetCell = targetCell;
    Weapon* weapon = attacker->GetFirstWeapon();
    if (!weapon) return;
    // Distance counts from the weapon's cell, while the line itself starts at the unit's position.
    HexCell* source = weapon->GetWeaponCell();
    const float efficiency =
        weapon->GetEfficiencyAtDistance(source, CellManager::GetDirectDistance(source, targetCell), targetCell);
    const Vector3 origin = attacker->transform()->position();
    Vector3 d = targetCell->Position() - origin;
    const Vector3 u = d.Normalized();
    const bool isFull = efficiency >= 1;
    // Shortens the line along its own direction: a target 5 units away gets 4.4 for a full line
    // and 4.7 for a half one.
    d = d - u * (isFull ? FullLineShortening : HalfLineShortening);
    if (isFull) {
        SpawnLine(AttackLineRenderer, origin, origin + d);
    } else {
        // Every other part of fifteen: eight dashes.
        for (int k = 0; k < HalfLineParts; k += 2)
            SpawnLine(AttackLineRenderer, origin + d * (static_cast<float>(k) / HalfLineParts),
                      origin + d * (static_cast<float>(k + 1) / HalfLineParts));
    }
    platform::Transform* node = Spawn(AttackLineNode, targetCell->Position());
    if (!node) return;
    const std::string shown = isFull ? "Full" : "Half";
    // A reused marker may still show the other pair, so each ring and glow is switched on or off
    // every time.
    for (platform::Transform* child : node->children()) {
        const std::string& name = child->gameObject()->name();
        if (name.starts_with("Full") || name.starts_with("Half")) child->gameObject()->SetActive(name.starts_with(shown));
    }
    AnimateLastNode(node, isFull ? 2 : 1);
}
