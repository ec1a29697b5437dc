#pragma once
// The tech widgets of the interface: the reward tech card "ItemRewardTech", whose click takes the
// tech, the small tech card "ItemSimpleTech" of the tech lists with its stack count, and the black
// market's tech offer "ItemTech" with its price and owned mask. Each opens the card of its tech row
// in a hover box.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigTech;
class Tech;
class UIPopDescBox;
namespace platform {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform

// Fills a tech card's widgets from the tech row and keeps its hover box.
class ItemTechCardBase : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Image* Decal = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    std::shared_ptr<ItemConfigTech> ConfigLine;
    UIPopDescBox* DescBox = nullptr;
    // The id the card was made for (its row may be the table's default).
    std::string TechID;

    // Opens the row's card beside the widget unless a box is open or the row names no card.
    void OnPointerEnter();
    void OnPointerExit();

protected:
    void SetRow(const std::string& techID);
    // Icon, decal, name and description of the row.
    void FillWidgets();
    void OnDisable() override { OnPointerExit(); }
    // The card picture: a frame with icon, decal, name and description; the root relays hovering.
    static void BuildCard(platform::Transform* root, ItemTechCardBase* card, float width, float height);
};

class ItemRewardTech : public ItemTechCardBase {
public:
    platform::Button* Btn = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    bool IsTaken = false;

    static void RegisterTemplate();
    void Init(const std::string& techID);
    // Button interactable, opaque, the row's pictures and texts.
    void Refresh();
    // Acquires the tech once and tells the reward step.
    void OnClick();
    void Destroy() { OnPointerExit(); }
    void OnSpawned() override;
    void OnDespawned() override;
};

class ItemSimpleTech : public ItemTechCardBase {
public:
    platform::Button* Btn = nullptr;
    platform::Label* Stack = nullptr;

    static void RegisterTemplate();
    // "x{0}" with the stack only above 1.
    void Init(const std::string& techID, int stack);
    virtual void OnClick() {}
    virtual void Refresh() { FillWidgets(); }
    void OnDespawned() override;
};

// A tech offer of the black market: pays its drawn price and acquires the tech instance it holds.
class ItemTech : public ItemSimpleTech {
public:
    platform::Image* OwnedMask = nullptr;
    platform::RectTransform* MoneyContent = nullptr;
    std::shared_ptr<Tech> Owner;
    std::string MoneyPrefabName = "MoneyIcon";

    static void RegisterTemplate();
    void Init(std::shared_ptr<Tech> tech);
    void Refresh() override;
    // Price icons drawn anew from the row's ranges.
    void RefreshMoney();
    void RefreshMoneyTextColor();
    void OnClick() override;
    void OnTechBought(Tech* tech);
    void ShowOwnedMask();
    void HideOwnedMask();
    // True while the owned mask is not shown.
    bool IsHiden() const;
    void OnMoneyUpdate(std::string id, int count);
    void OnSpawned() override;
    void OnDespawned() override;
};
