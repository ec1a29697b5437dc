/*
 * Builds jagged bolts through the path's points and ages them until they expire. Both Trigger
 * calls go through FireBurst, which records the burst and has MakeBolt shape each bolt. The timed
 * one also sets two countdowns, and Update runs them down to fire the later bursts.
 */
#include "platform/vfx/LightningBoltPath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {
float Between(float a, float b) {
    // An empty or reversed range yields its lower setting and draws no random number.
    return a < b ? Random::Range(a, b) : a;
}
// Points in a plane across the segment's direction.
Vector3 Across(Vector3 direction) {
    // The cross product with up vanishes for a vertical direction, so right takes its place there.
    Vector3 side = Vector3::Cross(direction, Vector3::up());
    if (side.SqrMagnitude() < 1e-6f) side = Vector3::Cross(direction, Vector3::right());
    return side.Normalized();
}
}  // namespace

float LightningBoltPath::Bolt::Brightness() const {
    if (Duration <= 0) return 0;
    float t = Age / Duration;
    // With a Duration of 0.2, an Age of 0.015 gives t = 0.075 and brightness 0.5; an Age of 0.17
    // gives t = 0.85 and 0.5 again on the way out.
    if (t < 0.15f) return t / 0.15f;
    if (t > 0.7f) return std::max(0.0f, (1 - t) / 0.3f);
    return 1;
}

void LightningBoltPath::Trigger() {
    FireBurst();
}

void LightningBoltPath::Trigger(float seconds) {
    FireBurst();
    // The new time replaces what was left of an earlier call and is not added to it.
    m_keepFiringFor = seconds;
    m_untilNext = NextInterval();
}

void LightningBoltPath::Stop() {
    m_keepFiringFor = 0;
    m_bolts.clear();
    m_bursts.clear();
}

float LightningBoltPath::NextInterval() const {
    // The floor keeps the catch-up loop in Update finite, since each pass must move m_untilNext
    // forward.
    return std::max(Between(Settings.IntervalMin, Settings.IntervalMax), 0.001f);
}

void LightningBoltPath::FireBurst() {
    int count = Settings.CountMin < Settings.CountMax ? Random::Range(Settings.CountMin, Settings.CountMax + 1)
                                                      : Settings.CountMin;
    count = std::max(count, 0);
    // The drawn count is recorded even when it is 0 or when bolts without duration are dropped
    // below.
    m_bursts.push_back({Time::time(), count});
    for (int i = 0; i < count; ++i) {
        Bolt bolt = MakeBolt();
        // A bolt that lasts no time is never drawn.
        if (bolt.Duration > 0) m_bolts.push_back(std::move(bolt));
    }
}

LightningBoltPath::Bolt LightningBoltPath::MakeBolt() const {
    Bolt bolt;
    bolt.Duration = Between(Settings.DurationMin, Settings.DurationMax);
    bolt.Width = Between(Settings.TrunkWidthMin, Settings.TrunkWidthMax);
    if (LightningPath.empty()) return bolt;
    // Midpoint displacement: each generation halves every piece and pushes its middle aside by a
    // share of the piece's length, so the bolt wanders widely and crackles finely.
    int generations = std::clamp(static_cast<int>(Settings.Params[LightningBoltSettings::Generations]), 0, 6);
    // The default settings give 0.15, so a piece of length 10 moves its middle by up to 1.5
    // sideways and half that along lift.
    float chaos = Settings.Params[LightningBoltSettings::ChaosFactor] * (1 + Settings.JitterMultiplier) +
                  Settings.Turbulence * 0.05f;
    bolt.Points.push_back(LightningPath.front()->position());
    std::vector<Vector3> leg, next;
    for (size_t i = 1; i < LightningPath.size(); ++i) {
        leg = {LightningPath[i - 1]->position(), LightningPath[i]->position()};
        for (int g = 0; g < generations; ++g) {
            next.clear();
            for (size_t k = 0; k + 1 < leg.size(); ++k) {
                Vector3 a = leg[k], b = leg[k + 1], d = b - a;
                float length = d.Magnitude();
                // Coinciding points have no direction to divide out; any axis will do, as reach is
                // then 0.
                Vector3 side = length > 0 ? Across(d / length) : Vector3::right();
                Vector3 lift = length > 0 ? Vector3::Cross(side, d / length).Normalized() : Vector3::up();
                float reach = length * chaos;
                next.push_back(a);
                next.push_back(a + d * 0.5f + side * Random::Range(-reach, reach) + lift * Random::Range(-reach, reach) * 0.5f);
            }
            // The loop adds only starts and middles, so the end is appended here: 2 points become
            // 3, then 5.
            next.push_back(leg.back());
            leg.swap(next);
        }
        // The leg's first point is skipped because it is already there as the end of the previous
        // leg.
        bolt.Points.insert(bolt.Points.end(), leg.begin() + 1, leg.end());
    }
    return bolt;
}

void LightningBoltPath::Update() {
    float dt = Time::deltaTime();
    for (Bolt& bolt : m_bolts) bolt.Age += dt;
    m_bolts.erase(std::remove_if(m_bolts.begin(), m_bolts.end(), [](const Bolt& b) { return b.Age >= b.Duration; }),
                  m_bolts.end());
    if (m_keepFiringFor <= 0) return;
    // Time left is reduced before the loop, so a burst falling due in the frame where it runs out
    // is not fired.
    m_keepFiringFor -= dt;
    m_untilNext -= dt;
    // A long frame catches up: with 0.1 to go, a step of 0.25 and intervals of 0.1, two bursts
    // fire and 0.05 remains.
    while (m_keepFiringFor > 0 && m_untilNext <= 0) {
        FireBurst();
        m_untilNext += NextInterval();
    }
}

Bounds LightningBoltPath::bounds() const {
    bool any = false;
    Vector3 lo, hi;
    auto add = [&](Vector3 p) {
        // The first point seeds both corners; otherwise the box would also stretch to their
        // initial values.
        if (!any) {
            lo = hi = p;
            any = true;
            return;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    };
    for (const Bolt& bolt : m_bolts)
        for (Vector3 p : bolt.Points) add(p);
    for (Transform* t : LightningPath)
        if (t) add(t->position());
    if (!any) return Bounds(transform()->position(), Vector3::zero());
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace platform
