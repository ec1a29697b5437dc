/*
 * Builds the new-game menu in code and fills it from the difficulty, emblem and galaxy tables and
 * the player's profile. Build makes the widgets and wires the events once; Init then rebuilds the
 * contents and fades the menu in. The created child objects hold the current choice: handlers read
 * rungs, options and toggles back from them, and sibling order carries meaning. Galaxy choices are
 * saved to the profile as they change, while the difficulties are collected and handed to the role
 * creation panel on OK.
 */
#include "frontend/UIDifficultyMenu.h"

#include <algorithm>

#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/DifficultyMenuLooks.h"
#include "frontend/UIItemDiffGalaOption.h"
#include "frontend/UIItemDifficulty.h"
#include "frontend/UIItemEmblem.h"
#include "frontend/UIItemOptionDifficulty.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/UISoundButton.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "ui/UIManager.h"

using namespace difficulty_menu_looks;
using platform::Color;
using platform::UIFactory;
using platform::Vector2;

namespace {

constexpr float kFadeSeconds = 0.2f;
// The stored shape value that shows the Random shape chosen.
constexpr int kRandomShapeValue = 4;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Visible rows are split by IsOption: those without it become rungs of the ladder, the others
// become switches in RefreshOptionDiffs.
bool IsLadderRow(const ItemConfigDifficulty& row) {
    return !ValueOr(row.IsOption) && ValueOr(row.IsVisible);
}

// Gives null for a child without the component. The ladder mixes rungs and emblems, so its loops
// use that null to skip emblems; the index itself must be in range.
template <class T>
T* ChildAs(platform::Transform* parent, int index) {
    return parent->GetChild(index)->gameObject()->GetComponent<T>();
}

ConfigDifficulty* Difficulties() {
    return ConfigManager::Instance().GetConfig<ConfigDifficulty>();
}

// Rows by id in table order, without the fallback row.
template <class Table, class F>
void ForEachRow(Table* table, F&& f) {
    // A missing table counts as one without rows, so callers can pass a lookup's result straight
    // in.
    if (!table) return;
    for (const auto& [id, row] : table->GetAllItems())
        if (row && id != "default") f(id, *row);
}

// The label is made empty; RefreshTexts fills it on each Refresh.
platform::UIViewButton* MenuButton(const std::string& name, platform::Transform* parent, Vector2 at) {
    auto* button = platform::UIViewButton::Create("General", name, parent, "", {240, 56});
    if (auto* image = button->gameObject()->GetComponent<platform::Image>()) image->SetColor(Color(0.1f, 0.16f, 0.3f, 1));
    if (platform::Label* label = button->label()) {
        label->SetFontSize(26);
        label->SetColor(kBright);
    }
    button->gameObject()->AddComponent<UISoundButton>();
    platform::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
    return button;
}

platform::ToggleGroup* OptionGroup(const std::string& name, platform::Transform* parent, Vector2 at) {
    auto* rect = UIFactory::CreateObject(name, parent);
    rect->SetSizeDelta({620, 44});
    rect->SetAnchoredPosition(at);
    auto* row = rect->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(8);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return rect->gameObject()->AddComponent<platform::ToggleGroup>();
}

// The child index of the first option switched on, or -1.
int ChosenIndex(platform::ToggleGroup* group) {
    // The position doubles as the stored value, so the third option switched on gives 2. With no
    // option on, -1 tells the caller to keep the old value.
    if (!group) return -1;
    platform::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* option = ChildAs<UIItemDiffGalaOption>(t, i); option && option->Toggle && option->Toggle->isOn())
            return i;
    return -1;
}

}  // namespace

UIDifficultyMenu* UIDifficultyMenu::Build(platform::Transform* parent) {
    // The items are later created from Factory by template name, so the four templates are
    // registered before anything can ask for them.
    UIItemDifficulty::RegisterTemplate();
    UIItemOptionDifficulty::RegisterTemplate();
    UIItemDiffGalaOption::RegisterTemplate();
    UIItemEmblem::RegisterTemplate();
    platform::RectTransform* root = UIFactory::CreateObject("DifficultyMenu", parent);
    root->StretchToParent();
    platform::GameObject* go = root->gameObject();
    auto* group = go->AddComponent<platform::CanvasGroup>();
    auto* veil = UIFactory::CreateImage("BG", root->transform(), {1920, 1080}, Color(0, 0, 0, 0.55f));
    veil->rectTransform()->StretchToParent();
    auto* box = UIFactory::CreateImage("Box", root->transform(), {1400, 900}, kPanel);
    platform::Transform* b = box->transform();

    // The player drags or wheels the ladder sideways; a ladder narrower than the view stays put.
    auto* ladder = UIFactory::CreateImage("Ladder", b, {1320, 250}, Color(0.03f, 0.04f, 0.08f, 1));
    ladder->rectTransform()->SetAnchoredPosition({0, 250});
    auto* scroll = ladder->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    platform::RectTransform* viewport = UIFactory::CreateObject("Viewport", ladder->transform());
    viewport->StretchToParent();
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    platform::RectTransform* content = UIFactory::CreateObject("Content", viewport->transform());
    // Anchor and pivot sit on the left edge, so an x of 0 shows the first rung and a negative x
    // moves the ladder left. The scrolling in Refresh counts on this.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 230});
    content->SetAnchoredPosition({0, 0});
    // The width follows the number of cells. Four cells take 4 × 260 + 3 × 20 = 1100 and fit the
    // 1320 view; five take 1380 and can be scrolled.
    auto* fitter = content->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    auto* grid = content->gameObject()->AddComponent<platform::GridLayoutGroup>();
    grid->SetCellSize({260, 230});
    grid->SetSpacing({20, 0});
    grid->SetConstraint(platform::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(1);

    platform::RectTransform* options = UIFactory::CreateObject("OptionContent", b);
    options->SetSizeDelta({640, 440});
    options->SetAnchoredPosition({-340, -150});
    auto* list = options->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    list->SetSpacing(10);
    list->SetChildControlWidth(false);
    list->SetChildControlHeight(false);
    list->SetChildForceExpandWidth(false);
    list->SetChildForceExpandHeight(false);

    // Shape, size, age and event keep this order in the names, the captions and the field
    // assignments below, so a change to one list has to be made in the others.
    platform::ToggleGroup* groups[4] = {};
    const char* names[4] = {"GalaShapeContent", "GalaSizeContent", "GalaAgeContent", "GalaEventContent"};
    const char* captions[4] = {"ShapeCaption", "SizeCaption", "AgeCaption", "EventCaption"};
    for (int i = 0; i < 4; ++i) {
        // The four captions step down by 95: y is 50, -45, -140 and -235, with each option row
        // centred 36 below its y.
        const float y = 50 - 95.0f * static_cast<float>(i);
        Line(captions[i], b, 22, {620, 32}, {340, y + 2}, kSoft, platform::TextAlignment::Left);
        groups[i] = OptionGroup(names[i], b, {340, y - 36});
    }

    auto* close = MenuButton("BtnClose", b, {-150, -395});
    auto* ok = MenuButton("BtnOK", b, {150, -395});
    auto* menu = go->AddComponent<UIDifficultyMenu>();
    menu->Content = content;
    menu->OptionContent = options;
    menu->BtnOK = ok;
    menu->BtnClose = close;
    menu->CanvasGroup = group;
    menu->GalaShapeContent = groups[0];
    menu->GalaSizeContent = groups[1];
    menu->GalaAgeContent = groups[2];
    menu->GalaEventContent = groups[3];
    // The fields are set now: the listeners and the buttons' clicks go in once, for good.
    menu->Awake();
    // The menu is switched off only after Awake has run, so the wiring does not wait for the first
    // time it is shown.
    go->SetActive(false);
    return menu;
}

// A null BtnOK means the call came before Build had set the fields. The flag keeps a further call
// from adding each listener and click a second time.
void UIDifficultyMenu::Awake() {
    if (!BtnOK || m_isWired) return;  // Build calls again once the widgets exist
    m_isWired = true;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener("GameEvent_UI_SelectDifficulty", this, &UIDifficultyMenu::OnDifficultySelected);
    bus.AddListener("GameEvent_GamePlay_AllMissionsAccomplished", this, &UIDifficultyMenu::OnAllMissionsAccomplished);
    bus.AddListener("GameEvent_UI_EnterUIItemDifficulty", this, &UIDifficultyMenu::ShowDiffDesc);
    bus.AddListener("GameEvent_UI_ExitUIItemDifficulty", this, &UIDifficultyMenu::HideDiffDesc);
    bus.AddListener("GameEvent_UI_GalaxyOptionChanged", this, &UIDifficultyMenu::OnGalaxyOptionChanged);
    bus.AddListener("GameEvent_UI_EmblemAcquired", this, &UIDifficultyMenu::RefreshOptionDiffs);
    BtnOK->onClick.AddListener([this] { OnClick(); });
    BtnClose->onClick.AddListener([] {
        if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->HideDifficulty();
    });
}

// The contents are rebuilt before the fade starts, so the fade shows the current profile rather
// than the former items.
void UIDifficultyMenu::Init() {
    Refresh();
    FadeIn();
}

void UIDifficultyMenu::RefreshTexts() {
    // The paths start at the menu's root and must match the object names given in Build; a caption
    // that is not found is skipped.
    const std::pair<const char*, const char*> captions[] = {{"Box/ShapeCaption", "Menu|Galaxy_Shape"},
                                                            {"Box/SizeCaption", "Menu|Galaxy_Size"},
                                                            {"Box/AgeCaption", "Menu|Galaxy_Age"},
                                                            {"Box/EventCaption", "Menu|Galaxy_Event"}};
    for (const auto& [path, key] : captions)
        if (platform::Transform* t = transform()->Find(path)) t->gameObject()->GetComponent<platform::Label>()->SetText(Text(key));
    BtnOK->SetText(Text("Menu|Sure"));
    BtnClose->SetText(Text("Menu|Back"));
}

// The items were made by Factory and go back through it. The containers with their layouts and
// toggle groups stay for the next Refresh.
void UIDifficultyMenu::Clear() {
    Factory& factory = Factory::Instance();
    factory.DestroyChildren(Content->transform());
    ClearOptionDiffs();
    for (platform::ToggleGroup* group : {GalaShapeContent, GalaSizeContent, GalaAgeContent, GalaEventContent})
        factory.DestroyChildren(group->transform());
}

void UIDifficultyMenu::Refresh() {
    RefreshTexts();
    Clear();
    const UserDataStruct* profile = UserData::Data.get();
    ConfigDifficulty* table = Difficulties();
    // Finished rows and what they lead to; with nothing finished, the first rungs.
    std::vector<std::string> unlocked;
    // If A is finished and leads to B, the list becomes A, B. If B is finished too, its turn adds
    // only the row after B, since the Contains checks keep out duplicates.
    if (profile)
        for (const std::string& id : profile->FinishDifficultyList) {
            if (!Contains(unlocked, id)) unlocked.push_back(id);
            auto row = table ? table->GetItem(id) : nullptr;
            const std::string next = row ? MyString::ToText(row->NextDifficulty) : std::string();
            if (!next.empty() && !Contains(unlocked, next)) unlocked.push_back(next);
        }
    // A missing profile ends up here as well, so the menu then opens with the initial rows
    // unlocked.
    if (unlocked.empty())
        ForEachRow(table, [&](const std::string& id, const ItemConfigDifficulty& row) {
            if (ValueOr(row.IsInit)) unlocked.push_back(id);
        });

    Factory& factory = Factory::Instance();
    platform::Transform* ladder = Content->transform();
    // Rungs are created in table order. OnClick takes the rungs before the chosen one as included,
    // so that order decides what a choice contains.
    ForEachRow(table, [&](const std::string& id, const ItemConfigDifficulty& row) {
        if (!IsLadderRow(row)) return;
        platform::Transform* t = factory.Create("UIItemDifficulty", ladder);
        if (auto* item = t ? t->gameObject()->GetComponent<UIItemDifficulty>() : nullptr) item->Init(id, !Contains(unlocked, id));
    });
    ForEachRow(ConfigManager::Instance().GetConfig<ConfigEmblem>(), [&](const std::string& id, const ItemConfigEmblem& row) {
        const std::string need = MyString::ToText(row.RequireDifficulty);
        if (need.empty()) return;
        // An emblem is shown only if the difficulty it requires has a rung; one that requires an
        // option or a hidden row finds no match and is not created.
        for (int i = 0; i < ladder->childCount(); ++i) {
            auto* rung = ChildAs<UIItemDifficulty>(ladder, i);
            if (!rung || !rung->ConfigLine || rung->ConfigLine->ID != need) continue;
            platform::Transform* t = factory.Create("UIItemEmblem", ladder);
            if (!t) return;
            if (auto* emblem = t->gameObject()->GetComponent<UIItemEmblem>()) emblem->Init(id);
            // The new emblem moves from the end of the ladder to the place right after its rung. A
            // second emblem for that rung takes the same place and pushes the first to the right.
            t->SetSiblingIndex(i + 1);
            return;
        }
    });

    // The highest open rung before a locked one is chosen, as if clicked, and scrolled to.
    UIItemDifficulty* chosen = nullptr;
    for (int i = 0; i < ladder->childCount() && !chosen; ++i) {
        auto* rung = ChildAs<UIItemDifficulty>(ladder, i);
        if (!rung) continue;
        UIItemDifficulty* next = nullptr;
        // Looks for the next rung and steps over the emblems in between, which give null.
        for (int j = i + 1; j < ladder->childCount() && !next; ++j) next = ChildAs<UIItemDifficulty>(ladder, j);
        // With A and B open and C locked, A is passed over because B is open, and B is chosen
        // because C is locked. If every rung is open, the last one is chosen, as nothing follows
        // it.
        if (!next || next->IsLocked) {
            rung->OnClick();
            chosen = rung;
        }
    }
    if (chosen) {
        auto* grid = Content->gameObject()->GetComponent<platform::GridLayoutGroup>();
        // One step is an item plus the gap after it. Emblems fill grid cells too, so the sibling
        // index counts them along with the rungs.
        const float width = platform::RectTransform::Of(chosen->gameObject())->rect().width;
        const float step = width + (grid ? grid->spacing().x : 0);
        // As far as the ladder goes: a short ladder stays put rather than jumping back a frame later.
        UIManager::Instance().ForceRebuildLayoutImmediate(Content->transform());
        // The parent is the masked viewport. Content's own width comes from its fitter, so it is
        // read only after the rebuild above has taken in the new children.
        const float view = platform::RectTransform::Of(Content->transform()->parent())->rect().width;
        const float furthest = std::max(0.0f, Content->rect().width - view);
        // With items 260 wide and gaps of 20, the item at index 3 asks for 3 × 280 = 840. Eight
        // items are 2220 wide, which leaves 900 to scroll in a 1320 view, so index 3 stays at 840
        // while index 5 asks for 1400 and is held at 900.
        const float x = step * static_cast<float>(chosen->transform()->GetSiblingIndex());
        Content->SetAnchoredPosition({-std::min(x, furthest), 0});
    }

    RefreshOptionDiffs();

    // Galaxy options; each group's child index is the value it stores.
    if (!profile) return;
    const auto& galaxies = ConfigGlobalSetting::GetConfig()->AvailableGalaxy;
    auto* galaxyTable = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    for (size_t i = 0; i < galaxies.size(); ++i) {
        // A galaxy without a row still gets an option, labelled with its id. Skipping it would
        // shift the options after it and change what their stored values mean.
        auto row = galaxyTable ? galaxyTable->GetItem(MyString::ToText(galaxies[i])) : nullptr;
        CreateGalaOption(GalaShapeContent->transform(), row ? TextOf(row->Name) : MyString::ToText(galaxies[i]),
                         GalaShapeContent, profile->GalaxyShapeOption == static_cast<int>(i),
                         row ? TextOf(row->Desc) : std::string());
    }
    // Random is appended after the listed galaxies, so its child index is their number. With four
    // galaxies they take 0 to 3 and Random takes 4, which is the value compared here.
    CreateGalaOption(GalaShapeContent->transform(), Text("Menu|Galaxy_Shape_Random"), GalaShapeContent,
                     profile->GalaxyShapeOption == kRandomShapeValue, "");
    const std::pair<platform::ToggleGroup*, std::pair<int, const char*>> groups[] = {
        {GalaSizeContent, {profile->GalaxySizeOption, "Size"}},
        {GalaAgeContent, {profile->GalaxyAgeOption, "Age"}},
        {GalaEventContent, {profile->GalaxyEventOption, "Event"}}};
    // The order of the words defines the stored values: a size of 0 is Huge, 1 is Small and 2 is
    // Tiny. Reordering them would change the meaning of saved profiles, and GetGalaxySizeName
    // repeats the size order.
    const char* const words[3][3] = {{"Huge", "Small", "Tiny"}, {"Young", "Adult", "Old"}, {"Dense", "Normal", "Rare"}};
    for (int g = 0; g < 3; ++g) {
        const auto& [group, stored] = groups[g];
        // For size the prefix is "Menu|Galaxy_Size_", which gives keys such as
        // "Menu|Galaxy_Size_Huge" and, for the hover text, "Menu|Galaxy_Size_Huge_Desc".
        const std::string prefix = std::string("Menu|Galaxy_") + stored.second + "_";
        for (int i = 0; i < 3; ++i)
            CreateGalaOption(group->transform(), Text(prefix + words[g][i]), group, stored.first == i,
                             Text(prefix + words[g][i] + "_Desc"));
        // Random comes after the three words, so it is child 3 and is stored as 3; it has no hover
        // text.
        CreateGalaOption(group->transform(), Text(prefix + "Random"), group, stored.first == 3, "");
    }
}

void UIDifficultyMenu::ClearOptionDiffs() {
    Factory::Instance().DestroyChildren(OptionContent->transform());
}

// Also runs when an emblem is acquired. The switches are made anew from each row's IsDefaultOpen,
// so what the player had set on the old ones is not carried over.
void UIDifficultyMenu::RefreshOptionDiffs() {
    ClearOptionDiffs();
    ForEachRow(Difficulties(), [&](const std::string& id, const ItemConfigDifficulty& row) {
        if (!ValueOr(row.IsOption) || !ValueOr(row.IsVisible)) return;
        platform::Transform* t = Factory::Instance().Create("UIItemOptionDifficulty", OptionContent->transform());
        if (auto* item = t ? t->gameObject()->GetComponent<UIItemOptionDifficulty>() : nullptr)
            item->Init(id, ValueOr(row.IsDefaultOpen));
    });
}

// Each call appends to the parent, so the order of calls fixes the index that ChosenIndex later
// reports. The result is null if the item could not be created.
UIItemDiffGalaOption* UIDifficultyMenu::CreateGalaOption(platform::Transform* parent, const std::string& text,
                                                         platform::ToggleGroup* group, bool isInitOn,
                                                         const std::string& hoveringText) {
    platform::Transform* t = Factory::Instance().Create("UIItemDiffGalaOption", parent);
    auto* option = t ? t->gameObject()->GetComponent<UIItemDiffGalaOption>() : nullptr;
    if (option) option->Init(text, group, isInitOn, hoveringText);
    return option;
}

// Uses the same numbering as the size options in Refresh; 3 and any value outside 0 to 2 read as
// Random.
std::string UIDifficultyMenu::GetGalaxySizeName(int index) {
    switch (index) {
        case 0: return Text("Menu|Galaxy_Size_Huge");
        case 1: return Text("Menu|Galaxy_Size_Small");
        case 2: return Text("Menu|Galaxy_Size_Tiny");
        default: return Text("Menu|Galaxy_Size_Random");
    }
}

// A fade still running is stopped first, or two tweens would write the same alpha. The alpha then
// restarts at 0, wherever the former fade had got to.
void UIDifficultyMenu::FadeIn() {
    m_fade.Kill();
    CanvasGroup->SetAlpha(0);
    m_fade = platform::Tween::Fade(CanvasGroup, 1.0f, kFadeSeconds);
}

// Starts from full alpha even if a fade in was cut short. Only the alpha changes here; the object
// stays active.
void UIDifficultyMenu::FadeOut() {
    m_fade.Kill();
    CanvasGroup->SetAlpha(1);
    m_fade = platform::Tween::Fade(CanvasGroup, 0.0f, kFadeSeconds);
}

// Rows are compared by id, so the event may carry a different object for the same row. A null row
// deselects the whole ladder.
void UIDifficultyMenu::OnDifficultySelected(std::shared_ptr<ItemConfigDifficulty> row) {
    platform::Transform* ladder = Content->transform();
    for (int i = 0; i < ladder->childCount(); ++i)
        if (auto* rung = ChildAs<UIItemDifficulty>(ladder, i))
            rung->Select(row && rung->ConfigLine && rung->ConfigLine->ID == row->ID);
}

void UIDifficultyMenu::OnGalaxyOptionChanged() {
    if (!UserData::Data) return;
    UserDataStruct& profile = *UserData::Data;
    // Values and groups are paired by position, so both lists must keep the same order.
    int* values[] = {&profile.GalaxyShapeOption, &profile.GalaxySizeOption, &profile.GalaxyAgeOption,
                     &profile.GalaxyEventOption};
    platform::ToggleGroup* groups[] = {GalaShapeContent, GalaSizeContent, GalaAgeContent, GalaEventContent};
    // A group with nothing switched on keeps its stored value. If the third size option is on,
    // ChosenIndex gives 2 and GalaxySizeOption becomes 2.
    for (int g = 0; g < 4; ++g)
        if (const int index = ChosenIndex(groups[g]); index >= 0) *values[g] = index;
    UserData::Save();
}

// Collects the rows for the new game in the role panel's static list: rungs first, then the
// options switched on, then the hidden options. The list outlives this menu, so it is emptied
// first or an earlier choice would remain in it.
void UIDifficultyMenu::OnClick() {
    auto& chosen = UIPanelCreateRole::SelectedDifficultyList;
    chosen.clear();
    UIPanelCreateRole::ChapterGalaxy = "";
    // The ladder is cumulative: every rung up to the chosen one; with none chosen, all of them.
    platform::Transform* ladder = Content->transform();
    for (int i = 0; i < ladder->childCount(); ++i) {
        auto* rung = ChildAs<UIItemDifficulty>(ladder, i);
        if (!rung || !rung->ConfigLine) continue;
        chosen.push_back(rung->ConfigLine);
        // The row is added before this test, so the chosen rung is included: with A, B, C and B
        // switched on, the list gets A and B. A locked rung does not end the walk, even if its
        // toggle is on.
        if (!rung->IsLocked && rung->Toggle && rung->Toggle->isOn()) break;
    }
    platform::Transform* options = OptionContent->transform();
    for (int i = 0; i < options->childCount(); ++i) {
        auto* option = ChildAs<UIItemOptionDifficulty>(options, i);
        // An option the player cannot operate is left out even if its toggle is on.
        if (option && option->ConfigLine && option->Toggle && option->Toggle->IsInteractable() && option->Toggle->isOn())
            chosen.push_back(option->ConfigLine);
    }
    // Option rows that are not visible have no switch in the menu, so they are added to each new
    // game without asking.
    if (ConfigDifficulty* table = Difficulties())
        for (const auto& [id, row] : table->GetAllItems())
            if (row && id != "default" && ValueOr(row->IsOption) && !ValueOr(row->IsVisible)) chosen.push_back(row);
    UIPanelMainMenu* menu = UIPanelMainMenu::Get();
    if (menu) menu->HideDifficulty();
    // The panel is shown last, once the list is complete.
    UIManager::Instance().ShowCreateRole();
}

// Merges the difficulties of the current save into the profile's finished list, skipping ids
// already there. The ladder is not redrawn here; the next Refresh unlocks these rows and the ones
// they lead to.
void UIDifficultyMenu::OnAllMissionsAccomplished() {
    if (!UserData::Data || !SaveData::Data) return;
    auto& finished = UserData::Data->FinishDifficultyList;
    for (const std::string& id : SaveData::Data->DifficultyList)
        if (!Contains(finished, id)) finished.push_back(id);
    UserData::Save();
}

// A null row shows the locked text instead of a row's detail. A repeated event for the row already
// shown returns early.
void UIDifficultyMenu::ShowDiffDesc(std::shared_ptr<ItemConfigDifficulty> row, platform::GameObject* target) {
    std::string desc;
    if (row) {
        if (LastShowedDiff && LastShowedDiff->ID == row->ID) return;
        LastShowedDiff = row;
        desc = TextOf(row->Detail);
    } else {
        LastShowedDiff = nullptr;
        desc = Text("Menu|Lock_Down_Desc");
    }
    // An open box is left as it is; HideDiffDesc has to close it before another can appear.
    if (DescBox || !target) return;
    auto* rect = platform::RectTransform::Of(target);
    // Half the target's size, scaled to the screen, is the offset given to the box. A 260 × 230
    // item at scale 0.5 gives 65 × 57.5. A target without a rect gives no offset.
    const Vector2 half = rect ? Vector2{rect->rect().width * 0.5f, rect->rect().height * 0.5f} : Vector2{};
    const platform::Vector3 scale = target->transform()->lossyScale();
    DescBox = UIManager::Instance().PopDescBoxAtPos(target->transform()->position(), {half.x * scale.x, half.y * scale.y, 0},
                                                    "", "", desc, "", 0, 0);
}

void UIDifficultyMenu::HideDiffDesc() {
    if (DescBox) UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
    // Forgetting the row lets the same item show its text again; otherwise the next event for it
    // would return early in ShowDiffDesc.
    LastShowedDiff = nullptr;
}
