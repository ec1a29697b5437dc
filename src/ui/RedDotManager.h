#pragma once
// At most one red dot per interface element, so any screen can ask for a dot without counting.
#include <map>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class UIRedDot;
namespace platform {
class Transform;
}

class RedDotManager : public Singleton<RedDotManager> {
public:
    std::map<const platform::Transform*, platform::Weak<UIRedDot>> AllRedDots;

    UIRedDot* CreateRedDot(platform::Transform* tran);
    // An element that has a dot keeps it; the new offset is not applied.
    UIRedDot* CreateRedDot(platform::Transform* tran, platform::Vector2 offset);
    void RemoveRedDot(const platform::Transform* tran);
    void ClearRedDots();

private:
    friend class Singleton<RedDotManager>;
    RedDotManager() = default;
};
