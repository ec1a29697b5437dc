#pragma once
// The filter bar of the card lists: narrows card instances by profession, type, rank and a search
// text and sorts them by rank cost or type. Every change of a toggle or of the search text raises
// "GameEvent_UI_ChangeCardFilter" with the bar, which its panel answers by filtering again.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/BaseUI.h"

class OneCard;
class UICardFilter;
namespace platform {
class Button;
class GameObject;
class InputField;
class Label;
class RectTransform;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace platform

enum class ESortType { SortAsNormal = 0, SortAsRank = 1, SortAsType = 2 };
enum class ESortAscent { SortAsAscent = 0, SortAsDescent = 1 };

// One row of the bar: a title, or a toggle whose value is `Filter`.
class UIItemCardFilter : public BaseUI {
public:
    static constexpr const char* TemplateName = "UIItemCardFilter";

    platform::RectTransform* TextArea = nullptr;
    platform::RectTransform* ToggleArea = nullptr;
    platform::Toggle* Toggle = nullptr;
    platform::Label* TextText = nullptr;
    platform::Label* ToggleText = nullptr;
    // The group the toggles placed under this title join.
    platform::ToggleGroup* Group = nullptr;
    bool IsText = false;
    bool IsOK = false;
    std::string Filter;
    bool IsOnPrev = false;
    platform::Weak<UICardFilter> Owner;

    void Init(const std::string& text, bool isText, const std::string& filter, UICardFilter* owner,
              platform::ToggleGroup* group, bool isInitOn);
    void OnValueChanged(bool value);
    void Select(bool isSelect);
    void SetToggleGroup(platform::ToggleGroup* group);
    bool IsOn() const;

    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();
    void OnSpawned() override;
    void OnDespawned() override;
};

class UICardFilter : public BaseUI {
public:
    using CardList = std::vector<std::shared_ptr<OneCard>>;

    platform::InputField* SearchInput = nullptr;
    platform::RectTransform* LeftContent = nullptr;
    platform::RectTransform* RightContent = nullptr;
    // The closed ground under both columns and the gap between them.
    platform::RectTransform* ColumnsGround = nullptr;
    platform::Button* BtnExpand = nullptr;
    platform::Button* BtnDispand = nullptr;
    platform::RectTransform* MainArea = nullptr;
    platform::RectTransform* DispandArea = nullptr;
    bool IsFirstOpen = true;
    std::vector<UIItemCardFilter*> ProfessionFilters;
    std::vector<UIItemCardFilter*> TypeFilters;
    std::vector<UIItemCardFilter*> RankFilters;
    std::vector<UIItemCardFilter*> SortFilters;
    std::vector<UIItemCardFilter*> SortAscentFilters;
    UIItemCardFilter* ProfessionTitle = nullptr;
    bool IsAllCardsMode = false;
    std::function<void()> ExpandCall;
    std::function<void()> DispandCall;

    // Builds the bar's widgets under `parent` as "CardFilter"; its rows come on the first opening.
    static UICardFilter* Create(platform::Transform* parent);
    // The two toggle columns side by side, the left one's centre at x, their ground under both.
    void PlaceColumns(float x, float y);

    void Init(const std::string& specificProfession, bool isAllCardsMode, std::optional<bool> isExpand,
              std::function<void()> expandCallback, std::function<void()> dispandCallback);
    CardList Filter(const CardList& allOneCards) const;
    bool IsFilterOK(const OneCard& oneCard) const;
    std::string GetCurrentSelectingProfession() const;
    void OnClickBtnExpand();
    void OnClickBtnDispand();
    void OnSearchInputValueChanged(const std::string& text);
    void CheckFirstOpen();
    void SetAllCardsMode();
    void RefreshLeftArea();
    void RefreshRightArea();
    UIItemCardFilter* CreateFilter(platform::Transform* parent, const std::string& text, bool isText,
                                   const std::string& filter, platform::ToggleGroup* group, bool isInitOn);

private:
    struct FilterRun;
    bool IsFilterOK(const OneCard& oneCard, FilterRun& run) const;
    void ClearArea(platform::RectTransform* area);
    // Names a missing row once per opening, however often the list is filtered meanwhile.
    void Report(const std::string& what) const;
    mutable std::set<std::string> m_reported;
};
