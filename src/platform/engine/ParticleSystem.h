#pragma once
// A particle effect as data a backend can draw: settings, a play state and a light simulation of
// the live particles (born at the object, moving along its forward axis, dying of age). Play, Stop,
// Pause and Clear reach the systems on child objects too unless told otherwise.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"

namespace platform {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// What happens once a played system has stopped and its last particle is gone.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
// Where particle positions live: in the world, or relative to the system's object (they then move
// and turn with it).
enum class ParticleSystemSimulationSpace { World, Local };

// Whether a system off screen keeps simulating; only data here, every system simulates.
enum class ParticleSystemCullingMode { Automatic, PauseAndCatchup, Pause, AlwaysSimulate };
// What scales the particles: the whole hierarchy's scale, the system's own, or nothing.
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };

// The colour a particle is born with: one colour, or a draw along a gradient.
struct ParticleStartColor {
    enum class Mode { Color, Gradient };
    Mode mode = Mode::Color;
    Color color = Color::white();
    platform::Gradient gradient;
    ParticleStartColor() = default;
    ParticleStartColor(Color c) : color(c) {}  // NOLINT: a colour is a constant start colour
    ParticleStartColor(platform::Gradient g) : mode(Mode::Gradient), gradient(std::move(g)) {}  // NOLINT
    // The colour for a particle drawn at t (0..1); a constant ignores t.
    Color Evaluate(float t) const { return mode == Mode::Color ? color : gradient.Evaluate(t); }
    bool operator==(const ParticleStartColor& o) const {
        return mode == o.mode && (mode == Mode::Color ? color == o.color
                                                      : gradient.colorKeys() == o.gradient.colorKeys() &&
                                                            gradient.alphaKeys() == o.gradient.alphaKeys());
    }
};

// A number of particles emitted at once, `time` seconds into each cycle; a count between min and
// max, repeated `cycleCount` times `repeatInterval` apart.
struct ParticleBurst {
    float time = 0;
    int minCount = 30;
    int maxCount = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    bool operator==(const ParticleBurst&) const = default;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 1;
    Color color = Color::white();
};

class ParticleSystem : public Component {
public:
    // Settings.
    float duration = 5;  // one cycle of emission, in seconds
    bool loop = true;
    bool playOnAwake = true;  // starts at the first frame after the object is enabled
    int maxParticles = 1000;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    ParticleStartColor startColor;
    float emissionRate = 10;  // particles per second
    // Scale the emission: particles per second and per world unit moved.
    float rateOverTimeMultiplier = 1;
    float rateOverDistance = 0;
    float rateOverDistanceMultiplier = 1;
    std::vector<ParticleBurst> bursts;
    ParticleSystemCullingMode cullingMode = ParticleSystemCullingMode::Automatic;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    std::function<void()> onStopped;  // for ParticleSystemStopAction::Callback

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once, even on a stopped system (which then runs until they are gone).
    void Emit(int count);

    // Sets the start colour of every system on the node and below it, inactive ones too.
    static void SetStartColorInChildren(GameObject* node, Color color);

    // Playing also covers a stopped emitter whose particles are still alive.
    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    bool isEmitting() const { return m_state == State::Playing && m_emitting; }
    // Still emitting, paused, with live particles, or a one-shot within its duration plus start
    // lifetime since it was played (so its end does not hang on which particles were drawn); with
    // children, true when any system is.
    bool IsAlive(bool withChildren = true);
    // Seconds into the current cycle.
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    // Copies the live particles into the buffer's first slots and returns how many there were; slots
    // beyond them keep what they held.
    int GetParticles(std::vector<Particle>& buffer) const;
    // Replaces the live particles; ones already older than their lifetime go at the next step.
    void SetParticles(std::vector<Particle> particles) { m_particles = std::move(particles); }
    // Where a particle is in the world, whatever the simulation space.
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Simulate(float dt);
    void Spawn(int count);
    void EmitBursts(float from, float to);
    void Finish();
    bool IsHeld() const { return m_sincePlay < m_holdFor; }

    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_autoPlayPending = false;
    float m_time = 0;
    float m_emitCarry = 0;  // fraction of a particle owed to the next frame
    float m_distanceCarry = 0;
    float m_sincePlay = 0;
    float m_holdFor = 0;
    bool m_hasLastPosition = false;
    Vector3 m_lastPosition;
    std::vector<Particle> m_particles;
};

}  // namespace platform
