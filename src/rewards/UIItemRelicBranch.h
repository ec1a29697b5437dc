#pragma once
// One row "UIItemRelicBranch" of the relic tree: a trunk (an age's title over its coloured
// background) or a branch (a year and a chain of relic entries hanging right or left of the trunk
// line, each entry after a connector "UIItemItemLink").
#include <string>
#include <vector>

#include "ui/BaseUI.h"

class UIItemItem;
namespace platform {
class Image;
class Label;
class RectTransform;
class ToggleGroup;
class Transform;
}  // namespace platform

class UIItemRelicBranch : public BaseUI {
public:
    static constexpr const char* PrefabName = "UIItemRelicBranch";
    static constexpr const char* LinkPrefabName = "UIItemItemLink";
    static constexpr float Width = 840;
    static constexpr float Height = 84;
    // Relic entries are drawn smaller in the tree so a chain of two fits beside the trunk line.
    static constexpr float EntryScale = 0.6f;
    // An entry's height before EntryScale: two lines of its name.
    static constexpr float EntryHeight = 86;

    platform::Image* Background = nullptr;
    platform::RectTransform* TrunkArea = nullptr;
    platform::RectTransform* BranchArea = nullptr;
    platform::Image* TopLine = nullptr;
    platform::Image* BottomLine = nullptr;
    platform::Label* Title = nullptr;
    platform::Label* Year = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Image* LeftMainLine = nullptr;
    platform::Image* RightMainLine = nullptr;
    bool IsTrunk = false;
    bool IsRight = true;

    static void RegisterTemplates();
    static UIItemRelicBranch* CreateIn(platform::Transform* parent);

    void Init(bool isTrunk, const std::string& trunkTitle, const std::string& branchYear,
              const std::vector<std::string>& itemIDs, platform::ToggleGroup* group, bool isRight, bool isShowTopLine,
              float backgroundYOffset, bool isShowBottomLine);
    void SetLeftRight(bool isRight);
    void CreateItems(const std::vector<std::string>& itemIDs, platform::ToggleGroup* group);
    std::vector<UIItemItem*> GetAllItems() const;
    void ClearItems();
    void Clear() { ClearItems(); }

    void OnDespawned() override;
};
