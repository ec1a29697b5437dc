/*
 * Builds the inactive holder object, wires its group creator and variation pool, and then
 * activates it, so Awake finds the pool set.
 */
#include "presentation/AudioCreator.h"

#include "platform/audio/SoundGroups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

AudioCreator* AudioCreator::Build(platform::Transform* parent) {
    auto* go = platform::GameObject::Create("AudioCreator", parent);
    go->SetActive(false);  // wired before its creation hook runs
    go->AddComponent<platform::audio::DynamicSoundGroupCreator>();
    auto* creator = go->AddComponent<AudioCreator>();
    creator->VariationPool = platform::GameObject::Create("VariationPool", go->transform())->transform();
    go->SetActive(true);
    return creator;
}

void AudioCreator::Awake() {
    SingletonMono<AudioCreator>::Awake();
    // The mark goes on the topmost object above the pool, which also covers a parent given to
    // Build.
    if (DontDestroyCrossScenes && VariationPool)
        VariationPool->root()->gameObject()->SetDontDestroyOnLoad(true);
}
