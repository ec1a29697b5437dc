/*
 * Keeps a row of icons in step with a unit's buffs. The icons are not stored in a list: they are
 * the children of Content, looked up again on each call, so creating or destroying a child is all
 * the bookkeeping there is. Init fills the bar from the buff container, and later changes arrive
 * one buff at a time and find their icon by row and count.
 */
#include "units/BuffBar.h"

#include <algorithm>

#include "core/Factory.h"
#include "data/MyValue.h"
#include "data/MyBool.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"
#include "units/BuffAttachTextBar.h"
#include "units/BuffIcon.h"
#include "units/Unit.h"

void BuffBar::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({60, 12});
    auto* bar = go.AddComponent<BuffBar>();
    bar->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    platform::RectTransform* content = UIPieces::Child(go.transform(), "Content", {60, 12});
    bar->Content = content->gameObject()->AddComponent<platform::GridLayoutGroup>();
    bar->Content->SetCellSize({12, 12});
}

void BuffBar::OnSpawned() {
    BaseUnitBar::OnSpawned();
    // A reused bar starts without an owner and without icons of its last unit.
    Clear();
}

std::vector<BuffIcon*> BuffBar::Icons() const {
    return ChildComponents<BuffIcon>(Content);
}

BuffIcon* BuffBar::FindIcon(Buff* buff) const {
    if (!buff || !buff->ConfigLine) return nullptr;
    const std::vector<BuffIcon*> icons = Icons();
    const int count = buff->StackCount.GetValue();
    // Several icons may share a row, so the count tells them apart: with counts 2, 3 and 3, a buff
    // at 3 gets the last icon. A buff whose count had already changed would miss its icon.
    auto found = std::find_if(icons.rbegin(), icons.rend(), [&](BuffIcon* icon) {
        return icon->ConfigLine && icon->ConfigLine->ID == buff->ConfigLine->ID && icon->StacksCount == count;
    });
    return found == icons.rend() ? nullptr : *found;
}

void BuffBar::Init(Unit* unit) {
    Clear();
    // After Clear, which drops the owner, and before Refresh, whose AddNewBuff calls reach the
    // text bar through Owner.
    Owner = unit;
    Refresh(unit);
    if (unit && unit->ConfigLine) UIOffset = unit->ConfigLine->BuffBarUIOffset;
    RefreshPos();
}

void BuffBar::AddNewBuff(Buff* buff) {
    if (!buff || !buff->ConfigLine) return;
    if (ValueOr(buff->ConfigLine->IsShowOnUnitBuffBar) && Content) {
        platform::Transform* t = Factory::Instance().Create(PrefabName, Content->transform());
        if (auto* icon = t ? t->gameObject()->GetComponent<BuffIcon>() : nullptr) icon->Init(buff);
    }
    // Outside the icon check, so a buff kept off the bar can still pop its text.
    if (auto* text = Owner ? dynamic_cast<BuffAttachTextBar*>(Owner->UIBuffAttachTextBar) : nullptr)
        text->PopBuffAttachedText(buff);
}

void BuffBar::AddBuffStacks(Buff* buff, int stack) {
    // Works from the icon's count: a buff at 3 that gains 2 finds the icon showing 3 and sets it
    // to 5.
    if (BuffIcon* icon = FindIcon(buff)) icon->SetStacks(icon->StacksCount + stack);
}

void BuffBar::RemoveBuffStack(Buff* buff, int stacks) {
    if (BuffIcon* icon = FindIcon(buff)) icon->SetStacks(icon->StacksCount - stacks);
}

void BuffBar::RemoveBuffIcon(Buff* buff) {
    if (BuffIcon* icon = FindIcon(buff)) Factory::Instance().Destroy(icon->transform());
}

void BuffBar::Refresh(Unit* unit) {
    if (Content) Factory::Instance().DestroyChildren(Content->transform());
    if (!unit || !unit->BuffContainer) return;
    // IsHideIcon is tested only here; AddNewBuff itself goes by IsShowOnUnitBuffBar.
    for (const auto& buff : unit->BuffContainer->BuffList)
        if (buff && buff->ConfigLine && !ValueOr(buff->ConfigLine->IsHideIcon)) AddNewBuff(buff.get());
}

void BuffBar::Clear() {
    Owner = nullptr;
    if (Content) Factory::Instance().DestroyChildren(Content->transform());
}

void BuffBar::OnCanvasGroupFadeOut() {
    std::vector<BuffIcon*> icons = Icons();
    // Description boxes are created under a separate panel, not under the bar, so they do not fade
    // with it and are closed here.
    for (auto it = icons.rbegin(); it != icons.rend(); ++it) (*it)->ClosePointerExit();
}
