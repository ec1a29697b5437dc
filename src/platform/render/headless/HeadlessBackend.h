#pragma once
// The backend that draws nothing and steps frames of a fixed, settable length, so tests and
// headless runs are deterministic.
#include "platform/render/Backend.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float delta = 1.0f / 60.0f) : m_delta(delta) {}
    void PollEvents() override {}
    float NextDelta() override { return m_delta; }
    void Present() override { ++m_presented; }
    bool IsHeadless() const override { return true; }

    void SetDelta(float delta) { m_delta = delta; }
    float delta() const { return m_delta; }
    long long presentedFrames() const { return m_presented; }

private:
    float m_delta;
    long long m_presented = 0;
};

}  // namespace platform
