/*
 * Runs a small state machine over one canvas group: Show and Hide start fades, and Update counts
 * the display time down and hides the bar once it is spent. The completion steps of the fades move
 * Status on from 1 to 2 and from 3 to 0. Calls that cut a fade short skip that step, so Show, Hide
 * and their instant forms write Status themselves. The position is independent of all this and
 * follows the owner on each update.
 */
#include "units/BaseUnitBar.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/TimeUtil.h"
#include "core/ExtendFunc.h"
#include "data/MyValue.h"
#include "data/ImagePath.h"
#include "data/MyFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/UIManager.h"
#include "units/Unit.h"

namespace {
// The member pointer picks which duration to read; without a settings row it is 0.
float Setting(MyFloatPtr ItemConfigGlobalSetting::*field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? ValueOr((*settings).*field) : 0.0f;
}
}  // namespace

float BaseUnitBar::Alpha() const {
    return CanvasGroup ? CanvasGroup->alpha() : 0.0f;
}

void BaseUnitBar::SetGroupAlpha(float alpha) {
    if (CanvasGroup) CanvasGroup->SetAlpha(alpha);
}

void BaseUnitBar::CompleteAllAnimInstantly() {
    if (FadeInTweener.IsPlaying()) FadeInTweener.Complete(false);
    if (FadeOutTweener.IsPlaying()) FadeOutTweener.Complete(false);
}

void BaseUnitBar::Show(float time) {
    switch (Status) {
    case 4:
        return;
    case 3:
        // A bar caught fading out is first put to hidden, then takes the same path as a hidden one
        // and fades in from 0.
        if (FadeOutTweener.IsPlaying()) FadeOutTweener.Complete(false);
        Status = 0;
        break;
    case 1:
    case 2:
        // The fade or display already under way goes on and only the countdown is replaced, even
        // by a shorter one: with 2 seconds left, Show(1) leaves 1.
        ShowTimer = time;
        return;
    default:
        break;
    }
    Status = 1;
    ShowTimer = time;
    SetGroupAlpha(0);
    if (FadeInTweener.IsActive()) {
        FadeInTweener.ChangeEndValue(MaxAlpha, true);
        return;
    }
    FadeInTweener = platform::Tween::To([this] { return Alpha(); }, [this](float a) { SetGroupAlpha(a); },
                                        MaxAlpha, Setting(&ItemConfigGlobalSetting::UnitBarsFadeInDuration))
                        .SetKeepAlive(true)
                        .SetLink(gameObject())
                        .OnComplete([this] { Status = 2; });
}

void BaseUnitBar::Show(bool isForever, float time) {
    if (isForever)
        ShowForever();
    else
        Show(time);
}

void BaseUnitBar::ShowForever() {
    CompleteAllAnimInstantly();
    Status = 4;
    SetGroupAlpha(MaxAlpha);
    ShowTimer = 0;
}

void BaseUnitBar::Hide() {
    if (Status == 4) return;
    Status = 3;
    ShowTimer = 0;
    // Completed without its callback, which would put Status back to 2 in the middle of hiding.
    if (FadeInTweener.IsPlaying()) FadeInTweener.Complete(false);
    if (FadeOutTweener.IsActive()) {
        FadeOutTweener.ChangeStartValue(Alpha());
        FadeOutTweener.Restart();
        return;
    }
    FadeOutTweener = platform::Tween::To([this] { return Alpha(); }, [this](float a) { SetGroupAlpha(a); }, 0.0f,
                                         Setting(&ItemConfigGlobalSetting::UnitBarsFadeOutDuration))
                         .SetKeepAlive(true)
                         .SetLink(gameObject())
                         .OnComplete([this] {
                             Status = 0;
                             OnCanvasGroupFadeOut();
                         });
}

// Unlike Hide, this also takes down a bar shown for good, and OnCanvasGroupFadeOut is not called.
void BaseUnitBar::ForceHideInstantly() {
    CompleteAllAnimInstantly();
    Status = 0;
    SetGroupAlpha(0);
    ShowTimer = 0;
}

void BaseUnitBar::SetAlpha(float alpha) {
    CompleteAllAnimInstantly();
    // Later shows use this alpha too, until the next spawn puts it back to 1.
    MaxAlpha = alpha;
    SetGroupAlpha(alpha);
}

void BaseUnitBar::RefreshPos() {
    if (!Owner) return;
    platform::Vector3 offset = UIOffset;
    // Fog moves only the position; Status and the countdown run on underneath.
    if (Owner->IsCoveredByFog(PlayerManager::Instance().GetMainPlayer())) offset.y += 9999;
    offset = offset * UIManager::Instance().CanvasRatio();
    transform()->SetPosition(
        UIManager::Instance().WorldPosToUICameraWorldPos(Owner->transform()->position(), {offset.x, offset.y}));
}

void BaseUnitBar::Update() {
    BaseUI::Update();
    RefreshPos();
    if (Status != 2) return;
    // Tested before the subtraction, so hiding starts one update after the timer drops below 0:
    // from 0.1 with steps of 0.06 it goes to 0.04, then -0.02, and the third update hides.
    if (ShowTimer < 0) {
        ShowTimer = 0;
        Hide();
    } else {
        ShowTimer -= TimeUtil::UnitDeltaTime();
    }
}

void BaseUnitBar::OnSpawned() {
    BaseUI::OnSpawned();
    MaxAlpha = 1;
}

void BaseUnitBar::OnDespawned() {
    // A reused bar still at 4 would ignore both a timed Show and Hide.
    Status = 0;
    BaseUI::OnDespawned();
}

bool BaseUnitBar::IsOwnerHumanSide() const {
    return Owner && Owner->Owner && Owner->Owner->PlayerOwnership == EPlayerOwnership::Player;
}

// The result points into the owner's row and is not a copy. It is null without an owner or a row,
// which ColorAt answers with its fallback.
const std::vector<platform::Color>* BaseUnitBar::SideColors(bool isSelected) const {
    if (!Owner || !Owner->ConfigLine) return nullptr;
    const ItemConfigUnit& row = *Owner->ConfigLine;
    if (isSelected) return &row.SelectedColor;
    return IsOwnerHumanSide() ? &row.FriendColor : &row.EnemyColor;
}

platform::Color BaseUnitBar::ColorAt(const std::vector<platform::Color>* colors, std::size_t index,
                                     platform::Color fallback) {
    return colors && index < colors->size() ? (*colors)[index] : fallback;
}

void BaseUnitBar::SetSprite(platform::Image* image, const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    ExtendFunc::TrySetSprite(image, sprite ? sprite->imagePath : std::string());
}
