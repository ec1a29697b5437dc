/*
 * Runs a timed sequence on a panel: CG's alpha rises, the title follows, and after a hold the
 * caller's callback runs before CG fades out and the panel hides. ShowMaskForAWhile sets up the
 * tweens and one timer together, and only their delays put the steps in order.
 */
#include "ui/UIPanelMask.h"

#include "core/ExtendFunc.h"
#include "core/TimerManager.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace {
platform::TweenHandle FadeGroup(platform::CanvasGroup* group, float to, float duration) {
    // The tween reads and writes the group through a weak reference, so steps that run after the
    // group is destroyed do nothing.
    platform::Weak<platform::CanvasGroup> weak(group);
    return platform::Tween::To(
               [weak] {
                   auto* g = weak.Get();
                   return g ? g->alpha() : 0.0f;
               },
               [weak](float a) {
                   if (auto* g = weak.Get()) g->SetAlpha(a);
               },
               to, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(group);
}
}  // namespace

void UIPanelMask::BuildUI() {
    auto* black = platform::UIFactory::CreateObject("Black", transform());
    black->StretchToParent();
    CG = black->gameObject()->AddComponent<platform::CanvasGroup>();
    platform::UIFactory::CreateImage("BG", black->transform(), {1920, 1080}, platform::Color(0, 0, 0, 1))
        ->rectTransform()
        ->StretchToParent();
    auto* title = platform::UIFactory::CreateLabel("Title", black->transform(), "", 48, {1200, 80});
    Title = title;
    auto* fake =
        platform::UIFactory::CreateImage("FakeMask", transform(), {1920, 1080}, platform::Color(0, 0, 0, 1));
    fake->rectTransform()->StretchToParent();
    fake->gameObject()->SetActive(false);
    FakeMask = fake;
}

// With times 1, 0.5, 2 and 1, CG reaches full alpha at 1, the title fades in from 1 to 1.5,
// finishCall runs at 3 and the fade-out ends at 4. The title's fade therefore takes its time out
// of persistenceTime.
void UIPanelMask::ShowMaskForAWhile(float fadeInTime, float textFadeInTime, float persistenceTime,
                                    float fadeOutTime, const std::string& title,
                                    std::function<void()> finishCall) {
    UIPanelESC::AddBlock();
    if (auto* t = Title.Get()) {
        ExtendFunc::SetText(t, title, true);
        // The title's own fade starts only after fadeInTime, so it has to be invisible until then.
        t->SetAlpha(0);
    }
    if (auto* fake = FakeMask.Get()) fake->gameObject()->SetActive(true);
    Show();
    auto* group = CG.Get();
    if (group) {
        group->SetAlpha(0);
        FadeGroup(group, 1, fadeInTime);
    }
    if (auto* t = Title.Get()) {
        platform::Weak<platform::Label> weak(t);
        platform::Tween::To(
            [weak] {
                auto* l = weak.Get();
                return l ? l->color().a : 0.0f;
            },
            [weak](float a) {
                if (auto* l = weak.Get()) l->SetAlpha(a);
            },
            1.0f, textFadeInTime)
            .SetDelay(fadeInTime)
            .SetEase(platform::Ease::Linear)
            .SetTarget(t);
    }
    platform::Weak<UIPanelMask> self(this);
    TimerManager::Instance().SetTimerAndForget(fadeInTime + persistenceTime, [self, fadeOutTime, finishCall] {
        auto* mask = self.Get();
        if (!mask) return;
        auto* g = mask->CG.Get();
        // The timer and the fade-in tween run separately, so full alpha is set here rather than
        // assumed before finishCall runs.
        if (g) g->SetAlpha(1);
        UIPanelESC::ReduceBlock();
        if (finishCall) finishCall();
        auto done = [self] {
            if (auto* m = self.Get()) {
                m->Hide();
                if (auto* fake = m->FakeMask.Get()) fake->gameObject()->SetActive(false);
            }
        };
        // Without a group there is nothing to fade, so the panel is hidden straight away.
        if (g)
            FadeGroup(g, 0, fadeOutTime).OnComplete(done);
        else
            done();
    });
}
