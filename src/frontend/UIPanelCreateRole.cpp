/*
 * Runs the screen where a role for the next run is picked or put together. BuildUI makes the
 * widgets and binds handlers; showing the panel fills the texts and calls RefreshRoles, which
 * rebuilds the list and makes the starting choice. The detail area is then filled by SetDetail
 * from a listed role, SetDetailEmpty for a new one, or UseRandomRole. Weapon, item and portrait
 * choices arrive as bus events. ChronoWeaponList, SelectRolePortrait and the icon boxes hold the
 * current choice, and RefreshProfessionCard redraws the profession views from the boxes.
 */
#include "frontend/UIPanelCreateRole.h"

#include <algorithm>

#include "campaign/ItemManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/DirtyWordManager.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/CustomRoleSet.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "frontend/FrontendTexts.h"
#include "frontend/UIItemIconBox.h"
#include "frontend/UIItemRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelPortrait.h"
#include "frontend/UIProfessionContainer.h"
#include "frontend/UIProfessionIcon.h"
#include "frontend/UISelectedProfessionContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/UISoundButton.h"
#include "rewards/UIPanelItems.h"
#include "save/UserData.h"
#include "ui/PanelButton.h"
#include "ui/UIManager.h"
#include "ui/UIPointerClick.h"

using platform::Color;
using platform::UIFactory;

namespace {

using frontend_text::Text;

const Color kBright(0.92f, 0.95f, 1, 1);
const Color kSoft(0.7f, 0.78f, 0.9f, 1);

// The result can be null; the callers here test it before they use the table.
ConfigItem* Items() {
    return ConfigManager::Instance().GetConfig<ConfigItem>();
}

// The first item row in table order standing for the profession; empty when none does.
std::string ItemBoundTo(const std::string& professionID) {
    // An empty professionID must match nothing: items that stand for no profession have an empty
    // BindProfession too, and the first of them would be returned.
    if (ConfigItem* items = Items())
        for (const auto& [id, row] : items->GetAllItems())
            if (row && id != "default" && !professionID.empty() && MyString::ToText(row->BindProfession) == professionID)
                return id;
    return {};
}

// Item rows of the type, in table order.
std::vector<std::shared_ptr<ItemConfigItem>> ItemsOfType(const std::string& type) {
    // The list shares the table's rows instead of copying them, so a change made through it would
    // change the table.
    std::vector<std::shared_ptr<ItemConfigItem>> out;
    if (ConfigItem* items = Items())
        for (const auto& [id, row] : items->GetAllItems())
            if (row && id != "default" && MyString::ToText(row->Type) == type) out.push_back(row);
    return out;
}

// Profession items a random role may take: bound to a profession row that has a kind.
std::vector<std::shared_ptr<ItemConfigItem>> SelectableProfessionItems(const std::string& type) {
    std::vector<std::shared_ptr<ItemConfigItem>> out;
    // Without a profession table no item qualifies, since its kind could not be checked.
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    for (const auto& row : ItemsOfType(type)) {
        const std::string bound = MyString::ToText(row->BindProfession);
        // Drops items bound to nothing and items bound to an id the table lacks. The profession's
        // own Type is tested afterwards.
        if (bound.empty() || !professions || !professions->IsIDExist(bound)) continue;
        auto profession = professions->GetItem(bound);
        if (profession && !MyString::ToText(profession->Type).empty()) out.push_back(row);
    }
    return out;
}

// Removes random entries until `count` remain; the others keep their order.
template <class T>
void KeepRandom(std::vector<T>& list, int count) {
    // With 5 entries and a count of 2, extra is 3 and three are removed. With 1 entry and a count
    // of 2, extra is -1 and the list stays as it is. A negative count works like 0 and empties the
    // list.
    const int extra = static_cast<int>(list.size()) - std::max(count, 0);
    if (extra > 0) ExtendFunc::RemoveRandom(list, extra);
}

std::string RandomActivePortrait() {
    std::vector<std::string> ids;
    if (auto* table = ConfigManager::Instance().GetConfig<ConfigRolePortrait>())
        for (const auto& [id, row] : table->GetAllItems())
            if (row && id != "default" && ValueOr(row->IsActive)) ids.push_back(id);
    return ExtendFunc::GetRandom(ids);
}

// Without a profile the count is 0, which RefreshRoles treats like a profile with no finished
// mission: creating and random roles stay locked.
int FinishMissionCount() {
    return UserData::Data ? UserData::Data->GetFinishMissionCount() : 0;
}

// Without settings the count is 0, so a new role gets no specialization boxes and a random role
// keeps no specializations.
int CountOfSpecializations() {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? ValueOr(settings->CountOfSpecializations) : 0;
}

platform::Label* PanelLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                            platform::Vector2 at, Color color, platform::TextAlignment align) {
    auto* label = UIFactory::CreateLabel(name, parent, "", size, box);
    label->rectTransform()->SetAnchoredPosition(at);
    label->SetAlignment(align);
    label->SetColor(color);
    // A label lying over a button or a list row must not take the pointer from it.
    label->SetRaycastTarget(false);
    return label;
}

platform::Button* PanelButton(const char* name, platform::Transform* parent, platform::Vector2 size, platform::Vector2 at,
                              Color face) {
    auto* button = UIFactory::CreateButton(name, parent, "", size);
    platform::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
    button->gameObject()->GetComponent<platform::Image>()->SetColor(face);
    // The caption is the child named "Text"; SetButtonText finds it by the same name when the
    // panel is shown, and until then it is empty.
    if (platform::Transform* t = button->transform()->Find("Text")) {
        auto* label = t->gameObject()->GetComponent<platform::Label>();
        label->SetColor(kBright);
        label->SetFontSize(24);
    }
    button->gameObject()->AddComponent<UISoundButton>();
    return button;
}

void SetButtonText(platform::Button* button, const std::string& text) {
    if (!button) return;
    if (platform::Transform* t = button->transform()->Find("Text")) t->gameObject()->GetComponent<platform::Label>()->SetText(text);
}

platform::InputField* PanelInput(const char* name, platform::Transform* parent, platform::Vector2 at) {
    auto* input = UIFactory::CreateInputField(name, parent, "", {400, 52});
    platform::RectTransform::Of(input->gameObject())->SetAnchoredPosition(at);
    if (auto* face = input->gameObject()->GetComponent<platform::Image>()) face->SetColor(Color(0.14f, 0.18f, 0.28f, 1));
    if (auto* label = input->textComponent()) {
        label->SetColor(kBright);
        label->SetFontSize(24);
    }
    // Name and title share this limit, as both fields are made here.
    input->SetCharacterLimit(32);
    return input;
}

// A toggle row of the role list with a label and a lock overlay.
platform::Toggle* ListButton(const char* name, platform::Transform* parent, platform::GameObject*& lockMask) {
    auto* rect = UIFactory::CreateObject(name, parent);
    rect->SetSizeDelta({360, 84});
    auto* face = rect->gameObject()->AddComponent<platform::Image>();
    face->SetColor(Color(0.13f, 0.2f, 0.3f, 0.95f));
    auto* toggle = rect->gameObject()->AddComponent<platform::Toggle>();
    toggle->SetTargetGraphic(face);
    // Children are drawn in the order they are made: the checkmark covers the face, the label lies
    // over the checkmark, and the lock mask darkens them all.
    auto* check = UIFactory::CreateImage("Checkmark", rect->transform(), {360, 84}, Color(0.2f, 0.42f, 0.7f, 1));
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    PanelLabel("Label", rect->transform(), 26, {330, 40}, {0, 0}, kBright, platform::TextAlignment::Center);
    auto* lock = UIFactory::CreateImage("LockMask", rect->transform(), {360, 84}, Color(0.02f, 0.03f, 0.05f, 0.72f));
    // A click on a locked row has to pass through the mask to the row, whose handler answers with
    // the reason for the lock.
    lock->SetRaycastTarget(false);
    lock->gameObject()->SetActive(false);
    // Handed back by reference because the caller keeps it for SetButtonLocked, which switches it
    // together with the toggle.
    lockMask = lock->gameObject();
    rect->gameObject()->AddComponent<UISoundButton>();
    return toggle;
}

void SetToggleLabel(platform::Toggle* toggle, const std::string& text) {
    if (!toggle) return;
    // Relies on the child name given in ListButton; a toggle without such a child is left alone.
    if (platform::Transform* t = toggle->transform()->Find("Label")) t->gameObject()->GetComponent<platform::Label>()->SetText(text);
}

platform::RectTransform* Row(const char* name, platform::Transform* parent, platform::Vector2 size, platform::Vector2 at,
                             float spacing) {
    auto* rect = UIFactory::CreateObject(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* row = rect->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    // The children keep their own sizes and are packed from the left, so a row with fewer boxes
    // leaves its free space on the right.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return rect;
}

}  // namespace

// ---- building ----

void UIPanelCreateRole::BuildUI() {
    // RefreshRoles and AddSpecializationBox create these through the factory by PrefabName, so
    // both templates are registered before anything can ask for them.
    UIItemIconBox::RegisterTemplate();
    UIItemRole::RegisterTemplate();
    platform::RectTransform::Of(gameObject())->StretchToParent();
    auto* veil = UIFactory::CreateImage("BG", transform(), {1920, 1080}, Color(0.01f, 0.02f, 0.05f, 0.9f));
    veil->rectTransform()->StretchToParent();
    PanelLabel("Title", transform(), 40, {900, 60}, {0, 480}, kBright, platform::TextAlignment::Center);
    BuildRoleArea(transform());
    BuildCustomArea(transform());
    // Laid out within 1400 units, the width a 4:3 window shows of the 1080-unit-high canvas.
    BtnDeleteRole = PanelButton("BtnDeleteRole", transform(), {220, 56}, {-230, -470}, Color(0.45f, 0.14f, 0.16f, 1));
    BtnArchaeology = PanelButton("BtnArchaeology", transform(), {220, 56}, {40, -470}, Color(0.16f, 0.24f, 0.38f, 1));
    // The right edge lies at 560 + 130 = 690, and the back button's left edge at -590 - 100 =
    // -690, so the row of buttons fits the 700 units on either side of the centre.
    BtnOK = PanelButton("BtnOK", transform(), {260, 64}, {560, -470}, Color(0.12f, 0.45f, 0.3f, 1));
    auto* back = platform::UIViewButton::Create("General", "BtnClosePanel", transform(), "", {200, 56});
    platform::RectTransform::Of(back->gameObject())->SetAnchoredPosition({-590, -470});
    WearPanelPlate(back->button(), 24);
    BtnClosePanel = back;
    // Index 0 is the primary weapon and index 1 the secondary one; an empty id means an empty
    // slot.
    ChronoWeaponList = {"", ""};
    // The portrait choice opens above this panel.
    if (transform()->parent()) UIPanelPortrait::Create(transform()->parent());
    // Last, because it uses the buttons, inputs and weapon boxes without null tests; all of them
    // must exist by now.
    BindWidgets();
}

void UIPanelCreateRole::BuildRoleArea(platform::Transform* root) {
    RoleArea = UIFactory::CreateObject("RoleArea", root);
    RoleArea->SetSizeDelta({1920, 1080});
    auto* header = PanelLabel("RoleListTitle", RoleArea->transform(), 28, {360, 44}, {-510, 410}, kSoft,
                              platform::TextAlignment::Left);
    header->SetText("");
    auto* scroll = UIFactory::CreateScrollView("RoleList", RoleArea->transform(), {380, 780});
    platform::RectTransform::Of(scroll->gameObject())->SetAnchoredPosition({-510, -10});
    // Role rows and the two buttons below share this one content object, so code that walks its
    // children has to tell them apart by component.
    RoleContent = platform::RectTransform::Of(scroll->gameObject()->transform()->Find("Viewport/Content")->gameObject());
    auto* list = RoleContent->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    list->SetSpacing(10);
    list->SetPadding(platform::RectOffset{0, 0, 12, 12});
    list->SetChildAlignment(platform::TextAnchor::UpperCenter);
    list->SetChildControlWidth(false);
    list->SetChildControlHeight(false);
    list->SetChildForceExpandWidth(false);
    list->SetChildForceExpandHeight(false);
    auto* group = RoleContent->gameObject()->AddComponent<platform::ToggleGroup>();
    // No row has to be on: RefreshRoles switches all toggles off before it chooses one, and a
    // locked button is switched off too.
    group->SetAllowSwitchOff(true);
    // These two rows are made once and stay: ClearRoles passes over them because they carry no
    // UIItemRole, and RefreshRoles moves them to their place in the list.
    BtnCreateRole = ListButton("BtnCreateRole", RoleContent->transform(), BtnCreateRoleLockMask);
    BtnRandomRole = ListButton("BtnRandomRole", RoleContent->transform(), BtnRandomRoleLockMask);
}

void UIPanelCreateRole::BuildCustomArea(platform::Transform* root) {
    CustomArea = UIFactory::CreateObject("CustomArea", root);
    CustomArea->SetSizeDelta({1920, 1080});
    platform::Transform* area = CustomArea->transform();
    WaitSelectRoleText = PanelLabel("WaitSelectRoleText", area, 30, {700, 50}, {190, 0}, kSoft, platform::TextAlignment::Center);
    auto* detail = UIFactory::CreateObject("DetailArea", area);
    // Centred at 190 and 1020 wide, the area spans -320 to 700. The role list, centred at -510 and
    // 380 wide, ends at -320, so the two meet without overlapping.
    detail->SetSizeDelta({1020, 860});
    detail->SetAnchoredPosition({190, 10});
    DetailArea = detail->gameObject();
    platform::Transform* d = detail->transform();
    // Positions inside the detail area, whose centre lies 190 right of the screen's.
    BtnRolePortrait = PanelButton("BtnRolePortrait", d, {170, 170}, {-415, 315}, Color(0.14f, 0.18f, 0.28f, 1));
    RolePortrait = UIFactory::CreateImage("RolePortrait", BtnRolePortrait->transform(), {156, 156});
    // The picture covers all but a 7-unit border of its button, (170 - 156) / 2, and must let
    // clicks through to it.
    RolePortrait->SetRaycastTarget(false);
    PanelLabel("RoleNameLabel", d, 24, {110, 40}, {-255, 355}, kSoft, platform::TextAlignment::Left);
    RoleName = PanelInput("RoleName", d, {0, 355});
    PanelLabel("RoleTitleLabel", d, 24, {110, 40}, {-255, 275}, kSoft, platform::TextAlignment::Left);
    RoleTitle = PanelInput("RoleTitle", d, {0, 275});
    SelectedProfession = UIItemIconBox::CreateIn(d, true);
    SelectedProfession->gameObject()->SetName("SelectedProfession");
    platform::RectTransform::Of(SelectedProfession->gameObject())->SetAnchoredPosition({-385, 70});
    // This row is also the record of the chosen specializations: AddSpecializationBox puts boxes
    // in, and SpecializationBoxes reads them back in child order.
    SelectedSpecContent = Row("SelectedSpecContent", d, {474, 200}, {-16, 70}, 14);
    PrimaryWeapon = UIItemIconBox::CreateIn(d);
    PrimaryWeapon->gameObject()->SetName("PrimaryWeapon");
    platform::RectTransform::Of(PrimaryWeapon->gameObject())->SetAnchoredPosition({-385, -190});
    SecondaryWeapon = UIItemIconBox::CreateIn(d);
    SecondaryWeapon->gameObject()->SetName("SecondaryWeapon");
    platform::RectTransform::Of(SecondaryWeapon->gameObject())->SetAnchoredPosition({-141, -190});
    // The run's common professions, which every role takes along.
    PanelLabel("CommonProfessionsTitle", d, 18, {240, 30}, {115, -105}, kSoft, platform::TextAlignment::Left);
    auto* common = UIFactory::CreateObject("CommonProfessions", d);
    common->SetSizeDelta({210, 160});
    common->SetAnchoredPosition({110, -205});
    auto* commonList = common->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    commonList->SetSpacing(4);
    commonList->SetChildControlWidth(false);
    commonList->SetChildControlHeight(false);
    commonList->SetChildForceExpandWidth(false);
    commonList->SetChildForceExpandHeight(false);
    ProfessionCard = UIProfessionContainer::Build(d);
    platform::RectTransform::Of(ProfessionCard->gameObject())->SetAnchoredPosition({372, 100});
    // Two slots are made for good. RefreshProfessionCard pairs slot i with box i of
    // SelectedSpecContent; a box beyond the second gets no slot.
    auto* slots = Row("SpecializationSlots", d, {280, 100}, {372, -300}, 10);
    for (int i = 0; i < 2; ++i)
        SpecializationSlots.push_back(UISelectedProfessionContainer::Build(slots->transform(), "Slot" + std::to_string(i + 1)));
}

void UIPanelCreateRole::BindWidgets() {
    auto& bus = GameEventDispatcher::Instance();
    // Bound to the pointer click and not to the toggle's change of value, so that the handler can
    // also answer for a locked row. RefreshRoles therefore calls the handler itself after
    // switching the toggle on.
    UIPointerClick::Get(BtnCreateRole->gameObject())->EventOnPointerClick.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnClickCreateRole(); });
    UIPointerClick::Get(BtnRandomRole->gameObject())->EventOnPointerClick.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnClickBtnRandomRole(); });
    BtnOK->onClick.AddListener([this] { OnClickBtnOK(); });
    BtnDeleteRole->onClick.AddListener([this] { OnDeleteRole(); });
    BtnArchaeology->onClick.AddListener([this] { OnArchaeology(); });
    BtnRolePortrait->onClick.AddListener([this] { OnClickRolePortrait(); });
    UIPointerClick::Get(PrimaryWeapon->gameObject())->EventOnPointerClick.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnClickPrimaryWeapon(); });
    UIPointerClick::Get(SecondaryWeapon->gameObject())->EventOnPointerClick.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnClickSecondaryWeapon(); });
    RoleName->onValueChanged.AddListener([this](const std::string& text) { OnRoleNameValueChanged(text); });
    RoleTitle->onValueChanged.AddListener([this](const std::string& text) { OnRoleTitleValueChanged(text); });
    // These four are bound when the panel is built, whether or not it is showing. The list refresh
    // and the item choice are added in OnShowViewStart and removed in OnHideViewStart.
    bus.AddListener(CommonValue::GameEvent_UI_ChangeChronoWeapon, this, &UIPanelCreateRole::OnChangeChronoWeapon);
    bus.AddListener(CommonValue::GameEvent_UI_SelectRole, this, &UIPanelCreateRole::OnSelectRole);
    bus.AddListener(CommonValue::GameEvent_UI_SelectPortrait, this, &UIPanelCreateRole::OnSelectPortrait);
    bus.AddListener(CommonValue::GameEvent_GamePlay_UseRoleToStartJourney, this, &UIPanelCreateRole::StartJourney);
}

// ---- showing ----

void UIPanelCreateRole::OnShowViewStart() {
    UIPanelBaseCore::OnShowViewStart();
    auto& bus = GameEventDispatcher::Instance();
    // In place before RefreshRoles runs below. OnDeleteRole relies on the refresh event to rebuild
    // the list after a role is removed.
    bus.AddListener(CommonValue::GameEvent_UI_RefreshSelectRoleList, this, &UIPanelCreateRole::RefreshRoles);
    bus.AddListener(CommonValue::GameEvent_UI_SelectCertainItem, this, &UIPanelCreateRole::OnSelectCertainItem);
    // The widgets were built with empty captions; the texts are looked up on every showing. The
    // objects are found by the names given in the Build methods, so both places must agree.
    if (platform::Transform* t = transform()->Find("Title"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Create_Role_Title"));
    if (platform::Transform* t = RoleArea->transform()->Find("RoleListTitle"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Role_List"));
    if (platform::Transform* t = DetailArea->transform()->Find("RoleNameLabel"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Role_Name"));
    if (platform::Transform* t = DetailArea->transform()->Find("RoleTitleLabel"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Role_Title"));
    if (platform::Transform* t = DetailArea->transform()->Find("CommonProfessionsTitle"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Common_Professions"));
    WaitSelectRoleText->SetText(Text("Menu|Wait_Select_Role"));
    SetToggleLabel(BtnCreateRole, Text("Menu|Create_Role"));
    SetToggleLabel(BtnRandomRole, Text("Menu|Random_Role"));
    SetButtonText(BtnOK, Text("Menu|Start_Journey"));
    SetButtonText(BtnDeleteRole, Text("Menu|Delete_Role"));
    SetButtonText(BtnArchaeology, Text("Menu|Archaeology"));
    if (auto* back = BtnClosePanel.Get()) back->SetText(Text("Menu|Back"));
    // The common professions of every run, as icons.
    if (platform::Transform* common = DetailArea->transform()->Find("CommonProfessions")) {
        // Clears the icons of the last showing, or they would pile up. It runs backwards because
        // DestroyImmediate shortens the child list, and a forward loop would skip every second
        // icon.
        for (int i = common->childCount() - 1; i >= 0; --i) platform::DestroyImmediate(common->GetChild(i)->gameObject());
        auto settings = ConfigGlobalSetting::GetConfig();
        if (settings)
            for (const auto& id : settings->CommonProfessions)
                UIProfessionIcon::Build(common, "CommonProfession")->Init(MyString::ToText(id));
    }
    // The main menu is made invisible, not hidden as a view; OnHideViewStart has to bring its
    // alpha back to 1.
    SetMainMenuAlpha(0);
    RefreshRoles();
}

void UIPanelCreateRole::OnHideViewStart() {
    UIPanelBaseCore::OnHideViewStart();
    auto& bus = GameEventDispatcher::Instance();
    // Undoes the two bindings of OnShowViewStart with the same object and method, so a hidden
    // panel no longer rebuilds its list or takes item choices.
    bus.RemoveListener(CommonValue::GameEvent_UI_RefreshSelectRoleList, this, &UIPanelCreateRole::RefreshRoles);
    bus.RemoveListener(CommonValue::GameEvent_UI_SelectCertainItem, this, &UIPanelCreateRole::OnSelectCertainItem);
    SetMainMenuAlpha(1);
}

void UIPanelCreateRole::SetMainMenuAlpha(float alpha) {
    UIPanelMainMenu* menu = UIPanelMainMenu::Get();
    // The menu may not exist, or may have no canvas group; then there is nothing to fade.
    if (menu && menu->PanelCanvasGroup) menu->PanelCanvasGroup->SetAlpha(alpha);
}

// ---- the role list ----

void UIPanelCreateRole::RefreshRoles() {
    // Puts the panel into its waiting state first; the branches at the end pick a role or a blank
    // one and fill the detail area again.
    DeselectRole();
    ChronoWeaponList.clear();
    SelectRolePortrait.clear();
    ClearRoles();
    // Remembers the first preset row, which is chosen for a profile that has not finished a
    // mission.
    UIItemRole* first = nullptr;
    if (auto* roles = ConfigManager::Instance().GetConfig<ConfigRole>())
        for (const auto& [id, row] : roles->GetAllItems()) {
            if (!row || id == "default") continue;
            platform::Transform* t = Factory::Instance().Create(UIItemRole::PrefabName, RoleContent->transform());
            auto* item = t ? t->gameObject()->GetComponent<UIItemRole>() : nullptr;
            if (!item) continue;
            item->Init(row);
            if (!first) first = item;
        }
    // The new preset rows were added behind the two buttons, so the buttons are moved to the end;
    // custom roles made next land behind them. With presets P1 and P2 and one custom role C the
    // list reads P1, P2, create, random, C.
    BtnCreateRole->transform()->SetAsLastSibling();
    BtnRandomRole->transform()->SetAsLastSibling();
    if (UserData::Data)
        for (const auto& set : UserData::Data->CustomRoles) {
            if (!set) continue;
            platform::Transform* t = Factory::Instance().Create(UIItemRole::PrefabName, RoleContent->transform());
            if (auto* item = t ? t->gameObject()->GetComponent<UIItemRole>() : nullptr) item->Init(set);
        }
    auto* group = RoleContent->gameObject()->GetComponent<platform::ToggleGroup>();
    for (int i = 0; i < RoleContent->transform()->childCount(); ++i)
        if (auto* toggle = RoleContent->transform()->GetChild(i)->gameObject()->GetComponent<platform::Toggle>()) {
            // Switched off without notice, so that no handler runs while the list is being set up,
            // and before joining the group that links the toggles.
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(group);
        }
    // No finished mission yet: the first preset is chosen and the buttons for own and random roles
    // are locked. Both branches set the locks and both area positions, because the list can be
    // refreshed again after the count has changed.
    if (FinishMissionCount() <= 0) {
        if (first) {
            // Switching the toggle on marks the row; the call to OnSelectRole is what fills the
            // detail and sets SelectingRole.
            first->Toggle->SetIsOn(true);
            OnSelectRole(first);
        }
        SetButtonLocked(BtnRandomRole, BtnRandomRoleLockMask, true);
        SetButtonLocked(BtnCreateRole, BtnCreateRoleLockMask, true);
        // The list sits at -510 inside its area, so a shift of 520 puts it at 10, about the middle
        // of the screen.
        RoleArea->SetAnchoredPosition({520, 0});
        // Moved out of view but left active, so its widgets still carry the details of the chosen
        // preset.
        CustomArea->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
        return;
    }
    SetButtonLocked(BtnRandomRole, BtnRandomRoleLockMask, false);
    SetButtonLocked(BtnCreateRole, BtnCreateRoleLockMask, false);
    RoleArea->SetAnchoredPosition({0, 0});
    CustomArea->SetAnchoredPosition({0, 0});
    // The usual start is a blank new role, with the create row marked.
    BtnCreateRole->SetIsOn(true);
    OnClickCreateRole();
}

void UIPanelCreateRole::SetButtonLocked(platform::Toggle* button, platform::GameObject* lockMask, bool isLocked) {
    // Switched off quietly, so that a button being locked does not stay marked or tell its
    // listeners.
    if (isLocked) button->SetIsOnWithoutNotify(false);
    button->SetInteractable(!isLocked);
    if (lockMask) lockMask->SetActive(isLocked);
}

void UIPanelCreateRole::ClearRoles() {
    // Cleared before the rows go, since it points at one of them.
    SelectingRole = nullptr;
    platform::Transform* content = RoleContent->transform();
    // Backwards, so that removing a row does not shift the ones still to be visited.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        platform::Transform* child = content->GetChild(i);
        if (child->gameObject()->GetComponent<UIItemRole>()) Factory::Instance().Destroy(child);
    }
}

void UIPanelCreateRole::DeselectRole() {
    DetailArea->SetActive(false);
    WaitSelectRoleText->gameObject()->SetActive(true);
}

// Refusals come as a question box with nothing but a text, and the player stays on this panel.
void UIPanelCreateRole::Refuse(const std::string& text) {
    UIManager::Instance().PopQuestion("", text, "");
}

void UIPanelCreateRole::OnSelectRole(UIItemRole* item) {
    if (!item) return;
    // Read first because it matters twice: it decides whether a refusal also clears the detail
    // area, and whether an allowed role can be chosen at all.
    const bool isInteractable = item->Toggle && item->Toggle->interactable();
    std::string refusal;
    // The limits come from a preset's table row; an item without ConfigLine skips them. An
    // inactive row is refused as such, whatever its mission count. A need of 3 with 1 mission
    // finished is refused with the number 3, while a need of 1 passes.
    if (item->ConfigLine) {
        const int need = ValueOr(item->ConfigLine->NeedFinishMissionCount);
        if (!ValueOr(item->ConfigLine->IsActive))
            refusal = Text("Menu|Item_Is_Developping");
        else if (need > FinishMissionCount())
            refusal = TranslatedString::Get("Menu|Need_Finish_Mission_X")->ToStringFormat(need);
    }
    if (!refusal.empty()) {
        Refuse(refusal);
        // If the row could be marked, the details of the role shown before would no longer fit it,
        // so a blank role takes their place. A row that cannot be marked gives just the message.
        if (isInteractable) {
            BtnDeleteRole->gameObject()->SetActive(false);
            SetDetailEmpty();
        }
        return;
    }
    if (!isInteractable) return;
    SelectingRole = item;
    SetDetail(item);
    // Set after the choice, because the delete handler takes its role from SelectingRole.
    BtnDeleteRole->gameObject()->SetActive(item->IsCanDelete);
}

// ---- details ----

void UIPanelCreateRole::SetRolePortrait(const std::string& id) {
    SelectRolePortrait = id;
    // An empty id, or one without a sprite, hides the picture and clears its path;
    // SelectRolePortrait keeps the id in either case.
    const platform::Sprite* sprite = id.empty() ? nullptr : ConfigRolePortrait::GetPortraitSprite(id);
    RolePortrait->gameObject()->SetActive(sprite != nullptr);
    RolePortrait->SetSprite(sprite ? sprite->imagePath : std::string());
}

void UIPanelCreateRole::SetRoleTexts(const std::string& name, const std::string& title) {
    RoleName->SetText(name);
    RoleTitle->SetText(title);
}

void UIPanelCreateRole::ShowProfessionItem(const std::string& itemID) {
    // The box has to hold the item before the redraw, which asks it for its profession id.
    SelectedProfession->InitWithItem(itemID, Text("Menu|Profession"));
    RefreshProfessionCard();
}

void UIPanelCreateRole::AddSpecializationBox(const std::string& itemID) {
    platform::Transform* t = Factory::Instance().Create(UIItemIconBox::PrefabName, SelectedSpecContent->transform());
    auto* box = t ? t->gameObject()->GetComponent<UIItemIconBox>() : nullptr;
    if (!box) return;
    if (itemID.empty()) {
        box->SetEmpty(Text("Menu|Specialization"));
        // SetEmpty is given just a caption, so ItemType is set beside it, as wherever this panel
        // empties a profession or specialization box.
        box->ItemType = "Specialization";
    } else {
        box->InitWithItem(itemID, Text("Menu|Specialization"));
    }
}

// Collected afresh on each call, since the boxes are replaced whenever another role is shown. The
// pointers should not be kept across such a change.
std::vector<UIItemIconBox*> UIPanelCreateRole::SpecializationBoxes() const {
    std::vector<UIItemIconBox*> out;
    if (!SelectedSpecContent) return out;
    for (int i = 0; i < SelectedSpecContent->transform()->childCount(); ++i)
        if (auto* box = SelectedSpecContent->transform()->GetChild(i)->gameObject()->GetComponent<UIItemIconBox>())
            out.push_back(box);
    return out;
}

void UIPanelCreateRole::RefreshProfessionCard() {
    // Read from the box and not from the role, so that a profession picked later in the codex
    // shows as well. Without one the card is hidden.
    const std::string primary = SelectedProfession ? SelectedProfession->GetProfessionID() : std::string();
    if (ProfessionCard) {
        ProfessionCard->gameObject()->SetActive(!primary.empty());
        if (!primary.empty()) ProfessionCard->Init(primary);
    }
    const std::vector<UIItemIconBox*> boxes = SpecializationBoxes();
    for (size_t i = 0; i < SpecializationSlots.size(); ++i) {
        UISelectedProfessionContainer* slot = SpecializationSlots[i];
        // With one box and two slots, the first slot is shown and the second hidden. A shown slot
        // is empty when its box is empty or its item has no profession id.
        slot->gameObject()->SetActive(i < boxes.size());
        if (i >= boxes.size()) continue;
        if (boxes[i]->IsFull() && !boxes[i]->GetProfessionID().empty())
            slot->Init(boxes[i]->GetProfessionID());
        else
            slot->SetEmpty("Specialization");
    }
}

void UIPanelCreateRole::SetDetail(UIItemRole* item) {
    DetailArea->SetActive(true);
    WaitSelectRoleText->gameObject()->SetActive(false);
    SetRolePortrait(item->GetPortrait());
    SetRoleTexts(item->GetName(), item->GetTitle());
    // A copy of the role's weapons: changing a slot on this panel edits the copy.
    ChronoWeaponList = item->GetChronoWeapons();
    // Two slots always, so that either box can be chosen for and OK can name the empty one.
    ChronoWeaponList.resize(2);
    // An empty id is passed on as it is for a free slot; the flag tells the primary box from the
    // secondary one.
    PrimaryWeapon->InitWithWeapon(ChronoWeaponList[0], true);
    SecondaryWeapon->InitWithWeapon(ChronoWeaponList[1], false);
    // A profession without an item leaves the slot empty, never the last role's profession.
    const std::string professionItem = ItemBoundTo(item->GetProfession());
    if (professionItem.empty()) {
        SelectedProfession->SetEmpty(Text("Menu|Profession"));
        SelectedProfession->ItemType = "Profession";
    } else {
        ShowProfessionItem(professionItem);
    }
    // The old boxes go first, as the row would otherwise list the last role's specializations
    // along with the new ones.
    Factory::Instance().DestroyChildren(SelectedSpecContent->transform());
    // Specializations without an item are left out, so the number of boxes can be smaller than the
    // role's list.
    for (const auto& specialization : item->GetSpecializations()) {
        const std::string specializationItem = ItemBoundTo(specialization);
        if (!specializationItem.empty()) AddSpecializationBox(specializationItem);
    }
    // Needed although ShowProfessionItem has already redrawn: that happened before the new boxes
    // existed, and it does not run at all for an empty profession.
    RefreshProfessionCard();
}

void UIPanelCreateRole::SetDetailEmpty() {
    DetailArea->SetActive(true);
    WaitSelectRoleText->gameObject()->SetActive(false);
    // Replaces the boxes and empties the profession before the redraw at the end, which then hides
    // the card and shows empty slots.
    CreateEmptySelectedSpecialization();
    SetRolePortrait(RandomActivePortrait());
    SetRoleTexts(Text("Menu|No_Name"), Text("Menu|No_Title"));
    ChronoWeaponList = {"", ""};
    PrimaryWeapon->SetEmpty(Text("Menu|Primary_Weapon"));
    SecondaryWeapon->SetEmpty(Text("Menu|Secondary_Weapon"));
    RefreshProfessionCard();
}

void UIPanelCreateRole::CreateEmptySelectedSpecialization() {
    Factory::Instance().DestroyChildren(SelectedSpecContent->transform());
    // A count of 2 gives two empty boxes, ready to be filled in OnSelectCertainItem; a count of 0
    // gives none.
    for (int i = 0; i < CountOfSpecializations(); ++i) AddSpecializationBox("");
    SelectedProfession->SetEmpty(Text("Menu|Profession"));
    SelectedProfession->ItemType = "Profession";
}

void UIPanelCreateRole::OnClickCreateRole() {
    if (!BtnCreateRole->interactable()) {
        // The 1 goes with the test in RefreshRoles, which unlocks this row as soon as one mission
        // is finished; the two must change together.
        Refuse(TranslatedString::Get("Menu|Need_Finish_Mission_X")->ToStringFormat(1));
        return;
    }
    // A new role is not in the saved list yet, so there is nothing to delete.
    BtnDeleteRole->gameObject()->SetActive(false);
    SetDetailEmpty();
}

void UIPanelCreateRole::OnClickBtnRandomRole() {
    // Reached for a locked row too, since the click does not come from the toggle; the player is
    // told what unlocks it.
    if (!BtnRandomRole->interactable()) {
        Refuse(TranslatedString::Get("Menu|Need_Finish_Mission_X")->ToStringFormat(1));
        return;
    }
    UseRandomRole();
}

void UIPanelCreateRole::UseRandomRole() {
    DetailArea->SetActive(true);
    WaitSelectRoleText->gameObject()->SetActive(false);
    SetRolePortrait(RandomActivePortrait());
    SetRoleTexts(Text("Menu|No_Name"), Text("Menu|No_Title"));
    // Candidates are the weapon rows for which ItemManager returns an item, not the whole table.
    std::vector<std::string> weapons;
    for (const auto& row : ItemsOfType("ChronoWeapon"))
        if (ItemManager::Instance().GetItem(row->ID)) weapons.push_back(row->ID);
    // The kept weapons stay in table order. If the second and fourth of four remain, the second
    // becomes the primary weapon and the fourth the secondary.
    KeepRandom(weapons, 2);
    // Fewer than two owned weapons leave an empty slot for the player to fill.
    weapons.resize(2);
    ChronoWeaponList = weapons;
    PrimaryWeapon->InitWithWeapon(ChronoWeaponList[0], true);
    SecondaryWeapon->InitWithWeapon(ChronoWeaponList[1], false);
    const auto professions = SelectableProfessionItems("Profession");
    if (auto pick = ExtendFunc::GetRandom(professions)) ShowProfessionItem(pick->ID);
    Factory::Instance().DestroyChildren(SelectedSpecContent->transform());
    auto specializations = SelectableProfessionItems("Specialization");
    // Drawn without repeats, since entries are removed from one list. If fewer items qualify than
    // the settings ask for, all of them are kept and no empty box is added.
    KeepRandom(specializations, CountOfSpecializations());
    for (const auto& specialization : specializations) AddSpecializationBox(specialization->ID);
    // The redraw inside ShowProfessionItem came before these boxes were made, so the
    // specialization slots need another one.
    RefreshProfessionCard();
}

// ---- choosing through the codex ----

void UIPanelCreateRole::OnSelectCertainItem(std::string itemID) {
    // The bus event is not addressed to this panel alone, so a choice made while it is not visible
    // is ignored.
    if (!IsVisible()) return;
    ConfigItem* items = Items();
    // An id missing from the item table ends the call before any sound is played or any slot is
    // changed.
    auto row = items && items->IsIDExist(itemID) ? items->GetItem(itemID) : nullptr;
    if (!row) return;
    if (row->SelectSFX) row->SelectSFX->Play(nullptr);
    const std::string type = MyString::ToText(row->Type);
    auto& bus = GameEventDispatcher::Instance();
    if (type == "ChronoWeapon") {
        ChronoWeaponList.resize(2);
        // Set by the weapon box clicked last; a value other than 2 counts as the primary slot. The
        // other slot is then 3 - 1 = 2 or 3 - 2 = 1.
        const int slot = ChangeWeaponSlot == 2 ? 2 : 1;
        const int other = 3 - slot;
        // Copied, because the first dispatch below overwrites this entry while the old id is still
        // needed.
        const std::string current = ChronoWeaponList[slot - 1];
        if (current == itemID) return;
        // The weapon is already in the other slot, so the two trade places. With {A, B} and B
        // chosen for slot 1, the first event gives {B, B} and the second {B, A}. With an empty
        // slot 1, old is null and the result is {B, empty}.
        if (ChronoWeaponList[other - 1] == itemID) {
            auto old = !current.empty() && items->IsIDExist(current) ? items->GetItem(current) : nullptr;
            // The raw pointers are held by row and old during this call; OnChangeChronoWeapon
            // copies the id and keeps no pointer.
            bus.Dispatch(CommonValue::GameEvent_UI_ChangeChronoWeapon, row.get(), slot);
            bus.Dispatch(CommonValue::GameEvent_UI_ChangeChronoWeapon, old.get(), other);
            return;
        }
        bus.Dispatch(CommonValue::GameEvent_UI_ChangeChronoWeapon, row.get(), slot);
    } else if (type == "Profession") {
        ShowProfessionItem(itemID);
    } else if (type == "Specialization") {
        // The target is the box at SelectingSpecIndex if that is in range, else the first box that
        // is not full, else the last box, whose item is replaced.
        const std::vector<UIItemIconBox*> boxes = SpecializationBoxes();
        if (boxes.empty()) return;
        UIItemIconBox* target = nullptr;
        if (SelectingSpecIndex >= 0 && SelectingSpecIndex < static_cast<int>(boxes.size())) target = boxes[SelectingSpecIndex];
        for (UIItemIconBox* box : boxes)
            if (!target && !box->IsFull()) target = box;
        if (!target) target = boxes.back();
        // An item is never in two slots.
        for (UIItemIconBox* box : boxes)
            if (box->IsFull() && box->GetItemID() == itemID) {
                box->SetEmpty(Text("Menu|Specialization"));
                box->ItemType = "Specialization";
            }
        // Filled after the sweep above, which may have emptied the target itself. With boxes {X,
        // empty}, no valid index and X chosen, the second box is the target, the first is emptied,
        // and the result is {empty, X}.
        target->InitWithItem(itemID, Text("Menu|Specialization"));
        RefreshProfessionCard();
    }
}

void UIPanelCreateRole::OnChangeChronoWeapon(ItemConfigItem* row, int slot) {
    // Slots are counted from 1 here and in the events, while the list counts from 0; other numbers
    // are dropped before they can be used as an index.
    if (slot != 1 && slot != 2) return;
    ChronoWeaponList.resize(2);
    // A null row clears the slot. List and box are changed together, so what is shown stays equal
    // to what is stored.
    ChronoWeaponList[slot - 1] = row ? row->ID : std::string();
    (slot == 1 ? PrimaryWeapon : SecondaryWeapon)->InitWithWeapon(ChronoWeaponList[slot - 1], slot == 1);
}

void UIPanelCreateRole::OnClickPrimaryWeapon() {
    // Set before the codex opens, because the choice comes back later as an event that names just
    // the item, and OnSelectCertainItem reads the slot from here.
    ChangeWeaponSlot = 1;
    ChronoWeaponList.resize(2);
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem("ChronoWeapon", ChronoWeaponList[0], true);
}

void UIPanelCreateRole::OnClickSecondaryWeapon() {
    ChangeWeaponSlot = 2;
    // Makes sure that index 1 exists: RefreshRoles empties the list, and a role may bring fewer
    // than two weapons.
    ChronoWeaponList.resize(2);
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem("ChronoWeapon", ChronoWeaponList[1], true);
}

// ---- portrait, texts, deleting ----

void UIPanelCreateRole::OnClickRolePortrait() {
    // The choice comes back through OnSelectPortrait, which also closes the portrait panel.
    if (UIPanelPortrait* portraits = UIPanelPortrait::Get()) portraits->Show();
}

void UIPanelCreateRole::OnSelectPortrait(std::string id) {
    SetRolePortrait(id);
    if (UIPanelPortrait* portraits = UIPanelPortrait::Get()) portraits->Hide();
}

void UIPanelCreateRole::OnRoleNameValueChanged(const std::string& text) {
    const std::string filtered = DirtyWordManager::Instance().FilterDirtyWords(text);
    // Written back only when the filter changed something, so ordinary typing is left alone. If
    // setting the text raises the change event again, that pass ends here once the filter has
    // nothing more to replace.
    if (filtered != text) RoleName->SetText(filtered);
}

void UIPanelCreateRole::OnRoleTitleValueChanged(const std::string& text) {
    const std::string filtered = DirtyWordManager::Instance().FilterDirtyWords(text);
    if (filtered != text) RoleTitle->SetText(filtered);
}

void UIPanelCreateRole::OnDeleteRole() {
    // The set itself is remembered, not the row, and the shared pointer keeps it alive while the
    // question is open. The answer then applies to this role even if the list has been rebuilt or
    // another role chosen.
    std::shared_ptr<CustomRoleSet> set = SelectingRole ? SelectingRole->Set : nullptr;
    UIManager::Instance().PopQuestion(Text("Menu|Delete_Role"), Text("Menu|Are_You_Sure_To_Select_This_Role"), "",
                                      std::vector<std::string>{Text("Menu|Cancel"), Text("Menu|Sure")},
                                      std::vector<UIManager::Action>{nullptr, [set] {
                                          // Nothing happens for a row without a custom set, or if
                                          // the profile is gone by the time the player answers.
                                          if (!set || !UserData::Data) return;
                                          auto& roles = UserData::Data->CustomRoles;
                                          // Compares pointers, so another role with the same name
                                          // and content stays in the list.
                                          roles.erase(std::remove(roles.begin(), roles.end(), set), roles.end());
                                          // Saved before the refresh, which destroys the rows and
                                          // builds new ones from the shortened list.
                                          UserData::Save();
                                          GameEventDispatcher::Instance().Dispatch(
                                              CommonValue::GameEvent_UI_RefreshSelectRoleList);
                                      }});
}

void UIPanelCreateRole::OnArchaeology() {
    // Opens the codex by tab, unlike the weapon boxes, which open it by item type with the current
    // weapon.
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithCertainTab("__ShowRelics", false);
}
