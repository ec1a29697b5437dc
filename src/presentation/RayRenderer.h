#pragma once
// A curved ray beam from a weapon (or an effect) to its target, after its laser row: the Bezier ray
// mesh fades in, the impact comes at the end of the fade-in, and the beam fades out and goes back to
// its pool after the row's duration. A kill ends whatever of this was still to come.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"

class HexCell;
class ItemConfigLaser;
class Weapon;
namespace platform {
class BezierRayMesh;
}

class RayRenderer : public BaseGO<RayRenderer> {
public:
    std::shared_ptr<ItemConfigLaser> ConfigLine;
    // The weapon that fired it; none when an effect made the beam.
    Weapon* Owner = nullptr;
    platform::BezierRayMesh* Ray = nullptr;

    void Init(const std::string& id, Weapon* owner);
    void SetColor(platform::Color color);
    void SetPositions(platform::Vector3 source, platform::Vector3 target);
    // The callback runs once, at the impact (after the hit weapon when the row has one).
    void StartCreate(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                     std::function<void()> callback);
    void UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> callback);
    // Ends the pending fades and the impact; with isRemove the beam leaves the unit manager's list
    // and goes back to its pool.
    void Kill(bool isRemove);

    // Lays a ray mesh out along a path of 2 points (straight) or of at least 4 (the cubic through the
    // first four); the start is lifted 0.05 when it meets the end. False for other paths, which
    // have no ray layout.
    static bool LayOut(platform::BezierRayMesh& ray, std::vector<platform::Vector3> path);
    // Each ray's own copy of its material, so that tints stay per object.
    static void CopyRayMaterials(platform::BezierRayMesh& ray);
    // Tweens every ray's tint from its current value to `to`, calling `onLast` when the last ends.
    static void FadeRays(platform::BezierRayMesh& ray, const void* owner, const std::vector<platform::Color>& from,
                         const std::vector<platform::Color>& to, float duration, std::function<void()> onLast);

    void OnDespawned() override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void Impact(HexCell* targetCell, std::function<void()> callback);
    std::vector<platform::Color> Colors(float share) const;
    platform::Color m_color = platform::Color::white();
    bool m_isLaidOut = false;
};
