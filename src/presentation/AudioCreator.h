#pragma once
// The scene object that holds the sound-group package's dynamic creator and the pool of idle
// variation objects the audio router recycles.
#include "core/SingletonMono.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}

class AudioCreator : public SingletonMono<AudioCreator> {
public:
    platform::Weak<platform::Transform> VariationPool;

    // The object with its creator and pool, as the scene holds it.
    static AudioCreator* Build(platform::Transform* parent = nullptr);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
