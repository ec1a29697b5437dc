#pragma once
// The cost line of the structure information: the build price, or the refund of the structure that
// stands on the selected node, one money icon per currency.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class Label;
class Transform;
}  // namespace platform
class ItemConfigStructure;

class UIStructureCost : public BaseUI {
public:
    platform::Label* CostTitle = nullptr;
    std::string ItemPrefabName = "MoneyIcon";

    void Refresh(const std::shared_ptr<ItemConfigStructure>& configLine);
    void Clear();
    void Show(bool isShow);

    static UIStructureCost* Build(platform::Transform* parent);
};
