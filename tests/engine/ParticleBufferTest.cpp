// Scripts that lay particles out by hand: reading and replacing the live particles, and particles
// kept relative to their object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class ParticleBuffer : public testing_support::WorldFixture {
protected:
    // Play is never called in these tests, so the particles come only from SetParticles or Emit
    // and the counts are exact.
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.1f);
        ps = GameObject::Create("beam")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
    }
    static Particle At(Vector3 position, float size) {
        Particle p;
        p.position = position;
        p.size = size;
        p.lifetime = 10;
        return p;
    }
    ParticleSystem* ps = nullptr;
};
}  // namespace

TEST_F(ParticleBuffer, ReadingFillsOnlyTheLiveSlotsAndReplacingSwapsThemAll) {
    ps->SetParticles({At({1, 0, 0}, 2), At({2, 0, 0}, 3)});
    Particle cleared;
    cleared.size = 0;
    // Size 0 marks slots that were not written. Two particles are live and the buffer has five
    // slots, so slots 2 to 4 must keep the mark and the return value must be 2.
    std::vector<Particle> buffer(5, cleared);
    EXPECT_EQ(ps->GetParticles(buffer), 2);
    EXPECT_EQ(buffer[1].position, (Vector3{2, 0, 0}));
    EXPECT_FLOAT_EQ(buffer[1].size, 3);
    EXPECT_FLOAT_EQ(buffer[2].size, 0) << "slots past the live particles keep what they held";

    std::vector<Particle> one(1);
    EXPECT_EQ(ps->GetParticles(one), 1) << "a short buffer takes what fits";
    // Replacing with an empty list clears the system; the new list is not added to the old one.
    ps->SetParticles({});
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleBuffer, LocalParticlesMoveAndTurnWithTheirObject) {
    ps->simulationSpace = ParticleSystemSimulationSpace::Local;
    ps->SetParticles({At({0, 0, 2}, 1)});
    ps->transform()->SetPosition({10, 0, 0});
    // Turning 90 degrees about y carries the z axis onto x. The local (0, 0, 2) becomes (2, 0, 0),
    // and the object's position (10, 0, 0) brings it to (12, 0, 0).
    ps->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Vector3 world = ps->WorldPosition(ps->particles()[0]);
    EXPECT_NEAR(world.x, 12, 1e-4f) << "forward along the object's turned z axis";
    EXPECT_NEAR(world.z, 0, 1e-4f);

    // The stored particle is unchanged and only its reading differs: in world space the position
    // is taken as it stands, without the object's move or turn.
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    EXPECT_EQ(ps->WorldPosition(ps->particles()[0]), (Vector3{0, 0, 2}));
}

TEST_F(ParticleBuffer, LocalEmissionStartsAtTheObjectWhereverItIs) {
    ps->simulationSpace = ParticleSystemSimulationSpace::Local;
    ps->startSpeed = 1;
    ps->transform()->SetPosition({5, 0, 5});
    ps->Emit(1);
    ASSERT_EQ(ps->particleCount(), 1);
    // A local particle is stored relative to its object, so it starts at zero and the object's (5,
    // 0, 5) is added only when the world position is asked. Storing the object's place as well
    // would count it twice and give (10, 0, 10). No frame runs, so the start speed has not moved
    // it.
    EXPECT_EQ(ps->particles()[0].position, Vector3::zero());
    Vector3 world = ps->WorldPosition(ps->particles()[0]);
    EXPECT_NEAR(world.x, 5, 1e-4f);
    EXPECT_NEAR(world.z, 5, 1e-4f);
}

TEST_F(ParticleBuffer, StartColourReachesEverySystemUnderTheNodeAndNoOther) {
    GameObject* node = ps->gameObject();
    auto* child = GameObject::Create("sparks", node->transform());
    // Switched off before its system is added, to show that the colouring also reaches inactive
    // children.
    child->SetActive(false);
    auto* hidden = child->AddComponent<ParticleSystem>();
    auto* outside = GameObject::Create("elsewhere")->AddComponent<ParticleSystem>();
    const Color red(1, 0, 0, 1);
    ParticleSystem::SetStartColorInChildren(node, red);
    EXPECT_EQ(ps->startColor, red);
    EXPECT_EQ(hidden->startColor, red) << "an inactive child system too";
    // A system outside the node keeps the default white.
    EXPECT_EQ(outside->startColor, Color::white());
    ParticleSystem::SetStartColorInChildren(nullptr, red);  // no node: nothing to colour
}
