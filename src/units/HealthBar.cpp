/*
 * Turns a unit's health and shield into bar widths, division lines and a number. Init binds the
 * owner and draws the lot with the approach bars snapped; after that RefreshHealth redraws on a
 * change, while Update recomputes the widths and lets the approach bars trail. Without an owner no
 * bar is redrawn. Division lines come from the factory and are handed back before each redraw and
 * on despawn.
 */
#include "units/HealthBar.h"

#include <algorithm>

#include "core/Factory.h"
#include "core/SaturatingInt.h"
#include "core/TimeUtil.h"
#include "data/MyValue.h"
#include "data/MyFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"
#include "units/Durable.h"
#include "units/Unit.h"

namespace {
constexpr const char* FraglineTemplate = "UIItemHPBarFragline";
constexpr int kMaxFraglines = 100;
constexpr platform::Color NoFrameColor{0.04f, 0.05f, 0.08f, 0.7f};

platform::RectTransform* RectOf(platform::Image* image) {
    return image ? platform::RectTransform::Of(image->gameObject()) : nullptr;
}

// A bar grows rightwards from the left edge of the area.
platform::Image* AddLeftBar(platform::Transform* area, const char* name, platform::Color color) {
    platform::Image* image = UIPieces::AddImage(area, name, {0, 0});
    auto* rect = RectOf(image);
    // Both anchors lie on the left edge, so the size delta's x is the bar's width itself and its y
    // only adds to the area's height. UpdateHPSPBar writes x and keeps y for that reason.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

int HealthOf(const Unit& unit) {
    return unit.Health ? unit.Health->GetValue() : 0;
}
int ShieldOf(const Unit& unit) {
    return unit.Shield ? unit.Shield->GetValue() : 0;
}
int MaxHealthOf(const Unit& unit) {
    return unit.Health ? unit.Health->MaxValue() : 0;
}
}  // namespace

void HealthBar::BuildTemplate(platform::GameObject& go) {
    auto* root = platform::RectTransform::GetOrAdd(&go);
    // Narrow enough that the bars of units on neighbouring cells stay apart; the frame's dark rim
    // around the fill stays at least a pixel wide down to the smallest window.
    root->SetSizeDelta({60, 12});
    auto* self = go.AddComponent<HealthBar>();
    self->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    self->Frame = go.AddComponent<platform::Image>();
    self->Frame->SetRaycastTarget(false);
    self->Area = UIPieces::Child(go.transform(), "Area", {56, 6});
    platform::Transform* area = self->Area->transform();
    // Later siblings draw over earlier ones, so both approach bars are added first and show only
    // where they reach past the bars in front.
    self->HPApproachBar = AddLeftBar(area, "HPApproachBar", platform::Color::white());
    self->SPApproachBar = AddLeftBar(area, "SPApproachBar", {0.75f, 0.85f, 1, 1});
    self->HPBar = AddLeftBar(area, "HPBar", platform::Color::green());
    self->SPBar = AddLeftBar(area, "SPBar", {0.3f, 0.6f, 1, 1});
    self->FraglineContent = UIPieces::Child(area, "FraglineContent");
    self->FraglineContent->StretchToParent();
    self->Number = UIPieces::AddLabel(go.transform(), "Number", 14);
    self->Number->SetRaycastTarget(false);
    // Centred over the bar it counts, not at the left of a wide label.
    self->Number->SetAlignment(platform::TextAlignment::Center);
    platform::RectTransform::Of(self->Number->gameObject())->SetAnchoredPosition({10, 13});
    // Right of the command pips, which share its row.
    platform::RectTransform::Of(self->Number->gameObject())->SetSizeDelta({40, 14});
    self->NumberCG = self->Number->gameObject()->AddComponent<platform::CanvasGroup>();
}

void HealthBar::BuildFraglineTemplate(platform::GameObject& go) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetSizeDelta({1, 0});
    auto* image = go.AddComponent<platform::Image>();
    image->SetColor({0, 0, 0, 0.6f});
    image->SetRaycastTarget(false);
}

void HealthBar::Init(Unit* unit) {
    Owner = unit;
    IsShowHPText = false;
    if (NumberCG) NumberCG->SetAlpha(1);
    // Snapping matters for a reused bar: its approach bars would otherwise drain from the widths
    // of the unit before.
    RefreshHealth(true);
    if (unit && unit->ConfigLine) UIOffset = unit->ConfigLine->HealthBarUIOffset;
    RefreshPos();
    SetBarColor();
}

void HealthBar::RefreshHealth(bool isSetApproachBar) {
    if (!Owner) return;
    UpdateHPSPBar(isSetApproachBar);
    UpdateFragline();
    if (Number) Number->SetText(GetHPText(0));
}

void HealthBar::RefreshShield(bool isSetApproachBar) {
    RefreshHealth(isSetApproachBar);
}

void HealthBar::ShowHPText(bool isShow) {
    IsShowHPText = isShow;
    RefreshHealth(false);
}

std::string HealthBar::GetHPText(int offset) const {
    if (!Owner || !Owner->Health) return {};
    // The offset shifts health alone: 30 of 50 with offset -40 and a shield of 5 gives "0 [5]".
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    int hp = std::clamp(HealthOf(*Owner) + offset, 0, std::max(0, MaxHealthOf(*Owner)));
    std::string text = fmt::format("{}", hp);
    if (ShieldOf(*Owner) > 0) text += fmt::format(" [{0}]", ShieldOf(*Owner));
    return text;
}

void HealthBar::SetColors(const std::vector<platform::Color>& colors, const std::shared_ptr<ImagePath>& frame) {
    if (HPBar) HPBar->SetColor(ColorAt(&colors, 0, HPBar->color()));
    if (HPApproachBar) HPApproachBar->SetColor(ColorAt(&colors, 1, HPApproachBar->color()));
    if (Number) Number->SetColor(platform::Color::white());
    SetSprite(Frame, frame);
    // A row without a frame picture gets a dark backing rather than a white plate.
    if (Frame) Frame->SetColor(Frame->hasSprite() ? platform::Color::white() : NoFrameColor);
}

void HealthBar::SetBarColor() {
    if (!Owner || !Owner->ConfigLine) return;
    const ItemConfigUnit& row = *Owner->ConfigLine;
    SetColors(*SideColors(false), IsOwnerHumanSide() ? row.FriendBar : row.EnemyBar);
}

void HealthBar::SetSelectedColor(bool isSelected) {
    if (!isSelected) return SetBarColor();
    if (!Owner || !Owner->ConfigLine) return;
    SetColors(Owner->ConfigLine->SelectedColor, Owner->ConfigLine->SelectedBar);
}

void HealthBar::UpdateHPSPBar(bool isSetApproachBar) {
    if (!Owner || !Area) return;
    const int hp = HealthOf(*Owner), sp = ShieldOf(*Owner), max = MaxHealthOf(*Owner);
    // The sum is a divisor below, so zero must not get past here; the bars then keep the widths
    // they had.
    if (hp + sp <= 0 || max <= 0) return;
    const float total = static_cast<float>(hp + sp);
    float width = Area->rect().width;
    // A shield that lifts the total above the maximum fills the whole width with both parts.
    if (hp + sp < max) width *= total / static_cast<float>(max);
    // Health and shield share the width by their part of the sum. On an area 56 wide with maximum
    // 100, health 50 and shield 25 fill 42, split 28 and 14; health 100 and shield 40 fill all 56,
    // split 40 and 16.
    const float hpWidth = static_cast<float>(hp) / total * width;
    if (auto* rect = RectOf(HPBar)) {
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
        rect->SetSizeDelta({hpWidth, rect->sizeDelta().y});
    }
    if (auto* rect = RectOf(SPBar)) {
        rect->SetAnchoredPosition({hpWidth, rect->anchoredPosition().y});
        rect->SetSizeDelta({static_cast<float>(sp) / total * width, rect->sizeDelta().y});
    }
    if (isSetApproachBar) {
        Approach2Bars(HPBar, HPApproachBar, true);
        Approach2Bars(SPBar, SPApproachBar, true);
    }
}

// The approach bar takes its position at once and only its size trails, so the shield's approach
// bar stays attached to the moving end of the health bar.
void HealthBar::Approach2Bars(platform::Image* bar, platform::Image* approach, bool isInstantly) const {
    auto* from = RectOf(bar);
    auto* to = RectOf(approach);
    if (!from || !to) return;
    to->SetAnchoredPosition(from->anchoredPosition());
    if (isInstantly) {
        to->SetSizeDelta(from->sizeDelta());
        return;
    }
    float speed = Owner && Owner->ConfigLine ? ValueOr(Owner->ConfigLine->HealthBarApproachSpeed) : 0.0f;
    // Each call closes a fraction of the remaining gap: a step of 0.02 at speed 5 gives 0.1, so a
    // gap of 20 shrinks to 18. The cap at 1 stops a long frame from overshooting, and without a
    // row the speed 0 leaves the size alone.
    float t = std::min(1.0f, TimeUtil::UnitDeltaTime() * speed);
    to->SetSizeDelta(platform::Vector2::Lerp(to->sizeDelta(), from->sizeDelta(), t));
}

void HealthBar::UpdateFragline() {
    ClearFragline();
    if (!Owner || !FraglineContent) return;
    // The scale is the one the bars use: the maximum, or health plus shield once that is larger.
    // The saturating sum cannot wrap to a negative value.
    const int max = std::max(MaxHealthOf(*Owner), SaturatingInt::Add(HealthOf(*Owner), ShieldOf(*Owner)));
    if (max <= 0) return;
    int step = max <= 300 ? 10 : max <= 3000 ? 100 : 1000;
    // Past 100 lines a bar shows nothing more; a larger step keeps their count there.
    while ((max - 1) / step > kMaxFraglines) step *= 10;
    // Taking one off the maximum leaves out a line on the right edge: 100 points at step 10 give 9
    // lines. For 250000 points the step starts at 1000, which would mean 249 lines, and grows to
    // 10000 for 24.
    const int count = (max - 1) / step;
    const float width = FraglineContent->rect().width;
    for (int i = 1; i <= count; ++i) {
        platform::Transform* t = Factory::Instance().Create(FraglineTemplate, FraglineContent->transform());
        auto* rect = t ? platform::RectTransform::Of(t) : nullptr;
        if (!rect) return;
        rect->SetAnchoredPosition({static_cast<float>(i * step) * width / static_cast<float>(max), 0});
    }
}

void HealthBar::ClearFragline() {
    if (FraglineContent) Factory::Instance().DestroyChildren(FraglineContent->transform());
}

void HealthBar::Update() {
    if (Owner) {
        // The widths follow the unit each frame even without a refresh, whereas number and lines
        // wait for RefreshHealth. They are set first because the approach bars aim at them.
        UpdateHPSPBar(false);
        Approach2Bars(HPBar, HPApproachBar, false);
        Approach2Bars(SPBar, SPApproachBar, false);
    }
    BaseUnitBar::Update();
}

void HealthBar::OnDespawned() {
    ClearFragline();
    BaseUnitBar::OnDespawned();
}

void HealthBar::OnDestroy() {
    Owner = nullptr;
    BaseUnitBar::OnDestroy();
}
