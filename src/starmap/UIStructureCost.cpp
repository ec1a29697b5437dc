/*
 * Shows one line with a title and a row of money icons: what a structure costs, or what
 * demolishing it gives back. Build makes the line with only the title in it, and each Refresh
 * removes the old icons and spawns new ones behind it. Which of the two is shown depends on the
 * node currently selected in StarNodeManager, so Refresh has to run again after the selection, the
 * structure or the player's money changes.
 */
#include "starmap/UIStructureCost.h"

#include "campaign/MoneyManager.h"
#include "campaign/UIMoneyIcon.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/StarMapUIText.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

UIStructureCost* UIStructureCost::Build(platform::Transform* parent) {
    auto* line = platform::UIFactory::CreateObject("Cost", parent);
    line->SetSizeDelta({380, 34});
    auto* row = line->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    auto* cost = line->gameObject()->AddComponent<UIStructureCost>();
    // The title stays in the line; the money icons follow it as the line's other children.
    auto* title = platform::UIFactory::CreateObject("CostTitleNode", line->transform());
    title->SetSizeDelta({120, 34});
    // The row reads the holder's width from this element, so the icons start at the same place
    // whatever the length of the title.
    auto* element = title->gameObject()->AddComponent<platform::LayoutElement>();
    element->SetPreferredWidth(120);
    cost->CostTitle = platform::UIFactory::CreateLabel("CostTitle", title->transform(), "", 20, {120, 34});
    cost->CostTitle->SetAlignment(platform::TextAlignment::Left);
    return cost;
}

void UIStructureCost::Clear() {
    // Every child but the title's holder is a money icon.
    std::vector<platform::Transform*> icons;
    // The icons are collected first and destroyed afterwards, because removing children during the
    // walk could shift the indices and skip some. Anything else added directly under the line
    // would be destroyed here too.
    for (int i = 0; i < transform()->childCount(); ++i) {
        platform::Transform* child = transform()->GetChild(i);
        if (CostTitle && child == CostTitle->transform()->parent()) continue;
        icons.push_back(child);
    }
    for (auto it = icons.rbegin(); it != icons.rend(); ++it) Factory::Instance().Destroy(*it);
}

void UIStructureCost::Show(bool isShow) {
    if (CostTitle) ExtendFunc::TrySetActive(CostTitle->gameObject(), isShow);
    ExtendFunc::TrySetActive(gameObject(), isShow);
}

void UIStructureCost::Refresh(const std::shared_ptr<ItemConfigStructure>& configLine) {
    Clear();
    // Without a structure the icons are gone but the title keeps its last text.
    if (!configLine) return;
    StarNode* selected = StarNodeManager::Instance().GetCurrentSelectingNode();
    auto settings = ConfigGlobalSetting::GetConfig();
    const platform::Color red = settings ? settings->ColorRed : platform::Color::red();
    // With judge set, an amount the player cannot pay is written in red. A refund is not judged
    // and stays white. If the prefab gives no UIMoneyIcon, that entry is left out and the rest
    // still appear.
    auto spawn = [&](const StringIntPair& pair, bool judge) {
        platform::Transform* t = Factory::Instance().Create(ItemPrefabName, platform::Vector3::zero(),
                                                            platform::Quaternion::identity(), transform());
        auto* icon = t ? t->gameObject()->GetComponent<UIMoneyIcon>() : nullptr;
        if (!icon) return;
        const std::string id = MyString::ToText(pair.Str);
        const int amount = ValueOr(pair.Int);
        icon->Init(id, amount);
        const bool enough = !judge || MoneyManager::Instance().IsMoneyEnough(id, amount);
        icon->SetTextColor(enough ? platform::Color::white() : red);
    };
    // If the selected node already has this very structure, the line speaks of demolishing; with
    // no selection, or another structure there, it shows the price.
    if (selected && selected->IsStructureBuilt(configLine->ID)) {
        auto refund = configLine->GetDemolishRefund();
        if (!refund || refund->empty()) {
            CostTitle->SetText(starmap_ui::Key("Strategy|No_Demolish_Refund"));
        } else {
            CostTitle->SetText(starmap_ui::Key("Menu|Demolish_Structure_Title"));
            for (const auto& pair : *refund)
                if (pair) spawn(*pair, false);
        }
    } else {
        auto cost = configLine->GetCost();
        // A missing list and an empty one both mean that nothing has to be paid.
        if (!cost || cost->empty()) {
            CostTitle->SetText(starmap_ui::Key("Menu|Free"));
        } else {
            CostTitle->SetText(starmap_ui::Key("Menu|Structure_Cost_Title"));
            for (const auto& pair : *cost)
                if (pair) spawn(*pair, true);
        }
    }
    // Has to come last, once the icons exist, so that the row arranges the new set right away.
    UIManager::Instance().ForceRebuildLayoutImmediate(transform());
}
