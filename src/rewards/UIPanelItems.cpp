#include "rewards/UIPanelItems.h"

void UIPanelItems::ShowWithSelectItem(const std::string& type, const std::string& id,
                                      bool isShowCannotSelectProfessionItem) {
    SelectedType = type;
    SelectedID = id;
    IsShowCannotSelectProfessionItem = isShowCannotSelectProfessionItem;
    Show();
}
