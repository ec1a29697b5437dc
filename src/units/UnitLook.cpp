// The unit's look: its side's tint, hiding the model in place, render layers and the cell image.
#include <memory>
#include <string>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "data/HDRColor.h"
#include "data/ImagePath.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "units/Unit.h"

void Unit::ResetMaterialColor() {
    if (!ConfigLine) return;
    // A unit without an owner takes the opponent's colour.
    bool isHuman = Owner && Owner->PlayerOwnership == EPlayerOwnership::Player;
    SetAllMaterialColor(isHuman ? ConfigLine->PlayerMaterialColor : ConfigLine->OpponentMaterialColor);
}

void Unit::SetAllMaterialColor(const std::shared_ptr<HDRColor>& hdrColor) {
    // With no colour in the row the materials keep the one they have.
    if (!hdrColor) return;
    platform::Vector4 v = hdrColor->GetValue();
    for (auto* renderer : gameObject()->GetComponentsInChildren<platform::MeshRenderer>(false)) {
        // Parts drawn with several materials are coloured by their own materials.
        if (!renderer->enabled() || renderer->materialCount() != 1) continue;
        renderer->material()->SetColor("_MainColor", platform::Color(v.x, v.y, v.z, v.w));
    }
}

void Unit::MakeUnitInvisible(bool isInvisible) {
    // Moves the direct children and leaves the unit's own transform alone, so its position can
    // still be read while it is hidden. Showing puts each child at local zero.
    platform::Vector3 at = isInvisible ? CommonValue::OutOfWorldPos : platform::Vector3::zero();
    platform::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->SetLocalPosition(at);
}

void Unit::ChangeUnitLayer(const std::string& layerName) {
    int layer = platform::LayerMask::NameToLayer(layerName);
    // A name that gives a negative layer leaves the unit on the layer it has.
    if (layer < 0) return;
    gameObject()->SetLayerRecursively(layer);
}

void Unit::ShowCellImage() {
    if (!ConfigLine || !ConfigLine->CellImage || !Cell) return;
    const platform::Sprite* sprite = ConfigLine->CellImage->Sprite();
    if (!sprite) return;
    Cell->ShowImage(*sprite, ConfigLine->CellImageColors);
}

void Unit::HideCellImage() {
    // Works on the cell the unit has now, so it must run before Cell changes, or the old cell
    // keeps the image. A unit without an image of its own leaves the cell's image alone.
    if (!ConfigLine || !ConfigLine->CellImage || !Cell) return;
    Cell->HideImage();
}
