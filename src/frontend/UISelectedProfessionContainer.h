#pragma once
// A compact slot of a chosen profession (portrait and name), or empty for a profession kind with
// only the kind's title.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigProfession;
namespace platform {
class Button;
class Image;
class Label;
class Transform;
}  // namespace platform

class UISelectedProfessionContainer : public BaseUI {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Portrait = nullptr;
    platform::Label* Title = nullptr;
    platform::Label* Name = nullptr;
    std::shared_ptr<ItemConfigProfession> ConfigLine;
    std::string EmptyType;

    // A slot of 135 by 100 under `parent`.
    static UISelectedProfessionContainer* Build(platform::Transform* parent, const std::string& name);

    void Init(const std::shared_ptr<ItemConfigProfession>& row);
    void Init(const std::string& id);
    void SetEmpty(const std::string& type);
    bool IsEmpty() const;
    std::string GetProfessionType() const;
    void OnClick();

protected:
    void Awake() override;
};
