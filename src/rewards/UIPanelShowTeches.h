#pragma once
// The tech lists: "PanelShowTeches" shows the run's techs, "PanelTechesAcquired" the techs just
// acquired at random. Each distinct tech is one small card with its count.
#include <string>
#include <utility>
#include <vector>

#include "ui/UIPanelBase.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class UIPanelShowTeches : public UIPanelBase<UIPanelShowTeches> {
public:
    platform::RectTransform* Content = nullptr;
    platform::GameObject* Mask = nullptr;

    // Distinct ids in the order each first occurs, with how often it occurs.
    static std::vector<std::pair<std::string, int>> CountTeches(const std::vector<std::string>& ids);
    void ShowTeches(const std::vector<std::string>& ids);

    void OnShowViewStart() override;
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;
};

class UIPanelTechesAcquired : public UIPanelShowTeches {};
