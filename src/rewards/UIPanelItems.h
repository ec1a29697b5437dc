#pragma once
// The items codex "PanelItems": across runs, everything the profile owns or can unlock, on tabs:
// chrono weapons, the relic tree, every other item type of the item table, structures, card
// attachments, guides with their video and the records of finished runs. One entry is selected at
// a time and its details show beside the list. From the main menu strangelets unlock a locked item
// or raise an owned one by a level; inside a run that is refused. Tabs leading to newly unlocked
// items carry a red mark. Role creation opens it on one tab to pick an item, and hears the pick
// through "GameEvent_UI_SelectCertainItem".
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class UIGuideArea;
class UIItemItem;
class UIItemItemsTab;
class UIRadarMap;
class UIRelicArea;
namespace platform {
class Image;
class Label;
class RectTransform;
class ScrollRect;
class ToggleGroup;
class Transform;
class UIViewButton;
}  // namespace platform

class UIPanelItems : public UIPanelBase<UIPanelItems> {
public:
    // ---- lists ----
    platform::RectTransform* TabContent = nullptr;
    platform::RectTransform* ItemContent = nullptr;
    platform::ScrollRect* ItemArea = nullptr;
    platform::RectTransform* RecordArea = nullptr;
    platform::RectTransform* RecordContent = nullptr;
    platform::Label* NoRecordsMask = nullptr;
    UIGuideArea* GuideArea = nullptr;
    UIRelicArea* RelicArea = nullptr;
    platform::Image* Mask = nullptr;

    // ---- detail column ----
    platform::RectTransform* ItemContentDescArea = nullptr;
    platform::Image* ItemIcon = nullptr;
    platform::Label* ItemName = nullptr;
    platform::Label* ItemNickName = nullptr;
    platform::Label* ItemDesc = nullptr;
    platform::ScrollRect* ItemDescScrollRect = nullptr;
    platform::Image* ItemDescLock = nullptr;
    platform::Label* ItemEXP = nullptr;
    platform::RectTransform* ItemLevelContent = nullptr;
    platform::RectTransform* ItemDescArea = nullptr;
    platform::UIViewButton* BtnForceUnlock = nullptr;
    platform::UIViewButton* BtnForceUpgrade = nullptr;
    platform::UIViewButton* BtnCheckDeck = nullptr;
    platform::UIViewButton* BtnSelect = nullptr;
    platform::RectTransform* ItemProfessionArea = nullptr;
    UIRadarMap* RadarMap = nullptr;
    platform::Label* AbilityTitle = nullptr;
    platform::RectTransform* ItemAbilityContent = nullptr;
    platform::Label* StructureTitle = nullptr;
    platform::RectTransform* ItemStructureContent = nullptr;

    // ---- state ----
    bool IsFirstOpen = true;
    std::string ShowCertainTabType;
    std::string WillSelectItemID;
    std::string AutoSelectItemID;
    UIItemItem* SelectingUIItem = nullptr;
    std::string SelectingTab;
    bool IsShowCannotSelectProfessionItem = true;
    // True: the chrono-weapon and relic tabs stay hidden (the main menu's collection button).
    bool IsShowNormalItems = false;

    // ---- entry points ----
    bool Show() override;
    void ShowItems();
    void ShowKaoGu();
    void ShowWeapon();
    void ShowWithCertainTab(const std::string& type, bool isShowCannotSelectProfessionItem);
    void ShowWithSelectItem(const std::string& type, const std::string& id, bool isShowCannotSelectProfessionItem);
    void ShowWithSelectItem(const std::string& id, bool isShowCannotSelectProfessionItem);
    void RefreshCertainTab(const std::string& type);
    void FirstOpen();
    std::string GetNickName(UIItemItem* entry) const;

    // ---- what the buttons do ----
    void OnClickBtnForceUnlock();
    void OnClickBtnForceUpgrade();
    void OnClickBtnCheckDeck();
    void OnClickBtnSelect();

    // The tab buttons in the order they were built.
    std::vector<UIItemItemsTab*> GetTabs() const;
    // The entries of the item list in order.
    std::vector<UIItemItem*> GetEntries() const;

    void OnShowViewStart() override;
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;
    void OnDestroy() override;

private:
    void BuildDetailColumn(platform::Transform* body);
    void SelectTabByItemType(const std::string& type);
    void OnSelectItemTab(const std::string& kind);
    void FillList(const std::string& kind);
    void FillItems(const std::string& type);
    void FillRecords();
    void FirstSelection();
    void OnSelectItem(UIItemItem* entry);
    void RefreshDetail();
    void RefreshLevels(UIItemItem* entry);
    void RefreshProfession(UIItemItem* entry);
    void OnItemLevelUp(const std::string& id);
    void OnDoubleClickItem();
    void RefreshTabMarks();
    void ClearTabMarks();
    void ShowAreas(bool items, bool detail);
    void Message(const std::string& key);
    platform::ToggleGroup* TabGroup() const;

    bool m_isCameraBlocked = false;
};
