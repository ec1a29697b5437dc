#pragma once
// The sound-group package: named groups of weighted variations, each group on a bus with its own
// master volume, played once 2D, at a position or following a transform, and stopped by group,
// by transform or both. Groups are made by a creator component from a group template object and
// its variation children. Every call is recorded in order with its frame, so a run without a
// device can be checked as well as heard; with an output the variation's clip file plays.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace platform::audio {

enum class SpatialMode { TwoD, ThreeD };

// How a variation is played: its clip, chance, level, pitch, weight, loops, silence and fades.
struct VariationFields {
    std::shared_ptr<AudioClip> clip;
    int probabilityToPlay = 100;  // percent
    float volume = 1;
    float pitch = 1;
    int weight = 1;  // 0: never chosen
    bool loop = false;
    float dopplerLevel = 1;
    bool useCustomLooping = false;
    int minCustomLoops = 1;
    int maxCustomLoops = 1;
    bool useIntroSilence = false;
    float introSilenceMin = 0;
    float introSilenceMax = 0;
    bool useFades = false;
    float fadeInTime = 0;
    float fadeOutTime = 0;
};

// One way a group can sound, as an object under its group template.
class SoundVariation : public Component, public VariationFields {
protected:
    bool WantsFrameCalls() const override { return false; }
};

// The group object a creator turns into a package group; its variations are its active children.
class SoundGroupTemplate : public Component {
public:
    std::string busName;
    int busIndex = 0;
    float groupMasterVolume = 1;
    SpatialMode spatialMode = SpatialMode::ThreeD;

protected:
    bool WantsFrameCalls() const override { return false; }
};

// Makes package groups from the group templates under its object, once: when it starts (with
// createOnAwake) or when told to. Its buses come first after the package's built-in bus options.
class DynamicSoundGroupCreator : public Component {
public:
    // The "no bus" and "new bus" entries that come before a creator's own buses.
    static constexpr int BuiltInBusOptions = 2;

    bool createOnAwake = true;
    bool removeGroupsOnSceneChange = true;
    std::vector<std::string> busList;

    // New objects made from the creator's templates at a position, under a parent.
    GameObject* InstantiateGroupTemplate(Transform* parent, Vector3 position) const;
    GameObject* InstantiateVariationTemplate(Transform* parent, Vector3 position) const;

    // Registers every group template under the object not registered yet; nothing once done,
    // until the flag is reset.
    void CreateItems();
    bool itemsCreated() const { return m_itemsCreated; }
    void ResetItemsCreated() { m_itemsCreated = false; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    bool m_itemsCreated = false;
    std::vector<std::string> m_madeGroups;
};

}  // namespace platform::audio
