#pragma once
// The pooled icon box "UIItemIconBox" of one item row (a chrono weapon, a profession or a
// specialization item) with its slot title, or an empty slot showing only the title.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigItem;
namespace platform {
class Button;
class Image;
class Label;
class Transform;
}  // namespace platform

class UIItemIconBox : public BaseUI {
public:
    platform::Label* Title = nullptr;
    platform::Label* Name = nullptr;
    platform::Image* Icon = nullptr;
    platform::Button* Btn = nullptr;
    platform::Label* ClickText = nullptr;
    std::shared_ptr<ItemConfigItem> ConfigLine;
    std::string ItemType;
    bool IsCanClick = false;

    // The pool name of the box whose click opens the codex on its slot.
    static constexpr const char* PrefabName = "UIItemIconBox";
    // The same box without a button, for screens that only show an item.
    static constexpr const char* ViewPrefabName = "UIItemIconBoxView";

    // Registers both pooled templates.
    static void RegisterTemplate();
    // A box from the pool under `parent`: the clickable one, or by default the one that only shows.
    static UIItemIconBox* CreateIn(platform::Transform* parent, bool isClickable = false);

    // `icon` is a sprite path; empty shows no icon (and the click hint, when the box has one).
    void Init(const std::string& name, const std::string& title, const std::string& icon);
    void InitWithItem(const std::string& itemID, const std::string& title);
    void InitWithWeapon(const std::string& itemID, bool isPrimary);
    void InitWithProfession(const std::string& proID, const std::string& title);
    void SetEmpty(const std::string& title);
    std::string GetItemID() const;
    std::string GetItemType() const;
    std::string GetProfessionID() const;
    bool IsFull() const { return ConfigLine != nullptr; }
    void SetCanClick(bool can) { IsCanClick = can; }
    virtual void OnClick();

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Awake() override;
};
