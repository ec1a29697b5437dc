/*
 * Builds the widgets of a unit's bar and keeps them in step with its Owner. BuildTemplate creates
 * the widgets and wires the hover events; Init then binds a unit, and later refreshes read weapon,
 * offence and rank data through Owner. The plain attack value and the damage preview against a
 * target share one label, so the last call decides what is shown. Both icons also share one
 * tooltip pointer, WeaponDescBox: an open tooltip blocks another until HideDescBox clears it.
 */
#include "units/PropertyBar.h"

#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/MyValue.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerEnterExit.h"
#include "battlefield/HexCell.h"
#include "data/cells/UnitOffenceProperties.h"
#include "units/Unit.h"
#include "units/Warhead.h"
#include "units/Weapon.h"

namespace {
// White with zero alpha: RefreshEXP hides the bar through its colour and leaves the object active.
constexpr platform::Color Transparent{1, 1, 1, 0};

platform::Image* AddIcon(platform::Transform* parent, const char* name, platform::Vector2 pos,
                         platform::Vector2 size) {
    platform::Image* image = UIPieces::AddImage(parent, name, size);
    platform::RectTransform::Of(image->gameObject())->SetAnchoredPosition(pos);
    return image;
}

// The label stretches over its plate and gives up raycasts, so it takes no pointer events.
platform::Label* AddNumber(platform::Image* background, const char* name) {
    platform::Label* label = UIPieces::AddLabel(background->transform(), name, 14);
    label->SetRaycastTarget(false);
    platform::RectTransform::Of(label->gameObject())->StretchToParent();
    return label;
}

// Half the rect in x and y, passed with the position when a tooltip opens. A 12 by 12 icon gives
// (6, 6, 0); a null image gives zero.
platform::Vector3 HalfSize(platform::Image* image) {
    auto* rect = image ? platform::RectTransform::Of(image->gameObject()) : nullptr;
    platform::Vector2 half = rect ? rect->rect().size() * 0.5f : platform::Vector2{};
    return {half.x, half.y, 0};
}

// A missing translation becomes an empty string, so callers need no null check.
std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}
}  // namespace

// With centred anchors and pivots the upper row fills the 60 wide root: the attack plate covers
// -30 to -12, the hit plate -11 to 5, the weapon icon 6 to 18 and the rank icon 18 to 30. Changing
// one width means moving its neighbours.
void PropertyBar::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({60, 18});
    auto* self = go.AddComponent<PropertyBar>();
    self->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    platform::Transform* root = go.transform();
    // The backgrounds take the side colours: the picture is a light plate for them to tint.
    self->AttackNumberBG = AddIcon(root, "AttackNumberBG", {-21, 1}, {18, 14});
    self->AttackNumberBG->SetSprite("ui/bar_number_bg.png");
    self->AttackNumberBG->SetRaycastTarget(false);
    self->AttackNumber = AddNumber(self->AttackNumberBG, "AttackNumber");
    self->AmmoCountBG = AddIcon(root, "AmmoCountBG", {-3, 1}, {16, 14});
    self->AmmoCountBG->SetSprite("ui/bar_number_bg.png");
    self->AmmoCountBG->SetRaycastTarget(false);
    self->AmmoCount = AddNumber(self->AmmoCountBG, "AmmoCount");
    self->WeaponIcon = AddIcon(root, "WeaponIcon", {12, 1}, {12, 12});
    self->EXPIcon = AddIcon(root, "EXPIcon", {24, 1}, {12, 12});
    self->EXPBar = AddIcon(root, "EXPBar", {0, -8}, {56, 2});
    // The Filled type is what lets RefreshEXP show progress by fill amount, without resizing the
    // rect.
    self->EXPBar->SetType(platform::Image::Type::Filled);
    self->EXPBar->SetFillMethod(platform::Image::FillMethod::Horizontal);
    self->EXPBar->SetRaycastTarget(false);
    // The listeners capture the bare component pointer, so they rely on the icons, children of the
    // same object, not outliving the bar.
    auto* weapon = UIPointerEnterExit::Get(self->WeaponIcon->gameObject());
    weapon->EventOnPointerEnter.AddListener([self](platform::GameObject*, platform::PointerEventData* data) {
        self->OnPointerEnterWeaponIcon(data);
    });
    weapon->EventOnPointerExit.AddListener([self](platform::GameObject*, platform::PointerEventData* data) {
        self->OnPointerExitWeaponIcon(data);
    });
    auto* rank = UIPointerEnterExit::Get(self->EXPIcon->gameObject());
    rank->EventOnPointerEnter.AddListener([self](platform::GameObject*, platform::PointerEventData* data) {
        self->OnPointerEnterEXPIcon(data);
    });
    rank->EventOnPointerExit.AddListener([self](platform::GameObject*, platform::PointerEventData* data) {
        self->OnPointerExitEXPIcon(data);
    });
}

// Owner has to be set first because the refreshes below read it. InitAttack keeps the value from
// this moment; a later Refresh updates the label but not this field.
void PropertyBar::Init(Unit* unit) {
    Owner = unit;
    RefreshWeaponIcon();
    InitAttack = InitRefresh();
    if (unit && unit->ConfigLine) UIOffset = unit->ConfigLine->PropertyBarUIOffset;
    RefreshPos();
    SetBarColor();
}

// The unit's own picture comes first, and the first weapon's picture is the fallback. Without an
// Owner or its ConfigLine the icon stays as it was.
void PropertyBar::RefreshWeaponIcon() {
    if (!Owner || !Owner->ConfigLine) return;
    SetSprite(WeaponIcon, Owner->ConfigLine->WeaponIcon);
    // Asks the image itself rather than the config entry, so the fallback runs whenever no sprite
    // is in place after the first attempt.
    if (WeaponIcon && !WeaponIcon->hasSprite())
        if (Weapon* weapon = Owner->GetFirstWeapon(); weapon && weapon->ConfigLine)
            SetSprite(WeaponIcon, weapon->ConfigLine->WeaponIcon);
    // A unit with no weapon picture shows no empty square in its place.
    if (WeaponIcon) ExtendFunc::TrySetActive(WeaponIcon->gameObject(), WeaponIcon->hasSprite());
}

// The count shows only for several hits: 3 gives "x3", while 1 or 0 hides the plate and empties
// the text.
void PropertyBar::ShowHitCount() {
    const int hits = Owner ? Owner->GetFirstWeaponDamageTimes() : 0;
    if (AmmoCountBG) AmmoCountBG->gameObject()->SetActive(hits > 1);
    if (AmmoCount) AmmoCount->SetText(hits > 1 ? fmt::format("x{0}", hits) : std::string());
}

// Without an Owner or its OffenceProperties the value shown and returned is 0. The isCrit local
// only receives the output of Calculate and is not read.
int PropertyBar::InitRefresh() {
    int attack = 0;
    if (Owner && Owner->OffenceProperties) {
        bool isCrit = false;
        attack = Owner->OffenceProperties->Calculate(0, true, isCrit, true, 0, 1, true);
    }
    if (AttackNumber) AttackNumber->SetText(fmt::format("{}", attack));
    ShowHitCount();
    return attack;
}

// Replaces a damage preview with the plain attack value, and undoes a colour set through
// SetTextColor.
void PropertyBar::Refresh() {
    InitRefresh();
    SetTextColor(platform::Color::white());
}

// Each failed check returns before the label is touched, so a target out of range leaves the
// previous number in place. Call Refresh to go back to the plain value.
void PropertyBar::RefreshWithEnemy(Unit* target) {
    if (!target || !Owner || !Owner->Cell || !target->Cell) return;
    Weapon* weapon = Owner->GetFirstWeapon();
    if (!weapon) return;
    const int distance = Owner->Cell->GetDistance(target->Cell);
    if (!weapon->CanAttackThisDistance(Owner->Cell, distance, target->Cell)) return;
    // The warhead is made with the weapon's efficiency at this distance, so the previewed damage
    // can differ for the same target from another cell.
    Warhead* warhead =
        Warhead::GetOrdinary(0, weapon->GetEfficiencyAtDistance(Owner->Cell, distance, target->Cell));
    if (!warhead) return;
    bool isCrit = false, isKill = false, isIgnoreShield = false, isIgnoreCardEnhance = false;
    int lifeDrain = 0;
    // The crit, kill, drain and ignore variables are there because the call needs somewhere to
    // write; only the returned damage is used.
    int damage = warhead->CalculateDamage(Owner->Owner, Owner, nullptr, target->Owner, target, nullptr, std::nullopt,
                                          false, isCrit, isKill, lifeDrain, isIgnoreShield, isIgnoreCardEnhance,
                                          false);
    if (AttackNumber) AttackNumber->SetText(fmt::format("{}", damage));
    SetTextColor(platform::Color::white());
    ShowHitCount();
}

void PropertyBar::SetTextColor(platform::Color color) {
    if (AttackNumber) AttackNumber->SetColor(color);
}

void PropertyBar::SetBarColor() {
    SetSelectedColor(false);
}

// Tints both number plates with the entry at index 2 of the side's colours. Without a colour set
// the plates keep their present tint.
void PropertyBar::SetSelectedColor(bool isSelected) {
    const auto* colors = SideColors(isSelected);
    if (!colors) return;
    for (platform::Image* background : {AttackNumberBG, AmmoCountBG})
        if (background) background->SetColor(ColorAt(colors, 2, background->color()));
}

// Fills the bar with the share of the way from the current rank's threshold to the next one's.
// With thresholds 100 and 300, a value of 150 gives 50 / 200 = 0.25. Without a current or a next
// rank the fill is 0.
void PropertyBar::RefreshEXP(int now, const std::shared_ptr<ItemConfigBattleEXP>& nowConfig,
                             const std::shared_ptr<ItemConfigBattleEXP>& nextConfig) {
    if (EXPIcon) EXPIcon->gameObject()->SetActive(nowConfig && nowConfig->Icon);
    auto settings = ConfigGlobalSetting::GetConfig();
    // The bar needs both the global setting and a bar picture in the current rank's config.
    const bool showBar = nowConfig && settings && ValueOr(settings->IsShowBattleEXPBar) && nowConfig->Bar;
    if (EXPBar) EXPBar->SetColor(showBar ? platform::Color::white() : Transparent);
    if (!nowConfig) {
        if (EXPBar) EXPBar->SetFillAmount(0);
        return;
    }
    if (nowConfig->Icon) {
        SetSprite(EXPIcon, nowConfig->Icon);
        if (nowConfig->Bar) SetSprite(EXPBar, nowConfig->Bar);
    }
    if (!EXPBar) return;
    if (!nextConfig) {
        EXPBar->SetFillAmount(0);
        return;
    }
    // Equal thresholds would divide by zero, so they give an empty bar.
    const int from = ValueOr(nowConfig->EXPThreshold), to = ValueOr(nextConfig->EXPThreshold);
    EXPBar->SetFillAmount(to == from ? 0.0f : static_cast<float>(now - from) / static_cast<float>(to - from));
}

// Refuses while the canvas group found above the bar is faded to about zero, so an invisible bar
// opens no tooltip. It also refuses while one is open, because overwriting WeaponDescBox would
// lose the only pointer that can close it.
bool PropertyBar::CanOpenTooltip() const {
    const platform::CanvasGroup* group = platform::CanvasGroup::FindInParents(gameObject());
    if (group && Util::IsApproximately(group->alpha(), 0)) return false;
    return WeaponDescBox == nullptr;
}

void PropertyBar::OnPointerEnterWeaponIcon(platform::PointerEventData* data) {
    if (!CanOpenTooltip() || !Owner) return;
    Weapon* weapon = Owner->GetFirstWeapon();
    if (!weapon || !weapon->ConfigLine) return;
    platform::GameObject* entered = data ? data->pointerEnter.Get() : nullptr;
    // The box opens at the object the pointer entered; the icon's position stands in when the
    // event carries none.
    platform::Vector3 pos = entered ? entered->transform()->position() : WeaponIcon->transform()->position();
    WeaponDescBox = UIManager::Instance().PopDescBoxAtPos(pos, HalfSize(WeaponIcon), WeaponIcon->sprite(),
                                                          TextOf(weapon->ConfigLine->Name),
                                                          TextOf(weapon->ConfigLine->Desc), "", 0, 0);
}

// Opens only for units whose config has BattleEXP entries. A hidden rank icon passes an empty
// sprite name, and a unit without a current rank config gets an empty title.
void PropertyBar::OnPointerEnterEXPIcon(platform::PointerEventData* data) {
    if (!CanOpenTooltip() || !Owner || !Owner->ConfigLine || Owner->ConfigLine->BattleEXP.empty()) return;
    platform::GameObject* entered = data ? data->pointerEnter.Get() : nullptr;
    platform::Vector3 pos = entered ? entered->transform()->position() : EXPIcon->transform()->position();
    const bool iconShown = EXPIcon && EXPIcon->gameObject()->activeSelf();
    WeaponDescBox = UIManager::Instance().PopDescBoxAtPos(
        pos, HalfSize(EXPBar), iconShown ? EXPIcon->sprite() : std::string(),
        Owner->CurrentEXPConfig ? TextOf(Owner->CurrentEXPConfig->Name) : std::string(),
        Owner->GetMilitaryRankDesc(), "", 0, 0);
}

// Does nothing when no box is open, so the exit, fade-out and despawn paths can each call it.
// Clearing the pointer is what lets the next tooltip open.
void PropertyBar::HideDescBox() {
    if (!WeaponDescBox) return;
    UIManager::Instance().HideDescBox(WeaponDescBox);
    WeaponDescBox = nullptr;
}

void PropertyBar::OnPointerExitWeaponIcon(platform::PointerEventData*) {
    HideDescBox();
}

void PropertyBar::OnPointerExitEXPIcon(platform::PointerEventData*) {
    HideDescBox();
}

// A fading bar may get no pointer exit, so the tooltip is closed here.
void PropertyBar::OnCanvasGroupFadeOut() {
    HideDescBox();
}

// Closes the tooltip before the base class cleans up; a pointer left set would keep CanOpenTooltip
// false from then on.
void PropertyBar::OnDespawned() {
    HideDescBox();
    BaseUnitBar::OnDespawned();
}
