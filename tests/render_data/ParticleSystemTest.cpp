/*
 * Steps particle systems by hand in frames of 0.1 seconds and checks their state, clock and
 * particle count. The fixture builds a chain of three, root over child over grandchild, so a call
 * on one can be seen to reach those below it or to stay on that one when told to.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class Particles : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.1f);
        root = Make("burst", nullptr);
        child = Make("sparks", root->transform());
        grandchild = Make("smoke", child->transform());
    }
    ParticleSystem* Make(const char* name, Transform* parent) {
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        // Set before any frame has run, so systems made here wait for an explicit Play.
        ps->playOnAwake = false;
        return ps;
    }
    ParticleSystem *root = nullptr, *child = nullptr, *grandchild = nullptr;
};
}  // namespace

TEST_F(Particles, PlayStopPauseAndClearReachChildrenUnlessAskedNotTo) {
    Frame();
    EXPECT_TRUE(root->isStopped());  // play on awake was turned off before the first frame
    root->Play();
    for (auto* ps : {root, child, grandchild}) EXPECT_TRUE(ps->isPlaying());
    Frames(3);
    EXPECT_NEAR(grandchild->time(), 0.3f, 1e-5f);
    EXPECT_EQ(grandchild->particleCount(), 3);  // 10 a second
    child->Pause();
    Frame();
    EXPECT_TRUE(grandchild->isPaused());
    EXPECT_NEAR(grandchild->time(), 0.3f, 1e-5f);
    EXPECT_NEAR(root->time(), 0.4f, 1e-5f);
    // Acts on the child alone, so the grandchild keeps the pause it got through its parent.
    child->Play(false);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPaused());
    root->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    for (auto* ps : {root, child, grandchild}) EXPECT_TRUE(ps->isStopped());
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isStopped());
}

TEST_F(Particles, AStoppedEmitterPlaysOnUntilItsParticlesDieThenRunsItsStopAction) {
    int stopped = 0;
    // Particles appear in frames 1 and 2. After frame 5 the older is about 0.4 old and both live;
    // frame 6 takes it past 0.45, and frame 7 does the same for the second. Only then is the
    // system stopped and the callback run.
    root->startLifetime = 0.45f;
    root->stopAction = ParticleSystemStopAction::Callback;
    root->onStopped = [&] { ++stopped; };
    child->stopAction = ParticleSystemStopAction::Disable;
    root->Play();
    Frames(2);  // one particle a frame
    root->Stop();
    EXPECT_FALSE(root->isEmitting());
    EXPECT_TRUE(root->isPlaying());
    Frames(3);
    EXPECT_EQ(root->particleCount(), 2);
    Frame();
    EXPECT_EQ(root->particleCount(), 1);
    EXPECT_EQ(stopped, 0);
    Frame();
    EXPECT_TRUE(root->isStopped());
    EXPECT_EQ(stopped, 1);
    Frames(2);
    EXPECT_EQ(stopped, 1);
    // The child's particles would live on for seconds; clearing them ends it at once.
    EXPECT_TRUE(child->isPlaying());
    // Stop on the root had already ended the child's emission. With no particles left its Disable
    // action runs within this call, and switching off its object takes the grandchild out of the
    // active hierarchy too.
    child->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_FALSE(grandchild->gameObject()->activeInHierarchy());
}

TEST_F(Particles, OneShotEndsAfterItsDurationAndUnscaledTimeIgnoresTheTimeScale) {
    root->loop = false;
    root->duration = 0.25f;
    root->startLifetime = 0.2f;
    root->Play(false);
    child->useUnscaledTime = true;
    child->Play(false);
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_NEAR(root->time(), 0, 1e-6f);
    EXPECT_NEAR(child->time(), 0.2f, 1e-5f);
    Time::SetTimeScale(1);
    Frames(3);
    EXPECT_FALSE(root->isEmitting());
    // Three frames make 0.3 seconds, but the clock halts at the duration of 0.25.
    EXPECT_FLOAT_EQ(root->time(), 0.25f);
    Frames(3);
    EXPECT_TRUE(root->isStopped());
}

TEST_F(Particles, PlayOnAwakeStartsAtTheFirstFrame) {
    auto* ps = GameObject::Create("auto")->AddComponent<ParticleSystem>();
    ps->maxParticles = 2;
    EXPECT_TRUE(ps->isStopped());
    // One second at the default rate would give about ten particles; maxParticles holds it at two.
    Frames(10);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 2);
}
