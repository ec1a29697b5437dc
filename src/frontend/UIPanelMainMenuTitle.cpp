// The main menu's widgets and its title sequence: login, white hole, node groups, button groups and
// the last lines, then the ticker.
#include "frontend/UIPanelMainMenu.h"

#include <cmath>

#include "core/TimerManager.h"
#include "core/TimeUtil.h"
#include "data/LocalizationManager.h"
#include "data/MyValue.h"
#include "data/RandomFloat.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "frontend/UIDifficultyMenu.h"
#include "frontend/UIGameVersion.h"
#include "frontend/UIItemNewItemIcon.h"
#include "frontend/UIMainMenuButton.h"
#include "frontend/UIMainMenuStarNode.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/UISoundButton.h"
#include "save/UserData.h"
#include "ui/LoginAgeMenu.h"
#include "ui/LoginMenu.h"
#include "ui/UIManager.h"
#include "ui/UIPointerEnterExit.h"

using platform::Color;
using platform::UIFactory;
using platform::Vector2;

namespace {

std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

// Used for the button groups and for the closing lines alike, so both fade at the same pace.
float MainMenuFadeInTime() {
    return ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MainMenuFadeInTime);
}

// A full-screen picture that never takes the pointer.
platform::Image* Backdrop(const std::string& name, platform::Transform* parent, Color color) {
    // The size given here is only a start: stretching then ties the picture to its parent. Taking
    // no pointer matters most for WhiteMask, which covers the screen even while its alpha is 0.
    auto* image = UIFactory::CreateImage(name, parent, {1920, 1080}, color);
    image->rectTransform()->StretchToParent();
    image->SetRaycastTarget(false);
    return image;
}

platform::Image* Dot(const std::string& name, platform::Transform* parent, Vector2 at, float size, Color color) {
    auto* image = UIFactory::CreateImage(name, parent, {size, size}, color);
    image->rectTransform()->SetAnchoredPosition(at);
    image->SetRaycastTarget(false);
    return image;
}

// One alpha for the group and all its children, which lets HideMainBG and Co_ShowButtons hide or
// fade a whole line through a single value.
platform::CanvasGroup* Group(const std::string& name, platform::Transform* parent) {
    auto* rect = UIFactory::CreateObject(name, parent);
    rect->StretchToParent();
    return rect->gameObject()->AddComponent<platform::CanvasGroup>();
}

// A small plain button of the store links and age notices.
platform::Button* SmallButton(const std::string& name, platform::Transform* parent, const std::string& text,
                              Vector2 at, Vector2 size = {150, 36}) {
    // The callers in BuildLines and BuildLogin pass an empty text; SetButtonTexts fills it when
    // the panel shows.
    auto* button = UIFactory::CreateButton(name, parent, text, size);
    platform::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
    if (auto* image = button->gameObject()->GetComponent<platform::Image>()) image->SetColor(Color(0.12f, 0.16f, 0.28f, 0.9f));
    if (auto* label = button->gameObject()->GetComponentInChildren<platform::Label>(true)) {
        label->SetColor(Color(0.9f, 0.93f, 1, 1));
        label->SetFontSize(18);
    }
    button->gameObject()->AddComponent<UISoundButton>();
    return button;
}

// The age-rating notice: a box with its text and the OK button under it.
LoginAgeMenu* AgeNotice(const std::string& name, platform::Transform* parent) {
    auto* box = UIFactory::CreateImage(name, parent, {760, 300}, Color(0.06f, 0.08f, 0.14f, 0.97f));
    // The child's name "Text" is the key by which SetButtonTexts finds this label again.
    auto* text = UIFactory::CreateLabel("Text", box->transform(), "", 22, {700, 180});
    text->SetColor(Color(0.92f, 0.94f, 1, 1));
    text->SetWrapping(true);
    text->rectTransform()->SetAnchoredPosition({0, 40});
    auto* menu = box->gameObject()->AddComponent<LoginAgeMenu>();
    if (menu->BtnOK) platform::RectTransform::Of(menu->BtnOK->gameObject())->SetAnchoredPosition({0, -100});
    // Stays off until one of the age buttons calls Show on the menu.
    box->gameObject()->SetActive(false);
    return menu;
}

}  // namespace

void UIPanelMainMenu::BuildUI() {
    // ShowNewUnlockItem creates its icons from the factory by name, so the template is registered
    // before anything can ask for one.
    UIItemNewItemIcon::RegisterTemplate();
    platform::RectTransform::Of(gameObject())->StretchToParent();
    // The order of these steps is also the layering: background, white mask, content, login
    // screen, age notices. The flash therefore covers the galaxies and nodes but not the login
    // screen.
    BuildBackground();
    WhiteMask = Backdrop("WhiteMask", transform(), Color(1, 1, 1, 0));
    PanelCanvasGroup = Group("Content", transform());
    auto* content = PanelCanvasGroup->transform();
    ChaptersContent = Group("ChaptersContent", content);
    BuildButtons(content);
    BuildLines(content);
    // Over the title's lines, which it hides while it is open.
    DifficultyMenu = UIDifficultyMenu::Build(content);
    BuildLogin();
    // Both binding steps come last: BindButtons needs the login's age button and notices,
    // BindStarNodes needs the node groups and the button groups.
    BindButtons();
    BindStarNodes();
}

// Builds all stages of the title galaxy at once: the one before the white hole with its fog, the
// hole, and the one after it with its stars. HideMainBG then switches them off, and the sequence
// only changes which are active.
void UIPanelMainMenu::BuildBackground() {
    auto* galaxy = UIFactory::CreateObject("MainMenuGalaxy", transform());
    galaxy->StretchToParent();
    MainMenuGalaxy = galaxy->gameObject();
    auto* t = galaxy->transform();
    PrevGalaxy = Backdrop("PrevGalaxy", t, Color(0.03f, 0.03f, 0.07f, 1))->gameObject();
    StrangeletFog = Backdrop("StrangeletFog", t, Color(0.35f, 0.12f, 0.45f, 0.25f))->gameObject();
    // The white hole lies under the galaxy after it, which covers it once the flash has passed.
    auto* hole = Dot("AnimGalaxy", t, {260, 40}, 360, Color(0.85f, 0.9f, 1, 0.35f));
    AnimGalaxy = hole->gameObject();
    auto* particles = platform::GameObject::Create("AnimGalaxyParticle", hole->transform());
    AnimGalaxyParticle = particles->AddComponent<platform::ParticleSystem>();
    // Only the white hole starts it.
    AnimGalaxyParticle->playOnAwake = false;
    // The alpha of 1 is needed: the sequence never switches AnimGalaxy off again after the flash,
    // so this picture has to hide it completely.
    AfterGalaxy = Backdrop("AfterGalaxy", t, Color(0.02f, 0.04f, 0.1f, 1))->gameObject();
    auto* stars = UIFactory::CreateObject("StarBackground", t);
    stars->StretchToParent();
    StarBackground = stars->gameObject();
    // A fixed sky, the same at every start: an evenly spread sequence of points.
    for (int i = 0; i < 60; ++i) {
        // Keeping only the fraction leaves fx and fy in 0 to 1, so x runs from -700 to 700 and y
        // from -500 to 500. Star 0 falls on (0, 0). For star 1, fx is 0.2549 and fy 0.0698, which
        // puts it at about (-343, -430). Each fifth star is drawn at size 4, the others at 2.
        const float fx = std::fmod(0.5f + 0.7548777f * static_cast<float>(i), 1.0f);
        const float fy = std::fmod(0.5f + 0.5698403f * static_cast<float>(i), 1.0f);
        const float x = fx * 1400 - 700, y = fy * 1000 - 500;
        Dot("Star" + std::to_string(i), stars->transform(), {x, y}, i % 5 == 0 ? 4.0f : 2.0f, Color(0.8f, 0.85f, 1, 0.8f));
    }

    // The title galaxy's star nodes, in the order they appear.
    auto* nodes = UIFactory::CreateObject("Nodes", transform());
    nodes->StretchToParent();
    const Vector2 spots[3][4] = {{{120, 180}, {320, 260}, {480, 120}, {220, -40}},
                                 {{560, -120}, {400, -260}, {140, -220}, {620, 220}},
                                 {{40, 60}, {660, 20}, {300, -380}, {520, 360}}};
    // Names count through the groups: group 1, place 1 is Node5 at (400, -260). Three groups of
    // four give 12 nodes, as many as BuildButtons makes buttons; the pairing in BindStarNodes
    // relies on that order.
    for (int g = 0; g < 3; ++g) {
        MainManuNodeList group;
        for (int i = 0; i < 4; ++i)
            group.List.push_back(
                UIMainMenuStarNode::Create("Node" + std::to_string(g * 4 + i), nodes->transform(), spots[g][i])
                    ->gameObject());
        MainMenuNodeList.push_back(std::move(group));
    }
}

// Node i of the title galaxy stands for menu button i: it lights up while the button is pointed at
// and dims while the button cannot be used.
void UIPanelMainMenu::BindStarNodes() {
    // The two lists are grouped differently, nodes 4-4-4 and buttons 2-2-4-3-1, so both are walked
    // flat. Index 5 is the second node of the second group and the button BtnKaoGu. A missing node
    // is kept as null to hold its place.
    std::vector<UIMainMenuStarNode*> nodes;
    for (auto& group : MainMenuNodeList)
        for (platform::GameObject* go : group.List) nodes.push_back(go ? go->GetComponent<UIMainMenuStarNode>() : nullptr);
    std::size_t index = 0;
    for (auto& group : MainMenuButtonList)
        for (UIMainMenuButton* button : group.List) {
            UIMainMenuStarNode* node = index < nodes.size() ? nodes[index] : nullptr;
            // Advanced before the check, so that a missing node or button skips its own pair and
            // does not shift those after it. Buttons beyond the last node get no hover effect.
            ++index;
            if (!node || !button) continue;
            auto* hover = UIPointerEnterExit::Get(button->gameObject());
            hover->EventOnPointerEnter.AddListener(
                [node](platform::GameObject*, platform::PointerEventData*) { node->Highlight(); });
            hover->EventOnPointerExit.AddListener(
                [node](platform::GameObject*, platform::PointerEventData*) { node->Restore(); });
        }
}

// Uses the same flat pairing as BindStarNodes, walked from the node side. It copies each button's
// current state, so it has to be called after that state changes, as Refresh does after setting
// Continue.
void UIPanelMainMenu::RefreshStarNodes() {
    std::size_t index = 0;
    std::vector<UIMainMenuButton*> buttons;
    for (auto& group : MainMenuButtonList) buttons.insert(buttons.end(), group.List.begin(), group.List.end());
    for (auto& group : MainMenuNodeList)
        for (platform::GameObject* go : group.List) {
            UIMainMenuButton* button = index < buttons.size() ? buttons[index] : nullptr;
            // Counts null nodes as well, for the same reason as in BindStarNodes.
            ++index;
            auto* node = go ? go->GetComponent<UIMainMenuStarNode>() : nullptr;
            if (node && button && button->Btn) node->TrySetInteractable(button->Btn->interactable());
        }
}

void UIPanelMainMenu::BuildButtons(platform::Transform* content) {
    MainMenu = UIFactory::CreateObject("MainMenu", content);
    MainMenu->StretchToParent();
    BtnContent = UIFactory::CreateObject("BtnContent", MainMenu->transform());
    BtnContent->SetSizeDelta({340, 760});
    BtnContent->SetAnchoredPosition({-480, -20});
    // Each call of `make` lowers y by 56, which leaves a gap of 8 between buttons 48 high. The
    // first stands at 300, the twelfth at 300 - 11 * 56 = -316.
    float y = 300;
    // Writes the created button into the member passed by reference and returns its fade-in widget
    // for the group list, so a button cannot be in a group without its member being set.
    auto make = [&](platform::UIViewButton*& field, const std::string& name) {
        field = platform::UIViewButton::Create("General", name, BtnContent->transform(), "", {320, 48});
        if (auto* image = field->gameObject()->GetComponent<platform::Image>())
            image->SetColor(Color(0.08f, 0.11f, 0.2f, 0.85f));
        if (platform::Label* label = field->label()) label->SetFontSize(24);
        field->gameObject()->AddComponent<UISoundButton>();
        auto* widget = field->gameObject()->AddComponent<UIMainMenuButton>();
        platform::RectTransform::Of(field->gameObject())->SetAnchoredPosition({0, y});
        y -= 56;
        return widget;
    };
    // Groups fade in one after the other: the ways into a run, the chapters, the collection, the
    // settings, then quitting.
    MainMenuButtonList = {{{make(BtnNewGame, "BtnNewGame"), make(BtnContinue, "BtnContinue")}},
                          {{make(BtnGuide, "BtnGuide"), make(BtnScenario, "BtnScenario")}},
                          {{make(BtnItems, "BtnItems"), make(BtnKaoGu, "BtnKaoGu"), make(BtnWeapon, "BtnWeapon"),
                            make(BtnAllCards, "BtnAllCards")}},
                          {{make(BtnOption, "BtnOption"), make(BtnMods, "BtnMods"), make(BtnSavesLevel, "BtnSavesLevel")}},
                          {{make(BtnQuit, "BtnQuit")}}};
}

void UIPanelMainMenu::BuildLines(platform::Transform* content) {
    // The groups made here stay active throughout; HideMainBG sets their alpha to 0 and the end of
    // Co_ShowButtons fades them in. The names "Title", "Subtitle" and "Text" are looked up again
    // by SetButtonTexts.
    Logo = Group("Logo", content);
    auto* title = UIFactory::CreateLabel("Title", Logo->transform(), "", 72, {1000, 110});
    title->rectTransform()->SetAnchoredPosition({0, 420});
    title->SetColor(Color(0.9f, 0.95f, 1, 1));
    title->SetAlignment(platform::TextAlignment::Center);
    auto* subtitle = UIFactory::CreateLabel("Subtitle", Logo->transform(), "", 26, {1000, 40});
    subtitle->rectTransform()->SetAnchoredPosition({0, 350});
    subtitle->SetColor(Color(0.6f, 0.75f, 0.95f, 1));
    subtitle->SetAlignment(platform::TextAlignment::Center);

    ScrollText = Group("ScrollText", content);
    ScrollingTextBG = UIFactory::CreateImage("ScrollingTextBG", ScrollText->transform(), {1920, 44},
                                             Color(0.04f, 0.05f, 0.1f, 0.92f))
                          ->rectTransform();
    // Anchored to both ends of the bottom edge with a width delta of 0, so the strip is as wide as
    // its parent and 44 high. The mask added below cuts the ticker line off at the strip's ends.
    ScrollingTextBG->SetAnchors({0, 0}, {1, 0});
    ScrollingTextBG->SetPivot({0.5f, 0});
    ScrollingTextBG->SetSizeDelta({0, 44});
    ScrollingTextBG->SetAnchoredPosition({0, 0});
    ScrollingTextBG->gameObject()->AddComponent<platform::RectMask2D>();
    ScrollingText = UIFactory::CreateLabel("ScrollingText", ScrollingTextBG->transform(), "", 22, {200, 40});
    ScrollingText->SetColor(Color(0.95f, 0.9f, 0.7f, 1));
    ScrollingText->SetAlignment(platform::TextAlignment::Left);
    ScrollingText->SetRaycastTarget(false);
    auto* line = ScrollingText->rectTransform();
    // Anchor and pivot both sit at the left, so the line's x is the distance from the strip's left
    // end to the text's first letter. UpdateScrollingText depends on this when it tests x + width.
    line->SetAnchors({0, 0.5f}, {0, 0.5f});
    line->SetPivot({0, 0.5f});
    // Off the strip's left end: no line is showing.
    line->SetAnchoredPosition({-10000, 0});
    // Pointing at the strip holds the line where it is, for reading. It also holds back the next
    // one, since UpdateScrollingText neither counts down nor starts a line meanwhile.
    auto* hover = UIPointerEnterExit::Get(ScrollingTextBG->gameObject());
    hover->EventOnPointerEnter.AddListener([this](platform::GameObject*, platform::PointerEventData*) {
        IsPointerHoveringScrollingText = true;
        IsScrollingTextScrolling = false;
    });
    // Resumes the held line. When none is showing, UpdateScrollingText clears the flag again on
    // its next pass: at the start position x + width is -10000 + 200 = -9800, which counts as
    // gone.
    hover->EventOnPointerExit.AddListener([this](platform::GameObject*, platform::PointerEventData*) {
        IsPointerHoveringScrollingText = false;
        IsScrollingTextScrolling = true;
    });

    Version = Group("Version", content);
    auto* version = UIFactory::CreateLabel("Text", Version->transform(), "", 20, {160, 30});
    version->rectTransform()->SetAnchors({1, 0}, {1, 0});
    version->rectTransform()->SetAnchoredPosition({-100, 70});
    version->SetColor(Color(0.7f, 0.75f, 0.85f, 1));
    // The version text is left to this component, which gets the label to write to; SetButtonTexts
    // does not touch it.
    version->gameObject()->AddComponent<UIGameVersion>()->Text = version;

    MadeBy = Group("MadeBy", content);
    auto* madeBy = UIFactory::CreateLabel("Text", MadeBy->transform(), "", 20, {520, 30});
    madeBy->rectTransform()->SetAnchors({0, 0}, {0, 0});
    madeBy->rectTransform()->SetAnchoredPosition({290, 70});
    madeBy->SetAlignment(platform::TextAlignment::Left);
    madeBy->SetColor(Color(0.7f, 0.75f, 0.85f, 1));

    InfoPanel = Group("InfoPanel", content);
    auto* info = UIFactory::CreateObject("Links", InfoPanel->transform());
    info->SetAnchors({1, 1}, {1, 1});
    info->SetAnchoredPosition({-100, -40});
    // The steps of 44 are the button height of 36 and a gap of 8.
    BtnYuYue = SmallButton("BtnYuYue", info->transform(), "", {0, 0});
    BtnLunTan = SmallButton("BtnLunTan", info->transform(), "", {0, -44});
    BtnPingJia = SmallButton("BtnPingJia", info->transform(), "", {0, -88});
    BtnChatGroup = SmallButton("BtnChatGroup", info->transform(), "", {0, -132});
    BtnAgeAtMainMenu = SmallButton("BtnAgeAtMainMenu", info->transform(), "", {0, -176});

    // Has no CanvasGroup of its own, so it is switched on and off instead of faded.
    Eggs = UIFactory::CreateObject("Eggs", content);
    Eggs->StretchToParent();
    Dot("Comet", Eggs->transform(), {-120, 300}, 6, Color(1, 0.9f, 0.6f, 0.9f));

    NewUnlockItemsTransform = UIFactory::CreateObject("NewUnlockItems", content);
    NewUnlockItemsTransform->SetAnchors({0, 1}, {0, 1});
    NewUnlockItemsTransform->SetSizeDelta({600, 80});
    NewUnlockItemsTransform->SetAnchoredPosition({340, -60});
    NewUnlockItemsContent = UIFactory::CreateObject("Content", NewUnlockItemsTransform->transform());
    NewUnlockItemsContent->StretchToParent();
    // Hidden while empty; ShowNewUnlockItem switches it on and ClearNewUnlockItems off.
    NewUnlockItemsTransform->gameObject()->SetActive(false);
}

void UIPanelMainMenu::BuildLogin() {
    // A child of the panel and not of Content, so it stays visible while Update holds Content at
    // alpha 0.
    auto* rect = UIFactory::CreateObject("LoginMenu", transform());
    rect->StretchToParent();
    loginMenu = rect->gameObject()->AddComponent<LoginMenu>();
    loginMenu->OnLoginDone = [this] { OnLoginOK(); };
    // Lies inside the login screen and disappears with it. The menu has its own age button among
    // the links, and each of the two opens its own notice.
    BtnAge = SmallButton("BtnAge", rect->transform(), "", {0, -260});
    // The age notices lie over everything of the menu.
    AgeMenu = AgeNotice("AgeMenu", transform());
    AgeMenuAtMainMenu = AgeNotice("AgeMenuAtMainMenu", transform());
    // Switched off until the first Update shows the login.
    rect->gameObject()->SetActive(false);
}

// Labels without a member of their own are found by the child names given in BuildLines and
// AgeNotice. A name changed in only one place is passed over without a message and the label stays
// empty.
void UIPanelMainMenu::SetButtonTexts() {
    const std::pair<platform::UIViewButton*, const char*> buttons[] = {
        {BtnNewGame, "Menu|New_Game"},     {BtnContinue, "Menu|Continue_Game"}, {BtnGuide, "Menu|Guide_Chapter"},
        {BtnScenario, "Menu|Chapters"},    {BtnItems, "Menu|Items"},            {BtnKaoGu, "Menu|Relics"},
        {BtnWeapon, "Menu|Chrono_Weapons"}, {BtnAllCards, "Menu|All_Cards"},    {BtnOption, "Menu|Options"},
        {BtnMods, "Menu|Mods"},            {BtnSavesLevel, "Menu|Content_Presets"}, {BtnQuit, "Menu|Quit_Game"}};
    for (const auto& [button, key] : buttons)
        if (button) button->SetText(Text(key));
    const std::pair<platform::Button*, const char*> links[] = {
        {BtnYuYue, "Menu|Store_Reserve"}, {BtnLunTan, "Menu|Store_Forum"}, {BtnPingJia, "Menu|Store_Reviews"},
        {BtnChatGroup, "Menu|Chat_Group"}, {BtnAgeAtMainMenu, "Menu|Age_Rating"}, {BtnAge, "Menu|Age_Rating"}};
    for (const auto& [button, key] : links)
        if (auto* label = button ? button->gameObject()->GetComponentInChildren<platform::Label>(true) : nullptr) label->SetText(Text(key));
    for (LoginAgeMenu* notice : {AgeMenu, AgeMenuAtMainMenu})
        if (platform::Transform* t = notice ? notice->transform()->Find("Text") : nullptr)
            if (auto* label = t->gameObject()->GetComponent<platform::Label>()) label->SetText(Text("Menu|Age_Notice"));
    if (platform::Transform* t = Logo ? Logo->transform()->Find("Title") : nullptr)
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Game_Title"));
    if (platform::Transform* t = Logo ? Logo->transform()->Find("Subtitle") : nullptr)
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Game_Subtitle"));
    if (platform::Transform* t = MadeBy ? MadeBy->transform()->Find("Text") : nullptr)
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Made_By"));
}

// ---------------------------------------------------------------- title sequence

void UIPanelMainMenu::Start() {
    IsPointerHoveringScrollingText = false;
    IsScrollingTextScrolling = false;
    IsFirstOpen = true;
    IsFirstToShowScrollText = true;
    // Comes before the two galaxy objects are switched on below, because it switches off every
    // stage of the galaxy, those two included.
    HideMainBG();
    ClearNewUnlockItems();
    if (loginMenu) BtnLogin = loginMenu->BtnLogin;
    // The intro ends where it is set up, on the galaxy before the white hole.
    if (PrevGalaxy) PrevGalaxy->SetActive(true);
    if (StrangeletFog) StrangeletFog->SetActive(true);
}

// Puts the title back to the state before the white hole. Nodes and buttons are switched off,
// while the text lines stay active at alpha 0, matching the way the sequence brings each of them
// back.
void UIPanelMainMenu::HideMainBG() {
    if (Eggs) Eggs->gameObject()->SetActive(false);
    if (WhiteMask) WhiteMask->SetColor(WhiteMask->color().WithAlpha(0));
    for (platform::GameObject* go : {PrevGalaxy, StrangeletFog, AnimGalaxy, AfterGalaxy, StarBackground})
        if (go) go->SetActive(false);
    for (auto& group : MainMenuNodeList)
        for (platform::GameObject* go : group.List)
            if (go) go->SetActive(false);
    for (auto& group : MainMenuButtonList)
        for (UIMainMenuButton* button : group.List)
            if (button) button->gameObject()->SetActive(false);
    for (platform::CanvasGroup* line : {Logo, ScrollText, Version, MadeBy, InfoPanel})
        if (line) line->SetAlpha(0);
    // Keeps the ticker from starting a line until Co_ShowButtons has finished.
    IsAllAnimPlayed = false;
}

void UIPanelMainMenu::Update() {
    if (IsFirstOpen) {
        // Hides everything in Content until Co_ShowButtons sets the alpha back to 1. The login
        // screen and the background lie outside it and stay in view.
        if (PanelCanvasGroup) PanelCanvasGroup->SetAlpha(0);
        // From here on Show starts the menu music itself.
        IsFirstOpen = false;
        if (loginMenu) loginMenu->Show();
    }
    UpdateScrollingText();
}

void UIPanelMainMenu::OnLoginOK() {
    if (loginMenu) loginMenu->Hide();
    ShowMainBG([this] { OnShowMainMenu(); });
}

// With the default intervals and frame rounding left out, counted from the login: the mask starts
// to whiten at 1.05 s, is fully white at 1.25 s and clear again at 1.45 s. The node groups appear
// at 1.45, 1.65 and 1.85 s, and `callback` runs at 2.05 s.
void UIPanelMainMenu::ShowMainBG(Action callback) {
    if (auto settings = ConfigGlobalSetting::GetConfig(); settings && settings->MainMenuTriggerWhiteHoleSFX)
        settings->MainMenuTriggerWhiteHoleSFX->Play(nullptr);
    if (AnimGalaxy) AnimGalaxy->SetActive(true);
    if (AnimGalaxyParticle) AnimGalaxyParticle->Play(true);
    TimerManager::Instance().SetTimerAndForget(1.05f, [this, callback] {
        if (!WhiteMask) return;
        platform::Tween::GraphicColor(WhiteMask, Color(1, 1, 1, 1), 0.2f)
            .SetEase(platform::Ease::Linear)
            .SetTarget(WhiteMask)
            .OnComplete([this, callback] {
                // Runs when the mask is fully white, so the exchange of the two galaxies cannot be
                // seen. The music starts at the same moment.
                for (platform::GameObject* go : {PrevGalaxy, StrangeletFog})
                    if (go) go->SetActive(false);
                for (platform::GameObject* go : {AfterGalaxy, StarBackground})
                    if (go) go->SetActive(true);
                PlayMainMenuBGMInstantly();
                StartCoroutine(Co_ShowNodes(callback));
            });
        // Created together with the first tween. Its delay equals that one's length, so the fading
        // out begins just as the whitening ends; the two numbers have to change together.
        platform::Tween::GraphicColor(WhiteMask, Color(1, 1, 1, 0), 0.2f)
            .SetDelay(0.2f)
            .SetEase(platform::Ease::Linear)
            .SetTarget(WhiteMask);
    });
}

// `callback` is taken by value because the coroutine outlives the call: a parameter by value is
// kept in the coroutine's frame across the waits, while a reference could dangle.
platform::Routine UIPanelMainMenu::Co_ShowNodes(Action callback) {
    for (auto& group : MainMenuNodeList) {
        // Waits before each group, the first included, so the flash has time to clear before any
        // node appears.
        co_await platform::WaitForSeconds{MainMenuNodeAppearTimeInterval};
        for (platform::GameObject* go : group.List)
            if (go) go->SetActive(true);
    }
    co_await platform::WaitForSeconds{MainMenuButtonWaitTime};
    if (callback) callback();
}

void UIPanelMainMenu::OnShowMainMenu() {
    StartCoroutine(Co_ShowButtons());
}

platform::Routine UIPanelMainMenu::Co_ShowButtons() {
    // Input is locked while the buttons fade in and given back below, after the last wait. An
    // early exit added between the two would have to unlock it as well.
    UIManager::Instance().CanControlUI(false);
    // Nothing jumps into view here: the buttons are still inactive and the lines still at alpha 0.
    if (PanelCanvasGroup) PanelCanvasGroup->SetAlpha(1);
    const float fade = MainMenuFadeInTime();
    for (auto& group : MainMenuButtonList) {
        co_await platform::WaitForSeconds{MainMenuButtonWaitTime};
        for (UIMainMenuButton* button : group.List) {
            if (!button) continue;
            // Activated before the fade, since HideMainBG left the button switched off.
            button->gameObject()->SetActive(true);
            button->FadeIn(fade);
        }
    }
    co_await platform::WaitForSeconds{MainMenuButtonWaitTime};
    for (platform::CanvasGroup* line : {Logo, ScrollText, Version, MadeBy, InfoPanel})
        if (line) platform::Tween::Fade(line, 1.0f, fade);
    if (Eggs) Eggs->gameObject()->SetActive(true);
    // Lets UpdateScrollingText begin; the lines may still be fading in at that point.
    IsAllAnimPlayed = true;
    UIManager::Instance().CanControlUI(true);
    // The flag reads as "the first start has been seen": false asks the question, and it is set
    // before the answer. Choosing Sure runs StartGuide, which saves the profile at once.
    if (UserData::Data && !UserData::Data->IsFirstStartGame) {
        // Kept in memory: the next profile save writes it.
        UserData::Data->IsFirstStartGame = true;
        UIPanelQuestion::Question("", Text("Menu|Guide_Question"), "", {Text("Menu|Cancel"), Text("Menu|Sure")},
                                  {nullptr, [this] { StartGuide(); }}, "", false, nullptr);
    }
}

// ---------------------------------------------------------------- ticker

void UIPanelMainMenu::UpdateScrollingText() {
    // Works in two parts on each frame: the first decides whether a new line starts, the second
    // moves the current one or finds that it has left. A line started in the first part is already
    // moved by the second in the same frame.
    if (!ScrollingText) return;
    auto* line = ScrollingText->rectTransform();
    if (!IsPointerHoveringScrollingText && IsShow() && IsAllAnimPlayed && !IsScrollingTextScrolling) {
        // Counts only while no line is scrolling, so the period is the gap from the end of one
        // line to the start of the next. With a period of 5, a line that takes 20 s is followed by
        // the next one 5 s after it has gone. The timer starts at 0, so the first line comes
        // without a wait.
        if (ScrollingTextTimer > 0) {
            ScrollingTextTimer -= TimeUtil::DeltaTime();
        } else {
            auto settings = ConfigGlobalSetting::GetConfig();
            // Set when a line starts and left standing until it has gone. Without settings or a
            // period it is 0, and the lines follow each other directly.
            ScrollingTextTimer = settings && settings->ScrollTextPeriod ? settings->ScrollTextPeriod->GetValue() : 0;
            IsScrollingTextScrolling = true;
            std::string text;
            // The first line after Start is a fixed text; the later ones are drawn at random from
            // the category.
            if (IsFirstToShowScrollText) {
                text = Text("ScrollingText|Impotent_Info");
                IsFirstToShowScrollText = false;
            } else {
                text = LocalizationManager::Instance().GetRandomTextWithCategory("ScrollingText");
            }
            ScrollingText->SetText(text);
            // The box has to take the width of the text, because the test below uses it to tell
            // when the last letter has left. With the old width a longer line would be cut short.
            line->SetSizeDelta({ScrollingText->preferredWidth(), line->sizeDelta().y});
            line->SetAnchoredPosition({static_cast<float>(platform::Screen::width()), 0});
        }
    }
    const Vector2 at = line->anchoredPosition();
    if (at.x + line->rect().width <= 0) {
        IsScrollingTextScrolling = false;
    } else if (IsScrollingTextScrolling) {
        const float speed = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ScrollTextSpeed);
        // Scaled by the frame time, so the pace does not depend on the frame rate.
        line->SetAnchoredPosition({at.x - speed * TimeUtil::DeltaTime(), at.y});
    }
}
