/*
 * Keeps a row of pooled icons in step with a unit's command points. Init empties the bar and adds
 * an icon for each point; later Add and Remove change one icon at a time, and Sort repaints the
 * icons already there. No link from an icon to its point is stored: the children of Content are
 * the list, and a picture path is what ties the two together.
 */
#include "units/CommandPointBar.h"

#include <algorithm>

#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "data/ImagePath.h"
#include "data/MyFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "units/CommandPoint.h"
#include "units/CommandPointIcon.h"
#include "units/Unit.h"

namespace {
// Serves both to paint an icon and to find it again in Remove. A point without a row or picture
// gives an empty path.
std::string IconPath(const CommandPoint& point) {
    return point.ConfigLine && point.ConfigLine->Icon ? point.ConfigLine->Icon->RelativePath : std::string();
}

float Seconds(const MyFloatPtr& value) {
    return MyFloat::ToFloat(value);
}
}  // namespace

std::vector<CommandPointIcon*> CommandPointBar::Icons() const {
    return ChildComponents<CommandPointIcon>(Content);
}

void CommandPointBar::OnSpawned() {
    BaseUnitBar::OnSpawned();
    Clear();
}

// Clear also drops Owner, so the new owner is set after it, and before the first Add, which asks
// Owner whether the glow may show.
void CommandPointBar::Init(Unit* unit) {
    Clear();
    Owner = unit;
    if (unit) {
        for (const auto& point : unit->CommandPointList)
            if (point) Add(*point);
        if (unit->ConfigLine) UIOffset = unit->ConfigLine->CommandPointUIOffset;
    }
    RefreshPos();
}

void CommandPointBar::Add(const CommandPoint& point) {
    if (!Content) return;
    platform::Transform* t = Factory::Instance().Create(PrefabName, Content->transform());
    auto* icon = t ? t->gameObject()->GetComponent<CommandPointIcon>() : nullptr;
    if (!icon) return;
    ExtendFunc::TrySetSprite(icon->Icon, IconPath(point));
    const auto& row = point.ConfigLine;
    float duration = row ? Seconds(row->FadeInDuration) : 0.0f;
    // With no fade-in time the icon must be set to full alpha and scale by hand, since a pooled
    // icon can come back with the values its last fade-out left.
    if (duration > 0 && icon->Icon) {
        icon->Icon->SetAlpha(0);
        platform::Tween::Fade(icon->Icon, 1.0f, duration).SetTarget(icon->gameObject());
        float inScale = Seconds(row->InScale);
        t->SetLocalScale({inScale, inScale, inScale});
        platform::Tween::Scale(t, 1.0f, duration);
    } else {
        if (icon->Icon) icon->Icon->SetAlpha(1);
        t->SetLocalScale(platform::Vector3::one());
    }
    // The new icon is already a child of Content, so this stops its glow too; only then may it
    // start its own.
    for (CommandPointIcon* each : Icons()) each->StopNotify(true);
    Round* round = TurnManager::Instance().CurrentRound;
    Player* human = round ? round->GetPlayerPlayer() : nullptr;
    if (Owner && human && Owner->IsPlayerSeeMe(human)) icon->StartNotify();
}

void CommandPointBar::Remove(const CommandPoint& point) {
    std::vector<CommandPointIcon*> icons = Icons();
    const std::string path = IconPath(point);
    // Points with the same picture are interchangeable here, so the search runs from the end: with
    // pictures A, B, A, removing an A takes the third icon.
    auto found = std::find_if(icons.rbegin(), icons.rend(), [&](CommandPointIcon* icon) {
        return icon->Icon && icon->Icon->sprite() == path;
    });
    if (found == icons.rend()) return;
    CommandPointIcon* icon = *found;
    platform::Transform* t = icon->transform();
    // Out of the grid at once, so the other icons close the gap while this one fades.
    t->SetParent(transform(), true);
    const auto& row = point.ConfigLine;
    float duration = row ? Seconds(row->FadeOutDuration) : 0.0f;
    if (duration <= 0) {
        Factory::Instance().Destroy(t);
        return;
    }
    icon->Icon->SetAlpha(1);
    platform::Tween::Fade(icon->Icon, 0.0f, duration).SetTarget(icon->gameObject());
    t->SetLocalScale(platform::Vector3::one());
    // The icon goes back to the factory only when the scale tween ends, which lasts as long as the
    // fade.
    platform::Tween::Scale(t, Seconds(row->OutScale), duration).OnComplete([t] { Factory::Instance().Destroy(t); });
}

void CommandPointBar::Sort(Unit* unit) {
    if (!unit) return;
    std::vector<CommandPointIcon*> icons = Icons();
    const auto& points = unit->CommandPointList;
    // Stops at the shorter list: with three icons and two points the third icon keeps its picture.
    for (std::size_t i = 0; i < icons.size() && i < points.size(); ++i)
        if (points[i]) ExtendFunc::TrySetSprite(icons[i]->Icon, IconPath(*points[i]));
}

void CommandPointBar::Clear() {
    Owner = nullptr;
    RemoveAllIcon();
}

void CommandPointBar::RemoveAllIcon() {
    // Reaches only icons still in the grid; one that Remove has moved out is no longer a child of
    // Content and finishes its own fade.
    if (Content) Factory::Instance().DestroyChildren(Content->transform());
}

void CommandPointBar::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({20, 10});
    auto* bar = go.AddComponent<CommandPointBar>();
    bar->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    auto* content = platform::GameObject::Create("Content", go.transform());
    platform::RectTransform::GetOrAdd(content)->SetSizeDelta({20, 10});
    bar->Content = content->AddComponent<platform::GridLayoutGroup>();
    bar->Content->SetCellSize({10, 10});
}
