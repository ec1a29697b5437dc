/*
 * Runs a black-screen transition as a chain of callbacks. StartTransition stores the texts, flags
 * and two work calls, then shows the panel; once the show has finished, the start work runs, a
 * timer holds the screen, and FadeOut leads to the end work, at once or after a key press. The
 * start work has to call the function it is given, or the chain stops there. An instant transition
 * goes through the same work calls without showing the panel or holding.
 */
#include "ui/UITransition.h"

#include "input/CancelKeyManager.h"
#include "core/ExtendFunc.h"
#include "input/InputManager.h"
#include "core/TimerManager.h"
#include "data/MyFloat.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace {
void SetActive(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The starting alpha is set at once, so the getter reports it from the first read. The callbacks
// hold a weak reference because the graphic can be destroyed while the tween still runs; the
// getter then gives 0 and the setter does nothing.
void FadeGraphic(platform::Graphic* g, float from, float to, float duration) {
    if (!g) return;
    g->SetAlpha(from);
    platform::Weak<platform::Graphic> weak(g);
    platform::Tween::To(
        [weak] {
            auto* w = weak.Get();
            return w ? w->color().a : 0.0f;
        },
        [weak](float a) {
            if (auto* w = weak.Get()) w->SetAlpha(a);
        },
        to, duration)
        .SetTarget(g);
}
}  // namespace

float UITransition::FadeInDuration() {
    return ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::TransitionFadeInDuraion);
}

float UITransition::HoldDuration() {
    return ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::TransitionDuraion);
}

// A count, the mine mark and the rules of a sweep, under the stage's name.
void UITransition::BuildMineGuide(platform::RectTransform* page) {
    // The marks' centres lie 120 apart and each mark is 96 wide, which leaves a gap of 24 between
    // them.
    const std::pair<const char*, float> marks[] = {{"battlefield/blue_number_2.png", -60}, {"battlefield/blue_number_mine.png", 60}};
    for (const auto& [sprite, x] : marks) {
        platform::Image* mark = platform::UIFactory::CreateImage("Mark", page->transform(), {96, 96});
        mark->SetSprite(sprite);
        mark->rectTransform()->SetAnchoredPosition({x, -130});
    }
    platform::Label* text = platform::UIFactory::CreateLabel("Text", page->transform(), "", 26, {1100, 160});
    text->rectTransform()->SetAnchoredPosition({0, -260});
    // The label stays empty here; StartTransition fills it when this page is the one shown.
    MineGuideText = text;
}

void UITransition::BuildUI() {
    // Created before the guides and labels, so that these siblings draw over the black.
    platform::UIFactory::CreateImage("BlackScreen", transform(), {1920, 1080}, platform::Color(0, 0, 0, 1))
        ->rectTransform()
        ->StretchToParent();
    auto* guides = platform::UIFactory::CreateObject("Guides", transform());
    for (int i = 0; i < 3; ++i) {
        auto* page = platform::UIFactory::CreateObject("Guide" + std::to_string(i), guides->transform());
        page->SetSizeDelta({1200, 600});
        page->gameObject()->SetActive(false);
        Guides.push_back(page);
    }
    // Must follow the loop: it takes the page at index 2, which exists only after all three are in
    // the list.
    BuildMineGuide(Guides[MineGuideIndex].Get());
    auto* title = platform::UIFactory::CreateLabel("Title", transform(), "", 48, {1200, 80});
    title->rectTransform()->SetAnchoredPosition({0, 120});
    Title = title;
    auto* message = platform::UIFactory::CreateLabel("Message", transform(), "", 28, {1200, 60});
    Message = message;
    auto* anyKey =
        platform::UIFactory::CreateLabel("AnyKeyText", transform(), "", 24, {600, 40});
    anyKey->rectTransform()->SetAnchoredPosition({0, -400});
    AnyKeyText = anyKey;
    auto* hourglass = platform::UIFactory::CreateImage("Hourglass", transform(), {64, 64});
    hourglass->rectTransform()->SetAnchoredPosition({860, -440});
    Hourglass = hourglass;
}

void UITransition::StartTransition(const std::string& msg, const std::string& title, WorkCall startCall,
                                   WorkCall endCall, bool isShowHourglass, bool isInstantly,
                                   int showGuideIndex, bool isWaitAnyKey, bool isFadeOutBlackMaskFirst) {
    if (auto* m = Message.Get()) ExtendFunc::SetText(m, msg, true, nullptr, true, false);
    if (auto* t = Title.Get()) ExtendFunc::SetText(t, title, true, nullptr, true, false);
    SetActive(Message.Get(), false);
    SetActive(Title.Get(), false);
    IsInstantly = isInstantly;
    OnTransitionStart = std::move(startCall);
    OnTransitionEnd = std::move(endCall);
    IsWaitAnyKey = isWaitAnyKey;
    IsFadeOutBlackMaskFirst = isFadeOutBlackMaskFirst;
    IsWaitingAnyKey = false;
    // In the language chosen now: the options may have changed it since the screen was built.
    if (auto* k = AnyKeyText.Get()) k->SetText(TranslatedString::Get("Menu|Press_Any_Key")->ToString());
    SetActive(AnyKeyText.Get(), false);
    // Switches off the pages of an earlier transition as well: index 2 shows the third page alone,
    // and an index outside 0 to 2, such as -1, shows none.
    for (size_t i = 0; i < Guides.size(); ++i)
        SetActive(Guides[i].Get(), static_cast<int>(i) == showGuideIndex);
    if (auto* text = MineGuideText.Get(); text && showGuideIndex == MineGuideIndex)
        text->SetText(TranslatedString::Get("Battle|Mine_Killer_Guide")->ToString());
    if (auto* h = Hourglass.Get()) {
        h->gameObject()->SetActive(isShowHourglass);
        // Starts transparent; OnShowViewFinished fades it in only if it was switched on here.
        h->SetAlpha(0);
    }
    if (!isInstantly) {
        Show();
        return;
    }
    SetActive(Message.Get(), false);
    SetActive(Title.Get(), false);
    SetActive(Hourglass.Get(), false);
    if (OnTransitionStart) {
        // The work is called through a copy because its callback clears the member, possibly while
        // the work is still running. Clearing the function object being executed would destroy its
        // captures under it.
        WorkCall start = OnTransitionStart;
        platform::Weak<UITransition> self(this);
        start([self] {
            if (auto* t = self.Get()) {
                t->OnTransitionStart = nullptr;
                t->FadeOut();
            }
        });
    } else {
        FadeOut();
    }
}

// The pause-panel block added here is taken back in OnHideViewFinished, so each show needs a
// finished hide. An instant transition does not call Show and therefore sets none of these blocks.
void UITransition::OnShowViewStart() {
    UIPanelESC::AddBlock();
    CancelKeyManager::Instance().SetBlocked(true);
    IsTransition = true;
}

void UITransition::OnShowViewFinished() {
    if (IsInstantly) return;
    const float fade = FadeInDuration();
    for (platform::Label* label : {Message.Get(), Title.Get()}) {
        if (!label) continue;
        label->gameObject()->SetActive(true);
        FadeGraphic(label, 0, 1, fade);
    }
    if (auto* h = Hourglass.Get(); h && h->gameObject()->activeSelf()) FadeGraphic(h, 0, 1, fade);
    platform::Weak<UITransition> self(this);
    // The wait starts when the start work reports that it is done, not when the screen turns
    // black. With a fade of 0.5 and a hold of 1, FadeOut comes 1.5 seconds after that report,
    // however long the work took.
    auto holdThenFadeOut = [self, wait = fade + HoldDuration()] {
        TimerManager::Instance().SetTimerAndForget(wait, [self] {
            if (auto* t = self.Get()) t->FadeOut();
        });
    };
    if (OnTransitionStart) {
        WorkCall start = OnTransitionStart;
        start([self, holdThenFadeOut] {
            if (auto* t = self.Get()) t->OnTransitionStart = nullptr;
            holdThenFadeOut();
        });
    } else {
        holdThenFadeOut();
    }
}

void UITransition::OnHideViewFinished() {
    UIPanelESC::ReduceBlock();
    CancelKeyManager::Instance().SetBlocked(false);
    IsTransition = false;
}

void UITransition::FadeOut() {
    const float fade = FadeInDuration();
    // Starts from the present alpha, so an hourglass that has not fully faded in does not jump to
    // full brightness first.
    if (auto* h = Hourglass.Get(); h && h->gameObject()->activeSelf())
        FadeGraphic(h, h->color().a, 0, fade / 3);
    FadeGraphic(AnyKeyText.Get(), 0, 1, fade);
    if (!IsWaitAnyKey) {
        ExecuteOnTransitionEnd();
        return;
    }
    SetActive(AnyKeyText.Get(), true);
    IsWaitingAnyKey = true;
}

void UITransition::Update() {
    if (!IsWaitingAnyKey || !InputManager::Instance().IsAnyKeyDown()) return;
    // Cleared before the end work starts, so a key press in a later frame cannot run that work a
    // second time.
    IsWaitingAnyKey = false;
    ExecuteOnTransitionEnd();
}

void UITransition::HideLater(float delay) {
    platform::Weak<UITransition> self(this);
    TimerManager::Instance().SetTimerAndForget(delay, [self] {
        if (auto* t = self.Get()) t->Hide();
    });
}

// Without end work the panel just hides. Otherwise IsFadeOutBlackMaskFirst decides whether the
// hide runs on its own timer beside the work or waits for the work to report back. In each case an
// instant transition skips the hide, as it did not show the panel.
void UITransition::ExecuteOnTransitionEnd() {
    platform::Weak<UITransition> self(this);
    if (!OnTransitionEnd) {
        if (!IsInstantly) Hide();
        return;
    }
    WorkCall end = OnTransitionEnd;
    if (IsFadeOutBlackMaskFirst) {
        // The black screen goes away on its own; the caller's work may outlast it.
        if (!IsInstantly) HideLater(0.3f);
        end([self] {
            if (auto* t = self.Get()) t->OnTransitionEnd = nullptr;
        });
        return;
    }
    end([self] {
        // The work may finish long after it was started, so the panel is looked up again and may
        // be gone by then.
        auto* t = self.Get();
        if (!t) return;
        if (!t->IsInstantly) t->Hide();
        t->OnTransitionEnd = nullptr;
    });
}
