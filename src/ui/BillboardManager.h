/*
 * Declares the manager and its public map, which ties each followed transform to its billboard.
 */
#pragma once
// Keeps at most one billboard per followed object and picks its template by side.
#include <map>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/EBillboardSide.h"

class UIBillboard;
namespace platform {
class Transform;
}

class BillboardManager : public Singleton<BillboardManager> {
public:
    // Template names end in the corner they serve; GetPrefabNameBySide maps the six fixed sides
    // onto these four, with Left sharing LT and Right sharing RT.
    static constexpr const char* UIBillboardPrefabNameRT = "UIBillboardRT";
    static constexpr const char* UIBillboardPrefabNameLT = "UIBillboardLT";
    static constexpr const char* UIBillboardPrefabNameRB = "UIBillboardRB";
    static constexpr const char* UIBillboardPrefabNameLB = "UIBillboardLB";

    // Keys are compared by address and are not dereferenced by the manager's methods. A weak value
    // can expire while its entry remains, so check Get() for null.
    std::map<const platform::Transform*, platform::Weak<UIBillboard>> AllBillboards;

    UIBillboard* CreateBillboard(const std::string& name, const std::string& desc, const std::string& icon,
                                 platform::Transform* followTarget, EBillboardSide side,
                                 platform::Vector2 offset, float fadeInTime);
    void RemoveBillboard(const platform::Transform* followTarget);
    // For callers that hold the billboard; works even when its target is already gone.
    void RemoveBillboard(UIBillboard* billboard);
    void ClearBillboards();
    bool IsTargetBindedWithBillboard(const platform::Transform* target) const;
    std::string GetPrefabNameBySide(const platform::Transform* target, EBillboardSide side) const;

private:
    friend class Singleton<BillboardManager>;
    BillboardManager() = default;
};
