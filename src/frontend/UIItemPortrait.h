#pragma once
// One portrait of the portrait panel; a click picks it for the role being made.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigRolePortrait;
namespace platform {
class Image;
class Label;
}  // namespace platform

class UIItemPortrait : public BaseUI {
public:
    static constexpr const char* PrefabName = "UIItemPortrait";

    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    std::shared_ptr<ItemConfigRolePortrait> ConfigLine;

    static void RegisterTemplate();
    void Init(const std::string& id);

protected:
    void Awake() override;
};
