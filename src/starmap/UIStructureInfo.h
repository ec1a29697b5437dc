#pragma once
// The information area beside a node's structure list: the structure on show with its cost or
// refund, the first build rule it fails, and the Build and Demolish buttons.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform
class ItemConfigStructure;
class StarNode;
class UIBtn;
class UIStructureCost;

class UIStructureInfo : public BaseUI {
public:
    UIBtn* BtnDemolish = nullptr;
    UIBtn* BtnBuild = nullptr;
    UIStructureCost* Cost = nullptr;
    platform::RectTransform* IconBox = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Limit = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::Label* PrerequisiteDesc = nullptr;
    std::shared_ptr<ItemConfigStructure> ConfigLine;

    void Refresh(const std::string& id);
    void OnShowStructureDescription(std::string id) { Refresh(id); }
    void OnHideStructureDescription() { Refresh(""); }
    void OnClickBtnDemolish();
    void OnClickBtnBuild();

    static UIStructureInfo* Build(platform::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    bool m_isSubscribed = false;
};
