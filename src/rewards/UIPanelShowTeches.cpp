#include "rewards/UIPanelShowTeches.h"

#include <algorithm>

#include "campaign/ItemTechCards.h"
#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/CameraController.h"

void UIPanelShowTeches::BuildUI() {
    ItemSimpleTech::RegisterTemplate();
    auto* mask = platform::UIFactory::CreateImage("Mask", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.8f));
    mask->rectTransform()->StretchToParent();
    mask->gameObject()->AddComponent<platform::Button>()->onClick.AddListener([this] { Hide(); });
    Mask = mask->gameObject();
    Content = platform::UIFactory::CreateObject("Content", transform());
    Content->SetSizeDelta({1320, 840});
    auto* grid = Content->gameObject()->AddComponent<platform::GridLayoutGroup>();
    grid->SetCellSize({200, 260});
    grid->SetSpacing({20, 20});
    grid->SetChildAlignment(platform::TextAnchor::UpperCenter);
}

std::vector<std::pair<std::string, int>> UIPanelShowTeches::CountTeches(const std::vector<std::string>& ids) {
    std::vector<std::pair<std::string, int>> counts;
    for (const std::string& id : ids) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    return counts;
}

void UIPanelShowTeches::ShowTeches(const std::vector<std::string>& ids) {
    Factory::Instance().DestroyChildren(Content->transform());
    for (const auto& [id, count] : CountTeches(ids)) {
        platform::Transform* t = Factory::Instance().Create("ItemSimpleTech", Content->transform());
        if (auto* card = t ? t->gameObject()->GetComponent<ItemSimpleTech>() : nullptr) card->Init(id, count);
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Content);
    Show();
}

void UIPanelShowTeches::OnShowViewStart() {
    UIPanelBaseCore::OnShowViewStart();
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(false);
}

void UIPanelShowTeches::OnHideViewFinished() {
    UIPanelBaseCore::OnHideViewFinished();
    Factory::Instance().DestroyChildren(Content->transform());
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(true);
}
