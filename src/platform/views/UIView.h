#pragma once
// A named screen of the interface (a panel, or a layer holding panels): it belongs to a category,
// shows and hides instantly or animated (fade, scale, slide), and reports show-start, show-finished,
// hide-start and hide-finished, in that order. An animated show or hide lasts at least one frame;
// a hide during a show cuts the show short (no show-finished) and hides from where the show was.
// While hidden its canvas draws nothing and its canvas group takes no pointer.
#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/widgets/UIBehaviour.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Transform;

enum class ViewState { Hidden, Showing, Visible, Hiding };

struct UIViewAnimation {
    float duration = 0.25f;
    bool fade = true;
    // Shows grow from this scale (times the view's own); hides shrink to it.
    bool scale = false;
    Vector3 scaleFrom{0.8f, 0.8f, 1};
    // Shows slide in from this offset of the anchored position; hides slide out to it.
    bool slide = false;
    Vector2 slideOffset;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    bool unscaled = true;  // the interface keeps moving while the game is paused
};

class UIView : public UIBehaviour {
public:
    UIView();
    ~UIView() override;

    // An object named after the view filling its parent, with a canvas, a canvas group and the view;
    // hidden unless asked otherwise.
    static UIView* Create(std::string category, std::string name, Transform* parent, bool visible = false);

    const std::string& category() const { return m_category; }
    void SetCategory(std::string category) { m_category = std::move(category); }
    // The view's name (not necessarily its object's).
    const std::string& viewName() const { return m_name; }
    void SetViewName(std::string name) { m_name = std::move(name); }

    Canvas* canvas() const;
    CanvasGroup* canvasGroup() const;

    ViewState state() const { return m_state; }
    bool IsVisible() const { return m_state == ViewState::Visible; }  // fully shown
    bool IsShowing() const { return m_state == ViewState::Showing; }
    bool IsHidden() const { return m_state == ViewState::Hidden; }
    bool IsHiding() const { return m_state == ViewState::Hiding; }

    // Nothing when already showing or shown (hiding or hidden for Hide).
    void Show(bool instant = false);
    void Hide(bool instant = false);
    // Jumps to hidden or shown without events (for building); other states are ignored.
    void ResetTo(ViewState state);

    UIViewAnimation& showAnimation() { return m_showAnimation; }
    UIViewAnimation& hideAnimation() { return m_hideAnimation; }
    void SetShowAnimation(const UIViewAnimation& a) { m_showAnimation = a; }
    void SetHideAnimation(const UIViewAnimation& a) { m_hideAnimation = a; }
    // Hides itself this many seconds (real time) after it is fully shown.
    bool autoHide() const { return m_autoHide; }
    float autoHideDelay() const { return m_autoHideDelay; }
    void SetAutoHide(bool on, float delay);
    // Hidden views also deactivate their object, which stops their components' frame calls.
    bool deactivateWhenHidden() const { return m_deactivateWhenHidden; }
    void SetDeactivateWhenHidden(bool on) { m_deactivateWhenHidden = on; }

    UIEvent<> onShowStart;
    UIEvent<> onShowFinished;
    UIEvent<> onHideStart;
    UIEvent<> onHideFinished;

protected:
    virtual void OnHideFinishedInternal() {}

private:
    void CaptureHome();
    void KillAnimations();
    void ApplyShown();
    void ApplyHidden();
    void FinishShow(unsigned generation);
    void FinishHide(unsigned generation);
    void StartAutoHide();
    static bool Animates(const UIViewAnimation& a) { return a.fade || a.scale || a.slide || a.duration > 0; }

    std::string m_category;
    std::string m_name;
    ViewState m_state = ViewState::Visible;
    UIViewAnimation m_showAnimation;
    UIViewAnimation m_hideAnimation;
    bool m_autoHide = false;
    float m_autoHideDelay = 0;
    bool m_deactivateWhenHidden = false;
    unsigned m_generation = 0;
    Vector3 m_homeScale = Vector3::one();
    Vector2 m_homePosition;
    bool m_hasHome = false;
    TweenHandle m_animation;
    TweenHandle m_autoHideTimer;
};

}  // namespace platform
