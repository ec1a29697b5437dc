/*
 * Builds ready-made tweens and hands them to the TweenManager. Most factories wrap a getter and a
 * setter in a ValueTween; paths, delays and sequences use their own cores. Factories for an object
 * first check that it exists, then set a target key for later lookups and a link to its life,
 * which matters because the functions for transforms, widgets and audio sources capture raw
 * pointers. The caller gets a handle that holds the core only weakly. The calls at the end pick
 * registered tweens by target or id and act on them through the manager.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

using detail::TweenCore;
using detail::TweenManager;
using detail::ValueTween;

namespace {
// Holding the returned handle doesn't keep a tween alive, as it is weak. It is made first because
// the move into the manager leaves core null.
TweenHandle Register(std::shared_ptr<TweenCore> core) {
    TweenHandle h{std::weak_ptr<TweenCore>(core)};
    TweenManager::Get().Add(std::move(core));
    return h;
}

// Callers name T themselves, since it can't be deduced from a lambda passed as a std::function.
// The default ease is read once here, so a later SetDefaultEase doesn't touch tweens that already
// exist.
template <class T>
std::shared_ptr<ValueTween<T>> MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                                         float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    t->ease = TweenManager::Get().defaultEase;
    return t;
}

// Transform tweens are keyed by and linked to their transform.
template <class T>
TweenHandle OnTransform(Transform* tr, std::shared_ptr<ValueTween<T>> t) {
    // The target is an identity for lookups such as Kill. The link ties the tween to the
    // transform's life, which the raw pointer in the getter and setter depends on.
    t->target = Tween::TargetKey(tr);
    t->link = tr->Life();
    return Register(std::move(t));
}

// Logs the reason and lets the factory return an empty handle before it reads from the transform
// or captures the pointer.
bool CheckTransform(const Transform* t, const char* what) {
    if (IsAlive(t)) return true;
    Log::Error(std::string("Tween ") + what + " needs a live transform");
    return false;
}

// Axis moves write one coordinate and leave the others to whatever else moves the object.
TweenHandle MoveAxis(Transform* t, int axis, float end, float duration, bool local) {
    if (!CheckTransform(t, "move")) return {};
    // Everything is captured by value, since these functions run after this call has returned.
    auto get = [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, axis, local](float v) {
        // Reads the whole position again on each write: with one kept from the start, a MoveX
        // would undo a MoveY running beside it.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    };
    return OnTransform(t, MakeValue<float>(get, set, end, duration));
}

TweenHandle RotateImpl(Transform* t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    if (!CheckTransform(t, "rotate")) return {};
    // Blends the three angles as plain numbers, so going from 0 to 450 degrees turns through a
    // full circle and 90 degrees more.
    if (mode == RotateMode::FastBeyond360) {
        auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
        auto set = [t, local](Vector3 e) {
            if (local)
                t->SetLocalEulerAngles(e);
            else
                t->SetEulerAngles(e);
        };
        return OnTransform(t, MakeValue<Vector3>(get, set, endEuler, duration));
    }
    // A quaternion holds an orientation and no count of turns, so an end of 450 degrees is the
    // same as 90 here.
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](Quaternion q) {
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    return OnTransform(t, MakeValue<Quaternion>(get, set, Quaternion::Euler(endEuler), duration));
}

TweenHandle PunchImpl(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool scale) {
    if (!CheckTransform(t, "punch")) return {};
    auto get = [t, scale] { return scale ? t->localScale() : t->localPosition(); };
    auto set = [t, scale](Vector3 v) {
        if (scale)
            t->SetLocalScale(v);
        else
            t->SetLocalPosition(v);
    };
    // The end value passed here plays no part: the shape below works from the start and the punch
    // alone.
    auto tween = MakeValue<Vector3>(get, set, Vector3{}, duration);
    // A vibrato below 1 counts as one swing.
    float swings = static_cast<float>(std::max(1, vibrato));
    float back = Mathf::Clamp01(elasticity);
    // A decaying swing; the swings back past the start shrink with lower elasticity.
    tween->SetShape([punch, swings, back](const Vector3& start, const Vector3&, float e) {
        // The sine makes as many half waves as there are swings, and (1 − e) damps them. With
        // vibrato 2, e = 0.25 gives 0.75 of the punch, and e = 0.75 gives −0.25, which an
        // elasticity of 0.5 cuts to −0.125. At e = 1 the damping is 0, so the object is back at
        // its start.
        float s = std::sin(e * Mathf::PI * swings) * (1 - e);
        if (s < 0) s *= back;
        return start + punch * s;
    });
    return OnTransform(t, tween);
}
}  // namespace

void Tween::SetDefaultEase(Ease ease) {
    TweenManager::Get().defaultEase = ease;
}
Ease Tween::DefaultEase() {
    return TweenManager::Get().defaultEase;
}

// Needs a live object, as the cast looks up its type at run time. The Object overloads of Kill,
// Complete, Pause, Play and IsTweening search by this key, so factories must store the same one.
const void* Tween::TargetKey(const Object* target) {
    // The whole object's address, so any base pointer to it finds the same tweens.
    return target ? dynamic_cast<const void*>(target) : nullptr;
}

// The ToImpl overloads set neither target nor link, so whatever the two functions capture must
// stay valid for as long as the tween can call them.
TweenHandle Tween::ToImpl(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return Register(MakeValue<float>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::ToImpl(std::function<int()> g, std::function<void(int)> s, int end, float d) {
    return Register(MakeValue<int>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::ToImpl(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return Register(MakeValue<Vector2>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::ToImpl(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return Register(MakeValue<Vector3>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::ToImpl(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return Register(MakeValue<Color>(std::move(g), std::move(s), end, d));
}
TweenHandle Tween::ToImpl(std::function<Quaternion()> g, std::function<void(Quaternion)> s, Quaternion end,
                          float d) {
    return Register(MakeValue<Quaternion>(std::move(g), std::move(s), end, d));
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The getter and setter share this number on the heap, as both outlive the call. The getter
    // gives the from value until the first update and the latest value after that.
    auto value = std::make_shared<float>(from);
    auto t = MakeValue<float>([value] { return *value; },
                              [value, onUpdate = std::move(onUpdate)](float v) {
                                  *value = v;
                                  // An empty onUpdate is allowed; calling an empty std::function
                                  // would throw.
                                  if (onUpdate) onUpdate(v);
                              },
                              to, duration);
    return Register(std::move(t));
}

TweenHandle Tween::DelayedCall(float delay, TweenCallback call, bool unscaled) {
    // The tween itself has length 0: the whole wait is its delay, and the call runs as its
    // completion callback. A negative delay counts as 0.
    auto t = std::make_shared<detail::EmptyTween>(0.0f);
    t->ease = Ease::Linear;
    t->delay = std::max(0.0f, delay);
    t->unscaled = unscaled;
    t->onComplete = std::move(call);
    return Register(std::move(t));
}

TweenHandle Tween::Move(Transform* t, Vector3 end, float duration) {
    if (!CheckTransform(t, "move")) return {};
    return OnTransform(t, MakeValue<Vector3>([t] { return t->position(); },
                                             [t](Vector3 p) { t->SetPosition(p); }, end, duration));
}
TweenHandle Tween::MoveX(Transform* t, float end, float d) {
    return MoveAxis(t, 0, end, d, false);
}
TweenHandle Tween::MoveY(Transform* t, float end, float d) {
    return MoveAxis(t, 1, end, d, false);
}
TweenHandle Tween::MoveZ(Transform* t, float end, float d) {
    return MoveAxis(t, 2, end, d, false);
}

TweenHandle Tween::LocalMove(Transform* t, Vector3 end, float duration) {
    if (!CheckTransform(t, "move")) return {};
    return OnTransform(t, MakeValue<Vector3>([t] { return t->localPosition(); },
                                             [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration));
}
TweenHandle Tween::LocalMoveX(Transform* t, float end, float d) {
    return MoveAxis(t, 0, end, d, true);
}
TweenHandle Tween::LocalMoveY(Transform* t, float end, float d) {
    return MoveAxis(t, 1, end, d, true);
}
TweenHandle Tween::LocalMoveZ(Transform* t, float end, float d) {
    return MoveAxis(t, 2, end, d, true);
}

TweenHandle Tween::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateImpl(t, endEuler, duration, mode, false);
}
TweenHandle Tween::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateImpl(t, endEuler, duration, mode, true);
}
TweenHandle Tween::RotateQuaternion(Transform* t, Quaternion end, float duration) {
    if (!CheckTransform(t, "rotate")) return {};
    return OnTransform(t, MakeValue<Quaternion>([t] { return t->rotation(); },
                                                [t](Quaternion q) { t->SetRotation(q); }, end, duration));
}
TweenHandle Tween::LocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    if (!CheckTransform(t, "rotate")) return {};
    return OnTransform(t,
                       MakeValue<Quaternion>([t] { return t->localRotation(); },
                                             [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration));
}

TweenHandle Tween::LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up) {
    if (!CheckTransform(t, "look at")) return {};
    // The direction is taken once, when the tween is created. Moving the object or the point
    // afterwards doesn't change the rotation it ends at.
    const Vector3 forward = worldPoint - t->position();
    // Nothing to face from the point itself: the rotation stays as it is.
    const Quaternion end = forward.SqrMagnitude() > 1e-12f ? Quaternion::LookRotation(forward, up) : t->rotation();
    return RotateQuaternion(t, end, duration);
}

TweenHandle Tween::FullTurns(Transform* t, Vector3 turns, float period) {
    if (!CheckTransform(t, "turn")) return {};
    // The getter hands back this one reading each time, so the start doesn't drift with the angles
    // the tween itself writes. Turns are in degrees: (0, 360, 0) from a heading of 30 runs from 30
    // to 390, which looks the same as 30, so the restart shows no jump. An amount that isn't a
    // whole circle would snap back at each restart.
    const Vector3 start = t->localEulerAngles();
    auto set = [t](Vector3 e) { t->SetLocalEulerAngles(e); };
    // SetEase replaces the default ease from MakeValue; a curve that slows at its ends would make
    // the turning pulse once per loop.
    return OnTransform(t, MakeValue<Vector3>([start] { return start; }, set, start + turns, period))
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

TweenHandle Tween::Scale(Transform* t, Vector3 end, float duration) {
    if (!CheckTransform(t, "scale")) return {};
    return OnTransform(t, MakeValue<Vector3>([t] { return t->localScale(); },
                                             [t](Vector3 s) { t->SetLocalScale(s); }, end, duration));
}
TweenHandle Tween::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

TweenHandle Tween::ScaleFrom(Transform* t, Vector3 from, float duration) {
    if (!CheckTransform(t, "scale")) return {};
    // The current scale becomes the end and From supplies the start. The end is read at this call,
    // so if another tween is scaling the object just then, its half-way size is taken as the end.
    return Scale(t, t->localScale(), duration).From(from);
}

TweenHandle Tween::AnchorPos(RectTransform* t, Vector2 end, float duration) {
    if (!IsAlive(t)) {
        Log::Error("Tween anchored move needs a live rectangle");
        return {};
    }
    auto tween = MakeValue<Vector2>([t] { return t->anchoredPosition(); },
                                    [t](Vector2 p) { t->SetAnchoredPosition(p); }, end, duration);
    // Sets the key and link as OnTransform does. Life() may be called only after the check above.
    tween->target = TargetKey(t);
    tween->link = t->Life();
    return Register(std::move(tween));
}

TweenHandle Tween::Volume(AudioSource* source, float end, float duration) {
    if (!IsAlive(source)) {
        Log::Error("Tween volume needs a live audio source");
        return {};
    }
    auto tween = MakeValue<float>([source] { return source->volume(); },
                                  [source](float v) { source->SetVolume(v); }, end, duration);
    // The key is the audio source itself, so that is what Kill or IsTweening must be given to find
    // this tween.
    tween->target = TargetKey(source);
    tween->link = source->Life();
    return Register(std::move(tween));
}

TweenHandle Tween::GraphicColor(Graphic* g, Color end, float duration) {
    if (!IsAlive(g)) {
        Log::Error("Tween colour needs a live image or label");
        return {};
    }
    auto tween = MakeValue<Color>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
    tween->target = TargetKey(g);
    tween->link = g->Life();
    return Register(std::move(tween));
}

namespace {
// The tween holds the material only weakly, so a tween never keeps a material alive.
template <class T, class Get, class Set>
TweenHandle OnMaterial(const std::shared_ptr<Material>& material, T end, float duration, Get get, Set set) {
    if (!material) {
        Log::Error("Tween of a material property needs a material");
        return {};
    }
    std::weak_ptr<Material> weak = material;
    // Dead once the material is gone: the manager then kills the tween at its next step.
    auto life = std::make_shared<LifeToken>();
    auto tween = MakeValue<T>(
        [weak, get]() -> T {
            // The lock holds the material for the length of one call, so it can't be freed while
            // it is being read.
            auto m = weak.lock();
            // The default value doesn't reach a material: once the weak pointer has expired, the
            // setter marks the tween dead instead of writing.
            return m ? get(*m) : T{};
        },
        [weak, set, life](T v) {
            if (auto m = weak.lock()) set(*m, v);
            else life->alive = false;
        },
        end, duration);
    // Only a key for lookups; it doesn't own the material or extend its life.
    tween->target = material.get();
    tween->link = life;
    return Register(std::move(tween));
}
}  // namespace

TweenHandle Tween::MaterialColor(const std::shared_ptr<Material>& material, std::string property, Color end,
                                 float duration) {
    // The property name is copied into both functions, because the parameter ends with this call.
    return OnMaterial<Color>(
        material, end, duration, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, Color c) { m.SetColor(property, c); });
}

TweenHandle Tween::MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                                 float duration) {
    return OnMaterial<float>(
        material, end, duration, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); });
}

TweenHandle Tween::AnchorJump(RectTransform* t, Vector2 end, float power, int jumps, float duration) {
    if (!IsAlive(t)) {
        Log::Error("Tween anchored jump needs a live rectangle");
        return {};
    }
    auto tween = MakeValue<Vector2>([t] { return t->anchoredPosition(); },
                                    [t](Vector2 p) { t->SetAnchoredPosition(p); }, end, duration);
    // A jump count below 1 counts as one hop.
    const float hops = static_cast<float>(std::max(1, jumps));
    // Each hop is a parabola over its share of the way: height 4·power·f·(1 − f) at fraction f.
    tween->SetShape([power, hops](const Vector2& start, const Vector2& stop, float e) {
        Vector2 p = start + (stop - start) * e;
        // Progress counted in hops: the whole part says which hop, and f how far through it. With
        // power 10 and 2 jumps, e = 0.25 gives along = 0.5, f = 0.5 and a lift of 4 · 10 · 0.25 =
        // 10, so power is the peak height.
        float along = e * hops;
        float f = along - std::floor(along);
        // An ease that overshoots takes e past 1, which would begin another hop; the rectangle
        // stays on the straight line instead.
        if (e >= 1) f = 0;
        p.y += 4 * power * f * (1 - f);
        return p;
    });
    tween->target = TargetKey(t);
    tween->link = t->Life();
    return Register(std::move(tween));
}
TweenHandle Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchImpl(t, punch, duration, vibrato, elasticity, false);
}
TweenHandle Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchImpl(t, punch, duration, vibrato, elasticity, true);
}

TweenHandle Tween::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato) {
    if (!CheckTransform(t, "shake")) return {};
    auto tween = MakeValue<Vector3>([t] { return t->localPosition(); },
                                    [t](Vector3 p) { t->SetLocalPosition(p); }, Vector3{}, duration);
    // Replaces the default ease so that the jumps come at even intervals.
    tween->ease = Ease::Linear;
    // Jumps between random offsets `vibrato` times, fading to the start by the end.
    struct State {
        int segment = -1;
        Vector3 from, to;
    };
    // Held by pointer because the shape lambda can't change its own captured values, and copies of
    // it then share one state.
    auto state = std::make_shared<State>();
    int steps = std::max(1, vibrato);
    tween->SetShape([state, strength, steps](const Vector3& start, const Vector3&, float e) {
        float pos = Mathf::Clamp01(e) * static_cast<float>(steps);
        // At e = 1, pos equals steps; the min keeps that in the last segment, so no extra offset
        // is drawn.
        int segment = std::min(steps - 1, static_cast<int>(pos));
        // Draws one offset for each segment entered and catches up when a step skips several. A
        // segment starts from the target of the one before it, so the offset has no break at the
        // joins.
        while (state->segment < segment) {
            state->from = state->to;
            state->to = Vector3::Scale(Random::insideUnitSphere(), strength);
            ++state->segment;
        }
        // With 10 steps, e = 0.25 gives pos = 2.5: halfway between the two offsets of segment 2,
        // then scaled by 0.75 for the fade.
        Vector3 offset = Vector3::LerpUnclamped(state->from, state->to, pos - static_cast<float>(segment));
        return start + offset * (1 - Mathf::Clamp01(e));
    });
    return OnTransform(t, tween);
}

TweenHandle Tween::Path(Transform* t, std::vector<Vector3> waypoints, float duration,
                        const PathOptions& options) {
    if (!CheckTransform(t, "path")) return {};
    // One waypoint is enough for a path, because PathTween puts the start position in front of it.
    if (waypoints.empty()) {
        Log::Error("A path tween needs at least one waypoint");
        return {};
    }
    auto tween = std::make_shared<detail::PathTween>(t, std::move(waypoints), duration, options);
    // PathTween doesn't go through MakeValue, so the default ease has to be set here.
    tween->ease = TweenManager::Get().defaultEase;
    tween->target = TargetKey(t);
    tween->link = t->Life();
    return Register(std::move(tween));
}

SequenceHandle Tween::Sequence() {
    // The default ease isn't applied: SequenceCore sets Linear itself, so the sequence doesn't
    // bend the timing of its children.
    auto seq = std::make_shared<detail::SequenceCore>();
    SequenceHandle h{std::weak_ptr<TweenCore>(seq)};
    TweenManager::Get().Add(std::move(seq));
    return h;
}

int Tween::KillAll(bool complete) {
    // The kill, complete, pause and play calls share this form: one function picks the tweens, the
    // other acts on them, and the number from ForEach goes back to the caller.
    return TweenManager::Get().ForEach([](TweenCore&) { return true; },
                                       [complete](TweenCore& t) { t.Kill(complete); });
}
int Tween::Kill(const void* target, bool complete) {
    return TweenManager::Get().ForEach([target](TweenCore& t) { return t.target == target; },
                                       [complete](TweenCore& t) { t.Kill(complete); });
}
// Converts to the stored key first. Passing the Object pointer on as a plain address could miss,
// since with multiple inheritance a base part may lie at another address than the whole object.
int Tween::Kill(const Object* target, bool complete) {
    return Kill(TargetKey(target), complete);
}
int Tween::KillById(std::string_view id, bool complete) {
    return TweenManager::Get().ForEach([id](TweenCore& t) { return t.id == id; },
                                       [complete](TweenCore& t) { t.Kill(complete); });
}
int Tween::Complete(const void* target, bool withCallbacks) {
    // Finished tweens are left out, so they aren't completed a second time.
    return TweenManager::Get().ForEach([target](TweenCore& t) { return t.target == target && !t.complete; },
                                       [withCallbacks](TweenCore& t) { t.Complete(withCallbacks); });
}
int Tween::Complete(const Object* target, bool withCallbacks) {
    return Complete(TargetKey(target), withCallbacks);
}
int Tween::Pause(const void* target) {
    // Picks only tweens that are playing, so those already paused are left alone.
    return TweenManager::Get().ForEach([target](TweenCore& t) { return t.target == target && t.playing; },
                                       [](TweenCore& t) { t.Pause(); });
}
int Tween::Pause(const Object* target) {
    return Pause(TargetKey(target));
}
int Tween::Play(const void* target) {
    // Picks paused tweens; a finished one is left as it is rather than started again.
    return TweenManager::Get().ForEach(
        [target](TweenCore& t) { return t.target == target && !t.playing && !t.complete; },
        [](TweenCore& t) { t.Play(); });
}
int Tween::Play(const Object* target) {
    return Play(TargetKey(target));
}
// The action does nothing, as only the number of matches matters. A paused tween doesn't count as
// tweening here, though Kill with the same target still picks it.
bool Tween::IsTweening(const void* target) {
    return TweenManager::Get().ForEach(
               [target](TweenCore& t) { return t.target == target && t.playing && !t.complete; },
               [](TweenCore&) {}) > 0;
}
bool Tween::IsTweening(const Object* target) {
    return IsTweening(TargetKey(target));
}
int Tween::ActiveCount() {
    return TweenManager::Get().ActiveCount();
}
int Tween::PlayingCount() {
    return TweenManager::Get().PlayingCount();
}
void Tween::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so this setter can't be used to run tweens backwards.
    TweenManager::Get().timeScale = std::max(0.0f, scale);
}
float Tween::TimeScale() {
    return TweenManager::Get().timeScale;
}

}  // namespace platform
