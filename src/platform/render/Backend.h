#pragma once
// What the engine needs of a backend: events fed into the input state, the length of the next frame,
// and drawing the finished frame.

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds pending window and input events into the engine's input, screen and application state.
    virtual void PollEvents() = 0;
    // Real seconds the coming frame lasts.
    virtual float NextDelta() = 0;
    // Draws the frame that just ran.
    virtual void Present() = 0;
    virtual bool IsHeadless() const = 0;
};

}  // namespace platform
