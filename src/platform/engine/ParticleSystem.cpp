/*
 * Runs a particle effect through the states Stopped, Playing and Paused. m_emitting is kept apart
 * from the state, so a stopped emitter stays Playing while its last particles die. Public calls
 * choose their systems through Family and then act on each one. Update starts a pending auto-play
 * and calls Simulate, which ages particles, spawns new ones and calls Finish once the system has
 * stopped emitting, is empty and is no longer held. Finish is the one way back to Stopped and runs
 * the stop action.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    // An inactive object's children are inactive too: only this one is left to reach.
    if (!withChildren || !gameObject()->activeInHierarchy()) return {this};
    // This object's systems come first, then the children's depth first.
    return gameObject()->GetComponentsInChildren<ParticleSystem>();
}

// The state also covers a one-shot's hold, as Simulate doesn't finish before it ends. The particle
// test adds stopped systems that were filled through SetParticles.
bool ParticleSystem::IsAlive(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren))
        if (p->m_state != State::Stopped || !p->m_particles.empty()) return true;
    return false;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->PlaySelf();
}
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) p->StopSelf(behavior);
}
void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // Dropping the pending start keeps a system paused before its first Update from playing by
        // itself.
        p->m_autoPlayPending = false;
        if (p->m_state == State::Playing) p->m_state = State::Paused;
    }
}
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->m_particles.clear();
}

void ParticleSystem::PlaySelf() {
    m_autoPlayPending = false;
    // Play on a system that is already emitting lands here too, so it carries on without
    // restarting its cycle.
    if (m_state != State::Stopped && m_emitting) {
        m_state = State::Playing;  // resumes a pause
        return;
    }
    // From stopped, or from a stop still waiting for its particles to die: a fresh cycle.
    m_state = State::Playing;
    m_emitting = true;
    m_time = 0;
    m_emitCarry = 0;
    m_distanceCarry = 0;
    m_sincePlay = 0;
    bool emits = emissionRate > 0 || rateOverDistance > 0 || !bursts.empty();
    // A one-shot of duration 2 and start lifetime 3 is held for 5 seconds if it can emit, for 2 if
    // it can't. A loop needs no hold, because m_emitting keeps it going.
    m_holdFor = loop ? 0 : duration + (emits ? startLifetime : 0);
    // The first step then only records where the object is, so a move made before Play yields no
    // particles by distance.
    m_hasLastPosition = false;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_autoPlayPending = false;
    if (m_state == State::Stopped) return;
    m_emitting = false;
    // Without the hold, the system finishes as soon as its last particle is gone, even early in
    // its duration.
    m_holdFor = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_particles.clear();
    if (m_particles.empty()) Finish();
}

void ParticleSystem::SetStartColorInChildren(GameObject* node, Color color) {
    if (!node) return;
    // Assigning a Color makes a constant start colour, so a gradient set before is replaced as
    // well.
    for (ParticleSystem* system : node->GetComponentsInChildren<ParticleSystem>(true)) system->startColor = color;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Spawn(count);
    // Playing lets Update move the new particles; with m_emitting off nothing is added to them,
    // and Simulate finishes the system when they are gone.
    if (m_state == State::Stopped) {
        m_state = State::Playing;
        m_emitting = false;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) m_autoPlayPending = true;
}

void ParticleSystem::Update() {
    // Settings made right after AddComponent still count: the flag is read here, not on enable.
    if (m_autoPlayPending && playOnAwake) PlaySelf();
    m_autoPlayPending = false;
    if (m_state != State::Playing) return;
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed;
    Simulate(dt);
}

void ParticleSystem::Simulate(float dt) {
    // Old particles move and die before new ones are spawned, so a newborn is at age 0 at its
    // starting point when the step ends.
    for (Particle& p : m_particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    m_sincePlay += dt;
    if (m_emitting) {
        float emitTime = dt;
        float from = m_time;
        m_time += dt;
        if (m_time >= duration) {
            if (loop && duration > 0) {
                // A step across the end of a loop splits its burst window: with duration 5, going
                // from 4.9 by 0.2 covers 4.9 to 5 here, then 0 to about 0.1 below.
                EmitBursts(from, duration);
                from = 0;
                m_time = std::fmod(m_time, duration);
            } else {
                // Only the part of the step inside the duration emits: from 4.9 by 0.2 with
                // duration 5 leaves about 0.1 seconds.
                emitTime -= m_time - duration;
                m_time = duration;
                m_emitting = false;
            }
        }
        // Windows leave out their end, so a burst on the border of two steps fires once. The small
        // extra on a one-shot's last window lets a burst at 5 fire when duration is 5.
        EmitBursts(from, m_emitting ? m_time : duration + 1e-6f);
        // Fractions add up over frames: 10 per second at 0.016 seconds adds 0.16 a step, so the
        // seventh step reaches 1.12, spawns one and keeps 0.12.
        m_emitCarry += emissionRate * rateOverTimeMultiplier * std::max(0.0f, emitTime);
        Vector3 at = transform()->position();
        if (m_hasLastPosition && rateOverDistance > 0)
            m_distanceCarry += rateOverDistance * rateOverDistanceMultiplier * (at - m_lastPosition).Magnitude();
        m_lastPosition = at;
        m_hasLastPosition = true;
        int whole = static_cast<int>(m_emitCarry) + static_cast<int>(m_distanceCarry);
        m_emitCarry -= std::floor(m_emitCarry);
        m_distanceCarry -= std::floor(m_distanceCarry);
        Spawn(whole);
    }
    if (!m_emitting && m_particles.empty() && !IsHeld()) Finish();
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        for (int i = 0; i < std::max(1, burst.cycleCount); ++i) {
            float at = burst.time + static_cast<float>(i) * burst.repeatInterval;
            if (at < from || at >= to) continue;
            // Random is drawn from only when the counts leave a choice; otherwise minCount is
            // used.
            int count = burst.maxCount > burst.minCount ? Random::Range(burst.minCount, burst.maxCount + 1)
                                                        : burst.minCount;
            Spawn(count);
        }
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The buffer is never grown: 3 slots and 10 live particles copy and return 3.
    size_t count = std::min(buffer.size(), m_particles.size());
    std::copy_n(m_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform()->TransformPoint(particle.position);
}

void ParticleSystem::Spawn(int count) {
    // What doesn't fit is dropped, not owed: with 995 of 1000 alive, a request for 10 adds 5.
    int room = std::max(0, maxParticles - particleCount());
    bool local = simulationSpace == ParticleSystemSimulationSpace::Local;
    // Local particles start at the origin along local forward; WorldPosition applies the object's
    // transform when asked.
    Vector3 at = local ? Vector3::zero() : transform()->position();
    Vector3 dir = local ? Vector3::forward() : transform()->forward();
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle p;
        p.position = at;
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        // Only a gradient draws, so constant colours leave the random sequence alone.
        p.color = startColor.Evaluate(startColor.mode == ParticleStartColor::Mode::Gradient ? Random::value() : 0);
        m_particles.push_back(p);
    }
}

void ParticleSystem::Finish() {
    // This guard keeps the stop action to one run per stop.
    if (m_state == State::Stopped) return;
    // The state is settled before the action runs, so an onStopped that calls Play begins a fresh
    // cycle that nothing here overwrites.
    m_state = State::Stopped;
    m_emitting = false;
    m_time = 0;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            if (onStopped) onStopped();
            break;
    }
}

}  // namespace platform
