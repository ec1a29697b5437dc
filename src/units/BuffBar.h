#pragma once
// The bar of a unit's buff icons: one icon per shown buff with its stack count. The buffs call it
// before they change their own count, so the icon showing the current count is the one changed.
#include <string>
#include <vector>

#include "units/BaseUnitBar.h"

class Buff;
class BuffIcon;
namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform

class BuffBar : public BaseUnitBar {
public:
    platform::GridLayoutGroup* Content = nullptr;
    std::string PrefabName = "BuffIcon";

    virtual void Init(Unit* unit);
    virtual void RemoveBuffStack(Buff* buff, int stacks = 1);
    virtual void RemoveBuffIcon(Buff* buff);
    // Icons for the unit's buffs in container order, except hidden ones.
    virtual void Refresh(Unit* unit);
    virtual void Clear();
    // An icon when the row shows on the bar, then the attached text.
    void AddNewBuff(Buff* buff);
    void AddBuffStacks(Buff* buff, int stack = 1);
    void OnCanvasGroupFadeOut() override;

    void OnSpawned() override;

    static void BuildTemplate(platform::GameObject& go);

private:
    std::vector<BuffIcon*> Icons() const;
    // From the last icon to the first: the row's icon showing the buff's current count.
    BuffIcon* FindIcon(Buff* buff) const;
};
