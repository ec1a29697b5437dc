/*
 * Fills a small card with icon, name and description and keeps it on its target's screen position.
 * BuildTemplate assembles the object for one side, Init sets the content, target and fade, and
 * Update repeats FollowTarget each frame. The target is held weakly together with its Unit or
 * HexCell component, which decides whether the main player may see the card. Despawning clears the
 * target, which stops the following.
 */
#include "ui/UIBillboard.h"

#include "battle/PlayerManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "data/EmojiText.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

void UIBillboard::BuildTemplate(platform::GameObject& go, EBillboardSide side) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetSizeDelta({240, 80});
    // The two flags choose the pivot. LeftDown gives (1, 1), so the card reaches left and down
    // from the target; Right gives (0, 0), so it reaches right and up.
    bool left =
        side == EBillboardSide::Left || side == EBillboardSide::LeftTop || side == EBillboardSide::LeftDown;
    bool down = side == EBillboardSide::LeftDown || side == EBillboardSide::RightDown;
    // The pointer corner sits on the target: the card extends away from it.
    rect->SetPivot({left ? 1.0f : 0.0f, down ? 1.0f : 0.0f});
    auto* self = go.AddComponent<UIBillboard>();
    self->Side = side;
    self->Group = go.AddComponent<platform::CanvasGroup>();
    // It only explains what lies under it: clicks go through to the cell or unit.
    self->Group->SetBlocksRaycasts(false);
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.7f});
    auto* group = go.AddComponent<platform::VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    auto* fitter = go.AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    self->HeadContent = UIPieces::Child(go.transform(), "HeadContent", {240, 40});
    auto* head = self->HeadContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    head->SetChildControlWidth(true);
    head->SetChildControlHeight(true);
    self->Icon = UIPieces::AddImage(self->HeadContent->transform(), "Icon", {36, 36});
    self->Name = UIPieces::AddLabel(self->HeadContent->transform(), "Name", 24);
    self->Desc = UIPieces::AddLabel(go.transform(), "Desc", 20);
}

// Empty strings switch off their part, and the head row goes when both icon and name are empty, so
// the layout reserves no room for them. A null target is allowed: the card then stays where it is.
void UIBillboard::Init(const std::string& name, const std::string& desc, const std::string& icon,
                       platform::Transform* followTarget, platform::Vector2 offset, float fadeInTime) {
    if (Icon) {
        ExtendFunc::TrySetActive(Icon->gameObject(), !icon.empty());
        if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon);
    }
    if (Name) {
        ExtendFunc::TrySetActive(Name->gameObject(), !name.empty());
        EmojiText::Get(Name)->SetText(name, true, nullptr, false);
    }
    if (HeadContent) ExtendFunc::TrySetActive(HeadContent->gameObject(), !icon.empty() || !name.empty());
    if (Desc) {
        ExtendFunc::TrySetActive(Desc->gameObject(), !desc.empty());
        EmojiText::Get(Desc)->SetText(desc, true, nullptr, true);
    }
    // Runs after the texts and active states are set, since the card's size is computed from them.
    Refresh();
    Target = followTarget;
    // Looked up once here, so that FollowTarget needs no component search each frame.
    FollowUnit = followTarget ? followTarget->gameObject()->GetComponent<Unit>() : nullptr;
    FollowCell = followTarget ? followTarget->gameObject()->GetComponent<HexCell>() : nullptr;
    Offset = offset;
    FollowTarget();
    if (Group) {
        // A pooled card may still be fading from its last use, and that tween would go on changing
        // the alpha set below.
        platform::Tween::Kill(Group);
        if (fadeInTime > 0) {
            Group->SetAlpha(0);
            platform::CanvasGroup* g = Group;
            // The group is set as the tween's target so that the Kill above can find it on the
            // next Init.
            platform::Tween::Fade(g, 1.0f, fadeInTime).SetTarget(g);
        } else {
            Group->SetAlpha(1);
        }
    }
}

void UIBillboard::Refresh() {
    for (auto* fitter : gameObject()->GetComponentsInChildren<platform::ContentSizeFitter>())
        fitter->ForceRecompute();
    UIManager::Instance().ForceRebuildLayoutImmediate(transform());
}

// A destroyed or cleared target leaves the card at its last position. The unit is tested before
// the cell, and a target with neither component, such as a star node, is never hidden.
void UIBillboard::FollowTarget() {
    platform::Transform* target = Target.Get();
    if (!target) return;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    bool hidden = false;
    if (Unit* unit = FollowUnit.Get())
        hidden = unit->IsCoveredByFog(human) || !unit->IsPlayerSeeMe(human);
    else if (HexCell* cell = FollowCell.Get())
        hidden = cell->IsCoveredByFog(human);
    if (hidden) {
        // The card is moved away and not deactivated, so Update keeps running and brings it back
        // once the target is visible again.
        if (auto* rect = platform::RectTransform::Of(gameObject()))
            rect->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
        return;
    }
    transform()->SetPosition(UIManager::Instance().WorldPosToUICameraWorldPos(target->position(), Offset));
}

void UIBillboard::Update() {
    BaseUI::Update();
    FollowTarget();
}

void UIBillboard::OnDespawned() {
    // FollowUnit and FollowCell can stay as they are: FollowTarget reads them only after finding a
    // live Target, and Init overwrites them.
    Target.Reset();
    BaseUI::OnDespawned();
}
