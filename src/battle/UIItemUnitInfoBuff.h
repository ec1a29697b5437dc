#pragma once
// One row of the detail panel's buff, keyword and attachment lists, with its explanation on hover.
// Pooled as "UIItemUnitInfoBuff".
#include <string>

#include "core/Reflected.h"
#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

class Unit;
class UIPopDescBox;
namespace platform {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Label;
}  // namespace platform

class UIItemUnitInfoBuff : public BaseUI {
public:
    // Buff texts may read the stacks of the row ("[Ref:StacksCount]").
    REFLECTED(UIItemUnitInfoBuff);

    platform::HorizontalLayoutGroup* LayoutGroup = nullptr;
    platform::Image* BuffIcon = nullptr;
    platform::Label* BuffName = nullptr;
    platform::Image* MiniIcon = nullptr;
    platform::Label* MiniName = nullptr;
    std::string PopMsg;
    int StacksCount = 0;
    UIPopDescBox* DescBox = nullptr;
    Unit* ShowingUnit = nullptr;

    void InitWithBuff(const std::string& id, Unit* target);
    void InitWithKeyword(const std::string& id, Unit* target);
    void InitWithAttachment(const std::string& id, Unit* target);
    // `icon` is a sprite path; empty for none.
    void InitWithCustom(int stackCount, const std::string& popMsg, const std::string& icon, const std::string& name,
                        Unit* target, bool isCenter, bool isHighlight);

    void OnPointerEnter();
    void OnPointerExit();
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;

private:
    // What every form shares: white icon and name, no mini icon, the alignment.
    void Fill(int stacks, const std::string& popMsg, const std::string& icon, platform::Color iconColor,
              const std::string& name, Unit* target, bool isCenter);
};
