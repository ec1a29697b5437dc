/*
 * Opens a description box when a weapon's icon box is hovered, with text that depends on whether
 * the player owns the item and on its experience, and closes it on exit, disable or despawn.
 */
#include "battle/UIItemWeaponIconBox.h"

#include "battle/UIUnitInfoShared.h"
#include "campaign/ItemManager.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"

void UIItemWeaponIconBox::Awake() {
    UIItemIconBox::Awake();
    unit_info::OnHover(gameObject(), [this] { OnPointerEnter(); }, [this] { OnPointerExit(); });
}

void UIItemWeaponIconBox::OnPointerEnter() {
    // A set DescBox means a box is already up, so a repeated enter does not open a second one.
    if (DescBox || !ConfigLine) return;
    std::shared_ptr<ItemData> owned = ItemManager::Instance().GetItem(ConfigLine->ID);
    // A weapon that is not owned is described with 0 experience.
    unit_info::PopBoxAt(DescBox, gameObject(), unit_info::TextOf(ConfigLine->Name),
                        ConfigLine->GetDesc(owned != nullptr, owned ? owned->EXP : 0, IsPrimary));
}

void UIItemWeaponIconBox::OnPointerExit() {
    unit_info::CloseBox(DescBox);
}

void UIItemWeaponIconBox::OnDisable() {
    // An icon box hidden under the pointer may get no exit event, so the box is closed here.
    OnPointerExit();
    UIItemIconBox::OnDisable();
}

void UIItemWeaponIconBox::OnDespawned() {
    OnPointerExit();
    UIItemIconBox::OnDespawned();
}
