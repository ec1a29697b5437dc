#include "rewards/UIRelicArea.h"

#include <algorithm>

#include "platform/text/Format.h"

#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "rewards/CodexLooks.h"
#include "rewards/UIItemItem.h"
#include "rewards/UIItemRelicBranch.h"

namespace {
constexpr const char* kTitleFormat = "{0}\n<size=0.7em>{1}</size>";

std::string TextOf(const TranslatedStringPtr& t) {
    return t ? t->ToString() : std::string();
}

bool IsNeed(const ItemConfigItem& row) {
    return MyString::ToText(row.Prerequisite) == "Need";
}

// Every row of any type whose age is `age` and whose year is empty gives its effect texts.
std::string AgeEffects(const std::string& age) {
    std::string text;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigItem>()->GetAllItems()) {
        if (!row || TextOf(row->Year) != "" || TextOf(row->Age) != age || !row->Age) continue;
        const std::string effects = row->GetEffectsDescDefinitely();
        // One effect per line, each followed by a line break.
        std::size_t start = 0;
        while (start < effects.size()) {
            std::size_t end = effects.find('\n', start);
            if (end == std::string::npos) end = effects.size();
            if (end > start) text += effects.substr(start, end - start) + "\n";
            start = end + 1;
        }
    }
    return text;
}

std::string TrunkTitle(const std::string& age, const char* effectsKey) {
    const std::string effects =
        TranslatedString::Get(effectsKey)->ToStringFormat(std::vector<std::any>{std::any(AgeEffects(age))});
    return fmt::format(fmt::runtime(kTitleFormat), age, effects);
}
}  // namespace

UIRelicArea* UIRelicArea::Build(platform::Transform* parent, float width, float height) {
    platform::ScrollRect* scroll = codex_looks::VerticalScroll("RelicArea", parent, {width, height}, {0, 0});
    auto* area = scroll->gameObject()->AddComponent<UIRelicArea>();
    area->Scroll = scroll;
    platform::RectTransform* content = codex_looks::VerticalList(scroll->content(), 10, false, {0, 0, 16, 16});
    content->gameObject()->AddComponent<platform::ToggleGroup>();
    area->Content = content;
    return area;
}

float UIRelicArea::Spacing() const {
    auto* layout = Content->gameObject()->GetComponent<platform::VerticalLayoutGroup>();
    return layout ? layout->spacing() : 0;
}

void UIRelicArea::Init() {
    if (IsFirstOpen) {
        IsFirstOpen = false;
        BuildTree();
        return;
    }
    if (UIItemItem* selected = GetSelectingItem()) selected->OnClick();
}

void UIRelicArea::BuildTree() {
    std::vector<std::shared_ptr<ItemConfigItem>> relics;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigItem>()->GetAllItems())
        if (row && MyString::ToText(row->Type) == "Relic" && MyBool::IsTrue(row->IsActive)) relics.push_back(row);
    std::vector<std::string> ages;
    for (const auto& row : relics) {
        const std::string age = TextOf(row->Age);
        if (!age.empty() && std::find(ages.begin(), ages.end(), age) == ages.end()) ages.push_back(age);
    }
    std::vector<std::shared_ptr<ItemConfigItem>> roots, dependants;
    for (const auto& row : relics) (IsNeed(*row) ? dependants : roots).push_back(row);
    if (roots.empty()) Logger::LogError("relic tree: no active relic without a \"Need\" prerequisite to start from");
    const std::string firstRoot = roots.empty() ? std::string() : roots.front()->ID;

    auto* group = Content->gameObject()->GetComponent<platform::ToggleGroup>();
    const float offset = Spacing();
    int branchCounter = 0, colourCounter = 0;
    auto settings = ConfigGlobalSetting::GetConfig();
    auto colourOf = [&](int counter) { return counter % 2 == 0 ? settings->ItemColorBack1 : settings->ItemColorBack2; };
    for (std::size_t a = 0; a < ages.size(); ++a) {
        const std::string& age = ages[a];
        UIItemRelicBranch* trunk = UIItemRelicBranch::CreateIn(Content->transform());
        if (!trunk) continue;
        trunk->Init(true, TrunkTitle(age, "ItemEffect|Relic_Unlock_Age_X"), "", {}, nullptr, true, a > 0, offset, true);
        int branches = 0;
        for (const auto& root : roots) {
            if (TextOf(root->Age) != age) continue;
            std::vector<std::string> chain{root->ID};
            for (const auto& dependant : dependants) {
                const std::string target = MyString::ToText(dependant->PrerequisiteTarget);
                if (std::find(chain.begin(), chain.end(), target) != chain.end() &&
                    std::find(chain.begin(), chain.end(), dependant->ID) == chain.end())
                    chain.push_back(dependant->ID);
            }
            UIItemRelicBranch* branch = UIItemRelicBranch::CreateIn(Content->transform());
            if (!branch) continue;
            branch->Init(false, "", TextOf(root->Year), chain, group, branchCounter % 2 == 0, false, offset, false);
            ++branchCounter;
            ++branches;
        }
        if (branches > 0) {
            auto* bg = trunk->Background->rectTransform();
            const float height = static_cast<float>(branches + 1) * (offset + UIItemRelicBranch::Height);
            bg->SetSizeDelta({bg->sizeDelta().x, height});
            trunk->Background->SetColor(colourOf(colourCounter));
            ++colourCounter;
        }
    }
    const std::string now = TranslatedString::Get("Menu|Age_Now")->ToString();
    if (UIItemRelicBranch* last = UIItemRelicBranch::CreateIn(Content->transform())) {
        last->Init(true, TrunkTitle(now, "ItemEffect|Relic_Unlock_All_Ages_X"), "", {}, nullptr, true, true, offset, true);
        last->Background->SetColor(colourOf(colourCounter));
    }
    if (!firstRoot.empty()) SelectItem(firstRoot);
}

void UIRelicArea::SelectItem(const std::string& id) {
    for (UIItemItem* item : GetAllItems())
        if (item->GetItemID() == id) {
            item->Select(true);
            return;
        }
}

UIItemItem* UIRelicArea::GetSelectingItem() const {
    for (UIItemItem* item : GetAllItems())
        if (item->Toggle->isOn()) return item;
    return nullptr;
}

std::vector<UIItemItem*> UIRelicArea::GetAllItems() const {
    std::vector<UIItemItem*> items;
    for (int i = 0; i < Content->transform()->childCount(); ++i)
        if (auto* branch = Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemRelicBranch>())
            for (UIItemItem* item : branch->GetAllItems()) items.push_back(item);
    return items;
}
