#pragma once
// The one service every subsystem shows particle effects through: a row of the effect table names
// the particle template and its options (delay, sound, scale, offset, density, layer, colour,
// texture, camera shake, shockwave, background turn, focus, slow motion, sub-effects). It also flies
// money and attachment icons, shakes the camera for critical hits and takes the camera-filter calls.
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/RecentList.h"
#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenHandle.h"
#include "presentation/CameraFilterVFX.h"
#include "presentation/ECameraFilter.h"

class Player;
class ItemConfigVFX;

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}

// A looping effect handed to its caller, who keeps it until RemoveLoopVFX.
struct LoopVFX {
    std::string ID;
    platform::Vector3 Position;
    platform::Quaternion Rotation = platform::Quaternion::identity();
    const platform::GameObject* FollowTarget = nullptr;
    // A hidden effect (a buff's loop on a unit the human side cannot see) is inactive until shown.
    bool IsActive = true;
    // The row's template taken from the loop pool; empty where no effect table exists (tools, tests
    // that build none), so the caller's slot still stands for the state.
    platform::Weak<platform::ParticleSystem> Effect{};
};

class VFXManager : public Singleton<VFXManager> {
public:
    // The player's camera-shake option; the options set it at start-up. While false no shake starts.
    bool IsOpenCameraShake = false;
    // The running turn of the space background; a new one kills it.
    platform::TweenHandle RotateBackgroundTweener;

    // After the row's delay: the effect at the position (turned by the rotation), its options, then its
    // sub-effects at the same position.
    void PlayVFXAtPosOneShot(const std::string& id, platform::Vector3 pos,
                             platform::Quaternion rotation = platform::Quaternion::identity());
    // The effect at once (inactive while its delay runs); none when the row names no template.
    LoopVFX* PlayVFXAtPosLoop(const std::string& id, platform::Vector3 pos);
    LoopVFX* PlayVFXFollowTargetLoop(const std::string& id, platform::GameObject* target);
    void PlayVFXAtUILayerOneShot(const std::string& id, platform::Vector3 pos);
    LoopVFX* PlayVFXAtUILayerLoop(const std::string& id, platform::Vector3 pos);
    LoopVFX* PlayVFXAtUIFollowTargetLoop(const std::string& id, platform::GameObject* target);
    // At once, or once its visible particles have played out; none is accepted.
    void RemoveLoopVFX(LoopVFX* effect, bool isInstantly);

    // The row's shake fields, or explicit ones; the later of overlapping shakes puts the cameras back.
    void ShakeCamera(const ItemConfigVFX& row);
    void ShakeCamera(int shakeNum, platform::Vector3 amount, platform::Vector3 rotation, float distance,
                     float speed, float decay);

    // Up to 12 icons fly from the position to the side's money (the opponent's intention centre for
    // a side that is not the player's); nothing for an amount of 0 or less.
    void PlayAddMoneyVFX(platform::Vector3 from, Player* player, const std::string& id, int amount);
    // Icons fly between the human's money icon and the opponent's intention centre, towards the thief.
    void PlayMoneyStolenVFX(Player* thief, Player* victim, const std::string& id, int amount);
    // `count` icons of the attachment fly from the screen centre to the commander portrait.
    void PlayAddAttachmentVFX(Player* player, const std::string& id, int count);

    // Filter requests are accepted in any order and show nothing: adding returns none, which
    // removing accepts. A `CameraFilterVFX` applied on a camera is what a filter would look like.
    CameraFilterVFX* AddCameraFilterVFX(ECameraFilter filter, std::vector<std::any> args = {});
    void RemoveCameraFilterVFX(ECameraFilter filter);
    void RemoveCameraFilterVFX(CameraFilterVFX* filter);
    void ClearAllCameraFilterVFX();

    // Applies a row's options to a spawned effect.
    void SetVFX(const ItemConfigVFX& row, platform::ParticleSystem& effect);
    // The battle's effect layer while a stage runs, the star map's otherwise.
    platform::Transform* GetParent() const;
    // The screen-distortion ring of a row that asks for one, returned to the main pool ShockwaveTime +
    // 0.1 s later; none when the row asks for none.
    platform::Transform* PlayShockwave(const ItemConfigVFX& row, platform::Vector3 pos);

    // What was asked lately, in order: every one-shot play, the money fly-outs, the removed loops and
    // the filter calls ("Add EnemyTurn", "Remove EnemyTurn", "ClearAll").
    RecentList<LoopVFX> PlayedOneShotVFXs;
    struct MoneyVFX {
        Player* To = nullptr;
        Player* From = nullptr;
        std::string ID;
        int Amount = 0;
        platform::Vector3 Start{};
    };
    RecentList<MoneyVFX> MoneyVFXs;
    std::vector<std::unique_ptr<LoopVFX>> PlayingLoopVFXs;
    struct RemovedLoopVFX {
        std::string ID;
        bool IsInstantly = false;
    };
    RecentList<RemovedLoopVFX> RemovedLoopVFXs;
    RecentList<std::string> CameraFilterRequests;

private:
    friend class Singleton<VFXManager>;
    enum class Entry { PosLoop, FollowTargetLoop, UILayerOneShot, UILayerLoop, UIFollowTargetLoop };
    // The five entry points that spawn at once.
    LoopVFX* PlayNow(Entry entry, const std::string& id, platform::Vector3 pos, platform::GameObject* target);
    // The row, or none where no effect table exists; an id missing from the table gives its default row.
    std::shared_ptr<ItemConfigVFX> Row(const std::string& id) const;
    // False, with one error line per name, for a template no pool knows.
    bool HasTemplate(const std::string& prefab);
    void HandleFog(const ItemConfigVFX& row, platform::ParticleSystem& effect, platform::GameObject* target);
    static void TurnLikeRow(const ItemConfigVFX& row, platform::ParticleSystem& effect);
    std::set<std::string> m_unknownTemplates;
    VFXManager() = default;
};
