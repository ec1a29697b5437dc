#pragma once
// A straight or bent laser beam from a weapon to its target, drawn by the line renderer of its
// template after its laser row. It hits once (after its fade-in), fades out after the row's duration
// and removes itself.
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
class Weapon;
namespace platform {
class LineRenderer;
}

class Laser : public BaseGO<Laser> {
public:
    std::shared_ptr<ItemConfigLaser> ConfigLine;
    // The weapon that fired it; none for a beam without a launcher.
    Weapon* Owner = nullptr;
    platform::LineRenderer* LaserLineRenderer = nullptr;

    void Init(const std::string& id, Weapon* owner);
    // The completion runs once, at the hit (after the hit weapon's attack when the row has one).
    void StartCreate(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                     std::function<void()> completion);
    // n widths give the width curve n keys, each the width over the largest, and the largest becomes
    // the width multiplier (0 without widths).
    void SetWidths(const std::vector<float>& widths);
    void SetColor(platform::Color color);
    void SetEmissionColor(const HDRColor& color);
    void SetPositions(platform::Vector3 source, platform::Vector3 target);
    void UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> completion);
    // With isRemove the beam leaves the unit manager's list and goes back to its pool.
    void Kill(bool isRemove);

    // What both beam kinds do alike with their row.
    // The beam's points: the start (with IsUseLauncherPosToStart), the row's control points, the end
    // (with IsUseTargetPosToEnd); start and end first moved where the row's custom positions say.
    static std::vector<platform::Vector3> GetPoints(const ItemConfigLaser& row, Weapon* owner,
                                                    platform::Vector3 source, platform::Vector3 target);
    static std::vector<float> WidthsOf(const ItemConfigLaser& row);
    static void PlayEnds(const ItemConfigLaser& row, platform::Vector3 first, platform::Vector3 last);
    // On the target cell's unit, else at `pos`.
    static void PlayImpact(const ItemConfigLaser& row, HexCell* targetCell, platform::Vector3 pos);
    // The row's hit weapon from `pos` (or the firing unit), then the completion; at once without one.
    static void FireHitWeapon(const ItemConfigLaser& row, Weapon* owner, platform::Vector3 pos, HexCell* sourceCell,
                              HexCell* targetCell, std::function<void()> completion);

    // The beam's alpha; 0 to 1 while it fades in and out.
    float Alpha() const { return m_alpha; }
    void OnDespawned() override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void Hit(HexCell* targetCell, platform::Vector3 last, std::function<void()> completion);
    void SetAlpha(float alpha);
    // Nothing draws without a line renderer: said once per beam, the beam's timing is kept.
    bool HasLine();

    float m_alpha = 1;
    LogOnce m_log;
};
