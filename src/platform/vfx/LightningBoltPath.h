#pragma once
// Lightning bolts along an ordered list of point objects. A burst fires a random number of bolts
// (within the count range), each a jagged line through the points that lives for a random duration;
// firing for S seconds keeps bursting at random intervals until S has passed. Every burst is
// recorded with its time and bolt count; the window draws the live bolts as jagged glowing lines.
#include <array>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace platform {

class Camera;
class Transform;

struct LightningBoltSettings {
    // The shape parameters by position.
    enum Param {
        Generations,
        ChaosFactor,
        ChaosFactorForks,
        Intensity,
        GlowIntensity,
        GlowWidthMultiplier,
        FadePercent,
        FadeInMultiplier,
        FullyLitMultiplier,
        FadeOutMultiplier,
        GrowthMultiplier,
        EndWidthMultiplier,
        Forkedness,
        ForkLengthMultiplier,
        ForkLengthVariance,
        ForkEndWidthMultiplier,
        ParamCount
    };

    const Camera* DrawCamera = nullptr;
    float TrunkWidthMin = 0.1f, TrunkWidthMax = 0.2f;
    Color TintColor = Color::white();
    Color GlowTintColor{0.4f, 0.6f, 1, 1};
    float JitterMultiplier = 0;
    float Turbulence = 0;
    float IntervalMin = 0.05f, IntervalMax = 0.1f;
    int CountMin = 1, CountMax = 1;
    float DurationMin = 0.1f, DurationMax = 0.2f;
    int SortOrder = 0;
    std::array<float, ParamCount> Params{6, 0.15f, 0.15f, 1, 1, 4, 0.15f, 1, 1, 1, 1, 0.5f, 0.25f, 0.6f, 0.25f, 0.2f};
};

class LightningBoltPath : public Renderer {
public:
    struct Burst {
        float Time = 0;
        int BoltCount = 0;
    };
    struct Bolt {
        std::vector<Vector3> Points;
        float Width = 0;
        float Age = 0;
        float Duration = 0;
        // 0 to 1 over the bolt's life: fades in, stays lit, fades out.
        float Brightness() const;
    };

    std::vector<Transform*> LightningPath;
    LightningBoltSettings Settings;

    // One burst now.
    void Trigger();
    // A burst now, then one after every random interval until `seconds` have passed.
    void Trigger(float seconds);
    // Ends the bursts still to come, the live bolts and the record.
    void Stop();

    const std::vector<Burst>& Bursts() const { return m_bursts; }
    const std::vector<Bolt>& LiveBolts() const { return m_bolts; }
    bool IsFiring() const { return m_keepFiringFor > 0; }

    Bounds bounds() const override;

protected:
    void Update() override;
    bool WantsFrameCalls() const override { return true; }

private:
    void FireBurst();
    Bolt MakeBolt() const;
    float NextInterval() const;

    std::vector<Burst> m_bursts;
    std::vector<Bolt> m_bolts;
    float m_keepFiringFor = 0;
    float m_untilNext = 0;
};

}  // namespace platform
