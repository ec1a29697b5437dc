#pragma once
// The tech list panel "PanelShowTeches"; only opening it with its tech ids is here so far.
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class UIPanelShowTeches : public UIPanelBase<UIPanelShowTeches> {
public:
    std::vector<std::string> TechIDs;

    // Opens the list with the tech row ids.
    void ShowTeches(const std::vector<std::string>& ids) {
        TechIDs = ids;
        Show();
    }
};

// The same list for the techs just acquired ("PanelTechesAcquired").
class UIPanelTechesAcquired : public UIPanelShowTeches {};
