#pragma once
// Scenes registered by name and built by a function; loading one replaces the loaded objects except
// those kept across loads. Asynchronous loads report progress over a few frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool isLoaded() const { return m_loaded; }

private:
    friend class SceneManager;
    std::string m_name;
    bool m_loaded = false;
};

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

class SceneManager {
public:
    static SceneManager& Get();
    // A scene is a function that creates its objects in the active scene.
    void Register(const std::string& name, std::function<void()> build);
    bool IsRegistered(const std::string& name) const;
    // Replaces the active scene at once: its objects are destroyed at the end of the frame.
    bool LoadScene(const std::string& name);
    // Loads over a few frames; progress stops at 0.9 until scene activation is allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene* GetActiveScene() const { return m_active; }
    // The scene that holds objects kept across loads.
    Scene* DontDestroyScene() const { return m_keep.get(); }
    int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    void RemoveSceneLoadedListener(int id);
    void SetAsyncLoadFrames(int frames) { m_asyncFrames = frames < 1 ? 1 : frames; }

    void Tick();   // engine side: advances asynchronous loads
    void Reset();

private:
    SceneManager();
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    Scene* FindOrMake(const std::string& name);
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_keep;
    Scene* m_active = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> m_builders;
    std::vector<Pending> m_pending;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> m_listeners;
    int m_nextId = 1;
    int m_asyncFrames = 3;
};

}  // namespace platform
