#pragma once
// One codex entry "UIItemItem": a toggle with an icon and a label standing for an item, structure or
// attachment row. It decides how the row looks to a player who owns it or not, gives every text of
// the codex's detail column, tells whether the item may be force-unlocked, force-upgraded or have
// its deck shown, detects double clicks, clears the item's "new" flag on a click and shows a hover
// box with the unlock price and effects of a relic.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class ItemConfigAttachment;
class ItemConfigItem;
class ItemConfigStructure;
class ItemData;
class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
class Toggle;
class ToggleGroup;
}  // namespace platform

enum class EItemBoxType { Item = 0, Structure = 1, Attachment = 2 };

class UIItemItem : public BaseUI,
                   public platform::IPointerClickHandler,
                   public platform::IPointerEnterHandler,
                   public platform::IPointerExitHandler {
public:
    static constexpr const char* PrefabName = "UIItemItem";
    // The name as lists show it; a view that draws the entries smaller sets a larger one.
    static constexpr float NameFontSize = 20;
    static constexpr platform::Vector2 NameSize{212, 64};

    platform::Toggle* Toggle = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Image* LockMask = nullptr;
    platform::Image* CheckMark = nullptr;
    std::shared_ptr<ItemConfigItem> ConfigLine;
    std::shared_ptr<ItemConfigStructure> StructureConfigLine;
    std::shared_ptr<ItemConfigAttachment> AttachmentConfigLine;
    UIPopDescBox* DescBox = nullptr;
    std::shared_ptr<ItemData> Datas;
    bool IsHave = false;
    bool IsEmpty = false;
    EItemBoxType BoxType = EItemBoxType::Item;
    float FirstClickTime = 0;
    float SecondClickTime = 0;

    static void RegisterTemplate();
    // An entry from the pool under `parent`, bound to row `id` of the kind.
    static UIItemItem* CreateIn(platform::Transform* parent, const std::string& id, EItemBoxType boxType);

    void Init(const std::string& id, EItemBoxType boxType);

    std::string GetItemName();
    std::string GetItemLevelOrNoName();
    std::string GetItemNickName();
    std::string GetItemDesc();
    std::string GetItemEXP();
    std::string GetItemLevel(bool& isReachMaxLevel) const;
    // A sprite path; empty without a row or an icon.
    std::string GetItemIcon() const;
    platform::Color GetItemIconColor() const;
    std::string GetItemID() const;
    virtual std::string GetDesc();
    void ShowTitle(bool isShow, const std::string& title);

    bool IsLocked() const;
    bool IsCanCheckDeck();
    bool IsCanForceUnlock();
    bool IsCanForceUpgrade();
    // The owned item's level (0 for other kinds or unowned items).
    int GetLevel() const;

    void Select(bool isSelect);
    void ShowTagNew(bool isShow);
    virtual void OnClick();

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void OnDisable() override;
    // The entry's widgets on `go`, around the entry component already added there.
    static void BuildLook(platform::GameObject& go, UIItemItem* item);

private:
    void RefreshHave();
    void HideDescBox();
    void JoinParentGroup();
    void OnItemChanged(const std::string& id);
    bool IsRelic() const;
};
