#pragma once
// A profession's portrait with its name.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigProfession;
namespace platform {
class Image;
class Label;
class Transform;
}  // namespace platform

class UIProfessionIcon : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    std::shared_ptr<ItemConfigProfession> ConfigLine;

    // An icon with its name beside it, 200 by 48, under `parent`.
    static UIProfessionIcon* Build(platform::Transform* parent, const std::string& name);

    virtual void Init(const std::string& id);
};
