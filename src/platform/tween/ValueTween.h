/*
 * Handles the typed side of a tween: capturing a value, interpolating it and writing it back,
 * through hooks that the base class declares. ValueOps holds the arithmetic for each type, and
 * ConvertTweenValue unpacks the variant that callers pass in. Two flags link the ways of setting
 * the end points to Prepare: m_hasStart keeps it from reading the getter over a start already
 * given, and m_relativeDone keeps it from adding an offset to an end value that is already
 * absolute.
 */
#pragma once
// Internal: a tween of one typed value read through a getter and written through a setter.
#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/tween/TweenCore.h"

namespace platform::detail {

// Arithmetic each value type needs: interpolation, the relative offset, the per-loop increment and
// the distance a speed is measured along.
template <class T>
struct ValueOps {
    // t is not clamped, so an overshooting ease passes the end: from 0 to 10 at t = 1.1 gives 11.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Increment(const T& v, const T& start, const T& end, int loops) {
        return v + (end - start) * static_cast<float>(loops);
    }
    static float Distance(const T& a, const T& b) { return (b - a).Magnitude(); }
};
template <>
struct ValueOps<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Increment(float v, float start, float end, int loops) {
        return v + (end - start) * static_cast<float>(loops);
    }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};
template <>
struct ValueOps<int> {
    static int Lerp(int a, int b, float t) {
        // Only the result is rounded, so no error builds up between frames: 0 to 10 at t = 0.37
        // gives 3.7, written as 4.
        return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
    }
    static int Add(int a, int b) { return a + b; }
    static int Increment(int v, int start, int end, int loops) { return v + (end - start) * loops; }
    static float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
};
template <>
struct ValueOps<Color> {
    static Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
    static Color Add(Color a, Color b) { return a + b; }
    static Color Increment(Color v, Color start, Color end, int loops) {
        return v + (end - start) * static_cast<float>(loops);
    }
    static float Distance(Color a, Color b) {
        Color d = b - a;
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};
template <>
struct ValueOps<Quaternion> {
    // Unclamped so overshooting eases turn past the end.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        float d = Quaternion::Dot(a, b);
        // q and -q are the same rotation; flipping one when the dot product is negative makes the
        // turn take the shorter way round.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // For turns below about 3.6 degrees sin(th) comes close to zero and the division further
        // down would lose precision, so a normalized straight blend is used.
        if (d > 0.9995f)
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        float th = std::acos(Mathf::Clamp(d, -1.0f, 1.0f)), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
            .Normalized();
    }
    static Quaternion Add(Quaternion a, Quaternion b) { return (a * b).Normalized(); }
    // step is the rotation that, multiplied from the left, takes start to end, which is why the
    // result is off * v. After one loop a v equal to start comes out as end.
    static Quaternion Increment(Quaternion v, Quaternion start, Quaternion end, int loops) {
        Quaternion step = end * Quaternion::Inverse(start), off = Quaternion::identity();
        for (int i = 0; i < loops; ++i) off = off * step;
        return (off * v).Normalized();
    }
    static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
};

// Reads a value of the tween's own type out of a TweenValue; numbers and vectors convert among
// themselves.
template <class T>
bool ConvertTweenValue(const TweenValue& v, T& out) {
    if (auto* p = std::get_if<T>(&v)) {
        out = *p;
        return true;
    }
    if constexpr (std::is_same_v<T, float>) {
        if (auto* i = std::get_if<int>(&v)) {
            out = static_cast<float>(*i);
            return true;
        }
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto* f = std::get_if<float>(&v)) {
            out = Mathf::RoundToInt(*f);
            return true;
        }
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (auto* v2 = std::get_if<Vector2>(&v)) {
            out = Vector3(*v2);
            return true;
        }
    } else if constexpr (std::is_same_v<T, Vector2>) {
        if (auto* v3 = std::get_if<Vector3>(&v)) {
            out = Vector2(*v3);
            return true;
        }
    }
    // Reached when the types differ and no conversion exists, such as a float given to a Color
    // tween; out is left as it was.
    return false;
}

template <class T>
class ValueTween final : public TweenCore {
public:
    // Custom shape (punch, shake): the value at an eased progress, given the start and end values.
    using ShapeFn = std::function<T(const T& start, const T& end, float eased)>;

    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {
        duration = seconds;
    }
    void SetShape(ShapeFn shape) { m_shape = std::move(shape); }

    // The value is converted into a local first, so a mismatch changes nothing. A relative end
    // stays an offset here and is added to this start in Prepare: start 5 with end 3 runs from 5
    // to 8.
    bool SetStartValue(const TweenValue& v, bool setImmediately) override {
        T value{};
        if (!ConvertTweenValue(v, value)) return false;
        m_start = value;
        m_hasStart = true;
        if (setImmediately && !LinkDead() && m_setter) m_setter(value);
        return true;
    }
    // Swaps the two ends, so the getter has to be read before the setter overwrites the current
    // value. With current 2 and end 10 the tween runs from 10 to 2; if relative, from 12 to 2.
    // Refused once started or without a getter. SetRelative has to come before it to count, since
    // the end is absolute afterwards.
    bool SetFromMode() override {
        if (!m_getter || started) return false;
        T current = m_getter();
        T from = relative ? ValueOps<T>::Add(current, m_end) : m_end;
        m_relativeDone = true;
        m_end = current;
        m_start = from;
        m_hasStart = true;
        if (!LinkDead() && m_setter) m_setter(from);
        return true;
    }
    bool ChangeEnd(const TweenValue& v) override {
        T value{};
        if (!ConvertTweenValue(v, value)) return false;
        m_end = value;
        m_relativeDone = true;  // a changed end value is absolute
        return true;
    }
    // Leaves m_end alone, so an offset already added to it is not added a second time.
    void RecaptureStart() override {
        if (m_getter && !LinkDead()) m_start = m_getter();
    }

protected:
    // The start must be settled first because a relative end is added to it. Both flags are set
    // afterwards, so running this again changes neither value.
    void Prepare() override {
        if (!m_hasStart && m_getter) m_start = m_getter();
        m_hasStart = true;
        if (relative && !m_relativeDone) m_end = ValueOps<T>::Add(m_start, m_end);
        m_relativeDone = true;
    }
    void ApplyAt(int loop, float raw, bool) override {
        // Checked before each write, since the setter may reach into the linked object.
        if (LinkDead() || !m_setter) return;
        float e = Shape(loop, raw);
        T v = m_shape ? m_shape(m_start, m_end, e) : ValueOps<T>::Lerp(m_start, m_end, e);
        // Shifts by one full span per finished loop, for custom shapes too: 0 to 10 in loop 2 at
        // eased 0.5 gives 5 + 20 = 25.
        if (loopType == LoopType::Incremental && loop > 0)
            v = ValueOps<T>::Increment(v, m_start, m_end, loop);
        m_setter(v);
    }
    // Gives the true span only once both ends are settled; until then a relative m_end is still an
    // offset.
    float Distance() const override { return ValueOps<T>::Distance(m_start, m_end); }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    ShapeFn m_shape;
    T m_start{};
    // For a relative tween this holds the offset until m_relativeDone is set, and the absolute end
    // value from then on.
    T m_end{};
    bool m_hasStart = false;
    bool m_relativeDone = false;
};

// A tween with no value: intervals of time and delayed calls.
class EmptyTween final : public TweenCore {
public:
    // The duration is all that matters here: time passes in the base class while nothing is
    // captured or written.
    explicit EmptyTween(float seconds) { duration = seconds; }

protected:
    void Prepare() override {}
    void ApplyAt(int, float, bool) override {}
};

}  // namespace platform::detail
