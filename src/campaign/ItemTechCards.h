#pragma once
// The two tech cards of the interface: the reward tech card "ItemRewardTech", whose click takes the
// tech, and the small tech card "ItemSimpleTech" of the tech lists with its stack count.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigTech;
namespace platform {
class Button;
class CanvasGroup;
class Image;
class Label;
class Transform;
}  // namespace platform

// Fills a tech card's widgets from the tech row.
class ItemTechCardBase : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    std::shared_ptr<ItemConfigTech> ConfigLine;
    // The id the card was made for (its row may be the table's default).
    std::string TechID;

protected:
    void FillFromRow(const std::string& techID);
    // The card picture: a frame with icon, name and description.
    static void BuildCard(platform::Transform* root, ItemTechCardBase* card, float width, float height);
};

class ItemRewardTech : public ItemTechCardBase {
public:
    platform::Button* Btn = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    bool IsTaken = false;

    static void RegisterTemplate();
    void Init(const std::string& techID);
    // Acquires the tech once and tells the reward step.
    void OnClick();
    void OnSpawned() override;
};

class ItemSimpleTech : public ItemTechCardBase {
public:
    platform::Label* Stack = nullptr;

    static void RegisterTemplate();
    // "x{0}" with the stack only above 1.
    void Init(const std::string& techID, int stack);
};
