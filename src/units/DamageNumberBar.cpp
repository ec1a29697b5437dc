/*
 * Fills, lays out and animates one floating number. Init sets the picture, text and colour and
 * must run before StartMove, which reads the critical flag it stores. The motion is split in two:
 * the bar itself is projected again from its world point on every update, while MoveNode pops and
 * drifts relative to it. When the second drift step ends, the bar hands itself to the unit manager
 * for removal.
 */
#include "units/DamageNumberBar.h"

#include <cmath>

#include "data/RandomFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "units/UnitManager.h"

namespace {
// A range the settings leave out counts as 0.
float Draw(const std::shared_ptr<RandomFloat>& range) {
    return range ? range->GetValue() : 0.0f;
}

platform::ContentSizeFitter* AddFitter(platform::GameObject* go) {
    auto* fitter = go->AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    return fitter;
}
}  // namespace

void DamageNumberBar::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({0, 0});
    auto* self = go.AddComponent<DamageNumberBar>();
    self->Canvas = go.AddComponent<platform::CanvasGroup>();
    // The number floats over the battlefield, so it must not catch pointer events meant for what
    // lies beneath.
    self->Canvas->SetBlocksRaycasts(false);
    self->MoveNode = UIPieces::Child(go.transform(), "MoveNode", {0, 0});
    platform::RectTransform* group = UIPieces::Child(self->MoveNode->transform(), "Group", {80, 32});
    self->Group = group->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    self->Group->SetChildControlWidth(true);
    self->Group->SetChildControlHeight(true);
    self->GroupSizeFitter = AddFitter(group->gameObject());
    self->Icon = UIPieces::AddImage(group->transform(), "Icon", {28, 28});
    self->Number = UIPieces::AddLabel(group->transform(), "Number", 28);
    self->TextSizeFitter = AddFitter(self->Number->gameObject());
}

void DamageNumberBar::Init(platform::Sprite icon, std::string text, bool isCrit, bool isHeal,
                           std::optional<platform::Color> customTextColor) {
    IsCrit = isCrit;
    if (Icon) {
        Icon->gameObject()->SetActive(!icon.imagePath.empty());
        Icon->SetSprite(icon.imagePath);
    }
    if (Number) {
        Number->SetText(std::move(text));
        // White remains only when there is neither a custom colour nor a settings row.
        platform::Color color = platform::Color::white();
        if (customTextColor) {
            color = *customTextColor;
        } else if (auto s = ConfigGlobalSetting::GetConfig()) {
            color = isCrit && isHeal ? s->HealNumberBarCriticalStrikeTextColor
                    : isCrit         ? s->DamageNumberBarCriticalStrikeTextColor
                    : isHeal         ? s->HealNumberBarTextColor
                                     : s->DamageNumberBarTextColor;
        }
        Number->SetColor(color);
    }
    // The fade of an earlier use leaves the alpha at 0, so a reused bar would stay invisible
    // without this.
    if (Canvas) Canvas->SetAlpha(1);
    // Inside out: the group's preferred size depends on the text's, so the text is measured first.
    // The immediate rebuild then applies the new sizes before the number is shown.
    if (TextSizeFitter) TextSizeFitter->ForceRecompute();
    if (GroupSizeFitter) GroupSizeFitter->ForceRecompute();
    if (Group) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(Group->gameObject()));
}

void DamageNumberBar::StartMove(platform::Vector3 worldPos, platform::Vector3) {
    WorldPos = worldPos;
    UIOffset = platform::Vector3::zero();
    RefreshPos();
    auto s = ConfigGlobalSetting::GetConfig();
    if (!MoveNode || !s) return;
    platform::Transform* node = MoveNode->transform();
    // Undoes the drift of an earlier use, so the number starts on the point again.
    MoveNode->SetAnchoredPosition({0, 0});
    node->SetLocalScale(s->DamageNumberBarStartScale);
    const float d1 = Draw(s->DamageNumberBarFirstTweenDuration);
    platform::Tween::Scale(node, IsCrit ? s->DamageNumberBarCriticalStrikeEndScale : s->DamageNumberBarEndScale, d1)
        .SetTarget(this);
    // The setting is in degrees, counted from the right: 90 gives the direction (0, 1), straight
    // up.
    const float angle = Draw(s->DamageNumberBarRandomAngle) * platform::Mathf::Deg2Rad;
    const platform::Vector2 direction{std::cos(angle), std::sin(angle)};
    const platform::Vector2 start = MoveNode->anchoredPosition();
    const platform::Vector2 first = start + direction * Draw(s->DamageNumberBarFirstRandomUIMove);
    platform::RectTransform* rect = MoveNode;
    auto moveTo = [rect](platform::Vector2 end, float duration) {
        return platform::Tween::To([rect] { return rect->anchoredPosition(); },
                                   [rect](platform::Vector2 p) { rect->SetAnchoredPosition(p); }, end, duration);
    };
    moveTo(first, d1).SetTarget(this);
    const float d2 = Draw(s->DamageNumberBarSecondTweenDuraion);
    // The fade fills the second half of the drift and ends with it. With d1 = 0.2 and d2 = 0.6 it
    // starts at 0.5 and lasts 0.3, so both finish at 0.8.
    if (Canvas)
        platform::Tween::Fade(Canvas, 0.0f, d2 / 2)
            .SetDelay(d1 + d2 / 2)
            .SetEase(platform::Ease::InQuad)
            .SetTarget(this);
    // Carries on from the first stop along the same line: at 90 degrees, with moves of 30 and 20,
    // the node goes from (0, 0) to (0, 30) and then to (0, 50).
    const platform::Vector2 second = first + direction * Draw(s->DamageNumberBarSecondUIMove);
    moveTo(second, d2)
        .SetDelay(d1)
        .SetEase(platform::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this] { UnitManager::Instance().RemoveDamangeNumberBar(this); });
    if (Number) {
        // The text scales on its own inside MoveNode, so during the first step the two scales
        // multiply.
        platform::Transform* text = Number->transform();
        text->SetLocalScale(s->DamageNumberBarTextStartScale);
        platform::Tween::Scale(text, 1.0f, d1).SetEase(platform::Ease::InQuad).SetTarget(this);
    }
}

void DamageNumberBar::RefreshPos() {
    const float ratio = UIManager::Instance().CanvasRatio();
    // The offset is scaled by the canvas ratio to keep its apparent size on canvases of different
    // scale.
    transform()->SetPosition(UIManager::Instance().WorldPosToUICameraWorldPos(
        WorldPos, {UIOffset.x * ratio, UIOffset.y * ratio}));
}

void DamageNumberBar::Update() {
    // Projected anew each time, so the number stays over its battlefield point while the camera
    // moves.
    RefreshPos();
    BaseUI::Update();
}

// Each tween StartMove launches has this bar as its target, which is why a single Kill reaches
// them all.
void DamageNumberBar::OnDespawned() {
    // A number taken back early must not keep drifting when it is reused.
    platform::Tween::Kill(this);
    BaseUI::OnDespawned();
}
