#pragma once
// The engine's world: every scene object, the frame loop and the hooks other layers attach to it.
//
// A frame: input is polled, new components start, Update runs, routines resume, the after-routine
// hooks run (tweens, timers), LateUpdate, end-of-frame routines and hooks, deferred destruction,
// then the backend draws.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace platform {

class Backend;

enum class FramePhase {
    BeforeUpdate,    // after input and Start calls
    AfterRoutines,   // after Update and the routines: tweens, timers
    AfterLateUpdate,
    EndOfFrame,      // after end-of-frame routines, before destruction
};

class Engine {
public:
    static Engine& Get();

    void SetBackend(Backend* backend) { m_backend = backend; }
    Backend* backend() const { return m_backend; }

    // Runs one frame of the backend's delta (or the given one).
    void Step();
    void Step(float delta);
    void RunFrames(int frames);
    // Steps until the condition holds; false when the budget ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    bool InFrame() const { return m_inFrame; }

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    // Called by ResetWorld, in the order added, so each layer drops its state.
    int AddResetHook(std::function<void()> hook);

    // Objects and routines; used by GameObject and Component.
    GameObject* CreateObject(std::string name, Transform* parent);
    void QueueDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void ResumeChain(const std::shared_ptr<RoutineState>& state);
    void RegisterComponent(Component* c);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    size_t LiveRoutineCount() const;

    // Destroys every object (running their OnDestroy) and every routine, also those still suspended;
    // the application calls it when it stops.
    void Shutdown();
    // Shuts down, then drops every hook state; resets time, input, random and the log counters.
    void Reset();

private:
    Engine() = default;
    void RunStarts();
    void RunUpdates(bool late);
    void ResumeRoutines(bool endOfFrame);
    void RunHooks(FramePhase phase);
    void ProcessDestroys();
    void DestroyObjectTree(GameObject* go);
    void DestroyComponent(Component* c);
    void Compact();
    void ReportRoutineException(const std::shared_ptr<RoutineState>& state);

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        std::weak_ptr<LifeToken> life;
        Object* object;
        double due;
    };
    Backend* m_backend = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_components;  // components taking frame calls; nullptr once gone
    std::vector<Component*> m_pendingStart;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::vector<Object*> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayed;
    std::vector<Hook> m_hooks;
    std::vector<std::function<void()>> m_resetHooks;
    int m_nextHookId = 1;
    bool m_inFrame = false;
    bool m_componentsDirty = false;
    float m_defaultDelta = 1.0f / 60.0f;
};

// Resets the engine and every layer registered with AddResetHook; the test fixture's clean world.
void ResetWorld();

}  // namespace platform
