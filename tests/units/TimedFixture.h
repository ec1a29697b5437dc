#pragma once
// A fixture whose timed waits run (hosted on its scene, as on the application's root) and whose
// frames are 0.05 s long, so tests can speak in seconds.
#include <memory>

#include "support/HostRoot.h"

namespace units_test {

template <class Base>
class TimedFixture : public Base {
protected:
    static constexpr float Delta = 0.05f;

    void SetUp() override {
        Base::SetUp();
        this->SetDelta(Delta);
        m_root = std::make_unique<testing_support::ScopedHostRoot>(this->scene);
    }
    void TearDown() override {
        m_root.reset();
        Base::TearDown();
    }
    // Steps the frames of that many seconds.
    void RunFor(float seconds) { this->Frames(static_cast<int>(seconds / Delta + 0.5f)); }

private:
    std::unique_ptr<testing_support::ScopedHostRoot> m_root;
};

}  // namespace units_test
