/*
 * Shows an item icon with two particle effects and links it to the item's name and codex entry.
 * Init binds the item row and starts both effects, and the movie events suspend and restore the
 * glow through IsLoopVFXPlayingNow. Hovering opens a name box kept in DescBox, and a click dims
 * the icon and ends the glow. OnDespawned undoes all this so that the next spawn starts clean.
 */
#include "ui/UIItemIconTips.h"

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIPanelItems.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPopDescBox.h"

namespace {
// Removes particles already in the air as well, so nothing is left on screen.
void StopAndClear(platform::ParticleSystem* ps) {
    if (ps) ps->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}
}  // namespace

void UIItemIconTips::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({64, 64});
    auto* self = go.AddComponent<UIItemIconTips>();
    self->Icon = go.AddComponent<platform::Image>();
    for (const char* name : {"Appear", "Loop"}) {
        platform::GameObject* fx = platform::GameObject::Create(name, go.transform());
        auto* ps = fx->AddComponent<platform::ParticleSystem>();
        // The effects wait for Init instead of starting when the object is created.
        ps->playOnAwake = false;
        (std::string(name) == "Loop" ? self->Loop : self->Appear) = ps;
    }
    self->Appear->loop = false;
}

void UIItemIconTips::Awake() {
    BaseUI::Awake();
    auto& bus = GameEventDispatcher::Instance();
    // The handlers check activeInHierarchy themselves, so an event that reaches an inactive tip
    // changes nothing.
    bus.AddListener(CommonValue::GameEvent_UI_ShowMovieUI, this, [this] { OnShowMovie(); });
    bus.AddListener(CommonValue::GameEvent_UI_HideMovieUI, this, [this] { OnHideMovie(); });
}

void UIItemIconTips::OnShowMovie() {
    if (!gameObject()->activeInHierarchy() || !Loop) return;
    // Must be read before the pause below, since OnHideMovie relies on whether the glow was
    // running when the movie began.
    IsLoopVFXPlayingNow = !Loop->isStopped();
    if (IsLoopVFXPlayingNow) {
        Loop->Clear();
        Loop->Pause();
    }
}

void UIItemIconTips::OnHideMovie() {
    if (!gameObject()->activeInHierarchy() || !Loop) return;
    // Resumes a glow that was running before the movie; otherwise the system is cleared, which
    // also ends a glow started in the meantime.
    if (IsLoopVFXPlayingNow)
        Loop->Play();
    else
        StopAndClear(Loop);
}

void UIItemIconTips::Init(const std::string& itemID) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigItem>()->GetItem(itemID);
    if (Appear) Appear->Play();
    if (Loop) Loop->Play();
    if (!Icon) return;
    const platform::Sprite* sprite = ConfigLine && ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
    // An unknown item or one without an icon gets an empty sprite path, though the effects still
    // play.
    Icon->SetSprite(sprite ? sprite->imagePath : std::string());
    // Undoes the grey that OnPointerClick leaves on the icon.
    Icon->SetColor(platform::Color::white());
}

void UIItemIconTips::ShowLoopVFX(bool isShow) {
    if (!Loop) return;
    if (isShow)
        Loop->Play();
    else
        Loop->Stop();
}

void UIItemIconTips::OnPointerEnter(platform::PointerEventData&) {
    if (DescBox) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the size is the offset for the pop-up: the template's 64 by 64 gives 32 and 32.
    platform::Vector2 half = rect ? rect->rect().size() * 0.5f : platform::Vector2{};
    std::string name = ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : std::string();
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, "", name,
                                                    "", "", 0, 0, {0, 0, 0, 0});
}

void UIItemIconTips::OnPointerExit(platform::PointerEventData&) {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    // This is a plain pointer, so it is cleared as soon as the box is hidden; OnPointerEnter also
    // needs it null to open another.
    DescBox = nullptr;
}

void UIItemIconTips::OnPointerClick(platform::PointerEventData&) {
    if (Loop) Loop->Stop();
    // The grey stays until the next Init, and is applied even when there is no row to open in the
    // codex.
    if (Icon) Icon->SetColor({0.3f, 0.3f, 0.3f, 1});
    if (!ConfigLine) return;
    if (UIPanelItems* codex = UIPanelItems::Get())
        codex->ShowWithSelectItem(ConfigLine->Type ? ConfigLine->Type->Value() : std::string(),
                                  ConfigLine->ID, true);
}

void UIItemIconTips::OnDespawned() {
    ConfigLine = nullptr;
    StopAndClear(Loop);
    StopAndClear(Appear);
    platform::PointerEventData none;
    // A despawn under the pointer may bring no exit event, so the handler is called directly to
    // close the name box. It ignores its argument, so an empty event will do.
    OnPointerExit(none);
    BaseUI::OnDespawned();
}
