/*
 * Switches between scenes built by registered functions, either at once through LoadScene or
 * through a queue that Tick advances and that ends in the same LoadScene. Scene objects hold only
 * a name and a loaded flag; the game objects stay in the engine's list and point to their scene.
 * The active scene, builders, listeners and queue are shared by the whole process until Reset.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().Objects())
        if (!o->IsDestroyed() && !o->transform()->parent() && o->scene() == this) out.push_back(o.get());
    return out;
}

SceneManager::SceneManager() { Reset(); }

SceneManager& SceneManager::Get() {
    static SceneManager m;
    return m;
}

// Loading a name again reuses its Scene. The scenes are held by pointer, so their addresses
// survive growth of the vector, until Reset.
Scene* SceneManager::FindOrMake(const std::string& name) {
    for (auto& s : m_scenes)
        if (s->name() == name) return s.get();
    m_scenes.push_back(std::make_unique<Scene>(name));
    return m_scenes.back().get();
}

void SceneManager::Register(const std::string& name, std::function<void()> build) {
    for (auto& b : m_builders)
        if (b.first == name) {
            b.second = std::move(build);
            return;
        }
    m_builders.emplace_back(name, std::move(build));
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return std::any_of(m_builders.begin(), m_builders.end(), [&](auto& b) { return b.first == name; });
}

bool SceneManager::LoadScene(const std::string& name) {
    auto it = std::find_if(m_builders.begin(), m_builders.end(), [&](auto& b) { return b.first == name; });
    if (it == m_builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // Objects kept across loads move to their own scene; the rest go at the end of the frame.
    for (auto& o : Engine::Get().Objects()) {
        GameObject* go = o.get();
        if (go->IsDestroyed() || go->transform()->parent()) continue;
        if (go->dontDestroyOnLoad()) continue;
        // Objects without a scene count as the active one's. This must come before the build: a
        // reload of the active scene reuses the same Scene, and its new objects would match too.
        if (go->scene() == m_active || go->scene() == nullptr) Destroy(go);
    }
    if (m_active) m_active->m_loaded = false;
    Scene* scene = FindOrMake(name);
    m_active = scene;
    scene->m_loaded = true;
    // Copied because the builder may register scenes, which can move the vector's elements and
    // invalidate the iterator.
    auto build = it->second;
    if (build) build();
    // A copy lets listeners add or remove listeners during the loop; one removed midway is still
    // called this time.
    auto listeners = m_listeners;
    for (auto& [id, l] : listeners) l(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        // An unknown name returns an operation that is already done, so a caller polling it does
        // not wait.
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    m_pending.push_back({name, op, m_asyncFrames});
    return op;
}

void SceneManager::Tick() {
    if (m_pending.empty()) return;
    // Only the front load advances, so loads finish in request order and one held back from
    // activation holds up those behind it.
    auto& p = m_pending.front();
    if (p.framesLeft > 0) {
        --p.framesLeft;
        // With 3 frames this gives 0.3, 0.6 and 0.9; the fourth Tick loads the scene.
        p.op->progress = 0.9f * (1.0f - static_cast<float>(p.framesLeft) / static_cast<float>(m_asyncFrames));
        return;
    }
    if (!p.op->allowSceneActivation) return;
    // Taken off the queue before loading, since the builder may queue another load or reset the
    // manager, which would leave p dangling.
    Pending done = std::move(p);
    m_pending.erase(m_pending.begin());
    // A scene whose building fails is reported like any frame call that fails, and the load still
    // completes, so nobody waits on it for ever.
    try {
        LoadScene(done.name);
    } catch (const std::exception& e) {
        Log::Exception(e.what(), "loading scene " + done.name);
    } catch (...) {
        Log::Exception("unknown exception", "loading scene " + done.name);
    }
    done.op->progress = 1;
    done.op->isDone = true;
    // Called last, so the callback sees the operation done with progress 1.
    if (done.op->completed) done.op->completed();
}

int SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    // Reset does not restart the ids, so an old id cannot remove a listener added later.
    int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}
void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(m_listeners, [id](auto& p) { return p.first == id; });
}

// Scene pointers obtained earlier are invalid after this, and scenes and listeners must be
// registered again.
void SceneManager::Reset() {
    m_pending.clear();
    m_scenes.clear();
    m_builders.clear();
    m_listeners.clear();
    // Kept outside m_scenes, so FindOrMake never returns it.
    m_keep = std::make_unique<Scene>("DontDestroyOnLoad");
    m_keep->m_loaded = true;
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_active = m_scenes.back().get();
    m_active->m_loaded = true;
    m_asyncFrames = 3;
}

}  // namespace platform
