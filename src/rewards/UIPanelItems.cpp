#include "rewards/UIPanelItems.h"

void UIPanelItems::ShowWithSelectItem(const std::string& type, const std::string& id,
                                      bool isShowCannotSelectProfessionItem) {
    SelectedType = type;
    SelectedID = id;
    IsShowCannotSelectProfessionItem = isShowCannotSelectProfessionItem;
    Show();
}

void UIPanelItems::ShowWithCertainTab(const std::string& tab, bool isShowCannotSelectProfessionItem) {
    ShowWithSelectItem(tab, "", isShowCannotSelectProfessionItem);
}

void UIPanelItems::ShowKaoGu() {
    ShowWithCertainTab("__ShowRelics", false);
}

void UIPanelItems::ShowWeapon() {
    ShowWithCertainTab("ChronoWeapon", false);
}
