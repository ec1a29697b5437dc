// The node's look and pointer input: its particle systems, the notify effect, the hover box, the
// icons flying along its links and the short resource-gain display.
#include <cmath>

#include "core/Factory.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/VFXManager.h"
#include "starmap/StarLink.h"
#include "starmap/StarMapUIText.h"
#include "starmap/StarNode.h"
#include "ui/UIIconText.h"
#include "ui/UIManager.h"
#include "ui/UINonRaycastTargetImage.h"

namespace {
void Play(platform::ParticleSystem* p) {
    if (p) p->Play(true);
}
// Clears the particles already in the air as well, so an old state vanishes at once instead of
// fading out.
void Stop(platform::ParticleSystem* p) {
    if (p) p->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}
// The object is activated before playing, because a particle system on an inactive object does not
// play.
void PlayOrStop(platform::ParticleSystem* p, bool on) {
    if (!p) return;
    p->gameObject()->SetActive(on);
    if (on)
        Play(p);
    else
        Stop(p);
}

// Gives null while the panel does not exist; the callers pass that on or give up.
platform::Transform* StarNodePanel() {
    platform::UIView* view = UIManager::Instance().GetPanel("PanelStarNode");
    return view ? view->transform() : nullptr;
}

// The panel's layer for the flying icons, made on first use.
platform::Transform* ShootIconContent() {
    platform::Transform* panel = StarNodePanel();
    if (!panel) return nullptr;
    // The name searched for must be the same as the one used for creation below, or a new layer
    // would be added with each shot.
    if (platform::Transform* found = panel->Find("ShooIconContent")) return found;
    auto* content = platform::UIFactory::CreateObject("ShooIconContent", panel);
    content->StretchToParent();
    return content->transform();
}
}  // namespace

// Rebuilds the whole look from the node's present state, so it can be called again after any
// change. Callers that alter IsLocked must call it themselves, as nothing here watches the flag.
void StarNode::UpdateParticles() {
    if (Status == EStarNodeStatus::Explored)
        Play(NormalGlowParticle);
    else
        Stop(NormalGlowParticle);
    // Both clue effects are stopped first, so a node whose event changed kind cannot show the two
    // together.
    Stop(NonBattleClueEventParticle);
    Stop(BattleClueEventParticle);
    if (Status == EStarNodeStatus::Exposed) {
        if (IsLocked) {
            Stop(AnimParticle);
            Play(LockAnimParticle);
        } else {
            Play(AnimParticle);
            Stop(LockAnimParticle);
        }
        // A clue takes precedence over a stargate, which borrows the effect of a clue without
        // battle.
        if (IsClueEvent())
            Play(IsBattleClueEvent() ? BattleClueEventParticle : NonBattleClueEventParticle);
        else if (IsStargateNode())
            Play(NonBattleClueEventParticle);
    } else {
        Stop(AnimParticle);
        Stop(LockAnimParticle);
    }
    UpdateAwakeEventParticle();
    UpdateOpportunityParticle();
    UpdateCenterParticle();
}

void StarNode::UpdateAwakeEventParticle() {
    PlayOrStop(AwakeEventParticle, IsHaveAwakeEvent());
}

void StarNode::UpdateOpportunityParticle() {
    PlayOrStop(OpportunityParticle, IsHaveOpportunity());
}

// The shockwave marks a boss node that is open but not yet explored, and ends once the status
// moves on.
void StarNode::UpdateCenterParticle() {
    PlayOrStop(CenterShockwaveParticle, Status == EStarNodeStatus::Exposed && IsBossStarNode());
}

// Holds at most one looping effect: showing twice starts nothing new, and hiding twice is harmless
// because the handle is cleared.
void StarNode::SetNotify(bool show) {
    if (show) {
        const std::string vfx = ConfigLine ? MyString::ToText(ConfigLine->NotifyVFX) : std::string();
        if (!vfx.empty() && !NotifyVFX) NotifyVFX = VFXManager::Instance().PlayVFXFollowTargetLoop(vfx, gameObject());
        return;
    }
    if (NotifyVFX) VFXManager::Instance().RemoveLoopVFX(NotifyVFX, true);
    NotifyVFX = nullptr;
}

void StarNode::OnPointerEnter() {
    if (!IsOK) return;
    // A box still open is closed first, or its handle would be overwritten and the box could no
    // longer be hidden.
    if (DescBox) OnPointerExit();
    DescBox = UIManager::Instance().PopDescBoxAtPosForStarNode(this);
    if (ConfigLine && ConfigLine->MouseHoveringSFX) ConfigLine->MouseHoveringSFX->Play(nullptr);
}

void StarNode::OnPointerExit() {
    if (!IsOK || !DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

// Takes up the icon sequence paused by OnDisable and restarts the particles that match the current
// status.
void StarNode::OnEnable() {
    BaseGO<StarNode>::OnEnable();
    PauseShootIcon(false);
    UpdateParticles();
}

void StarNode::OnDisable() {
    // A node hidden under the pointer would otherwise leave its description box on the screen.
    OnPointerExit();
    PauseShootIcon(true);
    BaseGO<StarNode>::OnDisable();
}

// Replaces any running sequence, so a node sends out one stream of icons at most. The wait comes
// first: with a period of 3, shots fall at 3, 6, 9 seconds until it is stopped.
void StarNode::StartShootIcon(const std::string& sprite, float period, float moveDuration, int easing, int distance) {
    StopShootIcon();
    SeqShootIcon = platform::Tween::Sequence()
                       .AppendInterval(period)
                       .AppendCallback([this, sprite, moveDuration, easing, distance] {
                           ShootIconOnce(sprite, moveDuration, easing, distance);
                       })
                       .SetLoops(-1, platform::LoopType::Restart)
                       .SetLink(gameObject());
}

// Sends one icon along each link that qualifies. Without a main camera or the panel the shot is
// simply dropped, and the sequence tries again after the next period.
void StarNode::ShootIconOnce(const std::string& sprite, float moveDuration, int easing, int) {
    platform::Camera* camera = platform::Camera::main();
    platform::Transform* content = ShootIconContent();
    if (!camera || !content) return;
    auto& ui = UIManager::Instance();
    const platform::Vector3 from = camera->WorldToScreenPoint(transform()->position());
    for (StarNode* linked : GetLinkedStarNodes()) {
        // Nothing flies to a Hidden node, which would give its place away, nor between two nodes
        // that are both merely Exposed.
        if (linked->Status == EStarNodeStatus::Hidden) continue;
        if (linked->Status == EStarNodeStatus::Exposed && Status == EStarNodeStatus::Exposed) continue;
        platform::Transform* t = Factory::Instance().Create("NonRaycastTargetImage", platform::Vector3::zero(),
                                                            platform::Quaternion::identity(), content);
        auto* element = t ? t->gameObject()->GetComponent<UINonRaycastTargetImage>() : nullptr;
        if (!element) continue;
        if (element->Icon) {
            element->Icon->SetSprite(sprite);
            element->Icon->SetNativeSize();
        }
        const platform::Vector3 to = camera->WorldToScreenPoint(linked->transform()->position());
        // Turns the icon into its direction of flight on the screen; the factor converts radians
        // to degrees. A neighbour 100 pixels right and 100 up gives 45.
        const float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
        t->SetEulerAngles({0, 0, angle});
        // The angle is measured in screen points, but the icon lives in the UI, so start and end
        // are converted to the UI camera's world.
        t->SetPosition(ui.WorldPosToUICameraWorldPos(transform()->position(), {}));
        platform::Tween::Move(t, ui.WorldPosToUICameraWorldPos(linked->transform()->position(), {}), moveDuration)
            .SetEase(static_cast<platform::Ease>(easing))
            .OnComplete([t] { Factory::Instance().Destroy(t); });
    }
}

// Does nothing without a live sequence, so enabling a node that has no shooting structure is fine.
void StarNode::PauseShootIcon(bool pause) {
    if (!SeqShootIcon.IsActive()) return;
    if (pause)
        SeqShootIcon.Pause();
    else
        SeqShootIcon.Play();
}

// Ends further shots only; icons already flying have their own tweens and still arrive. The handle
// is reset so that later pause calls find nothing active.
void StarNode::StopShootIcon() {
    if (SeqShootIcon.IsActive()) SeqShootIcon.Kill();
    SeqShootIcon = {};
}

// Shows a pending gain once. The info and the target are cleared at the end whether or not
// anything was shown, so the next call stays silent until a new gain is set.
void StarNode::StartResourcesGetAnim() {
    if (ShowGetResourcesAnimInfo) {
        auto* money = ConfigManager::Instance().GetConfig<ConfigMoney>();
        const std::string id = MyString::ToText(ShowGetResourcesAnimInfo->Str);
        auto row = money ? money->GetItem(id) : nullptr;
        auto settings = ConfigGlobalSetting::GetConfig();
        auto& ui = UIManager::Instance();
        const platform::Vector2 offset = settings ? settings->AddResourcesIconOffset : platform::Vector2{};
        UIIconText* item = ui.PopIconTextAtPos(false, ui.WorldPosToUICameraWorldPos(transform()->position(), offset),
                                               platform::Quaternion::identity(),
                                               row ? starmap_ui::SpriteOf(row->Icon) : std::string(),
                                               std::to_string(ValueOr(ShowGetResourcesAnimInfo->Int)),
                                               StarNodePanel());
        if (item) {
            if (settings) item->SetBGColor(settings->AddResourcesIconBGColor);
            platform::Transform* t = item->transform();
            const float wait = settings ? ValueOr(settings->AddResourcesIconDuration) : 0.0f;
            platform::Transform* target = ShowGetResourcesAnimTarget;
            // A target that is hidden has no useful place to fly to, so the item then just waits
            // out its time and is destroyed.
            if (target && target->gameObject()->activeInHierarchy()) {
                const float move = settings ? ValueOr(settings->AddResourcesIconMoveDuration) : 0.0f;
                // The delay keeps the item readable at the node first: with a wait of 1 and a move
                // of 0.5 it is destroyed after 1.5 seconds.
                platform::Tween::Move(t, target->position(), move).SetDelay(wait).OnComplete([t] {
                    Factory::Instance().Destroy(t);
                });
            } else {
                TimerManager::Instance().SetTimerAndForget(wait, [t] { Factory::Instance().Destroy(t); });
            }
        }
    }
    ShowGetResourcesAnimInfo.reset();
    ShowGetResourcesAnimTarget = nullptr;
}

// Brings the effects in line with whatever changed on the node while its detail was open.
void StarNode::OnHideStarNodeDetail() {
    UpdateParticles();
}
