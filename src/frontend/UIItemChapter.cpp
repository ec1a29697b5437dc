/*
 * Shows one chapter as a row of the chapter list and starts it when clicked. A pool template
 * builds the widgets, Init binds a row to a chapter id, and Refresh redraws it from the config row
 * and the user's progress. Lock and clear state are not stored but worked out anew from that data
 * at each call. A click leads to a notice, a guide offer or a confirming question, and ends in
 * StartGuideChapter or StartChapter, which hide the chapter panel and hand over to the main menu.
 */
#include "frontend/UIItemChapter.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelChapters.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/store/TavoAuxsSDK.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/UISoundButton.h"
#include "save/UserData.h"

using platform::Color;
using platform::UIFactory;

namespace {

std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

// A missing text gives an empty string, so labels can be filled without a test at each call.
std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

bool IsOn(const MyBoolPtr& value) {
    return ValueOr(value);
}

// Before user data is loaded nothing counts as finished, so a chapter that needs another one stays
// locked.
bool HasFinished(const std::string& id) {
    if (!UserData::Data) return false;
    const auto& list = UserData::Data->FinishChapterList;
    return !list.empty() && std::find(list.begin(), list.end(), id) != list.end();
}

bool IsGuidePlayed() {
    return UserData::Data && UserData::Data->IsGuidePlayed;
}

std::string StartQuestion(const std::string& title) {
    return TranslatedString::Get("Menu|Start_Chapter_X")->ToStringFormat(title);
}

platform::Label* Line(const std::string& name, platform::Transform* parent, float size, platform::Vector2 box,
                      platform::Vector2 at, Color color) {
    auto* label = UIFactory::CreateLabel(name, parent, "", size, box);
    label->rectTransform()->SetAnchoredPosition(at);
    label->SetAlignment(platform::TextAlignment::Left);
    label->SetColor(color);
    // Labels and badges lie on top of the row's button; with raycasts off, clicks on them still
    // reach it.
    label->SetRaycastTarget(false);
    return label;
}

platform::Image* Badge(const std::string& name, platform::Transform* parent, Color color, platform::Vector2 at) {
    auto* badge = UIFactory::CreateImage(name, parent, {150, 40}, color);
    badge->rectTransform()->SetAnchoredPosition(at);
    badge->SetRaycastTarget(false);
    auto* text = UIFactory::CreateLabel("Text", badge->transform(), "", 20, {150, 40});
    text->rectTransform()->StretchToParent();
    text->SetColor(Color(1, 1, 1, 1));
    text->SetAlignment(platform::TextAlignment::Center);
    text->SetRaycastTarget(false);
    return badge;
}

}  // namespace

// Fills a bare pooled object. Everything but the button itself is parented to Btn, so the whole
// row acts as one click area. No chapter data is set here; that comes with Init.
void UIItemChapter::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({1100, 140});
    auto* layout = go.AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(1100);
    layout->SetPreferredHeight(140);
    auto* item = go.AddComponent<UIItemChapter>();
    platform::Transform* root = go.transform();
    item->Btn = UIFactory::CreateButton("Btn", root, "", {1100, 140});
    if (auto* face = item->Btn->gameObject()->GetComponent<platform::Image>()) face->SetColor(Color(0.1f, 0.13f, 0.22f, 0.95f));
    if (auto* text = item->Btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
    item->Btn->gameObject()->AddComponent<UISoundButton>();
    platform::Transform* b = item->Btn->transform();
    item->Icon = UIFactory::CreateImage("Icon", b, {110, 110});
    item->Icon->rectTransform()->SetAnchoredPosition({-480, 0});
    item->Icon->SetRaycastTarget(false);
    const Color bright(0.92f, 0.95f, 1, 1), soft(0.7f, 0.78f, 0.9f, 1);
    item->Title = Line("Title", b, 30, {560, 44}, {-110, 38}, bright);
    item->Name = Line("Name", b, 22, {560, 32}, {-110, 0}, Color(1, 0.85f, 0.5f, 1));
    item->Desc = Line("Desc", b, 18, {560, 28}, {-110, -36}, soft);
    // Tips overlaps the title, name and description lines. Refresh shows either those three or
    // Tips, depending on the lock.
    item->Tips = Line("Tips", b, 24, {700, 40}, {-40, 0}, soft);
    item->Clear = Badge("Clear", b, Color(0.12f, 0.45f, 0.25f, 1), {430, 35});
    // Shares its place with Clear. The two never show together after a Refresh, because IsCleared
    // is false for a locked chapter.
    item->Lock = Badge("Lock", b, Color(0.35f, 0.35f, 0.4f, 1), {430, 35});
    item->StartBtn = UIFactory::CreateButton("StartBtn", b, "", {150, 40});
    platform::RectTransform::Of(item->StartBtn->gameObject())->SetAnchoredPosition({430, -35});
}

void UIItemChapter::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    // The test lets callers register before every use without replacing a template that is already
    // there.
    if (!pools.HasTemplate("UIItemChapter"))
        pools.RegisterTemplate(std::string("UIItemChapter"), platform::PoolFiller(BuildTemplate));
}

void UIItemChapter::Awake() {
    if (Btn) Btn->onClick.AddListener([this] { OnClickBtn(); });
    if (StartBtn) StartBtn->onClick.AddListener([this] { OnClickStartBtn(); });
}

void UIItemChapter::Start() {
    if (StartBtn) StartBtn->gameObject()->SetActive(false);
}

// Can be called again to bind the row to another chapter. An unknown id leaves ConfigLine null,
// which shows as a locked row with empty texts.
void UIItemChapter::Init(const std::string& id) {
    auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>();
    ConfigLine = chapters && chapters->IsIDExist(id) ? chapters->GetItem(id) : nullptr;
    Refresh();
}

// No config row or an inactive one means locked. Otherwise only the needed chapter counts: with an
// empty NeedChapter the row is open, and with NeedChapter "A" it opens once "A" is in
// FinishChapterList.
bool UIItemChapter::IsLocked() const {
    if (!ConfigLine || !IsOn(ConfigLine->IsActive)) return true;
    const std::string need = MyString::ToText(ConfigLine->NeedChapter);
    return !need.empty() && !HasFinished(need);
}

bool UIItemChapter::IsCleared() const {
    if (!ConfigLine || IsLocked()) return false;
    // The guide chapter is judged by the IsGuidePlayed flag, not by FinishChapterList.
    if (IsOn(ConfigLine->IsGuide)) return IsGuidePlayed();
    return HasFinished(ConfigLine->ID);
}

// Redraws everything from current data, so call it after progress or language changes. Each widget
// is tested first, as any of them may be unset.
void UIItemChapter::Refresh() {
    if (Btn) Btn->SetInteractable(true);
    const bool locked = IsLocked();
    if (Lock) Lock->gameObject()->SetActive(locked);
    if (Icon) {
        const platform::Sprite* sprite = ConfigLine && ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
        if (sprite) Icon->SetSprite(sprite->imagePath);
        // Without a sprite the icon is hidden, so a reused row does not keep the picture of its
        // former chapter.
        Icon->gameObject()->SetActive(sprite != nullptr);
    }
    const std::pair<platform::Label*, TranslatedStringPtr> texts[] = {
        {Title, ConfigLine ? ConfigLine->Title : nullptr},
        {Name, ConfigLine ? ConfigLine->Name : nullptr},
        {Desc, ConfigLine ? ConfigLine->Desc : nullptr}};
    for (const auto& [label, text] : texts) {
        if (!label) continue;
        label->SetText(TextOf(text));
        label->gameObject()->SetActive(!locked);
    }
    if (Tips) {
        Tips->gameObject()->SetActive(locked);
        std::string tips = Text("Menu|Need_Previous_Chapter");
        // An inactive chapter shows its own DisactiveDesc only when the player has reached it: it
        // is first in the list, or the row above is cleared. For example, at index 3 it needs row
        // 2 cleared; otherwise the general "previous chapter" tip stays. The row must therefore
        // already sit at its final place in the list, and the row above must have been through
        // Init, since an unbound row counts as not cleared.
        if (ConfigLine && !IsOn(ConfigLine->IsActive)) {
            platform::Transform* list = transform()->parent();
            const int index = transform()->GetSiblingIndex();
            UIItemChapter* before = nullptr;
            if (list && index > 0) before = list->GetChild(index - 1)->gameObject()->GetComponent<UIItemChapter>();
            if (index == 0 || (before && before->IsCleared())) tips = TextOf(ConfigLine->DisactiveDesc);
        }
        Tips->SetText(tips);
    }
    if (Clear) Clear->gameObject()->SetActive(IsCleared());
    // The badge captions live in child labels named "Text", the name Badge gives them; renaming
    // the child would leave the caption unset.
    for (auto [badge, key] : {std::pair{Clear, "Menu|Chapter_Cleared"}, std::pair{Lock, "Menu|Chapter_Locked"}})
        if (platform::Transform* t = badge ? badge->transform()->Find("Text") : nullptr)
            t->gameObject()->GetComponent<platform::Label>()->SetText(Text(key));
    if (platform::Transform* t = StartBtn ? StartBtn->transform()->Find("Text") : nullptr)
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Sure"));
}

void UIItemChapter::StartGuideChapter() {
    if (UIPanelChapters* panel = UIPanelChapters::Get()) panel->Hide();
    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->StartGuide();
}

// Offers the guide before a chapter that recommends it. Skipping goes through the main menu's
// guide question and then on to StartChapter; playing starts the guide instead of this chapter.
void UIItemChapter::AskSkipOrPlayGuide() {
    if (UserData::Data) {
        // Set and saved before the answer, so the offer comes once whichever button is chosen. The
        // same flag makes the guide chapter count as cleared.
        UserData::Data->IsGuidePlayed = true;
        UserData::Save();
    }
    // Answers and actions pair up by position: the first action belongs to skipping, the second to
    // playing. The actions keep a raw pointer to this row, so it must outlive the open question.
    UIPanelQuestion::Question("", Text("Menu|Guide_Is_Not_Played"), "", {Text("Menu|Skip_Guide"), Text("Menu|Play_Guide")},
                              {[this] {
                                   if (UIPanelMainMenu* menu = UIPanelMainMenu::Get())
                                       menu->ShowGuideQuestion([this] { StartChapter(); });
                               },
                               [this] { StartGuideChapter(); }},
                              "", false, nullptr);
}

void UIItemChapter::OnClickBtn() {
    // This test also covers a missing config row, since IsLocked is true for one. The code after
    // it can use ConfigLine without a null check.
    if (IsLocked()) {
        UIPanelQuestion::Question("", Text("Menu|Chapter_Locked_Notice"), "", {Text("Menu|Cancel"), Text("Menu|Preregister_Full_Version")},
                                  {nullptr, [] { platform::store::TavoAuxsSDK::openPageDetail(1); }}, "", false, nullptr);
        return;
    }
    const std::string title = ConfigLine ? TextOf(ConfigLine->Title) : std::string();
    // Tested before the recommendation, so the guide chapter itself never triggers the
    // skip-or-play offer.
    if (IsOn(ConfigLine->IsGuide)) {
        UIPanelQuestion::Question("", StartQuestion(title), "", {Text("Menu|Cancel"), Text("Menu|Sure")},
                                  {nullptr, [this] { StartGuideChapter(); }}, "", false, nullptr);
        return;
    }
    if (IsOn(ConfigLine->IsRecommendGuide) && !IsGuidePlayed()) {
        AskSkipOrPlayGuide();
        return;
    }
    UIPanelQuestion::Question("", StartQuestion(title), "", {Text("Menu|Cancel"), Text("Menu|Sure")},
                              {nullptr, [this] { StartChapter(); }}, "", false, nullptr);
}

// Takes the same branches as OnClickBtn but without the confirming question. With no config row it
// falls through to StartChapter, which logs a warning and returns.
void UIItemChapter::OnClickStartBtn() {
    if (ConfigLine && IsOn(ConfigLine->IsGuide))
        StartGuideChapter();
    else if (ConfigLine && IsOn(ConfigLine->IsRecommendGuide) && !IsGuidePlayed())
        AskSkipOrPlayGuide();
    else
        StartChapter();
}

void UIItemChapter::StartChapter() {
    const std::string galaxy = ConfigLine ? MyString::ToText(ConfigLine->Galaxy) : std::string();
    // Checked before anything is hidden, so a chapter without a galaxy leaves the player on the
    // open chapter panel.
    if (galaxy.empty()) {
        platform::Log::Warning("chapter " + (ConfigLine ? ConfigLine->ID : std::string("?")) +
                               " names no galaxy: nothing to start");
        return;
    }
    // The galaxy name was copied out above, so the main menu gets it independently of this row and
    // its panel.
    if (UIPanelChapters* panel = UIPanelChapters::Get()) panel->Hide();
    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->StartChapter(galaxy);
}
