#pragma once
// The visual-effects service: looping effects by row id, the camera-shake switch the options set and
// the camera shake.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"

// One looping effect of a visual-effect row, playing at a world position until removed.
namespace platform {
class GameObject;
}

struct LoopVFX {
    std::string ID;
    platform::Vector3 Position;
};

class VFXManager : public Singleton<VFXManager> {
public:
    // When false, camera shakes do nothing.
    bool IsOpenCameraShake = true;

    // Shakes the battle camera's local position; once the last running shake ends the cameras go
    // back to their rig's origin.
    void ShakeCamera(int shakeNum, platform::Vector3 amount, platform::Vector3 rotation, float distance,
                     float speed, float decay);

    // None for an empty id. The effect lives until RemoveLoopVFX.
    LoopVFX* PlayVFXAtPosLoop(const std::string& id, platform::Vector3 pos);
    // A looping effect that follows the target; until effects move, it stays where the target is now.
    LoopVFX* PlayVFXFollowTargetLoop(const std::string& id, const platform::GameObject* target);
    // Plays a row once at a position; the plays are noted in order.
    void PlayVFXAtPosOneShot(const std::string& id, platform::Vector3 pos);
    std::vector<LoopVFX> PlayedOneShotVFXs;
    // At once, or once its particles have ended; either way the object is gone on return.
    void RemoveLoopVFX(LoopVFX* effect, bool isInstantly);

    // The looping effects now playing, oldest first.
    std::vector<std::unique_ptr<LoopVFX>> PlayingLoopVFXs;
    struct RemovedLoopVFX {
        std::string ID;
        bool IsInstantly = false;
    };
    // Every removal, in order: what the screen stopped showing and how.
    std::vector<RemovedLoopVFX> RemovedLoopVFXs;

private:
    friend class Singleton<VFXManager>;
    VFXManager() = default;
};
