#pragma once
// Resumable steps as C++20 coroutines. A routine is started on a host component, runs at once up to
// its first wait, and is resumed by the engine once the wait is over. It stops with its host.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "platform/engine/SmallBlocks.h"

namespace platform {

class Component;

// What a running chain of routines (a routine and the nested ones it awaits) is waiting for.
struct RoutineState {
    enum class Wait { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Until };
    Wait wait = Wait::None;
    double due = 0;         // scaled or real time at which the wait ends
    long long frame = 0;    // the first frame in which the routine may resume
    std::function<bool()> until;
    std::coroutine_handle<> leaf;  // innermost suspended coroutine of the chain
    std::coroutine_handle<> root;  // owned top-level coroutine
    Component* host = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

class Routine {
public:
    struct promise_type {
        // Steps start and end by the thousand in a battle, so their frames reuse blocks.
        static void* operator new(std::size_t size) { return TakeSmallBlock(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { GiveSmallBlock(frame, size); }

        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            m_handle = o.m_handle;
            o.m_handle = {};
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() {
        auto h = m_handle;
        m_handle = {};
        return h;
    }

    // Awaiting a routine runs it as a nested step: the awaiting one resumes when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
        m_handle.promise().continuation = parent;
        m_handle.promise().state = parent.promise().state;
        return m_handle;
    }
    void await_resume() {
        if (m_handle && m_handle.promise().exception) std::rethrow_exception(m_handle.promise().exception);
    }

private:
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for scaled game time; at time scale 0 it never ends.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for real (unscaled) time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame, after the after-frame calls.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once a frame, and not at all when it already holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// A handle on a started routine, to ask whether it still runs or to stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : m_state(std::move(s)) {}
    bool IsRunning() const {
        auto s = m_state.lock();
        return s && !s->finished && !s->stopped;
    }
    std::shared_ptr<RoutineState> State() const { return m_state.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> m_state;
};

}  // namespace platform
