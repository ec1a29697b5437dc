/*
 * Builds and runs a browsing panel with a tab row, one content area per kind of tab and a detail
 * column beside the list. The opening methods store what is wanted (a tab, an entry id, a filter
 * flag) and then show the panel; OnShowViewStart turns those wishes into a tab selection. Tabs and
 * entries report back over the event bus: OnSelectItemTab fills the list and picks an entry, and
 * OnSelectItem redraws the detail column for it. SelectingUIItem is the shared link to the detail
 * methods and the buttons, and it points into the list, so it is dropped whenever the list is
 * rebuilt. Unlocking and upgrading pay from UserData after a confirmation.
 */
#include "rewards/UIPanelItems.h"

#include <algorithm>
#include <set>

#include "campaign/ItemManager.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/MyValue.h"
#include "data/StringFloatPair.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/UISoundButton.h"
#include "rewards/CodexLooks.h"
#include "rewards/UIGuideArea.h"
#include "rewards/UIItemItem.h"
#include "rewards/UIItemItemLevel.h"
#include "rewards/UIItemItemsTab.h"
#include "rewards/UIItemMissionRecord.h"
#include "rewards/UIItemUnlockItem.h"
#include "rewards/UIRelicArea.h"
#include "save/MissionRecord.h"
#include "save/UserData.h"
#include "ui/PanelButton.h"
#include "ui/RedDotManager.h"
#include "ui/UIManager.h"
#include "ui/UIPointerClick.h"
#include "ui/UIRadarMap.h"

namespace {
// Positions are centres relative to the body. The list spans x from -690 to 170 and the detail
// column from 190 to 690, which leaves a gap of 20 inside a body that reaches from -700 to 700.
// The wide areas replace both.
constexpr platform::Vector2 kBodySize{1400, 1000};
constexpr platform::Vector2 kListSize{860, 880};
constexpr platform::Vector2 kListPos{-260, -50};
constexpr platform::Vector2 kDetailSize{500, 880};
constexpr platform::Vector2 kDetailPos{440, -50};
constexpr platform::Vector2 kWideSize{1360, 880};
constexpr platform::Vector2 kWidePos{0, -50};
// Height of the description when it stands alone, and when a block of 280 stands under it: 140 +
// 280 makes the same 420, so the stack keeps its height.
constexpr float kDescTall = 420;
constexpr float kDescShort = 140;

// Tab kinds that are not a Type value of ConfigItem. FillList has a branch for each of them and
// takes any other kind as an item type, so an item type must not use one of these texts.
constexpr const char* kRelics = "__ShowRelics";
constexpr const char* kStructures = "__ShowStructures";
constexpr const char* kAttachments = "__ShowAttachments";
constexpr const char* kGuides = "__ShowGuides";
constexpr const char* kRecords = "__ShowRecords";

std::string Key(std::string_view key) {
    return TranslatedString::Get(key)->ToString();
}
// Each argument is wrapped in std::any with its own type, so an int price reaches the formatter as
// an int and a name as a std::string.
template <class... A>
std::string KeyWith(std::string_view key, const A&... args) {
    return TranslatedString::Get(key)->ToStringFormat(std::vector<std::any>{std::any(args)...});
}

// "Relic" and "Guide" name their own tabs wherever a type is turned into a tab kind.
std::string TabKindOf(const std::string& type) {
    if (type == "Relic") return kRelics;
    if (type == "Guide") return kGuides;
    // Other types are their own tab kind, and a kind that was already translated passes through
    // unchanged, so a second call does no harm.
    return type;
}

// Gives an empty text for an empty id or one that ConfigItem does not hold. FirstSelection then
// goes on to look for the id among the list entries, which is how a structure or attachment id can
// still be found.
std::string ItemTypeOf(const std::string& id) {
    auto* items = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (id.empty() || !items->IsIDExist(id)) return {};
    return MyString::ToText(items->GetItem(id)->Type);
}

using codex_looks::VerticalList;

// The button starts without a text; RefreshDetail writes the captions, as some of them contain a
// price that depends on the selected entry.
platform::UIViewButton* Button(const char* name, platform::Transform* parent, platform::Vector2 pos) {
    auto* button = platform::UIViewButton::Create("General", name, parent, "", {236, 56});
    platform::RectTransform::GetOrAdd(button->gameObject())->SetAnchoredPosition(pos);
    button->gameObject()->AddComponent<UISoundButton>();
    WearPanelPlate(button->button(), 19);
    if (platform::Label* label = button->label()) label->SetWrapping(true);
    return button;
}

// Accepts null, which spares callers a check; the places that call gameObject() directly rely on
// the object having been built.
void SetActive(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- building

void UIPanelItems::BuildUI() {
    // The templates are registered before anything in this class calls CreateIn for these types.
    UIItemItem::RegisterTemplate();
    UIItemUnlockItem::RegisterTemplate();
    UIItemItemsTab::RegisterTemplate();
    UIItemItemLevel::RegisterTemplate();
    UIItemMissionRecord::RegisterTemplate();
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    // The mask is created before the body and so comes first among the siblings. A click on it,
    // outside the body, closes the panel.
    Mask = platform::UIFactory::CreateImage("Mask", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    Mask->rectTransform()->StretchToParent();
    UIPointerClick::Get(Mask->gameObject())->EventOnPointerClick.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { Hide(); });
    auto* body = platform::UIFactory::CreateImage("Body", transform(), kBodySize, codex_looks::kBody);
    platform::Transform* b = body->transform();

    TabContent = platform::UIFactory::CreateObject("TabContent", b);
    TabContent->SetSizeDelta({kBodySize.x - 20, 56});
    TabContent->SetAnchoredPosition({0, kBodySize.y / 2 - 40});
    // The layout places the tabs from the left and neither stretches nor resizes them, so each
    // keeps the size it was created with.
    auto* tabs = TabContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    tabs->SetSpacing(4);
    tabs->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    tabs->SetChildForceExpandWidth(false);
    tabs->SetChildForceExpandHeight(false);
    tabs->SetChildControlWidth(false);
    tabs->SetChildControlHeight(false);
    // Ties the tab toggles together so that one of them stays on; RefreshCertainTab loosens this
    // for a moment while it changes which tabs are shown.
    TabContent->gameObject()->AddComponent<platform::ToggleGroup>();

    ItemArea = codex_looks::VerticalScroll("ItemArea", b, kListSize, kListPos);
    ItemContent = ItemArea->content();
    // Two columns need 16 + 300 + 8 + 300 + 16 = 640 and fit the list width of 860.
    auto* grid = ItemContent->gameObject()->AddComponent<platform::GridLayoutGroup>();
    grid->SetCellSize({300, 72});
    grid->SetSpacing({8, 8});
    grid->SetPadding({16, 16, 16, 16});
    grid->SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    // A group of its own for the entries, so choosing an entry does not touch the tab toggles.
    ItemContent->gameObject()->AddComponent<platform::ToggleGroup>();

    // The relic area takes the exact place of the list and leaves room for the detail column,
    // while the guide and record areas use the full width and are shown without it.
    RelicArea = UIRelicArea::Build(b, kListSize.x, kListSize.y);
    platform::RectTransform::Of(RelicArea->gameObject())->SetAnchoredPosition(kListPos);

    GuideArea = UIGuideArea::Build(b, kWideSize.x, kWideSize.y);
    platform::RectTransform::Of(GuideArea->gameObject())->SetAnchoredPosition(kWidePos);

    RecordArea = platform::UIFactory::CreateObject("RecordArea", b);
    RecordArea->SetSizeDelta(kWideSize);
    RecordArea->SetAnchoredPosition(kWidePos);
    platform::ScrollRect* records = codex_looks::VerticalScroll("RecordList", RecordArea->transform(), kWideSize, {0, 0});
    RecordContent = VerticalList(records->content(), 10, false);
    // Relies on VerticalList having put a VerticalLayoutGroup on the object, since the result of
    // GetComponent is used unchecked.
    RecordContent->gameObject()->GetComponent<platform::VerticalLayoutGroup>()->SetPadding({0, 0, 16, 16});
    NoRecordsMask = codex_looks::Text("NoRecordsMask", RecordArea->transform(), 30, {800, 60}, {0, 0}, platform::TextAlignment::Center,
                                      codex_looks::kDim);

    // Must run before the listeners below are added, because it creates the four buttons they are
    // attached to.
    BuildDetailColumn(b);

    BtnForceUnlock->onClick.AddListener([this] { OnClickBtnForceUnlock(); });
    BtnForceUpgrade->onClick.AddListener([this] { OnClickBtnForceUpgrade(); });
    BtnCheckDeck->onClick.AddListener([this] { OnClickBtnCheckDeck(); });
    BtnSelect->onClick.AddListener([this] { OnClickBtnSelect(); });

    // Each registration here has its counterpart in OnDestroy. A listener added here and not
    // removed there would leave the bus holding a destroyed panel.
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_SelectItemTab, this, &UIPanelItems::OnSelectItemTab);
    bus.AddListener(CommonValue::GameEvent_UI_SelectItem, this, &UIPanelItems::OnSelectItem);
    bus.AddListener(CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem, this, &UIPanelItems::RefreshTabMarks);
    bus.AddListener(CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem, this, &UIPanelItems::ClearTabMarks);
    bus.AddListener(CommonValue::GameEvent_UI_DoubleClickItem, this, &UIPanelItems::OnDoubleClickItem);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ItemLevelUp, this, &UIPanelItems::OnItemLevelUp);
    // All areas start hidden; FillList reveals the ones that the selected tab needs.
    ShowAreas(false, false);
    SetActive(GuideArea, false);
    SetActive(RelicArea, false);
    RecordArea->gameObject()->SetActive(false);
}

// Creates the header, the stacked body and the buttons of the detail column. It only places empty
// widgets, and the content arrives with RefreshDetail.
void UIPanelItems::BuildDetailColumn(platform::Transform* body) {
    ItemContentDescArea = platform::UIFactory::CreateObject("ItemContentDescArea", body);
    ItemContentDescArea->SetSizeDelta(kDetailSize);
    ItemContentDescArea->SetAnchoredPosition(kDetailPos);
    platform::Transform* d = ItemContentDescArea->transform();
    // Positions are measured from the centre of the column, so top is 440 and the icon's centre
    // lies at (-185, 375).
    const float top = kDetailSize.y / 2;
    ItemIcon = codex_looks::Picture("ItemIcon", d, {110, 110}, {-kDetailSize.x / 2 + 65, top - 65});
    ItemName = codex_looks::Text("ItemName", d, 24, {360, 60}, {65, top - 32});
    ItemName->SetWrapping(true);
    ItemNickName = codex_looks::Text("ItemNickName", d, 18, {360, 46}, {65, top - 86}, platform::TextAlignment::Left,
                                     codex_looks::kDim);
    ItemNickName->SetWrapping(true);
    ItemEXP = codex_looks::Text("ItemEXP", d, 16, {360, 24}, {65, top - 122}, platform::TextAlignment::Left,
                                codex_looks::kDim);

    // The description, the level list and the profession block stack under the header.
    auto* stack = platform::UIFactory::CreateObject("DetailBody", d);
    stack->SetSizeDelta({kDetailSize.x - 20, 580});
    // The centre comes out at 440 - 140 - 290 = 10, so the stack reaches from 300 down to -280 and
    // ends 16 above the upper button row, whose top edge is at -296.
    stack->SetAnchoredPosition({0, top - 140 - 290});
    VerticalList(stack, 10, false);

    ItemDescArea = platform::UIFactory::CreateObject("ItemDescArea", stack->transform());
    // This height is only the starting value: RefreshLevels and RefreshProfession switch it
    // between the tall and the short one.
    ItemDescArea->SetSizeDelta({kDetailSize.x - 20, kDescTall});
    ItemDescScrollRect = codex_looks::VerticalScroll("ItemDescScrollRect", ItemDescArea->transform(), {kDetailSize.x - 20, kDescTall}, {0, 0});
    // The scroll view follows the area around it, so changing the height of ItemDescArea is enough
    // to resize both.
    platform::RectTransform::Of(ItemDescScrollRect->gameObject())->StretchToParent();
    platform::RectTransform* descContent = ItemDescScrollRect->content();
    VerticalList(descContent, 0, true)->gameObject()->GetComponent<platform::VerticalLayoutGroup>()->SetPadding(
        {12, 12, 10, 10});
    ItemDesc = codex_looks::Text("ItemDesc", descContent->transform(), 20, {kDetailSize.x - 44, 30}, {0, 0},
                                 platform::TextAlignment::TopLeft);
    ItemDesc->SetWrapping(true);
    // Attached to the area and not to the scrolled content, so it does not take part in the text's
    // layout. RefreshDetail shows it when an entry has no description.
    ItemDescLock = codex_looks::Picture("ItemDescLock", ItemDescArea->transform(), {64, 64}, {0, 0});
    ItemDescLock->SetSprite(codex_looks::kLockSprite);

    ItemLevelContent = platform::UIFactory::CreateObject("ItemLevelContent", stack->transform());
    ItemLevelContent->SetSizeDelta({kDetailSize.x - 20, 280});
    VerticalList(ItemLevelContent, 6, false);

    ItemProfessionArea = platform::UIFactory::CreateObject("ItemProfessionArea", stack->transform());
    ItemProfessionArea->SetSizeDelta({kDetailSize.x - 20, 280});
    auto* radar = platform::UIFactory::CreateObject("RadarMap", ItemProfessionArea->transform());
    // The component fetched below comes from this call, so the template has to be built first.
    UIRadarMap::BuildTemplate(*radar->gameObject());
    radar->SetAnchoredPosition({-130, -10});
    RadarMap = radar->gameObject()->GetComponent<UIRadarMap>();
    AbilityTitle = codex_looks::Text("AbilityTitle", ItemProfessionArea->transform(), 20, {230, 30}, {120, 120});
    ItemAbilityContent = VerticalList(platform::UIFactory::CreateObject("ItemAbilityContent", ItemProfessionArea->transform()), 4, false);
    ItemAbilityContent->SetSizeDelta({230, 100});
    ItemAbilityContent->SetAnchoredPosition({120, 52});
    StructureTitle = codex_looks::Text("StructureTitle", ItemProfessionArea->transform(), 20, {230, 30}, {120, -20});
    ItemStructureContent =
        VerticalList(platform::UIFactory::CreateObject("ItemStructureContent", ItemProfessionArea->transform()), 4, false);
    ItemStructureContent->SetSizeDelta({230, 100});
    ItemStructureContent->SetAnchoredPosition({120, -88});

    // Columns at -122 and 122 with buttons 236 wide leave 8 between them; rows 70 apart with
    // buttons 56 high leave 14.
    BtnForceUnlock = Button("BtnForceUnlock", d, {-122, -top + 116});
    BtnForceUpgrade = Button("BtnForceUpgrade", d, {122, -top + 116});
    BtnCheckDeck = Button("BtnCheckDeck", d, {-122, -top + 46});
    BtnSelect = Button("BtnSelect", d, {122, -top + 46});
}

// Undoes the registrations of BuildUI with the same event, object and method, and then lets the
// base class finish.
void UIPanelItems::OnDestroy() {
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_UI_SelectItemTab, this, &UIPanelItems::OnSelectItemTab);
    bus.RemoveListener(CommonValue::GameEvent_UI_SelectItem, this, &UIPanelItems::OnSelectItem);
    bus.RemoveListener(CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem, this, &UIPanelItems::RefreshTabMarks);
    bus.RemoveListener(CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem, this, &UIPanelItems::ClearTabMarks);
    bus.RemoveListener(CommonValue::GameEvent_UI_DoubleClickItem, this, &UIPanelItems::OnDoubleClickItem);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ItemLevelUp, this, &UIPanelItems::OnItemLevelUp);
    UIPanelBase<UIPanelItems>::OnDestroy();
}

// ---------------------------------------------------------------- entry points

bool UIPanelItems::Show() {
    // A plain opening drops the tab request and the filter of an earlier one. The openings with a
    // request call UIPanelBaseCore::Show directly, because this method would erase what they have
    // just stored.
    IsShowCannotSelectProfessionItem = true;
    ShowCertainTabType.clear();
    return UIPanelBaseCore::Show();
}

void UIPanelItems::ShowItems() {
    // Set before showing, as OnShowViewStart reads it by way of RefreshCertainTab. Show clears the
    // tab request, which would otherwise take precedence over this flag.
    IsShowNormalItems = true;
    Show();
}

void UIPanelItems::ShowKaoGu() {
    ShowWithCertainTab(kRelics, false);
}

void UIPanelItems::ShowWeapon() {
    ShowWithCertainTab("ChronoWeapon", false);
}

// Opens the panel with a single tab left visible. Passing false for the flag makes FillItems leave
// out items bound to a profession that is unknown or has no valid type.
void UIPanelItems::ShowWithCertainTab(const std::string& type, bool isShowCannotSelectProfessionItem) {
    ShowCertainTabType = type;
    IsShowCannotSelectProfessionItem = isShowCannotSelectProfessionItem;
    UIPanelBaseCore::Show();
}

// The id waits in WillSelectItemID until the panel is shown. With an empty type no tab is forced,
// and the tab is worked out from the id instead.
void UIPanelItems::ShowWithSelectItem(const std::string& type, const std::string& id,
                                      bool isShowCannotSelectProfessionItem) {
    ShowCertainTabType = type;
    WillSelectItemID = id;
    IsShowCannotSelectProfessionItem = isShowCannotSelectProfessionItem;
    UIPanelBaseCore::Show();
}

void UIPanelItems::ShowWithSelectItem(const std::string& id, bool isShowCannotSelectProfessionItem) {
    ShowWithSelectItem("", id, isShowCannotSelectProfessionItem);
}

std::string UIPanelItems::GetNickName(UIItemItem* entry) const {
    return entry ? entry->GetItemNickName() : std::string();
}

// Reads the live children each time, in display order, so no pointer to a destroyed tab is kept
// between calls.
std::vector<UIItemItemsTab*> UIPanelItems::GetTabs() const {
    std::vector<UIItemItemsTab*> tabs;
    for (int i = 0; i < TabContent->transform()->childCount(); ++i)
        if (auto* tab = TabContent->transform()->GetChild(i)->gameObject()->GetComponent<UIItemItemsTab>()) tabs.push_back(tab);
    return tabs;
}

// The same live reading for the list; the first element is the entry shown first, which
// FirstSelection uses as its default.
std::vector<UIItemItem*> UIPanelItems::GetEntries() const {
    std::vector<UIItemItem*> entries;
    for (int i = 0; i < ItemContent->transform()->childCount(); ++i)
        if (auto* entry = ItemContent->transform()->GetChild(i)->gameObject()->GetComponent<UIItemItem>()) entries.push_back(entry);
    return entries;
}

platform::ToggleGroup* UIPanelItems::TabGroup() const {
    return TabContent->gameObject()->GetComponent<platform::ToggleGroup>();
}

// ---------------------------------------------------------------- tabs

void UIPanelItems::FirstOpen() {
    // Builds the tabs once, on the first showing. The flag is cleared before the work because
    // RefreshTabMarks, called at the end, does nothing while it is set.
    if (!IsFirstOpen) return;
    IsFirstOpen = false;
    Factory::Instance().DestroyChildren(TabContent->transform());
    // The two vectors run in parallel: the kind at an index belongs to the label at the same
    // index, so each push to one needs a push to the other.
    std::vector<std::string> kinds{"ChronoWeapon", kRelics};
    std::vector<std::string> labels{Key("Menu|ChronoWeapon"), Key("Menu|Show_Relics_Tab")};
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigItem>()->GetAllItems()) {
        if (!row || id == "default") continue;
        const std::string type = MyString::ToText(row->Type);
        // Weapons and relics already stand at the front and guides get their own tab below, so
        // these types must not produce a second one.
        if (type.empty() || type == "Guide" || type == "Relic" || type == "ChronoWeapon") continue;
        // Several items share a type, but the first row met creates the tab and gives it its
        // label: five "Profession" rows still make one tab.
        if (std::find(kinds.begin(), kinds.end(), type) != kinds.end()) continue;
        kinds.push_back(type);
        // Without a translated type name the raw type serves as the label.
        labels.push_back(row->TypeName ? row->TypeName->ToString() : type);
    }
    for (const auto& [kind, key] : std::vector<std::pair<const char*, const char*>>{
             {kStructures, "Menu|Show_Structures_Tab"},
             {kAttachments, "Menu|Show_Attachments_Tab"},
             {kGuides, "Menu|Show_Guides_Tab"},
             {kRecords, "Menu|Show_Records_Tab"}}) {
        kinds.push_back(kind);
        labels.push_back(Key(key));
    }
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (UIItemItemsTab* tab = UIItemItemsTab::CreateIn(TabContent->transform())) tab->Init(kinds[i], labels[i]);
    std::vector<UIItemItemsTab*> tabs = GetTabs();
    if (!tabs.empty()) tabs.front()->Select(true);
    RefreshTabMarks();
}

// Decides which tabs are visible in three ways: a given type leaves that tab alone, normal items
// hide weapons and relics, and otherwise all tabs appear and the selection stays as it was.
void UIPanelItems::RefreshCertainTab(const std::string& type) {
    UIPanelCreateRole* role = UIPanelCreateRole::Get();
    // Picking makes sense when the panel was opened on one tab from the visible role creation
    // panel; relics are excluded even then.
    SetActive(BtnSelect, !type.empty() && role && role->IsVisible() && type != kRelics);
    std::vector<UIItemItemsTab*> tabs = GetTabs();
    platform::ToggleGroup* group = TabGroup();
    // The group would otherwise refuse to turn off its last active toggle, and the deselections
    // below would have no effect. The strict rule returns at the end.
    group->SetAllowSwitchOff(true);
    if (!type.empty()) {
        // Deselecting the others comes in a separate pass before the wanted tab is selected, so a
        // hidden tab does not stay on and the wanted one has the last word.
        for (UIItemItemsTab* tab : tabs)
            if (tab->ItemType != type) {
                tab->Select(false);
                tab->gameObject()->SetActive(false);
            }
        for (UIItemItemsTab* tab : tabs)
            if (tab->ItemType == type) {
                tab->gameObject()->SetActive(true);
                tab->Select(true);
            }
    } else if (IsShowNormalItems) {
        UIItemItemsTab* first = nullptr;
        for (UIItemItemsTab* tab : tabs) {
            // Hidden tabs are switched off first, and then the first remaining tab in display
            // order is turned on.
            const bool hidden = tab->ItemType == "ChronoWeapon" || tab->ItemType == kRelics;
            if (hidden) tab->Select(false);
            tab->gameObject()->SetActive(!hidden);
            if (!hidden && !first) first = tab;
        }
        if (first) first->Select(true);
    } else {
        for (UIItemItemsTab* tab : tabs) tab->gameObject()->SetActive(true);
    }
    group->SetAllowSwitchOff(false);
}

// Translates the type to a kind, so "Guide" finds the tab "__ShowGuides". Hidden tabs are passed
// over, and an empty type matches none, which leaves the selection alone.
void UIPanelItems::SelectTabByItemType(const std::string& type) {
    const std::string kind = TabKindOf(type);
    for (UIItemItemsTab* tab : GetTabs())
        if (tab->gameObject()->activeSelf() && tab->ItemType == kind) tab->Select(true);
}

void UIPanelItems::RefreshTabMarks() {
    // Returns without touching the marks when nothing is new; taking them off is the job of
    // ClearTabMarks, which answers the opposite event.
    if (IsFirstOpen || !UserData::Data || UserData::Data->NewUnlockItems.empty()) return;
    std::set<std::string> types;
    // The set reduces the new ids to their types: two new guides and one relic give just "Guide"
    // and "Relic".
    for (const std::string& id : UserData::Data->NewUnlockItems) types.insert(ItemTypeOf(id));
    for (UIItemItemsTab* tab : GetTabs()) {
        std::string kind = tab->ItemType;
        // The reverse of TabKindOf, needed because the set holds item types while these tabs carry
        // their own kinds.
        if (kind == kGuides) kind = "Guide";
        if (kind == kRelics) kind = "Relic";
        if (types.count(kind))
            RedDotManager::Instance().CreateRedDot(tab->transform());
        else
            RedDotManager::Instance().RemoveRedDot(tab->transform());
    }
}

void UIPanelItems::ClearTabMarks() {
    if (IsFirstOpen) return;
    for (UIItemItemsTab* tab : GetTabs()) RedDotManager::Instance().RemoveRedDot(tab->transform());
}

// ---------------------------------------------------------------- showing and hiding

void UIPanelItems::OnShowViewStart() {
    UIPanelBase<UIPanelItems>::OnShowViewStart();
    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->ClearNewUnlockItems();
    // The flag pairs one CanMove(false) with one CanMove(true), so a repeated showing does not
    // block the camera again and hiding releases it only if this panel blocked it.
    if (CameraController* camera = CameraController::Instance(); camera && !m_isCameraBlocked) {
        camera->CanMove(false);
        m_isCameraBlocked = true;
    }
    // Runs before the requested id is moved over, because it selects a first tab, and a list
    // filled by that would use up the id on the wrong tab.
    FirstOpen();
    // From here on FirstSelection can use the id. Emptying the waiting field keeps it from
    // applying to the next opening as well.
    AutoSelectItemID = WillSelectItemID;
    WillSelectItemID.clear();
    // Callers may pass an item type, but RefreshCertainTab compares with tab kinds; without the
    // translation it would find no match and hide all tabs.
    if (ShowCertainTabType == "Guide" || ShowCertainTabType == "Relic") ShowCertainTabType = TabKindOf(ShowCertainTabType);
    RefreshCertainTab(ShowCertainTabType);
    // The id chooses the tab only when the caller did not name one.
    if (ShowCertainTabType.empty() && !AutoSelectItemID.empty()) SelectTabByItemType(ItemTypeOf(AutoSelectItemID));
    // Records and guides are brought up to date for a tab that is already on, so a record added
    // while the panel was closed appears even if no tab is newly selected.
    for (UIItemItemsTab* tab : GetTabs()) {
        if (!tab->Toggle->isOn() || !tab->gameObject()->activeSelf()) continue;
        if (tab->ItemType == kRecords) FillRecords();
        if (tab->ItemType == kGuides) GuideArea->Refresh();
    }
    // Stays in force while the panel is open; OnHideViewFinished sets it back to "normal".
    AudioManager::Instance().SetState(CommonValue::AudioState::maintitle_music_control, "lowcut");
}

void UIPanelItems::OnHideViewFinished() {
    GuideArea->StopVideo();
    if (CameraController* camera = CameraController::Instance(); camera && m_isCameraBlocked) camera->CanMove(true);
    m_isCameraBlocked = false;
    AudioManager::Instance().SetState(CommonValue::AudioState::maintitle_music_control, "normal");
    // The restriction to normal items holds for one opening, and ShowItems sets it anew.
    IsShowNormalItems = false;
    UIPanelBase<UIPanelItems>::OnHideViewFinished();
}

// ---------------------------------------------------------------- lists

void UIPanelItems::ShowAreas(bool items, bool detail) {
    SetActive(ItemArea, items);
    ItemContentDescArea->gameObject()->SetActive(detail);
}

void UIPanelItems::OnSelectItemTab(const std::string& kind) {
    SelectingTab = kind;
    FillList(kind);
}

// Rebuilds the content for a tab: it destroys the old entries, hides all areas, then shows and
// fills what the kind needs, and ends by choosing an entry.
void UIPanelItems::FillList(const std::string& kind) {
    Factory::Instance().DestroyChildren(ItemContent->transform());
    Factory::Instance().DestroyChildren(RecordContent->transform());
    // The pointer refers to an entry destroyed just above, and the relic and guide tabs create no
    // entry to replace it. Cleared, it makes RefreshDetail and the buttons do nothing.
    SelectingUIItem = nullptr;
    ShowAreas(false, false);
    RecordArea->gameObject()->SetActive(false);
    SetActive(GuideArea, false);
    SetActive(RelicArea, false);
    auto& configs = ConfigManager::Instance();
    if (kind == kStructures) {
        ShowAreas(true, true);
        // The "default" row is a template and not a real structure, and structures meant for
        // guides alone are left out too.
        for (const auto& [id, row] : configs.GetConfig<ConfigStructure>()->GetAllItems())
            if (row && id != "default" && !MyBool::IsTrue(row->IsOnlyAppearInGuide))
                UIItemItem::CreateIn(ItemContent->transform(), id, EItemBoxType::Structure);
    } else if (kind == kAttachments) {
        ShowAreas(true, true);
        for (const auto& [id, row] : configs.GetConfig<ConfigAttachment>()->GetAllItems())
            if (row && id != "default") UIItemItem::CreateIn(ItemContent->transform(), id, EItemBoxType::Attachment);
    } else if (kind == kRecords) {
        FillRecords();
    } else if (kind == kGuides) {
        SetActive(GuideArea, true);
        GuideArea->Init();
        GuideArea->Open();
    } else if (kind == kRelics) {
        // The detail column is shown without the item list, whose place the relic area takes.
        ItemContentDescArea->gameObject()->SetActive(true);
        SetActive(RelicArea, true);
        RelicArea->Init();
    } else {
        // Any other kind is the Type of the items to list, as FirstOpen made these tabs from the
        // types themselves.
        ShowAreas(true, true);
        FillItems(kind);
    }
    FirstSelection();
}

void UIPanelItems::FillItems(const std::string& type) {
    auto& configs = ConfigManager::Instance();
    auto* professions = configs.GetConfig<ConfigProfession>();
    std::vector<std::shared_ptr<ItemConfigItem>> owned, others;
    // For these three types the owned items lead, and both groups keep the order of the config.
    // Rows A, B, C with only B owned are listed as B, A, C; for other types ownership plays no
    // part.
    const bool ownedFirst = type == "ChronoWeapon" || type == "Profession" || type == "Specialization";
    for (const auto& [id, row] : configs.GetConfig<ConfigItem>()->GetAllItems()) {
        if (!row || id == "default" || MyString::ToText(row->Type) != type) continue;
        if (!MyBool::IsTrue(row->IsActive)) continue;
        // Runs only when the opening asked for the filter. An item without a bound profession
        // passes; a bound one needs a known profession with a valid type.
        if (!IsShowCannotSelectProfessionItem && Util::IsValid(row->BindProfession)) {
            const std::string pro = MyString::ToText(row->BindProfession);
            auto bound = professions->IsIDExist(pro) ? professions->GetItem(pro) : nullptr;
            if (!bound || !Util::IsValid(bound->Type)) continue;
        }
        (ownedFirst && ItemManager::Instance().GetItem(id) ? owned : others).push_back(row);
    }
    // Appending the rest makes owned the complete display list.
    owned.insert(owned.end(), others.begin(), others.end());
    for (const auto& row : owned) UIItemItem::CreateIn(ItemContent->transform(), row->ID, EItemBoxType::Item);
}

void UIPanelItems::FillRecords() {
    // Clears the cards itself because OnShowViewStart calls it too, without going through
    // FillList; otherwise the cards would appear twice.
    Factory::Instance().DestroyChildren(RecordContent->transform());
    RecordArea->gameObject()->SetActive(true);
    // Missing user data counts as having no records, and the early return below keeps it from
    // being read.
    const bool none = !UserData::Data || UserData::Data->Records.empty();
    NoRecordsMask->SetText(Key("Menu|No_Records"));
    NoRecordsMask->gameObject()->SetActive(none);
    if (none) return;
    const auto& records = UserData::Data->Records;
    // Goes backwards, so the record stored last comes first: records 1, 2, 3 appear as 3, 2, 1.
    // Null records are skipped.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it)
            if (UIItemMissionRecord* card = UIItemMissionRecord::CreateIn(RecordContent->transform())) card->Init(*it);
}

// Chooses what is selected after a fill: the requested id if it is found, otherwise the first
// entry. Guides and relics are handed to their own areas, which do not use the item list.
void UIPanelItems::FirstSelection() {
    const std::string type = ItemTypeOf(AutoSelectItemID);
    if (type == "Guide") {
        // The id is copied and the field cleared before the call, so a fill started by SelectItem
        // would not meet the same request again.
        const std::string id = AutoSelectItemID;
        AutoSelectItemID.clear();
        GuideArea->SelectItem(id);
        return;
    }
    if (type == "Relic") {
        const std::string id = AutoSelectItemID;
        AutoSelectItemID.clear();
        RelicArea->SelectItem(id);
        return;
    }
    std::vector<UIItemItem*> entries = GetEntries();
    // With no entries, as on the records tab, a pending id is kept and can still apply to the next
    // fill.
    if (entries.empty()) return;
    UIItemItem* chosen = entries.front();
    if (!AutoSelectItemID.empty()) {
        for (UIItemItem* entry : entries)
            if (entry->GetItemID() == AutoSelectItemID) {
                chosen = entry;
                break;
            }
        // The request is dropped whether or not an entry matched; an unknown id falls back to the
        // first entry once and does not linger.
        AutoSelectItemID.clear();
    }
    chosen->Toggle->SetIsOn(true);
    chosen->OnClick();
    // Done after the choice, so the list can be moved to an entry that lies outside its visible
    // part.
    Util::ClampItem(platform::RectTransform::Of(chosen->gameObject()), ItemContent,
                    platform::RectTransform::Of(ItemArea->gameObject()));
}

// ---------------------------------------------------------------- detail column

void UIPanelItems::OnSelectItem(UIItemItem* entry) {
    // The selection is remembered even while the panel is hidden, but the widgets are redrawn only
    // when it is visible.
    SelectingUIItem = entry;
    if (IsVisible()) RefreshDetail();
}

// Ignores which item levelled up and redraws the selected one, since its level, price and buttons
// may all have changed.
void UIPanelItems::OnItemLevelUp(const std::string&) {
    if (IsVisible()) RefreshDetail();
}

void UIPanelItems::RefreshDetail() {
    UIItemItem* entry = SelectingUIItem;
    // Lets callers such as the level-up event and the unlock confirmation run without a selection.
    if (!entry) return;
    const std::string icon = entry->GetItemIcon();
    ItemIcon->SetSprite(icon);
    ItemIcon->SetColor(entry->GetItemIconColor());
    ItemIcon->gameObject()->SetActive(!icon.empty());
    ItemName->SetText(entry->GetItemName());
    ItemNickName->SetText(GetNickName(entry));
    const std::string desc = entry->GetItemDesc();
    ItemDesc->SetText(desc);
    // An empty description stands for a locked text, so the lock picture takes its place.
    ItemDescLock->gameObject()->SetActive(desc.empty());
    // A value of 1 is the top, so a new text starts at its beginning and not where the previous
    // one was scrolled to.
    ItemDescScrollRect->SetVerticalNormalizedPosition(1);
    ItemEXP->SetText(entry->GetItemEXP());
    RefreshLevels(entry);

    auto row = entry->ConfigLine;
    // The config row is read only if the entry says it can be unlocked, so an entry without a row
    // must answer false here; the upgrade below depends on the same rule.
    const bool canUnlock = entry->IsCanForceUnlock();
    SetActive(BtnForceUnlock, canUnlock);
    if (canUnlock) BtnForceUnlock->SetText(KeyWith("Menu|Force_Unlock_Need_X_Strangelet", ValueOr(row->StrangeletValue)));
    const bool canUpgrade = entry->IsCanForceUpgrade();
    SetActive(BtnForceUpgrade, canUpgrade);
    if (canUpgrade)
        BtnForceUpgrade->SetText(
            KeyWith("Menu|Force_Upgrade_Need_X_Strangelet", row->GetForceUpgradeNeedStrangelet(entry->GetLevel())));
    const bool canCheckDeck = entry->IsCanCheckDeck();
    SetActive(BtnCheckDeck, canCheckDeck);
    if (canCheckDeck) BtnCheckDeck->SetText(Key("Menu|Check_Deck"));
    BtnSelect->SetText(Key("Menu|Select"));
    // Must follow RefreshLevels, which sets the description to 420 for an item without levels;
    // this call then shrinks it to 140 when the profession block is shown. In reverse order the
    // tall height would win.
    RefreshProfession(entry);
}

void UIPanelItems::RefreshLevels(UIItemItem* entry) {
    Factory::Instance().DestroyChildren(ItemLevelContent->transform());
    auto row = entry->ConfigLine;
    // Structures, attachments, relics and items without effects have no level list, and the
    // description takes the full height.
    const bool hasLevels = entry->BoxType == EItemBoxType::Item && row && !row->ItemEffects.empty() &&
                           MyString::ToText(row->Type) != "Relic";
    ItemLevelContent->gameObject()->SetActive(hasLevels);
    ItemDescArea->SetSizeDelta({ItemDescArea->sizeDelta().x, hasLevels ? kDescShort : kDescTall});
    if (!hasLevels) return;
    auto* effects = ConfigManager::Instance().GetConfig<ConfigItemEffect>();
    const int level = entry->GetLevel();
    for (std::size_t i = 0; i < row->ItemEffects.size(); ++i) {
        std::string text;
        // A missing step still produces a line with an empty text, which keeps the numbers in line
        // with the levels. Several effects of one step are joined with line breaks.
        if (const auto& step = row->ItemEffects[i])
            for (const auto& id : step->Array) {
                auto effect = effects->GetItem(MyString::ToText(id));
                if (!text.empty()) text += "\n";
                text += effect && effect->Desc ? effect->Desc->ToString() : std::string();
            }
        UIItemItemLevel* line = UIItemItemLevel::CreateIn(ItemLevelContent->transform());
        if (!line) continue;
        const int number = static_cast<int>(i) + 1;
        line->Init(number, text);
        line->SetLock(level < number);
        line->Select(level >= number);
    }
}

// Fills the block for entries whose deck can be checked and hides it for the rest. The old
// children go first, so nothing of the previous entry remains in either case.
void UIPanelItems::RefreshProfession(UIItemItem* entry) {
    Factory::Instance().DestroyChildren(ItemAbilityContent->transform());
    Factory::Instance().DestroyChildren(ItemStructureContent->transform());
    const bool show = entry->IsCanCheckDeck();
    ItemProfessionArea->gameObject()->SetActive(show);
    if (!show) return;
    ItemDescArea->SetSizeDelta({ItemDescArea->sizeDelta().x, kDescShort});
    auto& configs = ConfigManager::Instance();
    const std::string proID = MyString::ToText(entry->ConfigLine->BindProfession);
    auto profession = configs.GetConfig<ConfigProfession>()->GetItem(proID);
    if (!profession) return;
    std::vector<std::string> titles;
    std::vector<float> values;
    for (const auto& pair : profession->RadarMapProgress) {
        // A null pair is skipped before either push, so titles and values stay equally long; a
        // missing number counts as 0.
        if (!pair) continue;
        titles.push_back(Key(MyString::ToText(pair->Str)));
        values.push_back(pair->Float ? pair->Float->Value() : 0.0f);
    }
    // At least one circle is drawn, even when the configured count is 0 or less.
    RadarMap->Init(static_cast<int>(titles.size()), std::max(1, ValueOr(profession->RadarMapCircleCount)), titles, values);
    AbilityTitle->SetText(Key(profession->InitialTeches.empty() ? "Menu|No_Ability_Title" : "Menu|Ability_Title"));
    // Counts the structures that name this profession among their needs; the result matters only
    // as none or some, and so a double mention changes nothing.
    int structures = 0;
    for (const auto& [id, structure] : configs.GetConfig<ConfigStructure>()->GetAllItems()) {
        if (!structure || id == "default") continue;
        for (const auto& need : structure->NeedProfession)
            if (MyString::ToText(need) == proID) ++structures;
    }
    StructureTitle->SetText(Key(structures > 0 ? "Menu|Structure_Title" : "Menu|No_Structure_Title"));
}

void UIPanelItems::OnClickBtnCheckDeck() {
    // Checks again on the click, because the selection can have been cleared since the button was
    // shown.
    if (!SelectingUIItem || !SelectingUIItem->IsCanCheckDeck()) return;
    auto profession = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(
        MyString::ToText(SelectingUIItem->ConfigLine->BindProfession));
    if (!profession) return;
    std::vector<std::string> cards;
    for (const auto& id : profession->PrimaryCardSet) cards.push_back(MyString::ToText(id));
    UIManager::Instance().PopCardsToShow(cards, true, nullptr, nullptr, false, Key("Menu|All_Cards"), "-", false, true);
}

// ---------------------------------------------------------------- strangelets

void UIPanelItems::Message(const std::string& key) {
    UIManager::Instance().PopQuestion("", Key(key), "");
}

void UIPanelItems::OnClickBtnForceUnlock() {
    UIPanelMainMenu* menu = UIPanelMainMenu::Get();
    // Strangelets can be spent only while the main menu is visible; anywhere else the click ends
    // in a message.
    if (!menu || !menu->IsVisible()) {
        Message("Menu|Cannot_Buy_Item_In_Galaxy");
        return;
    }
    if (!SelectingUIItem || !SelectingUIItem->ConfigLine || !UserData::Data) return;
    auto row = SelectingUIItem->ConfigLine;
    const int price = ValueOr(row->StrangeletValue);
    // Checked before asking, so the player is not offered a purchase that cannot be paid.
    if (!UserData::Data->IsStrangeletEnough(price)) {
        Message("Menu|Not_Enough_Strangelet");
        return;
    }
    const std::string id = row->ID;
    // Texts and actions pair up by position: Cancel has no action and Sure runs the purchase. Id
    // and price are copied, so the answer applies to the item and amount shown even if the
    // selection changes meanwhile.
    UIManager::Instance().PopQuestion(
        "", KeyWith("Menu|Buy_Item_Confirm", price, SelectingUIItem->GetItemName()), "",
        std::vector<std::string>{Key("Menu|Cancel"), Key("Menu|Sure")},
        std::vector<UIManager::Action>{nullptr, [this, id, price] {
                                           // The answer comes later than the check above, so the
                                           // user data is tested again before it is used.
                                           if (!UserData::Data) return;
                                           UserData::Data->CostStrangelet(price);
                                           ItemManager::Instance().AcquireItem(id, true, true);
                                           // Redraws at once, so the price button and the locked
                                           // look match the new state.
                                           RefreshDetail();
                                       }});
}

void UIPanelItems::OnClickBtnForceUpgrade() {
    UIPanelMainMenu* menu = UIPanelMainMenu::Get();
    if (!menu || !menu->IsVisible()) {
        Message("Menu|Cannot_Upgrade_Item_In_Galaxy");
        return;
    }
    if (!SelectingUIItem || !SelectingUIItem->ConfigLine || !UserData::Data) return;
    auto row = SelectingUIItem->ConfigLine;
    // The price depends on the current level, and RefreshDetail calls the same function for the
    // caption, so the button and the question name the same amount.
    const int price = row->GetForceUpgradeNeedStrangelet(SelectingUIItem->GetLevel());
    if (!UserData::Data->IsStrangeletEnough(price)) {
        Message("Menu|Not_Enough_Strangelet");
        return;
    }
    const std::string id = row->ID;
    UIManager::Instance().PopQuestion(
        "", KeyWith("Menu|Upgrade_Item_Confirm", price, SelectingUIItem->GetItemName()), "",
        std::vector<std::string>{Key("Menu|Cancel"), Key("Menu|Sure")},
        std::vector<UIManager::Action>{nullptr, [id, price] {
                                           if (!UserData::Data) return;
                                           UserData::Data->CostStrangelet(price);
                                           // Nothing is redrawn here; that is left to
                                           // OnItemLevelUp, which answers the level-up event.
                                           ItemManager::Instance().UpgradeItem(id, true);
                                       }});
}

// ---------------------------------------------------------------- picking

void UIPanelItems::OnClickBtnSelect() {
    if (!SelectingUIItem) return;
    // A locked entry can be viewed but not picked, and the panel stays open with a message.
    if (SelectingUIItem->IsLocked()) {
        Message("Menu|Cannot_Select_Locked_Item");
        return;
    }
    // The id is read before hiding, and listeners hear of the choice only if the panel really
    // began to close.
    const std::string id = SelectingUIItem->GetItemID();
    if (Hide()) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectCertainItem, id);
}

// Makes a double click a shortcut for the first usable button, in the order select, unlock,
// upgrade. It goes through the button's own click, so all checks of that button still apply, and
// returning after one keeps a single double click from doing two things.
void UIPanelItems::OnDoubleClickItem() {
    if (!IsVisible()) return;
    for (platform::UIViewButton* button : {BtnSelect, BtnForceUnlock, BtnForceUpgrade})
        if (button->gameObject()->activeInHierarchy() && button->interactable()) {
            button->onClick.Invoke();
            return;
        }
}
