#pragma once
// A lightning beam after its laser row: bolts run along the row's path through pooled point
// objects, the impact comes after the row's fade-in, and the beam goes back to its pool once the
// last bolt can have died out. The first use of a fresh object warms its bolts up for a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"
#include "platform/vfx/LightningBoltPath.h"

class HDRColor;
class HexCell;
class ItemConfigLaser;
class Weapon;

class Lightning : public BaseGO<Lightning> {
public:
    std::shared_ptr<ItemConfigLaser> ConfigLine;
    Weapon* Owner = nullptr;
    platform::LightningBoltPath* LightningBolt = nullptr;
    bool IsFirstCreate = true;

    void Init(const std::string& id, Weapon* owner);
    void SetColor(platform::Color color);
    void SetEmissionColor(const HDRColor& color);
    void SetPositions(platform::Vector3 source, platform::Vector3 target);
    void SetLightningPath(const std::vector<platform::Vector3>& points);
    // The callback runs once, at the impact (after the hit weapon when the row has one).
    void StartCreate(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                     std::function<void()> callback);
    void DelayStartCreate(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                          std::function<void()> callback);
    void UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> callback);
    // Ends the pending impact, removal and warm-up and returns the point objects; with isRemove the
    // beam leaves the unit manager's list and goes back to its pool.
    void Kill(bool isRemove);

    void OnDespawned() override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    platform::Vector3 FirstPoint() const;
    platform::Vector3 LastPoint() const;
    void ReturnPoints();

    std::vector<platform::Transform*> m_points;
    std::vector<uint32_t> m_timers;
    // Counts the uses; a deferred step of an earlier use finds it changed and does nothing.
    int m_use = 0;
    // The component's settings as the template made them.
    platform::LightningBoltSettings m_templateSettings;
};
