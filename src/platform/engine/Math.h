/*
 * Supplies the arithmetic for moving, turning, blending and colouring things as plain values that
 * own nothing and share no state. The scalar helpers come first because the vector, quaternion and
 * colour types clamp and convert angles through them. Angles go in and come out in degrees and
 * turn into radians only around the trigonometric calls. Near-zero lengths mostly yield a zero
 * vector or the identity instead of a division by zero. Rotations are meant to be unit
 * quaternions, and a matrix built by TRS combines one with a scale and a translation.
 */
#pragma once
// Small value types for positions, rotations, colours and rectangles, shared by every layer.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
// The upper limit is applied last, so it wins if the limits are crossed: Clamp(5, 10, 0) gives 0.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0, which avoids dividing by zero. The result is held to 0..1 even when v lies
// outside a..b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The tolerance grows with the larger value but never drops below 0.000008, so values near zero
// can still match. Around 1000 it is about 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
// Wraps t into 0..length, also for negative t, because floor rounds down: Repeat(-30, 360) is -30
// + 360 = 330. The clamp catches rounding that lands just outside the range. length must be
// positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Runs up to length and back down over a period of twice the length: with length 3, t = 4 gives 3
// - |4 - 3| = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Rounds half to even, the way the original engine rounds.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// The shortest signed turn, above -180 and up to 180. From 350 to 10 the difference -340 wraps to
// 20; from 10 to 350 it is 340, which becomes -20.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// Lands exactly on the target once it is within maxDelta, so repeated calls neither overshoot nor
// jitter. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends, so motion starts and stops gently: t = 0.25
    // becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vector2& o) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    // Vectors no longer than 0.00001 become zero, so callers can test the result for zero to
    // detect a missing direction.
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Angle(Vector2 a, Vector2 b) {
        float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (d < 1e-15f) return 0;
        // Rounding can push the cosine slightly past 1, where acos would return NaN; hence the
        // clamp.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive when b lies counter-clockwise from a with x right and y up: (1, 0) to (0, 1) is 90.
    // Opposite vectors have a zero cross product and give +180.
    static float SignedAngle(Vector2 a, Vector2 b) {
        float s = (a.x * b.y - a.y * b.x) >= 0 ? 1.0f : -1.0f;
        return Angle(a, b) * s;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately implicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0.
    // The way back drops z and must be written as a cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    explicit operator Vector2() const { return {x, y}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vector3& o) const = default;
    // Indices are not checked: anything other than 0 or 1 reaches z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // n need not have unit length, since dividing by its squared length cancels it. With v = (3,
    // 4, 0) and n = (0, 2, 0) the factor is 8 / 4 = 2 and the result (0, 4, 0). A zero n gives
    // zero, so ProjectOnPlane then returns v unchanged.
    static Vector3 Project(Vector3 v, Vector3 n) {
        float d = Dot(n, n);
        return d < 1e-15f ? Vector3{} : n * (Dot(v, n) / d);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.Magnitude();
        // The test for m == 0 matters when maxDelta is negative: without it, equal points would
        // divide by zero below.
        if (m <= maxDelta || m == 0) return target;
        return cur + d / m * maxDelta;
    }
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (d < 1e-15f) return 0;
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle from a to b around axis, negative when the turn is clockwise seen from the axis.
    static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
        float ang = Angle(a, b);
        Vector3 c = Cross(a, b);
        // The axis decides only the sign. The angle itself is measured directly between a and b,
        // not in the plane across the axis.
        float s = (axis.x * c.x + axis.y * c.y + axis.z * c.z) >= 0 ? 1.0f : -1.0f;
        return ang * s;
    }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4& o) const = default;
    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
};

// Left-handed, y up, z forward; Euler angles apply z, then x, then y (degrees).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Quaternion& o) const = default;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // The right-hand rotation acts first: (a * b) * v turns v by b and then by a. Swapping the
    // operands generally gives a different rotation.
    Quaternion operator*(const Quaternion& r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    // Multiplies v by the rotation matrix written out from the quaternion. The terms hold only for
    // unit length, and nothing is normalised here, so other lengths distort the result.
    Vector3 operator*(const Vector3& v) const {
        float qx2 = x * 2, qy2 = y * 2, qz2 = z * 2;
        float xx = x * qx2, yy = y * qy2, zz = z * qz2;
        float xy = x * qy2, xz = x * qz2, yz = y * qz2;
        float wx = w * qx2, wy = w * qy2, wz = w * qz2;
        return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
    }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (m < Mathf::Epsilon) return identity();
        return {x / m, y / m, z / m, w / m};
    }
    // For a unit quaternion n is 1 and this just negates x, y and z. Dividing by n keeps q *
    // Inverse(q) at the identity for other lengths as well.
    static Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n < 1e-12f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // A quaternion stores the sine and cosine of half the angle, hence the 0.5. Turning 90 degrees
    // about up takes forward (0, 0, 1) to right (1, 0, 0).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.Normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        // Read from right to left, the product turns about z, then x, then y. EulerAngles relies
        // on this order, so the two must change together.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    Vector3 EulerAngles() const {
        // Inverse of Euler(): R = Ry * Rx * Rz.
        float sinx = 2.0f * (w * x - y * z);
        // Keeps asin in its domain when rounding has pushed the value just past 1 or -1.
        sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
        float ex, ey, ez;
        // Beyond about 89.2 degrees of pitch, up or down, the y and z turns act about nearly the
        // same axis and cannot be told apart. z is set to 0 and y carries the combined turn.
        if (std::fabs(sinx) > 0.9999f) {
            ex = std::asin(sinx);
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
            ez = 0;
        } else {
            ex = std::asin(sinx);
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        }
        // Brings an angle into 0 up to 360, so -30 reads as 330. Values from 359.9995 on snap to
        // 0, so a tiny negative rounding error does not show up as almost a full turn.
        auto wrap = [](float rad) {
            float d = rad * Mathf::Rad2Deg;
            d = std::fmod(d, 360.0f);
            if (d < 0) d += 360.0f;
            if (d >= 359.9995f) d = 0;
            return d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    // Builds three perpendicular axes from the two directions and converts them to a quaternion.
    // forward is kept exactly in direction, while up is only a hint that settles the roll. A zero
    // forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() < 1e-12f) return identity();
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r.SqrMagnitude() < 1e-12f) {
            // forward parallel to up: pick any right axis.
            r = Vector3::Cross(Vector3::forward(), f).Normalized();
            // Reached when forward also runs along the world z axis, where the cross product above
            // is zero as well.
            if (r.SqrMagnitude() < 1e-12f) r = Vector3::right();
        }
        Vector3 u = Vector3::Cross(f, r);
        // The axes form the columns of a rotation matrix, named m followed by row and column:
        // right, up, forward.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float tr = m00 + m11 + m22;
        Quaternion q;
        // Each branch takes the root for a component that is well away from zero, so the divisor s
        // stays large. Facing straight back gives the diagonal -1, 1, -1 and a trace of -1; the
        // m11 branch then finds s = 4 and y = 1.
        if (tr > 0) {
            float s = std::sqrt(tr + 1.0f) * 2;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 a = from.Normalized(), b = to.Normalized();
        float d = Vector3::Dot(a, b);
        if (d > 0.999999f) return identity();
        // Opposite directions leave the cross product near zero, so it cannot supply an axis. Any
        // axis perpendicular to a works for a half turn; up is tried when a runs along right.
        if (d < -0.999999f) {
            Vector3 axis = Vector3::Cross(Vector3::right(), a);
            if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
            return AngleAxis(180.0f, axis);
        }
        Vector3 c = Vector3::Cross(a, b);
        // The cross product has length sin and d is cos, so normalising (cross, 1 + cos) yields
        // the half-angle quaternion without trigonometry. At 90 degrees both parts have length 1
        // and become 0.7071. A zero input vector ends up as the identity.
        return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
    }
    static float Angle(Quaternion a, Quaternion b) {
        // q and -q are the same rotation, so the sign of the dot product is dropped.
        float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
        // Rotations less than roughly 0.16 degrees apart count as equal and give exactly 0, which
        // RotateTowards tests for.
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }
    // Expects unit quaternions. t is held to 0..1, so it does not extrapolate.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        float d = Dot(a, b);
        // Negating b leaves its rotation unchanged but makes the blend take the shorter way round.
        if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // Under about 3.6 degrees of rotation sin(th) gets too small to divide by reliably. A
        // straight blend, normalised again, is practically the same there.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}.Normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float ang = Angle(from, to);
        if (ang == 0) return to;
        // Turns by a fixed number of degrees: with 90 degrees to go and maxDegrees 30, t is 1/3.
        // The cap at 1 prevents overshooting, and a negative maxDegrees is clamped to 0 by Slerp,
        // so nothing turns.
        return Slerp(from, to, std::min(1.0f, maxDegrees / ang));
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const = default;
    // Scales alpha too, so halving an opaque colour also makes it half transparent. Use WithAlpha
    // afterwards to keep the opacity. Results are not limited to 0..1.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
};

// An 8-bit-per-channel colour, for pixels and hex colour codes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32& o) const = default;
    static Color32 From(Color c) {
        // Clamping comes before the cast, because a float outside the byte's range has no defined
        // conversion. 1.7 becomes 255, and 0.5 gives 127.5, which rounds to 128.
        auto q = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    bool operator==(const Rect& o) const = default;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
    // between two adjacent rectangles is in just one of them. A zero or negative size contains
    // nothing.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // The comparisons are strict: rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Does not sort its arguments; a minimum above its maximum gives a negative size.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
};

// Column-major 4x4 matrix (m[column][row]), transforms column vectors.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // Exact comparison without tolerance, so matrices computed in different ways may differ by
    // rounding.
    bool operator==(const Matrix4x4& o) const {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (m[c][r] != o.m[c][r]) return false;
        return true;
    }
    // Takes the row first, the reverse of the order in which m is indexed.
    float Get(int row, int col) const { return m[col][row]; }
    void Set(int row, int col, float v) { m[col][row] = v; }
    static Matrix4x4 Identity() { return {}; }
    // The right-hand matrix acts first, as with quaternions: (a * b) * v is a * (b * v) apart from
    // rounding.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const {
        float in[4] = {v.x, v.y, v.z, v.w}, out[4];
        for (int row = 0; row < 4; ++row) {
            out[row] = 0;
            for (int k = 0; k < 4; ++k) out[row] += Get(row, k) * in[k];
        }
        return {out[0], out[1], out[2], out[3]};
    }
    // Uses w = 1 so that the translation applies. A projective matrix can change w, and the
    // division brings the point back; when w comes out 0 the undivided values are returned.
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
        if (r.w != 0 && r.w != 1) return {r.x / r.w, r.y / r.w, r.z / r.w};
        return {r.x, r.y, r.z};
    }
    // With w = 0 the translation column drops out, which suits directions and offsets. Scale still
    // applies, so the length can change.
    Vector3 MultiplyVector(Vector3 v) const {
        Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
        return {r.x, r.y, r.z};
    }
    // Scales first, then rotates, then translates: with t = (5, 0, 0), no rotation and a scale of
    // 2, the point (1, 0, 0) goes to (7, 0, 0). Each of the first three columns is where a scaled
    // axis ends up after q, which must have unit length.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Matrix4x4 r;
        Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0}, cz = q * Vector3{0, 0, s.z};
        r.m[0][0] = cx.x; r.m[0][1] = cx.y; r.m[0][2] = cx.z; r.m[0][3] = 0;
        r.m[1][0] = cy.x; r.m[1][1] = cy.y; r.m[1][2] = cy.z; r.m[1][3] = 0;
        r.m[2][0] = cz.x; r.m[2][1] = cz.y; r.m[2][2] = cz.z; r.m[2][3] = 0;
        r.m[3][0] = t.x; r.m[3][1] = t.y; r.m[3][2] = t.z; r.m[3][3] = 1;
        return r;
    }
    // The identity when the matrix cannot be inverted.
    Matrix4x4 Inverse() const;
};

}  // namespace platform
