/*
 * Runs a view through the states hidden, showing, visible and hiding. Show and Hide set the state,
 * fire the start event and build a tween sequence, or go straight to FinishShow or FinishHide,
 * which set the final look and fire the finished event. A generation number goes up with each
 * change of direction; listeners and timers can call back into the view, so code that follows a
 * callback compares its number and stops if it is out of date. The home scale and position are the
 * resting place that animations leave from and return to.
 */
#include "platform/views/UIView.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace platform {

UIView::UIView() {
    UIViews::Register(this);
}

UIView::~UIView() {
    UIViews::Unregister(this);
    // The callbacks of the sequence and the timer hold a plain pointer to this view, so they must
    // not outlive it.
    KillAnimations();
}

UIView* UIView::Create(std::string category, std::string name, Transform* parent, bool visible) {
    RectTransform* r = UIFactory::CreateObject(name, parent);
    r->StretchToParent();
    auto* view = r->gameObject()->AddComponent<UIView>();
    view->SetCategory(std::move(category));
    view->SetViewName(std::move(name));
    view->canvas();
    view->canvasGroup();
    // A new view starts in the Visible state, so this reset also records the stretched position as
    // its home.
    view->ResetTo(visible ? ViewState::Visible : ViewState::Hidden);
    return view;
}

Canvas* UIView::canvas() const {
    GameObject* go = gameObject();
    // Added on first use, so a view put on a bare object works without further setup.
    if (auto* c = go->GetComponent<Canvas>()) return c;
    return go->AddComponent<Canvas>();
}

CanvasGroup* UIView::canvasGroup() const {
    GameObject* go = gameObject();
    if (auto* g = go->GetComponent<CanvasGroup>()) return g;
    return go->AddComponent<CanvasGroup>();
}

void UIView::SetAutoHide(bool on, float delay) {
    m_autoHide = on;
    m_autoHideDelay = delay;
    // Switching off stops a running countdown. Switching on, or a new delay, takes effect the next
    // time a show finishes.
    if (!on && m_autoHideTimer) m_autoHideTimer.Kill();
}

void UIView::CaptureHome() {
    m_homeScale = transform()->localScale();
    m_homePosition = rectTransform()->anchoredPosition();
    m_hasHome = true;
}

void UIView::KillAnimations() {
    if (m_animation) m_animation.Kill();
    if (m_autoHideTimer) m_autoHideTimer.Kill();
    m_animation = {};
    m_autoHideTimer = {};
}

// Sets the exact final look, whatever the animation reached, so instant and animated shows end the
// same.
void UIView::ApplyShown() {
    if (m_deactivateWhenHidden && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    canvas()->SetEnabled(true);
    CanvasGroup* g = canvasGroup();
    g->SetAlpha(1);
    g->SetBlocksRaycasts(true);
    g->SetInteractable(true);
    if (m_hasHome) {
        transform()->SetLocalScale(m_homeScale);
        rectTransform()->SetAnchoredPosition(m_homePosition);
    }
}

void UIView::ApplyHidden() {
    CanvasGroup* g = canvasGroup();
    g->SetAlpha(0);
    g->SetBlocksRaycasts(false);
    g->SetInteractable(false);
    canvas()->SetEnabled(false);
    // Sit at home while hidden, so that a move made meanwhile is where the next show ends.
    if (m_hasHome) {
        transform()->SetLocalScale(m_homeScale);
        rectTransform()->SetAnchoredPosition(m_homePosition);
    }
    if (m_deactivateWhenHidden && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UIView::ResetTo(ViewState state) {
    if (state != ViewState::Hidden && state != ViewState::Visible) return;
    KillAnimations();
    ++m_generation;
    // Only a visible view is at rest. During a show or hide its position is partway, and taking
    // that as home would shift the view for good.
    if (m_state == ViewState::Visible) CaptureHome();
    m_state = state;
    if (state == ViewState::Hidden)
        ApplyHidden();
    else
        ApplyShown();
}

void UIView::Show(bool instant) {
    if (m_state == ViewState::Visible || m_state == ViewState::Showing) return;
    // Read before the state changes, because it decides below whether the animation starts afresh
    // or carries on.
    bool fromHiding = m_state == ViewState::Hiding;
    KillAnimations();
    if (!m_hasHome) CaptureHome();
    m_state = ViewState::Showing;
    unsigned gen = ++m_generation;
    if (m_deactivateWhenHidden && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    canvas()->SetEnabled(true);
    CanvasGroup* g = canvasGroup();
    g->SetBlocksRaycasts(true);
    g->SetInteractable(true);
    const UIViewAnimation& a = m_showAnimation;
    bool animate = !instant && Animates(a);
    if (animate && !fromHiding) {
        // Start from the hidden look; a show that interrupts a hide goes on from where it was.
        if (a.fade) g->SetAlpha(0);
        // The factor multiplies the view's own scale: a home scale of 2 with 0.8 starts at 1.6 and
        // grows to 2.
        if (a.scale) transform()->SetLocalScale(Vector3::Scale(m_homeScale, a.scaleFrom));
        if (a.slide) rectTransform()->SetAnchoredPosition(m_homePosition + a.slideOffset);
    } else if (!animate || !a.fade) {
        g->SetAlpha(1);
    }
    onShowStart.Invoke();
    if (gen != m_generation) return;  // a listener hid it again
    if (!animate) {
        FinishShow(gen);
        return;
    }
    SequenceHandle seq = Tween::Sequence();
    // Gives the sequence its full length even if no effect is switched on, so a duration alone
    // still delays the finish.
    seq.AppendInterval(a.duration);
    Transform* t = transform();
    RectTransform* r = rectTransform();
    if (a.fade) seq.Insert(0, Tween::Fade(g, 1.0f, a.duration).SetEase(a.ease));
    if (a.scale) seq.Insert(0, Tween::Scale(t, m_homeScale, a.duration).SetEase(a.ease));
    if (a.slide)
        seq.Insert(0, Tween::To([r] { return r->anchoredPosition(); },
                                [r](Vector2 p) { r->SetAnchoredPosition(p); }, m_homePosition, a.duration)
                          .SetEase(a.ease));
    seq.SetDelay(a.delay).SetUnscaled(a.unscaled).SetTarget(this).OnComplete([this, gen] {
        FinishShow(gen);
    });
    m_animation = seq;
}

void UIView::FinishShow(unsigned generation) {
    // Stops a completion left over from a show that has since been replaced.
    if (generation != m_generation) return;
    m_animation = {};
    m_state = ViewState::Visible;
    ApplyShown();
    onShowFinished.Invoke();
    // A listener of the finished event may have hidden the view; the countdown starts only if it
    // is still the same show.
    if (generation == m_generation) StartAutoHide();
}

void UIView::StartAutoHide() {
    if (!m_autoHide) return;
    unsigned gen = m_generation;
    m_autoHideTimer = Tween::DelayedCall(
                          m_autoHideDelay,
                          [this, gen] {
                              // Checked again when the time is up, so a timer from an earlier show
                              // can't hide a later one.
                              if (gen == m_generation && m_state == ViewState::Visible) Hide();
                          },
                          true)
                          .SetTarget(this);
}

void UIView::Hide(bool instant) {
    if (m_state == ViewState::Hidden || m_state == ViewState::Hiding) return;
    KillAnimations();
    // A hide that cuts a show short keeps the home it has, since the view may be halfway through
    // its slide.
    if (m_state == ViewState::Visible) CaptureHome();
    m_state = ViewState::Hiding;
    unsigned gen = ++m_generation;
    CanvasGroup* g = canvasGroup();
    // A hiding view is still seen but takes no pointer.
    g->SetBlocksRaycasts(false);
    g->SetInteractable(false);
    onHideStart.Invoke();
    // A listener of the start event showed or reset the view, and that call is now in charge.
    if (gen != m_generation) return;
    const UIViewAnimation& a = m_hideAnimation;
    if (instant || !Animates(a)) {
        FinishHide(gen);
        return;
    }
    SequenceHandle seq = Tween::Sequence();
    seq.AppendInterval(a.duration);
    Transform* t = transform();
    RectTransform* r = rectTransform();
    // The tweens start from the present look, so a hide during a show continues from there. Scale
    // and slide aim at the home values changed by the hide animation's own settings.
    if (a.fade) seq.Insert(0, Tween::Fade(g, 0.0f, a.duration).SetEase(a.ease));
    if (a.scale)
        seq.Insert(0, Tween::Scale(t, Vector3::Scale(m_homeScale, a.scaleFrom), a.duration).SetEase(a.ease));
    if (a.slide)
        seq.Insert(
            0, Tween::To([r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); },
                         m_homePosition + a.slideOffset, a.duration)
                   .SetEase(a.ease));
    seq.SetDelay(a.delay).SetUnscaled(a.unscaled).SetTarget(this).OnComplete([this, gen] {
        FinishHide(gen);
    });
    m_animation = seq;
}

void UIView::FinishHide(unsigned generation) {
    if (generation != m_generation) return;
    m_animation = {};
    m_state = ViewState::Hidden;
    ApplyHidden();
    onHideFinished.Invoke();
    // Comes last because UIPopup may despawn or destroy the object here. It is skipped when a
    // listener has shown the view again.
    if (generation == m_generation) OnHideFinishedInternal();
}

}  // namespace platform
