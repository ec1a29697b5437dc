#pragma once
// The bar of command point icons above a unit, one icon per point in the unit's list order.
#include <string>

#include "units/BaseUnitBar.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform
class CommandPoint;
class CommandPointIcon;

class CommandPointBar : public BaseUnitBar {
public:
    // The grid holding the icons.
    platform::GridLayoutGroup* Content = nullptr;
    std::string PrefabName = "CommandPointIcon";

    virtual void Init(Unit* unit);
    // A new icon that fades in; only the newest icon glows, and only where the human side sees the unit.
    virtual void Add(const CommandPoint& point);
    // The last icon showing the point's picture leaves the grid at once and fades out.
    virtual void Remove(const CommandPoint& point);
    // Icon i shows the picture of the unit's point i.
    virtual void Sort(Unit* unit);
    virtual void Clear();
    virtual void RemoveAllIcon();

    void OnSpawned() override;

    static void BuildTemplate(platform::GameObject& go);

private:
    std::vector<CommandPointIcon*> Icons() const;
};
