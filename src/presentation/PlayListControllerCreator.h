#pragma once
// The scene object that holds the template playlist controller the audio router clones, one per
// music list, and the pool object the clones are placed at.
#include "core/SingletonMono.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Transform;
namespace audio {
class PlaylistController;
}
}  // namespace platform

class PlayListControllerCreator : public SingletonMono<PlayListControllerCreator> {
public:
    platform::Weak<platform::Transform> ControllerPool;
    platform::Weak<platform::GameObject> Prefab;

    static PlayListControllerCreator* Build(platform::Transform* parent = nullptr);
    // A new controller object made from the template, at the pool's position, under the pool.
    platform::audio::PlaylistController* ClonePrefab() const;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
