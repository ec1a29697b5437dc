#pragma once
// The items codex "PanelItems"; only opening it on one item is here so far.
#include <string>

#include "ui/UIPanelBase.h"

class UIPanelItems : public UIPanelBase<UIPanelItems> {
public:
    std::string SelectedType;
    std::string SelectedID;
    bool IsShowCannotSelectProfessionItem = false;
    // True: the chrono-weapon and relic tabs stay hidden (the main menu's collection button).
    bool IsShowNormalItems = false;

    // Opens the codex on item `id` of tab `type`.
    void ShowWithSelectItem(const std::string& type, const std::string& id,
                            bool isShowCannotSelectProfessionItem);
    // Opens the codex on one tab: "__ShowRelics" or "ChronoWeapon".
    void ShowWithCertainTab(const std::string& tab, bool isShowCannotSelectProfessionItem);
    void ShowKaoGu();
    void ShowWeapon();
};
