#pragma once
// A particle effect as data a backend can draw: settings, a play state and a light simulation of
// the live particles (born at the object, moving along its forward axis, dying of age). Play, Stop,
// Pause and Clear reach the systems on child objects too unless told otherwise.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// What happens once a played system has stopped and its last particle is gone.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
// Where particle positions live: in the world, or relative to the system's object (they then move
// and turn with it).
enum class ParticleSystemSimulationSpace { World, Local };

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
    Color startColor = Color::white();
    float emissionRate = 10;  // particles per second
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
    // Still emitting, paused, or with live particles; with children, true when any system is.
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
    void Finish();

    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_autoPlayPending = false;
    float m_time = 0;
    float m_emitCarry = 0;  // fraction of a particle owed to the next frame
    std::vector<Particle> m_particles;
};

}  // namespace platform
