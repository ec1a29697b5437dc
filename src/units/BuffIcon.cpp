/*
 * Displays one buff as a picture with its stack count, pulses when the buff triggers and opens a
 * description box under the pointer. Init ties it to a buff through a weak reference and a
 * listener token, so the icon neither keeps the buff alive nor hears from it after letting go. The
 * count shown is the icon's own copy, which the bar changes through SetStacks. Despawning undoes
 * all of it, because the same object is used again for other buffs.
 */
#include "units/BuffIcon.h"

#include "battle/Player.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/FieldRegistry.h"
#include "core/Util.h"
#include "data/MyValue.h"
#include "data/ImagePath.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "effects/Buff.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIBuffDescBox.h"
#include "ui/UIManager.h"
#include "ui/UINonRaycastTargetImage.h"
#include "ui/UIPieces.h"
#include "units/BaseUnitBar.h"
#include "units/BuffBar.h"
#include "units/Unit.h"

namespace {
constexpr const char* PulseTemplate = "NonRaycastTargetImage";

std::string SpriteOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}
}  // namespace

void BuffIcon::Reflect(ClassBuilder<BuffIcon>& r) {
    r.Method("GetAnotherBuffStacks", &BuffIcon::GetAnotherBuffStacks);
    r.Method("GetWorldEnhancementStacks", &BuffIcon::GetWorldEnhancementStacks);
}

void BuffIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({32, 32});
    go.SetTag(CommonValue::Tag_BuffIcon);
    auto* self = go.AddComponent<BuffIcon>();
    self->Icon = go.AddComponent<platform::Image>();
    self->MiniIcon = UIPieces::AddImage(go.transform(), "MiniIcon", {12, 12});
    // The small picture and the label let the pointer through, so hover events go to the icon
    // beneath them.
    self->MiniIcon->SetRaycastTarget(false);
    auto* mini = platform::RectTransform::Of(self->MiniIcon->gameObject());
    mini->SetAnchors({1, 1}, {1, 1});
    mini->SetAnchoredPosition({-6, -6});
    self->Stacks = UIPieces::AddLabel(go.transform(), "Stacks", 14);
    self->Stacks->SetRaycastTarget(false);
    auto* stacks = platform::RectTransform::Of(self->Stacks->gameObject());
    stacks->SetAnchors({1, 0}, {1, 0});
    stacks->SetAnchoredPosition({-8, 8});
}

void BuffIcon::OnSpawned() {
    BaseUI::OnSpawned();
    ClosePointerExit();
}

void BuffIcon::OnDespawned() {
    StopListening();
    Owner.reset();
    ClosePointerExit();
    // The queued callbacks hold this icon and would otherwise pulse it after it has been returned.
    if (TriggerSeq.IsActive()) TriggerSeq.Kill();
    TriggerSeq = {};
    BaseUI::OnDespawned();
}

void BuffIcon::StopListening() {
    // The buff keeps its listener; it does nothing once the token is gone.
    m_listenToken.reset();
}

void BuffIcon::Init(Buff* buff) {
    // Comes before the null check, so Init with no buff still cuts the tie to the earlier one.
    StopListening();
    if (!buff) return;
    Owner = buff->weak_from_this();
    // A pooled icon can outlive its link to a buff, so a valid pointer proves nothing. Each Init
    // makes a new token, and listeners left on earlier buffs fail their lock even though the icon
    // still exists.
    m_listenToken = std::make_shared<BuffIcon*>(this);
    std::weak_ptr<BuffIcon*> token = m_listenToken;
    buff->EventOnBuffTrigger.push_back([token](const std::string&) {
        if (auto icon = token.lock()) (*icon)->OnBuffTrigger();
    });
    // Needed before SetStacks, which takes its colours and pictures from the row.
    ConfigLine = buff->ConfigLine;
    SetStacks(buff->StackCount.GetValue());
}

void BuffIcon::SetIcon(const std::string& sprite) {
    if (Icon) Icon->SetSprite(sprite);
    if (!MiniIcon) return;
    std::string mini = ConfigLine ? SpriteOf(ConfigLine->MiniIcon) : std::string();
    // Switched on each change of count, so a reused icon does not keep the small picture of
    // another row.
    MiniIcon->gameObject()->SetActive(!mini.empty());
    MiniIcon->SetSprite(mini);
}

void BuffIcon::SetStacks(int count) {
    StacksCount = count;
    if (Stacks) Stacks->SetText(fmt::format("{}", count));
    if (!ConfigLine) return;
    // Zero counts as positive: only a count such as -2 takes the negative colour and the minus
    // picture.
    SetStacksColor(count < 0 ? ConfigLine->NegativeSracksTextColor : ConfigLine->PositiveStacksTextColor);
    SetIcon(SpriteOf(count < 0 ? ConfigLine->MinusIcon : ConfigLine->Icon));
}

void BuffIcon::SetStacksColor(platform::Color color) {
    if (Stacks) Stacks->SetColor(color);
}

void BuffIcon::OnBuffTrigger() {
    auto s = ConfigGlobalSetting::GetConfig();
    // A new trigger replaces a running series instead of adding to it.
    if (TriggerSeq.IsActive()) TriggerSeq.Kill();
    TriggerSeq = {};
    if (!s) return;
    const int count = ValueOr(s->TriggerBuffIconCount);
    const float interval = ValueOr(s->TriggerBuffIconTimeInterval);
    TriggerSeq = platform::Tween::Sequence();
    for (int i = 0; i < count; ++i) {
        // The pause goes between pulses and not before the first: a count of 3 with an interval of
        // 0.2 pulses at 0, 0.2 and 0.4 seconds.
        if (i > 0) TriggerSeq.AppendInterval(interval);
        TriggerSeq.AppendCallback([this] { Pulse(); });
    }
    TriggerSeq.SetTarget(this);
}

// Lays a copy of the icon's picture over it, then changes its alpha and scale over the same
// duration before giving it back to the factory.
void BuffIcon::Pulse() {
    auto s = ConfigGlobalSetting::GetConfig();
    platform::Transform* t = Factory::Instance().Create(PulseTemplate, transform());
    auto* pulse = t ? t->gameObject()->GetComponent<UINonRaycastTargetImage>() : nullptr;
    if (!pulse || !pulse->Icon || !s) return;
    const float duration = ValueOr(s->TriggerBuffIconDuraion);
    const platform::Color start{1, 1, 1, ValueOr(s->TriggerBuffIconStartAlpha)};
    const platform::Color end{1, 1, 1, ValueOr(s->TriggerBuffIconEndAlpha)};
    pulse->Icon->SetSprite(Icon ? Icon->sprite() : std::string());
    pulse->Icon->SetColor(start);
    // A pulse object used before still has the end scale and end colour of its last run.
    t->SetLocalScale(platform::Vector3::one());
    auto* rect = platform::RectTransform::Of(t);
    auto* own = platform::RectTransform::Of(gameObject());
    if (rect && own) {
        rect->SetSizeDelta(own->rect().size());
        rect->SetAnchoredPosition({0, 0});
    }
    platform::Image* image = pulse->Icon;
    platform::Tween::To([image] { return image->color(); }, [image](platform::Color c) { image->SetColor(c); }, end,
                        duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(pulse);
    // This tween also ends the pulse's life; the colour tween has the same duration and target, so
    // neither needs to run longer.
    platform::Tween::Scale(t, s->TriggerBuffIconEndScale, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(pulse)
        .OnComplete([t] { Factory::Instance().Destroy(t); });
}

// Refuses while the icon is invisible or a box is already open. The bar is found two levels up, as
// the icon sits in the bar's content object; an icon placed elsewhere has no bar to ask and may
// open its box.
bool BuffIcon::CanOpenDescBox() const {
    const platform::CanvasGroup* group = platform::CanvasGroup::FindInParents(gameObject());
    if (group && Util::IsApproximately(group->alpha(), 0)) return false;
    if (DescBox) return false;
    platform::Transform* content = transform()->parent();
    platform::Transform* barObject = content ? content->parent() : nullptr;
    auto* bar = barObject ? barObject->gameObject()->GetComponent<BaseUnitBar>() : nullptr;
    return !bar || bar->Alpha() > 0.01f;
}

void BuffIcon::OnPointerEnter(platform::PointerEventData&) {
    if (!CanOpenDescBox()) return;
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelBuffDesc");
    platform::Transform* t = Factory::Instance().Create(DescBoxPrefabName, transform()->position(),
                                                        platform::Quaternion::identity(),
                                                        panel ? panel->transform() : nullptr);
    // Stays null when the prefab lacks the component, and the next pointer entry tries again.
    DescBox = t ? t->gameObject()->GetComponent<UIBuffDescBox>() : nullptr;
    if (DescBox) DescBox->Init(this);
}

void BuffIcon::OnPointerExit(platform::PointerEventData&) {
    ClosePointerExit();
}

// Also called on spawn, on despawn and when the bar has faded out, so it must accept that no box
// is open. Clearing DescBox lets the next pointer entry open a new one.
void BuffIcon::ClosePointerExit() {
    if (!DescBox) return;
    Factory::Instance().Destroy(DescBox->transform());
    DescBox = nullptr;
}

// Asks the unit carrying this buff for its stacks of another one; 0 once the buff is gone or has
// no unit.
int BuffIcon::GetAnotherBuffStacks(const std::string& id) const {
    auto buff = Owner.lock();
    Unit* unit = buff && buff->Owner ? buff->Owner->Target : nullptr;
    return unit ? unit->GetBuffStacks(id) : 0;
}

int BuffIcon::GetWorldEnhancementStacks(const std::string& id) const {
    auto buff = Owner.lock();
    Unit* unit = buff && buff->Owner ? buff->Owner->Target : nullptr;
    // Goes one step further, to the player owning that unit, and gives 0 when there is none.
    return unit && unit->Owner ? unit->Owner->GetWorldEnhancementStacks(id) : 0;
}
