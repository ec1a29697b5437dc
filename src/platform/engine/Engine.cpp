/*
 * Owns the scene objects and drives them through frames. Step fixes the order: time and input move
 * on, pending components start, then Update, routines, LateUpdate and the end-of-frame pass run
 * with hooks between them, and queued destruction closes the frame. Destruction has two stages:
 * hooks run and things are marked destroyed first, and Compact frees them later, so loops holding
 * raw pointers can still ask IsDestroyed. Routines live in shared states listed in m_routines and
 * held weakly by their host; a wait writes into the state when it may resume, and ResumeRoutines
 * checks that.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/SmallBlocks.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "platform/render/Backend.h"

namespace platform {

namespace {
// Lets Suspend tell whether a wait begins before or during the end-of-frame pass.
enum class Phase { Idle, Update, EndOfFrame };
Phase g_phase = Phase::Idle;

// Runs a callback and logs what it throws, so one failing hook does not cut short the frame for
// the others.
template <class F>
void Guarded(const char* what, const std::string& where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e.what(), std::string(what) + " of " + where);
    } catch (...) {
        Log::Exception("unknown exception", std::string(what) + " of " + where);
    }
}

// Records on the routine's shared state what it waits for. The leaf becomes the coroutine that
// suspended, which may be nested inside the root, so ResumeChain continues at the innermost wait.
void Suspend(Routine::Handle h, RoutineState::Wait wait, double due, std::function<bool()> until = {}) {
    auto& st = *h.promise().state;
    st.wait = wait;
    st.due = due;
    st.until = std::move(until);
    st.leaf = h;
    bool endPhase = g_phase == Phase::EndOfFrame;
    // The earliest frame that may resume the routine. In frame 10, an EndOfFrame wait made during
    // Update gets 10 and resumes in that frame's last pass; made inside that pass it gets 11, or
    // it could run again at once. The other waits get 11 either way.
    st.frame = Time::frameCount() + ((wait == RoutineState::Wait::EndOfFrame && !endPhase) ? 0 : 1);
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, RoutineState::Wait::NextFrame, 0); }
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineState::Wait::ScaledTime, Time::timeAsDouble() + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineState::Wait::RealTime, Time::unscaledTimeAsDouble() + seconds);
}
void EndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, RoutineState::Wait::EndOfFrame, 0); }
void WaitUntil::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineState::Wait::Until, 0, condition);
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    // The lambda is stored in the state, so it carries its own copy of the condition rather than a
    // pointer to this awaiter.
    auto c = condition;
    Suspend(h, RoutineState::Wait::Until, 0, [c] { return !c(); });
}

Engine& Engine::Get() {
    static Engine e;
    return e;
}

// The engine keeps ownership and the caller gets a plain pointer. The Transform is added before
// parenting because Attach is what fills m_transform.
GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    m_objects.push_back(std::move(go));
    raw->m_scene = SceneManager::Get().GetActiveScene();
    raw->AddComponent<Transform>();
    if (parent) raw->m_transform->SetParent(parent, false);
    return raw;
}

void Engine::RegisterComponent(Component* c) {
    // Components that take no frame calls still join the pending list, so their Start runs too.
    if (c->WantsFrameCalls()) m_components.push_back(c);
    m_pendingStart.push_back(c);
}

// Marks the object now and leaves the destruction to ProcessDestroys at the end of a frame. The
// mark makes a second request a no-op and already keeps the object out of RunUpdates and Find. A
// delayed request sets no mark until it falls due; its delay counts in scaled time.
void Engine::QueueDestroy(Object* object, float delay) {
    if (object->IsDestroyed()) return;
    if (delay > 0) {
        m_delayed.push_back({object->Life(), object, Time::timeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->m_destroyQueued) return;
        go->m_destroyQueued = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->m_destroyQueued) return;
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform of an object is not allowed; destroy the object instead");
            return;
        }
        c->m_destroyQueued = true;
    }
    m_destroyQueue.push_back(object);
}

void Engine::DestroyNow(Object* object) {
    if (object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->m_destroyQueued = true;
        DestroyObjectTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        c->m_destroyQueued = true;
        DestroyComponent(c);
    }
    // Inside a frame the memory stays until Step compacts, because the frame's loops hold raw
    // pointers to components.
    if (!m_inFrame) Compact();
}

// Takes a component through OnDisable, the end of its routines and OnDestroy, in that order.
// OnDestroy is sent only if Awake was, so a component on an object that was never active gets
// neither. The memory stays until Compact.
void Engine::DestroyComponent(Component* c) {
    if (c->IsDestroyed()) return;
    GameObject* go = c->m_gameObject;
    go->SendDisable(c);
    c->StopAllCoroutines();
    if (c->m_awoken) Guarded("OnDestroy", go->name(), [&] { c->OnDestroy(); });
    c->MarkDestroyed();
    m_componentsDirty = true;
}

void Engine::DestroyObjectTree(GameObject* root) {
    // Collect first: hooks may reparent or destroy more.
    std::vector<GameObject*> tree;
    root->m_transform->WalkDescendants([&](Transform* t) { tree.push_back(t->gameObject()); }, true, true);
    // Two passes: every component in the tree is disabled and its routines stopped before the
    // first OnDestroy runs, so an OnDestroy does not meet a sibling or child that is still
    // enabled.
    for (GameObject* go : tree) {
        go->m_destroyQueued = true;
        for (auto& c : go->m_components)
            if (c.get() != go->m_transform) {
                go->SendDisable(c.get());
                c->StopAllCoroutines();
            }
    }
    for (GameObject* go : tree)
        for (auto& c : go->m_components)
            if (c.get() != go->m_transform && !c->IsDestroyed()) {
                if (c->m_awoken) Guarded("OnDestroy", go->name(), [&] { c->OnDestroy(); });
                c->MarkDestroyed();
            }
    if (root->m_transform->parent()) {
        // scene() answers from the root of the tree. Once detached, this object is its own root,
        // so the scene is read before the detach and stored on the object afterwards.
        Scene* scene = root->scene();
        root->m_transform->parent()->RemoveChild(root->m_transform);
        root->m_transform->m_parent = nullptr;
        root->m_scene = scene;
    }
    // Objects and transforms are marked last, so the OnDestroy hooks above still find them
    // undestroyed.
    for (GameObject* go : tree) {
        go->m_transform->MarkDestroyed();
        go->MarkDestroyed();
    }
    m_componentsDirty = true;
}

void Engine::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (size_t i = 0; i < m_delayed.size();) {
        auto& d = m_delayed[i];
        // The life token is checked before the raw pointer is used: the object may have been
        // destroyed some other way, and even freed, while the delay ran.
        if (d.life.expired() || !d.life.lock()->alive) {
            m_delayed.erase(m_delayed.begin() + static_cast<long>(i));
        } else if (now >= d.due) {
            // Copied out first, since the erase invalidates d.
            Object* o = d.object;
            m_delayed.erase(m_delayed.begin() + static_cast<long>(i));
            QueueDestroy(o, 0);
        } else {
            ++i;
        }
    }
    // Destroying may queue more (OnDestroy destroying others); run until the queue is empty.
    while (!m_destroyQueue.empty()) {
        // The batch is moved out because hooks push onto m_destroyQueue while it is being walked;
        // what they add forms the next batch.
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (Object* o : queue) {
            // An object may already have gone with a parent earlier in this batch. It can still be
            // asked, as nothing is freed before Compact.
            if (o->IsDestroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyObjectTree(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponent(c);
        }
    }
}

// Frees what was marked destroyed. The raw pointer lists are purged before the owners let go,
// because the test reads each component and would otherwise touch freed memory.
void Engine::Compact() {
    if (!m_componentsDirty) return;
    m_componentsDirty = false;
    auto gone = [](Component* c) { return c == nullptr || c->IsDestroyed(); };
    std::erase_if(m_components, gone);
    std::erase_if(m_pendingStart, gone);
    for (auto& o : m_objects) {
        if (o->IsDestroyed()) continue;
        if (std::erase_if(o->m_components, [](auto& c) { return c->IsDestroyed(); })) {
            ++o->m_componentsVersion;
            ++o->m_componentsRemovals;
        }
    }
    // Children of a destroyed object are destroyed with it, so whole trees go at once.
    std::erase_if(m_objects, [](auto& o) { return o->IsDestroyed(); });
}

// Ties a coroutine to a new shared state and runs it up to its first wait before returning. An
// invalid routine or an inactive or destroyed host yields an empty handle. The state is listed
// before the first run, so a routine that stops its own host's routines is found.
RoutineHandle Engine::StartRoutine(Component* host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host || host->IsDestroyed() || !host->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host ? host->name() : std::string("null")) + "' is inactive!");
        return {};
    }
    // States come and go with every step an effect starts, so their blocks are reused.
    auto st = std::allocate_shared<RoutineState>(SmallBlockAllocator<RoutineState>{});
    st->host = host;
    auto h = routine.Release();
    h.promise().state = st;
    st->root = h;
    st->leaf = h;
    // A host that runs routines all battle long would otherwise keep a dead entry, and the state
    // block it holds, for every routine it ever ran: ended ones go whenever the list doubles.
    auto& hosted = host->m_routines;
    // n & (n - 1) is zero only for powers of two: the sweep runs at 64, 128 and 256, while 96 & 95
    // gives 64 and skips it.
    if (const std::size_t n = hosted.size(); n >= 64 && (n & (n - 1)) == 0)
        std::erase_if(hosted, [](const std::weak_ptr<RoutineState>& w) {
            if (w.expired()) return true;
            auto s = w.lock();
            return !s || s->finished || s->stopped;
        });
    hosted.push_back(st);
    m_routines.push_back(st);
    ResumeChain(st);
    // Most steps end in their first run; one that started none after it leaves no entry behind.
    if (st->finished) {
        // If the routine started others that still wait, it is no longer last, and ResumeRoutines
        // drops it in a later pass.
        if (!m_routines.empty() && m_routines.back() == st) m_routines.pop_back();
        // Unstopped, the host was not destroyed meanwhile (that stops its routines), so its list
        // is still there; dropping the entry lets the state's block go at once.
        if (!st->stopped && !hosted.empty() && !hosted.back().owner_before(st) && !st.owner_before(hosted.back()))
            hosted.pop_back();
    }
    return RoutineHandle(st);
}

// Continues a routine at its innermost suspended coroutine, then looks at the root to see whether
// the whole chain ended. The running flag guards the frame meanwhile: a routine that stops itself
// is only marked by StopRoutine, and its frame is destroyed here once control has come back.
void Engine::ResumeChain(const std::shared_ptr<RoutineState>& st) {
    if (st->finished || st->stopped || !st->leaf) return;
    st->wait = RoutineState::Wait::None;
    st->running = true;
    auto leaf = st->leaf;
    leaf.resume();
    st->running = false;
    auto root = Routine::Handle::from_address(st->root.address());
    if (root.done()) {
        st->finished = true;
        // The exception lives in the root's promise, so it is reported before the frame is
        // destroyed.
        if (root.promise().exception) ReportRoutineException(st);
        root.destroy();
        st->root = {};
        st->leaf = {};
    } else if (st->stopped) {
        root.destroy();
        st->root = {};
        st->leaf = {};
    }
}

void Engine::ReportRoutineException(const std::shared_ptr<RoutineState>& st) {
    auto root = Routine::Handle::from_address(st->root.address());
    std::string where = st->host ? st->host->name() : std::string("?");
    try {
        std::rethrow_exception(root.promise().exception);
    } catch (const std::exception& e) {
        Log::Exception(e.what(), "routine hosted by " + where);
    } catch (...) {
        Log::Exception("unknown exception", "routine hosted by " + where);
    }
}

// Destroys a suspended routine's frame at once, but only marks a running one, since a coroutine
// cannot be destroyed while it executes. The entry in m_routines stays until a later sweep.
void Engine::StopRoutine(const std::shared_ptr<RoutineState>& st) {
    if (!st || st->finished || st->stopped) return;
    st->stopped = true;
    if (!st->running && st->root) {
        st->root.destroy();
        st->root = {};
        st->leaf = {};
    }
}

size_t Engine::LiveRoutineCount() const {
    size_t n = 0;
    for (auto& r : m_routines)
        if (!r->finished && !r->stopped) ++n;
    return n;
}

// Called twice a frame, once after Update and once at its end, and resumes the routines whose wait
// belongs to that pass. The count is taken up front, so routines started during the pass are not
// visited in it. Ended entries are erased only after the loop, which keeps the indices steady.
void Engine::ResumeRoutines(bool endOfFrame) {
    long long frame = Time::frameCount();
    size_t n = m_routines.size();
    bool anyDone = false;
    for (size_t i = 0; i < n; ++i) {
        RoutineState* st = m_routines[i].get();  // a resumed routine may start others and grow the list
        if (st->finished || st->stopped || st->running) {
            anyDone = true;
            continue;
        }
        if (st->frame > frame) continue;
        bool ready = false;
        using W = RoutineState::Wait;
        switch (st->wait) {
            case W::None: break;
            case W::EndOfFrame: ready = endOfFrame; break;
            case W::NextFrame: ready = !endOfFrame; break;
            // The small tolerance absorbs rounding: with due at 2.0 and the clock at 1.99999995,
            // the routine resumes now and not a frame late.
            case W::ScaledTime: ready = !endOfFrame && Time::timeAsDouble() + 1e-7 >= st->due; break;
            case W::RealTime: ready = !endOfFrame && Time::unscaledTimeAsDouble() + 1e-7 >= st->due; break;
            case W::Until:
                if (!endOfFrame) {
                    // A condition that throws is logged and leaves ready false, so the routine
                    // keeps waiting and is asked again next frame.
                    Guarded("WaitUntil", st->host ? st->host->name() : "?", [&] { ready = st->until(); });
                }
                break;
        }
        if (ready) {
            // A copy, not a reference into the list: the resumed routine may start others and make
            // the vector reallocate.
            auto keep = m_routines[i];
            ResumeChain(keep);
            anyDone |= keep->finished || keep->stopped;
        }
    }
    if (anyDone) std::erase_if(m_routines, [](auto& r) { return r->finished || r->stopped; });
}

void Engine::RunStarts() {
    // Start runs once, before the component's first Update; components added by a Start go next frame.
    auto pending = std::move(m_pendingStart);
    m_pendingStart.clear();
    std::vector<Component*> keep;
    for (Component* c : pending) {
        if (!c || c->IsDestroyed() || c->m_started) continue;
        // Not ready yet, for instance on an inactive object: it stays pending and is tried again
        // each frame.
        if (!c->isActiveAndEnabled() || !c->m_awoken || c->m_destroyQueued) {
            keep.push_back(c);
            continue;
        }
        // Set before the call, so a Start that throws is not repeated and Update still follows.
        c->m_started = true;
        Guarded("Start", c->name(), [&] { c->Start(); });
    }
    keep.insert(keep.end(), m_pendingStart.begin(), m_pendingStart.end());
    m_pendingStart = std::move(keep);
}

// Walks by index up to the count at entry, because an Update may add components and grow the list.
// Those have not started yet and get their first Update in a later frame. m_enableSent keeps out
// components between OnDisable and the next OnEnable.
void Engine::RunUpdates(bool late) {
    size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_started || !c->m_enableSent || c->m_destroyQueued || c->IsDestroyed()) continue;
        if (c->m_gameObject->m_destroyQueued) continue;
        if (late)
            Guarded("LateUpdate", c->name(), [&] { c->LateUpdate(); });
        else
            Guarded("Update", c->name(), [&] { c->Update(); });
    }
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}
void Engine::RemoveFrameHook(int id) {
    // Only the function is cleared, so a hook may remove itself or another while RunHooks is
    // looping; RunHooks erases the empty entries after its loop.
    for (auto& h : m_hooks)
        if (h.id == id) h.fn = nullptr;
}
int Engine::AddResetHook(std::function<void()> hook) {
    m_resetHooks.push_back(std::move(hook));
    return static_cast<int>(m_resetHooks.size());
}

void Engine::RunHooks(FramePhase phase) {
    size_t n = m_hooks.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_hooks[i].phase != phase || !m_hooks[i].fn) continue;
        auto fn = m_hooks[i].fn;  // the hook may add hooks
        Guarded("frame hook", "engine", fn);
    }
    std::erase_if(m_hooks, [](auto& h) { return !h.fn; });
}

void Engine::Step() {
    float delta = m_backend ? m_backend->NextDelta() : m_defaultDelta;
    Step(delta);
}

// The clock moves before anything else runs, because waits compare their due time and frame number
// with it. Destruction follows the last hooks, so an object destroyed during the frame remains
// usable until then. Compact runs while m_inFrame is still set, after all loops over components
// are over.
void Engine::Step(float delta) {
    m_inFrame = true;
    if (m_backend) m_backend->PollEvents();
    Time::AdvanceFrame(delta);
    Input::BeginFrame();
    g_phase = Phase::Update;
    SceneManager::Get().Tick();
    RunStarts();
    RunHooks(FramePhase::BeforeUpdate);
    RunUpdates(false);
    ResumeRoutines(false);
    RunHooks(FramePhase::AfterRoutines);
    RunUpdates(true);
    RunHooks(FramePhase::AfterLateUpdate);
    g_phase = Phase::EndOfFrame;
    ResumeRoutines(true);
    RunHooks(FramePhase::EndOfFrame);
    g_phase = Phase::Idle;
    ProcessDestroys();
    Compact();
    Input::EndFrame();
    m_inFrame = false;
    if (m_backend) m_backend->Present();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !Application::IsQuitting(); ++i) Step();
}

// The condition is tested before each step and once after the last: a budget of 3 means at most 3
// steps and 4 tests, and a budget of 0 still tests once.
bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Engine::Shutdown() {
    // A suspended routine's frame holds its locals and the routines it awaits; nothing resumes it
    // again, so it is destroyed here rather than left behind.
    auto dropRoutines = [this] {
        for (auto& st : m_routines) {
            st->stopped = true;
            if (st->root && !st->running) st->root.destroy();
            st->root = {};
            st->leaf = {};
        }
        m_routines.clear();
    };
    // Routines go first, so their locals are released while the objects they may point to still
    // exist.
    dropRoutines();
    std::vector<GameObject*> roots;
    for (auto& o : m_objects)
        if (!o->IsDestroyed() && !o->m_transform->parent()) roots.push_back(o.get());
    for (GameObject* r : roots)
        if (!r->IsDestroyed()) DestroyObjectTree(r);
    dropRoutines();  // any that an OnDestroy started
    m_componentsDirty = true;
    Compact();
    m_objects.clear();
    m_components.clear();
    m_pendingStart.clear();
    m_destroyQueue.clear();
    m_delayed.clear();
}

// The frame and reset hooks themselves stay registered, so layers need not add them again for the
// new world.
void Engine::Reset() {
    Shutdown();
    // Layers drop their state once the objects that used it are gone.
    auto hooks = m_resetHooks;
    for (auto& h : hooks) Guarded("reset hook", "engine", h);
    // Last, so that whatever the layers still call while they let go finds the old world's owners.
    WorldState::Reset();
    SceneManager::Get().Reset();
    Time::Reset();
    Input::Reset();
    Random::InitState(0x5eed);
    Screen::Reset();
    Application::Reset();
    // Whether the log echoes is carried over the reset; the rest of its state is not.
    bool echo = Log::Echo();
    Log::Reset();
    Log::SetEcho(echo);
}

void ResetWorld() { Engine::Get().Reset(); }

}  // namespace platform
