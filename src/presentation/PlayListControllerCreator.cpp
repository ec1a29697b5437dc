/*
 * Sets up an object with a pool transform and a template controller, and makes further controllers
 * on request. Build fills in the references before it switches the object on, because Awake uses
 * ControllerPool. ClonePrefab does not copy the template whole: it adds a new controller and takes
 * over isShuffle alone.
 */
#include "presentation/PlayListControllerCreator.h"

#include "platform/audio/Playlists.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

PlayListControllerCreator* PlayListControllerCreator::Build(platform::Transform* parent) {
    auto* go = platform::GameObject::Create("PlayListControllerCreator", parent);
    go->SetActive(false);
    auto* creator = go->AddComponent<PlayListControllerCreator>();
    creator->ControllerPool = platform::GameObject::Create("ControllerPool", go->transform())->transform();
    auto* prefab = platform::GameObject::Create("PlaylistController", go->transform());
    // The template stays off, since it serves only as a source of settings.
    prefab->SetActive(false);
    prefab->AddComponent<platform::audio::PlaylistController>();
    creator->Prefab = prefab;
    go->SetActive(true);
    return creator;
}

void PlayListControllerCreator::Awake() {
    SingletonMono<PlayListControllerCreator>::Awake();
    // The root is marked rather than the pool, so that the whole tree above the pool outlives a
    // scene change.
    if (DontDestroyCrossScenes && ControllerPool)
        ControllerPool->root()->gameObject()->SetDontDestroyOnLoad(true);
}

platform::audio::PlaylistController* PlayListControllerCreator::ClonePrefab() const {
    platform::Transform* pool = ControllerPool.Get();
    auto* go = platform::GameObject::Create("PlaylistController", pool);
    if (pool) go->transform()->SetPosition(pool->position());
    auto* controller = go->AddComponent<platform::audio::PlaylistController>();
    // Without a live template the new controller keeps its default isShuffle.
    if (platform::GameObject* prefab = Prefab.Get())
        if (auto* model = prefab->GetComponent<platform::audio::PlaylistController>())
            controller->isShuffle = model->isShuffle;
    return controller;
}
