/*
 * Builds the mod browser's widgets in code and keeps its list and details pane in step with the
 * mod data. Tab and filter toggles lead to RefreshItems, which reads their current state, rebuilds
 * the rows from ModManager's lists and selects the first one. Selection arrives at OnSelectMod,
 * directly or through GameEvent_UI_SelectMod, and the mod stored there is what the upload and
 * update buttons act on. BuildUI has to run before the other methods, since they use its widgets
 * without null checks.
 */
#include "frontend/UIPanelMods.h"

#include <memory>
#include <vector>

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/PlatformManager.h"
#include "data/Mod.h"
#include "data/ModManager.h"
#include "data/TranslatedString.h"
#include "frontend/UIItemMod.h"
#include "frontend/UIItemModTab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/UISoundButton.h"
#include "ui/PanelButton.h"

namespace {

constexpr platform::Vector2 kBodySize{1300, 820};

std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

// Relies on the toggle having a child named "Label" that carries a Label component. If the toggle,
// the child or the component is absent, the call does nothing, so a renamed child shows up as a
// missing caption and not as a crash.
void SetLabel(platform::Toggle* toggle, const char* key) {
    if (!toggle) return;
    if (platform::Transform* t = toggle->transform()->Find("Label"))
        if (auto* label = t->gameObject()->GetComponent<platform::Label>()) label->SetText(Text(key));
}

}  // namespace

void UIPanelMods::BuildUI() {
    // Comes first so that the row template is registered before RefreshItems asks Factory for
    // UIItemMod::PrefabName.
    UIItemMod::RegisterTemplate();
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    auto* mask = platform::UIFactory::CreateImage("Mask", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    mask->rectTransform()->StretchToParent();
    auto* body = platform::UIFactory::CreateImage("Body", transform(), kBodySize, platform::Color(0.08f, 0.1f, 0.15f, 1));
    platform::Transform* b = body->transform();
    m_title = platform::UIFactory::CreateLabel("Title", b, "", 38, {800, 60});
    m_title->rectTransform()->SetAnchoredPosition({0, 360});
    m_title->SetAlignment(platform::TextAlignment::Center);
    m_title->SetColor(platform::Color::white());

    // The list tabs are independent switches: switching one on lists its mods.
    auto* tabs = platform::UIFactory::CreateObject("Tabs", b);
    // The tabs are 170 wide and placed 175 apart, which leaves gaps of 5. The three together span
    // 3 * 170 + 2 * 5 = 520, the width of the list below; the filters use the same columns.
    auto tab = [&](const char* name, float x) { return UIItemModTab::Build(name, tabs->transform(), {x, 280}, {170, 50})->Toggle; };
    ActiveModsTab = tab("ActiveModsTab", -535);
    DisactiveModsTab = tab("DisactiveModsTab", -360);
    DeprecatedModsTab = tab("DeprecatedModsTab", -185);

    auto* filters = platform::UIFactory::CreateObject("Filters", b);
    // Sharing one group makes the filters mutually exclusive, unlike the tabs above.
    auto* filterGroup = filters->gameObject()->AddComponent<platform::ToggleGroup>();
    auto filter = [&](const char* name, float x) {
        auto* t = platform::UIFactory::CreateToggle(name, filters->transform(), "", {170, 34});
        platform::RectTransform::Of(t->gameObject())->SetAnchoredPosition({x, 215});
        if (platform::Transform* l = t->transform()->Find("Label"))
            if (auto* label = l->gameObject()->GetComponent<platform::Label>()) label->SetColor(platform::Color::white());
        WearCheckBox(t);
        t->SetGroup(filterGroup);
        return t;
    };
    FilterAll = filter("FilterAll", -535);
    FilterLocal = filter("FilterLocal", -360);
    FilterSub = filter("FilterSub", -185);
    // Set silently, so the default filter is in place before the first refresh without starting
    // one.
    FilterAll->SetIsOnWithoutNotify(true);

    auto* list = platform::UIFactory::CreateImage("List", b, {520, 560}, platform::Color(0.05f, 0.07f, 0.1f, 1));
    list->rectTransform()->SetAnchoredPosition({-360, -110});
    auto* content = platform::UIFactory::CreateObject("Content", list->transform());
    content->StretchToParent();
    auto* layout = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(platform::TextAnchor::UpperCenter);
    // With expansion and size control both off, the layout only positions the rows, and each keeps
    // the size it was created with.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    m_contentGroup = content->gameObject()->AddComponent<platform::ToggleGroup>();
    Content = content->transform();

    Icon = platform::UIFactory::CreateImage("Icon", b, {140, 140});
    Icon->rectTransform()->SetAnchoredPosition({-10, 200});
    Name = platform::UIFactory::CreateLabel("Name", b, "", 32, {460, 50});
    Name->rectTransform()->SetAnchoredPosition({300, 200});
    Name->SetAlignment(platform::TextAlignment::Left);
    Name->SetColor(platform::Color::white());
    Desc = platform::UIFactory::CreateLabel("Desc", b, "", 24, {720, 380});
    Desc->rectTransform()->SetAnchoredPosition({280, -120});
    Desc->SetAlignment(platform::TextAlignment::TopLeft);
    Desc->SetWrapping(true);
    Desc->SetColor(platform::Color::white());
    BtnUpload = platform::UIViewButton::Create("General", "BtnUpload", b, "", {220, 56});
    platform::RectTransform::GetOrAdd(BtnUpload->gameObject())->SetAnchoredPosition({160, -350});
    BtnUpload->gameObject()->AddComponent<UISoundButton>();
    BtnUpdate = platform::UIViewButton::Create("General", "BtnUpdate", b, "", {220, 56});
    platform::RectTransform::GetOrAdd(BtnUpdate->gameObject())->SetAnchoredPosition({400, -350});
    BtnUpdate->gameObject()->AddComponent<UISoundButton>();
    for (platform::UIViewButton* button : {BtnUpload, BtnUpdate}) WearPanelPlate(button->button(), 22);

    // Changing the filter switches one toggle off and another on. Reacting only to the one going
    // on gives a single rebuild per change. Silent changes with SetIsOnWithoutNotify do not reach
    // these listeners.
    for (platform::Toggle* t : {FilterAll, FilterLocal, FilterSub, ActiveModsTab, DisactiveModsTab})
        t->onValueChanged.AddListener([this](bool on) {
            if (on) RefreshItems();
        });
    DeprecatedModsTab->onValueChanged.AddListener([this](bool on) {
        if (on) ClearItems();
    });
    BtnUpload->onClick.AddListener([this] { OnClickBtnUpload(); });
    BtnUpdate->onClick.AddListener([this] { OnClickBtnUpdate(); });
    // The registration holds a pointer to this panel, so it must be matched by the removal in
    // OnDestroy.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_SelectMod, this, &UIPanelMods::OnSelectMod);
    // Starts with the details pane hidden. It has to follow the creation of the icon, labels and
    // buttons, because OnSelectMod touches all of them.
    OnSelectMod(nullptr);
}

// Unregisters with the same event, object and method as BuildUI did. Without this, the dispatcher
// would keep a pointer to a destroyed panel and call into it at the next selection event.
void UIPanelMods::OnDestroy() {
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_UI_SelectMod, this, &UIPanelMods::OnSelectMod);
    UIPanelBase<UIPanelMods>::OnDestroy();
}

// Captions are created empty and filled here. Show calls this on every opening, so the texts are
// looked up again each time.
void UIPanelMods::RefreshTexts() {
    m_title->SetText(Text("Menu|Mods_Title"));
    SetLabel(ActiveModsTab, "Menu|Mods_Tab_Active");
    SetLabel(DisactiveModsTab, "Menu|Mods_Tab_Disactive");
    SetLabel(DeprecatedModsTab, "Menu|Mods_Tab_Deprecated");
    SetLabel(FilterAll, "Menu|Mods_Filter_All");
    SetLabel(FilterLocal, "Menu|Mods_Filter_Local");
    SetLabel(FilterSub, "Menu|Mods_Filter_Sub");
    BtnUpload->SetText(Text("Menu|Mods_Upload"));
    BtnUpdate->SetText(Text("Menu|Mods_Update"));
}

// The first opening also decides which tabs are visible and fills the list. Later openings refresh
// only the texts, so the rows, the selection and the tab visibility stay as they were.
bool UIPanelMods::Show() {
    const bool shown = UIPanelBase<UIPanelMods>::Show();
    RefreshTexts();
    if (IsFirstOpen) {
        IsFirstOpen = false;
        ActiveModsTab->gameObject()->SetActive(true);
        DisactiveModsTab->gameObject()->SetActive(!ModManager::Instance().AllNotLoadedMods.empty());
        DeprecatedModsTab->gameObject()->SetActive(false);
        // Notifies on purpose: the tab's listener runs RefreshItems, which produces the first
        // list.
        ActiveModsTab->SetIsOn(true);
    }
    return shown;
}

// Removes the row objects only. CurrentSelectingMod points to a mod, not to a row, and is left
// unchanged.
void UIPanelMods::ClearItems() {
    Factory::Instance().DestroyChildren(Content);
}

// Rebuilds the whole list from the toggles' present state. With neither list tab on, source stays
// null, so the list ends up empty and the selection is cleared.
void UIPanelMods::RefreshItems() {
    const std::vector<std::shared_ptr<Mod>>* source = nullptr;
    ModManager& mods = ModManager::Instance();
    if (ActiveModsTab->isOn()) source = &mods.AllLoadedMods;
    if (DisactiveModsTab->isOn()) source = &mods.AllNotLoadedMods;
    ClearItems();
    UIItemMod* first = nullptr;
    if (source)
        for (const auto& mod : *source) {
            if (!mod) continue;
            // Example: with FilterLocal on, a workshop mod gives false || (true && false) ||
            // (false && true), so it is skipped, while a local mod passes through the middle term.
            const bool listed = FilterAll->isOn() || (FilterLocal->isOn() && !mod->IsFromWorkshop) ||
                                (FilterSub->isOn() && mod->IsFromWorkshop);
            if (!listed) continue;
            platform::Transform* tran = Factory::Instance().Create(UIItemMod::PrefabName, Content);
            auto* item = tran ? tran->gameObject()->GetComponent<UIItemMod>() : nullptr;
            if (!item) continue;
            // The row gets a raw pointer; ownership stays with the shared pointers in ModManager's
            // lists.
            item->Init(mod.get());
            // Switched off silently before joining the group, so that adding a row neither
            // triggers a selection nor brings a second active toggle into the group.
            item->Toggle->SetIsOnWithoutNotify(false);
            item->Toggle->SetGroup(m_contentGroup);
            if (!first) first = item;
        }
    if (first) {
        first->Toggle->SetIsOn(true);
        first->Select();
    } else {
        // Nothing was listed, so the details of the previously selected mod must be taken down
        // explicitly.
        OnSelectMod(nullptr);
    }
}

// Accepts null, meaning no selection: everything in the details pane is hidden and the method
// returns early. The pointer is kept without ownership, so the mod must stay alive for as long as
// it is selected.
void UIPanelMods::OnSelectMod(Mod* mod) {
    CurrentSelectingMod = mod;
    Icon->gameObject()->SetActive(mod != nullptr);
    Name->gameObject()->SetActive(mod != nullptr);
    Desc->gameObject()->SetActive(mod != nullptr);
    // Both buttons start hidden, so a workshop mod, or any mod while the workshop is unavailable,
    // shows neither.
    BtnUpload->gameObject()->SetActive(false);
    BtnUpdate->gameObject()->SetActive(false);
    if (!mod) return;
    if (mod->ModIcon) Icon->SetSprite(mod->ModIcon->imagePath);
    // A mod without an icon leaves the previous sprite in the image, so the image is hidden
    // instead of showing another mod's picture.
    Icon->gameObject()->SetActive(mod->ModIcon.has_value());
    Name->SetText(mod->Name);
    Desc->SetText(mod->GetDesc());
    if (PlatformManager::Instance().IsWorkshopOK() && !mod->IsFromWorkshop) {
        // Exactly one button appears for a local mod: an unpublished one offers upload, a
        // published one offers update. The choice is made at selection time and is not revisited
        // until the next selection.
        BtnUpload->gameObject()->SetActive(mod->IsNotPublished());
        BtnUpdate->gameObject()->SetActive(!mod->IsNotPublished());
    }
}

// The null check covers a click arriving while no mod is selected.
void UIPanelMods::OnClickBtnUpload() {
    if (CurrentSelectingMod) PlatformManager::Instance().CreateWorkshopItem(CurrentSelectingMod);
}

void UIPanelMods::OnClickBtnUpdate() {
    if (CurrentSelectingMod) PlatformManager::Instance().UpdateWorkshopItem(CurrentSelectingMod);
}
