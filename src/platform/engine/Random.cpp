/*
 * All draws go through Next, which steps one process-wide generator whose four words SplitMix
 * fills from a 32-bit seed. Every draw moves the shared sequence on, so reproducing a run needs
 * the same calls in the same order, not just the same seed.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace platform::Random {
namespace {
struct Gen {
    uint32_t seed = 0;
    uint32_t s[4] = {};
};
uint32_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
Gen MakeGen(uint32_t seed) {
    Gen g;
    g.seed = seed;
    uint64_t x = seed;
    for (auto& v : g.s) v = SplitMix(x);
    // An all-zero state would stay zero for ever, since the step only shifts, rotates and xors.
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) g.s[0] = 1;
    return g;
}
Gen& G() {
    // Without InitState the sequence starts from this fixed seed, so it is the same in each run.
    static Gen g = MakeGen(0x5eed);
    return g;
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// xoshiro128**: small, fast, the same on every machine.
uint32_t Next() {
    auto& s = G().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}
}  // namespace

void InitState(uint32_t seed) { G() = MakeGen(seed); }
uint32_t Seed() { return G().seed; }
uint32_t NextUInt() { return Next(); }

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because max - min can overflow an int, as with a negative min and a large max.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (0x100000000ull / span) * span;
    uint64_t r;
    // For a span of 10 the limit is 4294967290, so the top six outputs are drawn again.
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}
// The top 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
float value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }
float Range(float min, float max) { return min + (max - min) * value(); }
Vector3 insideUnitSphere() {
    // Points in the cube's corners are redrawn, so the number of draws used varies from call to
    // call.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}
Vector2 insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}
Vector3 onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Vectors no longer than 0.01 are redrawn, as normalising them would be imprecise.
        if (p.SqrMagnitude() > 1e-4f) return p.Normalized();
    }
}
State GetState() {
    State st;
    for (int i = 0; i < 4; ++i) st.s[i] = G().s[i];
    return st;
}
// The seed is not part of the state, so Seed() is unchanged by this.
void SetState(const State& st) {
    for (int i = 0; i < 4; ++i) G().s[i] = st.s[i];
}
}  // namespace platform::Random
