#pragma once
// A railgun streak from a weapon to its target: the particle lines of its controller run their
// progress over the drawn duration, the shot hits after the row's fade-in and the streak removes
// itself once its time is over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"
#include "units/LogOnce.h"

class HDRColor;
class HexCell;
class ItemConfigLaser;
class Laser;
class RailgunController;
class Weapon;

class Railgun : public BaseGO<Railgun> {
public:
    std::shared_ptr<ItemConfigLaser> ConfigLine;
    Weapon* Owner = nullptr;
    ::RailgunController* RailgunController = nullptr;
    // The streak's end point.
    platform::Vector3 TargetPos;
    // Seconds the lines take to run their progress, drawn at set-up.
    float Duration = 0;

    // Streaks follow the lasers' time scale.
    float TimeScale() const override;

    void Init(const std::string& id, Weapon* owner);
    // The completion runs once, at the hit (after the hit weapon's attack when the row has one).
    void StartCreate(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                     std::function<void()> completion);
    // One of the widths, drawn at random, becomes the controller's width (0 without widths).
    void SetWidths(const std::vector<float>& widths);
    void SetColor(platform::Color color);
    void SetEmissionColor(const HDRColor& color);
    void SetSortingLayer(int order);
    void SetPositions(platform::Vector3 source, platform::Vector3 target);
    void UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> completion);
    void Kill(bool isRemove);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    bool HasController();
    LogOnce m_log;
};
