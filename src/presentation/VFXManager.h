#pragma once
// The visual-effects service: looping effects by row id, the camera-shake switch the options set and
// the camera shake.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "presentation/ECameraFilter.h"

class Player;
class CameraFilterVFX;
class ItemConfigVFX;

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}

// One effect of a visual-effect row at a world position; a looping one plays until removed and may
// follow an object (never read through, only compared).
struct LoopVFX {
    std::string ID;
    platform::Vector3 Position;
    platform::Quaternion Rotation = platform::Quaternion::identity();
    const platform::GameObject* FollowTarget = nullptr;
    // A hidden effect is stopped and inactive until shown again.
    bool IsActive = true;
    // What the screen shows: the row's template taken from the loop pool; empty when the row names
    // no template.
    platform::Weak<platform::ParticleSystem> Effect{};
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
    // Plays a row once at a position, turned by the rotation; the plays are noted in order.
    void PlayVFXAtPosOneShot(const std::string& id, platform::Vector3 pos,
                             platform::Quaternion rotation = platform::Quaternion::identity());
    // A looping effect that follows the target; none for an empty id or no target.
    LoopVFX* PlayVFXFollowTargetLoop(const std::string& id, platform::GameObject* target);
    std::vector<LoopVFX> PlayedOneShotVFXs;
    // ---- card trails (VFXManagerTrails.cpp) ----
    // A looping effect on the interface effect layer that follows the target; none for an empty id
    // or no target.
    LoopVFX* PlayVFXAtUIFollowTargetLoop(const std::string& id, platform::GameObject* target);
    // The screen-distortion ring of a row that asks for a shockwave, taken from the main pool at the
    // position and returned to it ShockwaveTime + 0.1 s later; none when the row asks for none.
    platform::Transform* PlayShockwave(const ItemConfigVFX& row, platform::Vector3 pos);
    // `count` times the attachment's icon flies to the human side's portrait; comes with the
    // attachments' presentation.
    void PlayAddAttachmentVFX(Player* player, const std::string& id, int count);
    // ---- money (side resources) ----
    // Money taken from `victim` flies to `thief`; money gained flies from `from` to the side. Both
    // come with the money presentation; until then the plays are noted in order.
    struct MoneyVFX {
        Player* To = nullptr;
        Player* From = nullptr;
        std::string ID;
        int Amount = 0;
        platform::Vector3 Start{};
    };
    void PlayMoneyStolenVFX(Player* thief, Player* victim, const std::string& id, int amount);
    void PlayAddMoneyVFX(platform::Vector3 from, Player* player, const std::string& id, int amount);
    std::vector<MoneyVFX> MoneyVFXs;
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

    // Camera filters are never applied: adding gives no filter and removing changes nothing. The
    // requests are noted in order ("Add EnemyTurn", "Remove EnemyTurn", "ClearAll").
    CameraFilterVFX* AddCameraFilterVFX(ECameraFilter filter, std::vector<std::any> args = {});
    void RemoveCameraFilterVFX(ECameraFilter filter);
    void ClearAllCameraFilterVFX();
    std::vector<std::string> CameraFilterRequests;

private:
    friend class Singleton<VFXManager>;
    // After the row's delay: its effect template, where one is registered, then its shockwave.
    void PlayRowOneShot(const std::string& id, platform::Vector3 pos, platform::Quaternion rotation);
    // The row's template from the loop pool at the position under the parent, in the world under
    // fog handling, and with a target following it; none when the row names no registered template.
    platform::ParticleSystem* SpawnRowLoop(const std::string& id, platform::Vector3 pos, platform::GameObject* target,
                                           platform::Transform* parent, bool isInWorld);
    LoopVFX* AddLoop(const std::string& id, platform::Vector3 pos, platform::GameObject* target,
                     platform::Transform* parent, bool isInWorld);
    VFXManager() = default;
};
