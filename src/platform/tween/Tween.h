#pragma once
// Tweens of values and transforms and sequences of them, advanced once a frame after the routines
// (scaled time unless a tween asks for real time). Options chain on the returned handle.
//
//   Tween::Fade(group, 0.0f, 0.3f)
//       .SetEase(Ease::OutQuad).SetTarget(group).OnComplete([&] { Hide(); });
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenPath.h"

namespace platform {

class AudioSource;
class Graphic;
class Material;
class Object;
class RectTransform;
class Transform;

enum class RotateMode {
    Fast,           // the shortest turn to the end rotation
    FastBeyond360,  // Euler angles as given, so 720 spins twice
};

class Tween {
public:
    // Default ease of new tweens (OutQuad unless changed); sequences default to Linear.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // ---- values through a getter and a setter; the start value is read when the tween starts ----
    // The value type (float, int, Vector2, Vector3, Color or Quaternion) is the getter's result.
    template <class G, class S, class T = std::remove_cvref_t<std::invoke_result_t<G&>>>
    requires TweenValueType<T> && std::invocable<S&, T>
    static TweenHandle To(G getter, S setter, std::type_identity_t<T> end, float duration) {
        return ToImpl(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), end,
                      duration);
    }
    // The alpha of anything that has one (a canvas group, an image, a label). Not targeted: callers
    // that kill it by its target set one.
    template <class A>
    requires requires(A* a) {
        { a->alpha() } -> std::convertible_to<float>;
        a->SetAlpha(1.0f);
    }
    static TweenHandle Fade(A* target, float end, float duration) {
        return To([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, end,
                  duration);
    }
    // A value with no owner: onUpdate receives it every frame.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls once after a delay (scaled unless unscaled).
    static TweenHandle DelayedCall(float delay, TweenCallback call, bool unscaled = false);

    // ---- transforms; each targets and is linked to the transform ----
    static TweenHandle Move(Transform* t, Vector3 end, float duration);
    static TweenHandle MoveX(Transform* t, float end, float duration);
    static TweenHandle MoveY(Transform* t, float end, float duration);
    static TweenHandle MoveZ(Transform* t, float end, float duration);
    static TweenHandle LocalMove(Transform* t, Vector3 end, float duration);
    static TweenHandle LocalMoveX(Transform* t, float end, float duration);
    static TweenHandle LocalMoveY(Transform* t, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* t, float end, float duration);
    static TweenHandle Rotate(Transform* t, Vector3 endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle RotateQuaternion(Transform* t, Quaternion end, float duration);
    static TweenHandle LocalRotate(Transform* t, Vector3 endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotateQuaternion(Transform* t, Quaternion end, float duration);
    // Turns the rotation to face a world point from where the transform stands now (up: the world
    // up unless given); the end rotation is fixed when the tween is made.
    static TweenHandle LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up = Vector3::up());
    // Endless turning by whole turns: each period adds `turns` (Euler degrees, whole multiples of 360,
    // so -360 on z is one clockwise turn) to the local rotation, linearly, past 360 and forever. Each
    // loop starts again from the first angle, so the angles never grow however long it runs.
    static TweenHandle FullTurns(Transform* t, Vector3 turns, float period);
    static TweenHandle Scale(Transform* t, Vector3 end, float duration);  // local scale
    static TweenHandle Scale(Transform* t, float end, float duration);
    // Jumps to the given scale and tweens back to the current one.
    static TweenHandle ScaleFrom(Transform* t, Vector3 from, float duration);
    // Springs the local position or scale by an offset and settles back: vibrato is how many half swings,
    // elasticity (0..1) how far each swings back past the start.
    static TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    // Random local offsets (vibrato of them) that fade out, back at the start when done.
    static TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10);
    // From the current position through the waypoints; ends exactly at the last one.
    static TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration,
                            const PathOptions& options = {});

    // ---- interface elements; each targets and is linked to its element ----
    static TweenHandle AnchorPos(RectTransform* t, Vector2 end, float duration);
    // Hops the anchored position to the end point: `jumps` arcs, each rising `power` above the
    // straight line between start and end; lands exactly on the end point.
    static TweenHandle AnchorJump(RectTransform* t, Vector2 end, float power, int jumps, float duration);
    // The whole colour of an image or label, alpha included.
    static TweenHandle GraphicColor(Graphic* g, Color end, float duration);
    // ---- materials; each targets its material and stops by itself once no one else holds it ----
    // A colour or a float property by its shader name ("_TintColor", "_Radius"); a property the
    // material lacks starts from zero.
    static TweenHandle MaterialColor(const std::shared_ptr<Material>& material, std::string property, Color end,
                                     float duration);
    static TweenHandle MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                                     float duration);

    // An audio source's volume; the source is the tween's target and link.
    static TweenHandle Volume(AudioSource* source, float end, float duration);

    static SequenceHandle Sequence();

    // ---- every tween ----
    // Each returns how many top-level tweens it touched.
    static int KillAll(bool complete = false);
    // Targets are matched by address; an Object is keyed by its whole object, whichever base the
    // pointer is.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int Complete(const void* target, bool withCallbacks = true);
    static int Complete(const Object* target, bool withCallbacks = true);
    static int Pause(const void* target);
    static int Pause(const Object* target);
    static int Play(const void* target);
    static int Play(const Object* target);
    static bool IsTweening(const void* target);  // an active, playing tween has this target
    static bool IsTweening(const Object* target);
    static int ActiveCount();  // top-level tweens and sequences not killed (paused ones count)
    static int PlayingCount();
    // Scales every tween, real-time ones included.
    static void SetTimeScale(float scale);
    static float TimeScale();

    // The key an Object target is stored under.
    static const void* TargetKey(const Object* target);

private:
    static TweenHandle ToImpl(std::function<float()> getter, std::function<void(float)> setter, float end,
                              float duration);
    static TweenHandle ToImpl(std::function<int()> getter, std::function<void(int)> setter, int end,
                              float duration);
    static TweenHandle ToImpl(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                              Vector2 end, float duration);
    static TweenHandle ToImpl(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                              Vector3 end, float duration);
    static TweenHandle ToImpl(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                              float duration);
    static TweenHandle ToImpl(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                              Quaternion end, float duration);
};

}  // namespace platform
