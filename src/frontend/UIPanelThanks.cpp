/*
 * Rolls a text up the screen and reads keys to skip the roll and then leave. ShowWithGalaxy sets
 * the text and shows the panel, the end of the show starts a delay, and StartScroll then measures
 * the text and starts the tween. Two flags hold the state: with both false keys are ignored,
 * IsCanToBottom means rolling, and IsCanAnyKey means the end is reached. Hiding stops the timer,
 * the tween and the sound.
 */
#include "frontend/UIPanelThanks.h"

#include <algorithm>

#include "campaign/StrategyManager.h"
#include "core/ExtendFunc.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "input/InputManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/AudioManager.h"
#include "ui/UIManager.h"

namespace {
// Null when either the settings or the sound is missing. Show and hide both use it, so the sound
// that was started is the one stopped.
std::shared_ptr<SFXPlayer> CompleteSound() {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? settings->MissionCompleteSFX : nullptr;
}
}  // namespace

void UIPanelThanks::BuildUI() {
    auto* root = transform();
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    auto* bg = platform::UIFactory::CreateImage("BG", root, {1920, 1080}, platform::Color(0.01f, 0.01f, 0.03f, 1));
    bg->rectTransform()->StretchToParent();
    // The roll is clipped to the screen: lines come in at the bottom and leave at the top.
    auto* viewport = platform::UIFactory::CreateObject("Viewport", root);
    viewport->StretchToParent();
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    Content = platform::UIFactory::CreateObject("Content", viewport->transform());
    // Anchor and pivot are both at the top centre, so at y 0 the column starts at the top edge and
    // grows downwards. Its final y is then simply the height that overflows the screen.
    Content->SetAnchors({0.5f, 1}, {0.5f, 1});
    Content->SetPivot({0.5f, 1});
    Content->SetSizeDelta({1200, ScreenHeight});
    auto* column = Content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    column->SetPadding({0, 0, 160, 240});
    column->SetChildAlignment(platform::TextAnchor::UpperCenter);
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandHeight(false);
    // Makes the column's height follow the text; StartScroll reads that height from sizeDelta.
    auto* fitter = Content->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    Text = platform::UIFactory::CreateLabel("Text", Content->transform(), "", 32, {1200, 100});
    Text->SetAlignment(platform::TextAlignment::Center);
    Text->SetWrapping(true);
    Text->SetRichText(true);
    Text->SetLineSpacing(1.3f);
    Text->SetRaycastTarget(false);
    Text->SetColor(platform::Color(0.9f, 0.93f, 1, 1));
}

void UIPanelThanks::ShowWithGalaxy(const std::string& galaxyID) {
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    // A missing table, an unknown id, an absent row or an invalid text all end in the general
    // thanks text.
    auto row = galaxies && galaxies->IsIDExist(galaxyID) ? galaxies->GetItem(galaxyID) : nullptr;
    const TranslatedStringPtr text =
        row && row->ThanksText && row->ThanksText->IsValid() ? row->ThanksText : TranslatedString::Get("Menu|Thanks_For_Playing");
    ExtendFunc::SetText(Text, text->ToString(), true);
    Show();
}

// Resets the position and both flags, so a repeated show starts at the top and ignores keys until
// the roll begins.
void UIPanelThanks::OnShowViewStart() {
    // Not the base hook: the credits never take a cancel action.
    IsCanToBottom = false;
    IsCanAnyKey = false;
    Content->SetAnchoredPosition({0, 0});
    AudioManager::Instance().PlayBGM("Thanks", false, false, false, false, -1);
    if (auto sound = CompleteSound(); sound && Util::IsValid(sound->SFXID)) sound->Play(nullptr);
}

void UIPanelThanks::OnShowViewFinished() {
    // Stopping the previous timer first leaves at most one pending start; an id of 0 stands for
    // none.
    TimerManager::Instance().StopTimer(m_startTimer);
    m_startTimer = TimerManager::Instance().SetTimer(StartDelay, [this] {
        m_startTimer = 0;
        StartScroll();
    }, this, false);
}

void UIPanelThanks::StartScroll() {
    IsCanToBottom = true;
    IsCanAnyKey = false;
    // The layout must be rebuilt before the height is read, or the end position could be worked
    // out from the size before the new text.
    UIManager::Instance().ForceRebuildLayoutImmediate(Content->transform());
    UIManager::Instance().ForceRebuildSizeFitter(Content->gameObject()->GetComponent<platform::ContentSizeFitter>());
    // A text shorter than the screen stays where it is instead of rolling down.
    FinalPosY = std::max(0.0f, Content->sizeDelta().y - ScreenHeight);
    ScrollTweener.Kill();
    // The duration is fixed, so a longer text rolls faster: 1920 units in 76 seconds is about 25
    // per second.
    ScrollTweener = platform::Tween::AnchorPos(Content, {0, FinalPosY}, ScrollDuration)
                        .SetEase(platform::Ease::Linear)
                        .OnComplete([this] {
                            IsCanToBottom = false;
                            IsCanAnyKey = true;
                        });
}

// One key press takes one step: the else keeps the press that jumps to the end from also leaving.
// The tween is killed before the position is set so that it cannot move the text again.
void UIPanelThanks::Update() {
    if (!InputManager::Instance().IsAnyKeyDown()) return;
    if (IsCanToBottom) {
        ScrollTweener.Kill();
        Content->SetAnchoredPosition({0, FinalPosY});
        IsCanToBottom = false;
        IsCanAnyKey = true;
    } else if (IsCanAnyKey) {
        Leave();
    }
}

void UIPanelThanks::Leave() {
    // Clearing both flags first keeps further keys from starting a second transition while this
    // one runs.
    IsCanToBottom = false;
    IsCanAnyKey = false;
    UIManager::Instance().StartTransition(
        "",
        [this](UIManager::Action done) {
            Hide();
            done();
        },
        [](UIManager::Action done) {
            StrategyManager::Instance().ClearStrategy(true);
            UIManager::Instance().ShowMainMenu();
            done();
        },
        true);
}

void UIPanelThanks::OnHideViewFinished() {
    // A timer left running would start the roll on a hidden panel.
    TimerManager::Instance().StopTimer(m_startTimer);
    m_startTimer = 0;
    ScrollTweener.Kill();
    // Raised by the battle when the galaxy's last battle was won.
    UIPanelESC::ReduceBlock();
    if (auto sound = CompleteSound(); sound && Util::IsValid(sound->SFXID)) sound->Stop(nullptr);
}
