/*
 * Builds the card list's filter bar and applies it to lists of cards. Init fills the toggle
 * columns on the first opening, sets the starting choices and may fold or unfold the bar. A
 * changed toggle or search text dispatches one shared event with the bar as its payload. Filter
 * does the actual work when called: it reads the switched-on toggles and the search text into a
 * FilterRun, tests each card against it and then sorts what passed. The toggles themselves are the
 * only record of the choices, so the item lists must match what stands in the columns.
 */
#include "cards/UICardFilter.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/DirtyWordManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/PanelButton.h"
#include "ui/UIPieces.h"

namespace {
constexpr platform::Vector2 ItemSize{220, 32};
constexpr float ColumnGap = 20;

std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}
std::string Text(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

std::string Lower(std::string text) {
    // Folds byte by byte, so in the default locale only ASCII letters change and multi-byte
    // characters pass through as they are. The unsigned char parameter matters: std::tolower is
    // undefined for negative values, which bytes above 127 can become as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

platform::RectTransform* Column(platform::Transform* parent, const char* name, platform::Vector2 at) {
    platform::RectTransform* column = UIPieces::Child(parent, name, {ItemSize.x, 860});
    column->SetAnchoredPosition(at);
    // A dark ground, so that the screen under the list does not show between its words.
    auto* ground = column->gameObject()->AddComponent<platform::Image>();
    ground->SetColor({0.04f, 0.06f, 0.1f, 0.94f});
    ground->SetRaycastTarget(false);
    auto* layout = column->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(2);
    // With all sizing by the layout switched off, each row keeps the ItemSize its template gave
    // it.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return column;
}

// The first switched-on toggle of a group list; none when every toggle is off.
const UIItemCardFilter* FirstOn(const std::vector<UIItemCardFilter*>& items) {
    // Titles share the lists with the toggles and own a Toggle too, so they have to be skipped by
    // IsText.
    for (const UIItemCardFilter* item : items)
        if (!item->IsText && item->IsOn()) return item;
    return nullptr;
}

}  // namespace

// ---- toggle items ----

void UIItemCardFilter::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(ItemSize);
    auto* self = go.AddComponent<UIItemCardFilter>();
    // Every item carries a group, but only those of title items are put to use: the toggles listed
    // below a title may join it to become a single choice.
    self->Group = go.AddComponent<platform::ToggleGroup>();
    self->TextArea = UIPieces::Child(go.transform(), "TextArea", ItemSize);
    self->TextText = UIPieces::AddLabel(self->TextArea->transform(), "TextText", 22);
    self->ToggleArea = UIPieces::Child(go.transform(), "ToggleArea", ItemSize);
    self->Toggle = platform::UIFactory::CreateToggle("Toggle", self->ToggleArea->transform(), "", ItemSize);
    platform::Transform* label = self->Toggle->transform()->Find("Label");
    self->ToggleText = label ? label->gameObject()->GetComponent<platform::Label>() : nullptr;
    WearCheckBox(self->Toggle);
    self->Toggle->onValueChanged.AddListener([self](bool value) { self->OnValueChanged(value); });
}

void UIItemCardFilter::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(TemplateName))
        pools.RegisterTemplate(std::string(TemplateName), platform::PoolFiller(UIItemCardFilter::BuildTemplate));
}

// Resets a pooled item without telling anyone. IsOK is false while the toggle changes, so
// OnValueChanged records the value but dispatches nothing, and the old group is left first so that
// it has no say in the switching off.
void UIItemCardFilter::OnSpawned() {
    IsOK = false;
    Toggle->SetGroup(nullptr);
    Toggle->SetIsOn(false);
    IsOnPrev = false;
    IsOK = true;
}

// The group belongs to another item, so the toggle must leave it before this one goes back to the
// pool.
void UIItemCardFilter::OnDespawned() {
    Toggle->SetGroup(nullptr);
    IsOK = false;
    Owner = {};
    BaseUI::OnDespawned();
}

void UIItemCardFilter::Init(const std::string& text, bool isText, const std::string& filter, UICardFilter* owner,
                            platform::ToggleGroup* group, bool isInitOn) {
    IsText = isText;
    Owner = platform::Weak<UICardFilter>(owner);
    TextArea->gameObject()->SetActive(isText);
    ToggleArea->gameObject()->SetActive(!isText);
    // A title returns before Filter is set, so a reused item may still hold an earlier value
    // there. Readers have to check IsText before using Filter.
    if (isText) {
        TextText->SetText(text);
        return;
    }
    if (ToggleText) ToggleText->SetText(text);
    Toggle->SetGroup(group);
    Filter = filter;
    if (!isInitOn) return;
    // The starting choice is set silently, so building the columns does not make listeners filter
    // again for each default. The group is already joined at this point and so sees the toggle go
    // on.
    IsOK = false;
    Toggle->SetIsOn(true);
    IsOnPrev = true;
    IsOK = true;
}

void UIItemCardFilter::OnValueChanged(bool value) {
    // IsOnPrev follows the toggle even while events are muted; otherwise the next real change
    // could look like no change and be dropped.
    if (value == IsOnPrev) return;
    IsOnPrev = value;
    if (IsOK) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ChangeCardFilter, Owner.Get());
}

void UIItemCardFilter::Select(bool isSelect) {
    Toggle->SetIsOn(isSelect);
}

void UIItemCardFilter::SetToggleGroup(platform::ToggleGroup* group) {
    Toggle->SetGroup(group);
}

bool UIItemCardFilter::IsOn() const {
    return Toggle && Toggle->isOn();
}

// ---- the bar ----

UICardFilter* UICardFilter::Create(platform::Transform* parent) {
    platform::RectTransform* root = UIPieces::Child(parent, "CardFilter", {1800, 960});
    auto* self = root->gameObject()->AddComponent<UICardFilter>();
    self->SearchInput = platform::UIFactory::CreateInputField("SearchInput", root->transform(),
                                                              Text("Menu|Filter_Search"), {320, 36});
    // A dark field with light writing, like the panel it stands on.
    if (auto* face = self->SearchInput->gameObject()->GetComponent<platform::Image>())
        face->SetColor({0.07f, 0.1f, 0.16f, 0.95f});
    if (platform::Graphic* hint = self->SearchInput->placeholder()) hint->SetColor({0.7f, 0.75f, 0.82f, 0.7f});
    if (platform::Label* typed = self->SearchInput->textComponent()) typed->SetColor(platform::Color::white());
    self->SearchInput->rectTransform()->SetAnchoredPosition({560, 430});
    self->SearchInput->onValueChanged.AddListener(
        [self](const std::string& text) { self->OnSearchInputValueChanged(text); });
    // Expanded, the toggle columns stand left of the grid.
    self->MainArea = UIPieces::Child(root->transform(), "MainArea", {1800, 960});
    // One closed ground under both columns and the gap between them, so no strip of the screen
    // beneath shows through.
    auto* ground = platform::UIFactory::CreateImage("ColumnsGround", self->MainArea->transform(),
                                                    {2 * ItemSize.x + ColumnGap + 20, 880}, {0.04f, 0.06f, 0.1f, 1});
    ground->SetRaycastTarget(false);
    self->ColumnsGround = ground->rectTransform();
    self->LeftContent = Column(self->MainArea->transform(), "LeftContent", {-820, -60});
    self->RightContent = Column(self->MainArea->transform(), "RightContent", {-580, -60});
    // PlaceColumns owns the spacing of columns and ground; with these values it puts the right
    // column at -820 + 220 + 20 = -580, where it was just created.
    self->PlaceColumns(-820, -60);
    self->BtnDispand = platform::UIFactory::CreateButton("BtnDispand", self->MainArea->transform(), "-", {40, 36});
    self->BtnDispand->rectTransform()->SetAnchoredPosition({760, 430});
    self->DispandArea = UIPieces::Child(root->transform(), "DispandArea", {1800, 960});
    self->BtnExpand = platform::UIFactory::CreateButton("BtnExpand", self->DispandArea->transform(), "+", {40, 36});
    // Same spot as the fold button, so the plus and minus replace each other under the pointer.
    self->BtnExpand->rectTransform()->SetAnchoredPosition({760, 430});
    for (platform::Button* button : {self->BtnDispand, self->BtnExpand}) WearPanelPlate(button, 24);
    self->BtnExpand->onClick.AddListener([self] { self->OnClickBtnExpand(); });
    self->BtnDispand->onClick.AddListener([self] { self->OnClickBtnDispand(); });
    // The bar starts folded by position alone: both areas stay active and the unused one is parked
    // off screen. No callback runs, as none has been given yet.
    self->MainArea->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
    return self;
}

void UICardFilter::PlaceColumns(float x, float y) {
    LeftContent->SetAnchoredPosition({x, y});
    RightContent->SetAnchoredPosition({x + ItemSize.x + ColumnGap, y});
    // The ground is centred midway between the columns. For x = -820 the centre is -820 + 240 / 2
    // = -700, and its width of 480 covers the 460 of columns and gap with 10 to spare on each
    // side.
    ColumnsGround->SetAnchoredPosition({x + (ItemSize.x + ColumnGap) / 2, y});
}

// The order matters: the callbacks are stored before the fold handlers at the end can call them,
// and the items are built before any toggle is set. An unset isExpand leaves the bar folded or
// unfolded as it was.
void UICardFilter::Init(const std::string& specificProfession, bool isAllCardsMode, std::optional<bool> isExpand,
                        std::function<void()> expandCallback, std::function<void()> dispandCallback) {
    ExpandCall = std::move(expandCallback);
    DispandCall = std::move(dispandCallback);
    IsAllCardsMode = isAllCardsMode;
    // Lets each problem be logged once more for every opening of the list.
    m_reported.clear();
    // In the language chosen since the bar was built.
    if (auto* hint = dynamic_cast<platform::Label*>(SearchInput->placeholder())) hint->SetText(Text("Menu|Filter_Search"));
    CheckFirstOpen();
    SetAllCardsMode();
    // An empty profession keeps the choices of the last opening. An id asks for that profession
    // alone, and "-" asks for all of them off; both also clear types, ranks and search but leave
    // the sorting. These switches are not muted, so each toggle that changes dispatches its event.
    if (!specificProfession.empty()) {
        for (UIItemCardFilter* item : ProfessionFilters)
            if (!item->IsText) item->Toggle->SetIsOn(specificProfession != "-" && item->Filter == specificProfession);
        for (auto* list : {&TypeFilters, &RankFilters})
            for (UIItemCardFilter* item : *list)
                if (!item->IsText) item->Toggle->SetIsOn(false);
        SearchInput->SetText("");
    }
    if (isExpand.has_value()) {
        if (*isExpand)
            OnClickBtnExpand();
        else
            OnClickBtnDispand();
    }
}

void UICardFilter::CheckFirstOpen() {
    // The columns are filled once per bar. Later openings reuse the items, which is how their
    // toggles keep their state.
    if (!IsFirstOpen) return;
    IsFirstOpen = false;
    SearchInput->SetText("");
    RefreshLeftArea();
    RefreshRightArea();
}

void UICardFilter::SetAllCardsMode() {
    // There is no title when no profession row has a title text, and then there is no group to set
    // up either.
    if (!ProfessionTitle) return;
    if (IsAllCardsMode) {
        for (UIItemCardFilter* item : ProfessionFilters)
            if (!item->IsText) {
                // The first profession is switched on before switching off is forbidden below, so
                // the group does not start its strict mode without a choice. Outside this mode all
                // professions may be off, which lets every profession through.
                item->Toggle->SetIsOn(true);
                break;
            }
    }
    ProfessionTitle->Group->SetAllowSwitchOff(!IsAllCardsMode);
}

void UICardFilter::ClearArea(platform::RectTransform* area) {
    Factory::Instance().DestroyChildren(area->transform());
}

UIItemCardFilter* UICardFilter::CreateFilter(platform::Transform* parent, const std::string& text, bool isText,
                                             const std::string& filter, platform::ToggleGroup* group,
                                             bool isInitOn) {
    UIItemCardFilter::RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(UIItemCardFilter::TemplateName, parent);
    auto* item = t ? t->gameObject()->GetComponent<UIItemCardFilter>() : nullptr;
    if (item) item->Init(text, isText, filter, this, group, isInitOn);
    return item;
}

void UICardFilter::RefreshLeftArea() {
    // The lists hold plain pointers to the items destroyed here, so they must be emptied along
    // with the column.
    ClearArea(LeftContent);
    TypeFilters.clear();
    RankFilters.clear();
    SortFilters.clear();
    SortAscentFilters.clear();
    platform::Transform* left = LeftContent->transform();
    // Items that could not be created are left out of the lists, so the loops over them need no
    // null check. The item is still returned, as the caller wants a title's group.
    auto add = [&](std::vector<UIItemCardFilter*>& list, UIItemCardFilter* item) {
        if (item) list.push_back(item);
        return item;
    };
    UIItemCardFilter* sortTitle = add(SortFilters, CreateFilter(left, Text("Menu|Filter_Sort_Title"), true, "", nullptr, false));
    platform::ToggleGroup* sortGroup = sortTitle ? sortTitle->Group : nullptr;
    // Exactly one order stays chosen: the group forbids switching off and the first toggle starts
    // on.
    if (sortGroup) sortGroup->SetAllowSwitchOff(false);
    add(SortFilters, CreateFilter(left, Text("Menu|Sort_Normal"), false, "SortAsNormal", sortGroup, true));
    add(SortFilters, CreateFilter(left, Text("Menu|Sort_Rank"), false, "SortAsRank", sortGroup, false));
    add(SortFilters, CreateFilter(left, Text("Menu|Sort_Type"), false, "SortAsType", sortGroup, false));
    UIItemCardFilter* ascentTitle =
        add(SortAscentFilters, CreateFilter(left, Text("Menu|Filter_Sort_Ascent_Title"), true, "", nullptr, false));
    platform::ToggleGroup* ascentGroup = ascentTitle ? ascentTitle->Group : nullptr;
    if (ascentGroup) ascentGroup->SetAllowSwitchOff(false);
    // Must stay the first toggle after the title, because Filter takes the first toggle of this
    // list as the ascending one.
    add(SortAscentFilters, CreateFilter(left, Text("Menu|Sort_Ascent"), false, "SortAsAscent", ascentGroup, true));
    add(SortAscentFilters, CreateFilter(left, Text("Menu|Sort_Descent"), false, "SortAsDescent", ascentGroup, false));
    auto& config = ConfigManager::Instance();
    add(TypeFilters, CreateFilter(left, Text("Menu|Filter_Card_Type"), true, "", nullptr, false));
    // Types and ranks get no group, so several can be on at once. A type that names another in
    // TheSameAs gets no toggle of its own; IsFilterOK lets it pass under the type it names.
    for (const auto& [id, row] : config.GetConfig<ConfigCardType>()->GetAllItems())
        if (row && MyString::ToText(row->TheSameAs).empty())
            add(TypeFilters, CreateFilter(left, Text(row->Name), false, id, nullptr, false));
    add(RankFilters, CreateFilter(left, Text("Menu|Filter_Card_Rank"), true, "", nullptr, false));
    for (const auto& [id, row] : config.GetConfig<ConfigCardRank>()->GetAllItems())
        if (row) add(RankFilters, CreateFilter(left, Text(row->Name), false, id, nullptr, false));
}

void UICardFilter::RefreshRightArea() {
    ClearArea(RightContent);
    ProfessionFilters.clear();
    ProfessionTitle = nullptr;
    const auto& professions = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetAllItems();
    std::vector<std::string> titles;
    // Collects the distinct titles in order of first appearance, and the loop below lists each
    // title's rows under it. Rows A, B, C with titles X, Y, X give X, A, C, Y, B. Rows without a
    // title text do not show.
    for (const auto& [id, row] : professions) {
        std::string title = row ? Text(row->ShowInCardBookTitle) : std::string();
        if (!title.empty() && std::find(titles.begin(), titles.end(), title) == titles.end()) titles.push_back(title);
    }
    platform::Transform* right = RightContent->transform();
    for (const std::string& title : titles) {
        UIItemCardFilter* titleItem = CreateFilter(right, title, true, "", nullptr, false);
        if (!titleItem) continue;
        ProfessionFilters.push_back(titleItem);
        // The toggles under every title join the first title's group, so one choice covers the
        // whole column and not each section.
        if (!ProfessionTitle) ProfessionTitle = titleItem;
        for (const auto& [id, row] : professions) {
            if (!row || Text(row->ShowInCardBookTitle) != title) continue;
            if (UIItemCardFilter* item = CreateFilter(right, Text(row->Name), false, id, ProfessionTitle->Group, false))
                ProfessionFilters.push_back(item);
        }
    }
}

void UICardFilter::OnClickBtnExpand() {
    MainArea->SetAnchoredPosition({0, 0});
    DispandArea->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
    if (ExpandCall) ExpandCall();
}

void UICardFilter::OnClickBtnDispand() {
    DispandArea->SetAnchoredPosition({0, 0});
    MainArea->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
    if (DispandCall) DispandCall();
}

void UICardFilter::OnSearchInputValueChanged(const std::string& text) {
    std::string filtered = DirtyWordManager::Instance().FilterDirtyWords(text);
    if (filtered != text) SearchInput->SetText(filtered);
    // Dispatched after the field has its cleaned text, because FilterRun reads the field and not
    // this argument.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ChangeCardFilter, this);
}

std::string UICardFilter::GetCurrentSelectingProfession() const {
    // With no profession switched on the result is an empty string.
    const UIItemCardFilter* on = FirstOn(ProfessionFilters);
    return on ? on->Filter : std::string();
}

void UICardFilter::Report(const std::string& what) const {
    // Filtering may run again on every keystroke, so a message already in the set is not logged a
    // second time.
    if (m_reported.insert(what).second) platform::Log::Error(what);
}

// The bar's switched-on values and search text, read once for a run over many cards, and what the
// run learnt of each card row's texts: they cannot change while one list is filtered.
struct UICardFilter::FilterRun {
    // These point into the items' own Filter strings, so a run must not outlive the call that made
    // it or span a rebuild of the columns.
    std::vector<const std::string*> Professions, Types, Ranks;
    std::string Search;
    // Holds answers for this run's Search only. Cards sharing a table row share one entry, which
    // saves lowering the same texts for every copy.
    std::unordered_map<const ItemConfigCard*, bool> TextMatches;

    explicit FilterRun(const UICardFilter& bar) {
        OnValues(bar.ProfessionFilters, Professions);
        OnValues(bar.TypeFilters, Types);
        OnValues(bar.RankFilters, Ranks);
        if (bar.SearchInput) Search = Lower(bar.SearchInput->text());
    }
    static void OnValues(const std::vector<UIItemCardFilter*>& items, std::vector<const std::string*>& out) {
        for (const UIItemCardFilter* item : items)
            if (!item->IsText && item->IsOn()) out.push_back(&item->Filter);
    }
    static bool Has(const std::vector<const std::string*>& values, const std::string& value) {
        for (const std::string* v : values)
            if (*v == value) return true;
        return false;
    }
};

// Builds a fresh run for a single card. For many cards Filter is cheaper, since it reads the
// toggles once and keeps the text matches.
bool UICardFilter::IsFilterOK(const OneCard& oneCard) const {
    FilterRun run(*this);
    return IsFilterOK(oneCard, run);
}

bool UICardFilter::IsFilterOK(const OneCard& oneCard, FilterRun& run) const {
    std::shared_ptr<ItemConfigCard> row = oneCard.ConfigLine();
    // A card without a table row is reported but not rejected at once. It passes when nothing is
    // filtered, has an empty profession and type for those tests, and fails any search.
    if (!row) Report(fmt::format("The card list names the card \"{}\", which the card table lacks", oneCard.ID));
    if (!run.Professions.empty()) {
        const std::string profession = row ? MyString::ToText(row->Profession) : std::string();
        // The card must match every switched-on profession, unlike types and ranks, where one
        // match is enough. The shared toggle group is what keeps this to a single value.
        for (const std::string* on : run.Professions)
            if (*on != profession) return false;
    }
    if (!run.Types.empty()) {
        const std::string type = row ? MyString::ToText(row->Type) : std::string();
        // A type also passes through the one it names in TheSameAs. If type B names A and only A
        // is switched on, a card of type B passes; the link is followed one step, not further.
        if (!FilterRun::Has(run.Types, type)) {
            auto typeRow = ConfigManager::Instance().GetConfig<ConfigCardType>()->GetItem(type);
            std::string same = typeRow ? MyString::ToText(typeRow->TheSameAs) : std::string();
            if (same.empty() || !FilterRun::Has(run.Types, same)) return false;
        }
    }
    if (!run.Ranks.empty() && !FilterRun::Has(run.Ranks, oneCard.RankID())) return false;
    if (run.Search.empty()) return true;
    if (!row) return false;
    // The insertion itself tells whether the row is new: a fresh entry starts as false and is then
    // filled in by the search through name and description, while a known one is returned as it
    // stands.
    auto [known, fresh] = run.TextMatches.try_emplace(row.get(), false);
    if (fresh)
        known->second = Lower(Text(row->Name)).find(run.Search) != std::string::npos ||
                        Lower(Text(row->Desc)).find(run.Search) != std::string::npos;
    return known->second;
}

UICardFilter::CardList UICardFilter::Filter(const CardList& allOneCards) const {
    CardList passed;
    FilterRun run(*this);
    for (const auto& card : allOneCards)
        if (card && IsFilterOK(*card, run)) passed.push_back(card);
    if (passed.empty()) return passed;
    const UIItemCardFilter* sort = FirstOn(SortFilters);
    const std::string order = sort ? sort->Filter : "SortAsNormal";
    // The normal order is the order of the incoming list, so the direction toggles have no effect
    // on it.
    if (order == "SortAsNormal") return passed;
    const UIItemCardFilter* direction = nullptr;
    for (const UIItemCardFilter* item : SortAscentFilters)
        if (!item->IsText) {
            direction = item;
            break;
        }
    // Only the ascending toggle is read; when it is off the order is descending, and without any
    // direction toggle it is ascending.
    const bool ascending = !direction || direction->IsOn();
    auto& config = ConfigManager::Instance();
    std::vector<std::pair<int, std::shared_ptr<OneCard>>> keyed;
    keyed.reserve(passed.size());
    if (order == "SortAsRank") {
        auto* ranks = config.GetConfig<ConfigCardRank>();
        for (const auto& card : passed) {
            const std::string rank = card->RankID();
            const std::shared_ptr<ItemConfigCardRank>* row = ranks->GetAllItems().Find(rank);
            if (!row || !*row) Report(fmt::format("The card \"{}\" names the rank \"{}\", which the rank table lacks", card->ID, rank));
            // A rank missing from the table counts as cost 0, so the card stays in the list.
            keyed.emplace_back(row && *row ? MyInt::ToIntOrZero((*row)->BandwidthCost) : 0, card);
        }
    } else {
        const auto& types = config.GetConfig<ConfigCardType>()->GetAllItems();
        std::unordered_map<std::string, int> position;
        // Types sort by their place in the type table, not by name. With three rows the keys are 0
        // to 2, and an unknown type gets 3, placing it last when ascending and first when
        // descending.
        for (std::size_t i = 0; i < types.size(); ++i) position.emplace(types.at(i).first, static_cast<int>(i));
        for (const auto& card : passed) {
            const std::string type = card->TypeID();
            auto at = position.find(type);
            if (at == position.end())
                Report(fmt::format("The card \"{}\" names the type \"{}\", which the type table lacks", card->ID, type));
            keyed.emplace_back(at == position.end() ? static_cast<int>(types.size()) : at->second, card);
        }
    }
    // Stable, so cards with equal keys keep their incoming order in both directions. Keys 2, 1, 2
    // for a, b, c give b, a, c ascending and a, c, b descending, which reversing an ascending
    // result would not.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    CardList sorted;
    sorted.reserve(keyed.size());
    for (auto& [key, card] : keyed) sorted.push_back(std::move(card));
    return sorted;
}
