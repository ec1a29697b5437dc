/*
 * Shows a chosen star node in a panel that slides in from the right: its description, power, awake
 * event or opportunity, and the structures that can stand on it. Build creates the widgets once;
 * Init then stores the node, Show runs the camera, tweens and miracle model, and Refresh fills the
 * texts and lists from the node. Hide undoes what Show changed and slides the panel out. Node and
 * m_isVisible tie these together: Node must be set before Show, and m_isVisible turns false as
 * soon as Hide begins, ahead of the slide's end.
 */
#include "starmap/UIStarNodeDetailedInfo.h"

#include <algorithm>

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "save/OptionManager.h"
#include "starmap/StarMapUIText.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/StarNodeStructure.h"
#include "starmap/StrategyCamera.h"
#include "starmap/UIAwakeEventDisplay.h"
#include "starmap/UIItemStructure.h"
#include "starmap/UIStructureInfo.h"
#include "ui/UIManager.h"
#include "ui/UIPointerEnterExit.h"
#include "units/Unit.h"
#include "ui/PanelButton.h"

using starmap_ui::Key;
using starmap_ui::SpriteOf;
using starmap_ui::TextOf;

namespace {
// The star map banner's height in interface units, from the top of the screen.
constexpr float kBannerHeight = 112;
// The column of round buttons (deck, complete deck, attachments) down the right edge under and
// beside the banner: the panel stops left of it so they stay in sight and in reach.
constexpr float kCornerButtonsWidth = 96;
const platform::Color PanelInk(0.05f, 0.07f, 0.12f, 1.0f);
const platform::Color AreaInk(0.10f, 0.13f, 0.20f, 1.0f);

// Anchor and pivot both sit at the top left, so topLeft is measured from the parent's top-left
// corner and y is negative going down: {20, -322} is 20 in and 322 down. Text, Picture and Button
// use the same convention.
platform::RectTransform* Area(const char* name, platform::Transform* parent, platform::Vector2 size,
                              platform::Vector2 topLeft) {
    auto* area = platform::UIFactory::CreateObject(name, parent);
    area->SetAnchors({0, 1}, {0, 1});
    area->SetPivot({0, 1});
    area->SetSizeDelta(size);
    area->SetAnchoredPosition(topLeft);
    return area;
}

platform::Label* Text(const char* name, platform::Transform* parent, float fontSize, platform::Vector2 size,
                      platform::Vector2 topLeft) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", fontSize, size);
    auto* rect = platform::RectTransform::Of(label->gameObject());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(topLeft);
    label->SetAlignment(platform::TextAlignment::TopLeft);
    // Labels ignore the pointer so that they don't block the hover and click targets they lie on.
    label->SetRaycastTarget(false);
    return label;
}

platform::Image* Picture(const char* name, platform::Transform* parent, platform::Vector2 size,
                         platform::Vector2 topLeft, platform::Color color = platform::Color::white()) {
    auto* image = platform::UIFactory::CreateImage(name, parent, size, color);
    auto* rect = image->rectTransform();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(topLeft);
    // Pictures let the pointer through by default; one that needs hover, such as ElectricPowerBG,
    // has to turn this back on after creation.
    image->SetRaycastTarget(false);
    return image;
}

platform::Button* Button(const char* name, platform::Transform* parent, platform::Vector2 size,
                         platform::Vector2 topLeft) {
    auto* button = CreatePanelButton(name, parent, size);
    auto* rect = platform::RectTransform::Of(button->gameObject());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(topLeft);
    return button;
}

// Accepts a null component, so optional widgets can be switched without a check at the call.
void SetShown(platform::Component* c, bool on) {
    if (c) ExtendFunc::TrySetActive(c->gameObject(), on);
}

// May give null when the table isn't there; the callers test the pointer before looking up a row.
template <class T>
T* TableOf() {
    return ConfigManager::Instance().GetConfig<T>();
}

// The one duration behind the camera move, the slide and the title's fade, so that they stay in
// step. Without a settings row it is 0.
float FocusTime() {
    auto s = ConfigGlobalSetting::GetConfig();
    return s ? ValueOr(s->FocusStarNodeTime) : 0.0f;
}

// Null while there is no main scene, no camera object in it, or no StrategyCamera on that object;
// callers then skip the camera move.
StrategyCamera* Camera() {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* go = scene ? scene->StrategyCameraGO.Get() : nullptr;
    return go ? go->GetComponent<StrategyCamera>() : nullptr;
}

// The first two entries are passed on as the state group and its value. A shorter list, as from an
// empty table cell, changes nothing, and entries past the second are ignored.
void SetAudioStateOfList(const std::vector<MyStringPtr>& list) {
    if (list.size() >= 2) AudioManager::Instance().SetState(MyString::ToText(list[0]), MyString::ToText(list[1]));
}
}  // namespace

// Builds the whole widget under an inactive root, fills the component's pointers and leaves it
// hidden until Init. Vertical positions are worked out by hand from the panel's top edge, so
// changing one area's height means moving those below it.
UIStarNodeDetailedInfo* UIStarNodeDetailedInfo::Build(platform::Transform* panel) {
    auto* root = platform::UIFactory::CreateObject("Info", panel);
    root->gameObject()->SetActive(false);
    // Along the right side, from the bottom of the screen up to the banner's lower edge, so the money
    // strip and the overlord box stay in sight while a node is looked at.
    root->SetAnchors({1, 0}, {1, 1});
    // Pinned to the parent's right edge and stretched vertically. The bottom stays put and the
    // negative height takes the banner off the top: a parent 1080 high gives a panel of 968.
    root->SetPivot({1, 0});
    root->SetSizeDelta({600, -kBannerHeight});
    auto* info = root->gameObject()->AddComponent<UIStarNodeDetailedInfo>();
    platform::Transform* r = root->transform();
    auto* bg = platform::UIFactory::CreateImage("BG", r, {600, 1080}, PanelInk);
    bg->rectTransform()->StretchToParent();
    info->Panel = root;

    info->HeadInfoArea = Area("HeadInfoArea", r, {560, 6}, {20, -20});
    Picture("Line", info->HeadInfoArea->transform(), {560, 3}, {0, 0}, platform::Color(0.45f, 0.8f, 1.0f, 1));
    info->StarNodeDesc = Text("StarNodeDesc", r, 19, {470, 280}, {20, -36});
    info->ElectricPowerBG = Picture("ElectricPowerBG", r, {44, 44}, {530, -36}, AreaInk);
    // Needed for the hover box: the enter and exit handlers added in Awake sit on this image.
    info->ElectricPowerBG->SetRaycastTarget(true);
    info->ElectricPowerIcon = Picture("ElectricPowerIcon", info->ElectricPowerBG->transform(), {36, 36}, {4, -4});
    info->ElectricPowerCount = Text("ElectricPowerCount", r, 20, {100, 60}, {490, -86});
    info->ElectricPowerCount->SetAlignment(platform::TextAlignment::TopRight);
    info->StageInfoArea = Area("StageInfoArea", r, {560, 6}, {20, -322});
    Picture("Line", info->StageInfoArea->transform(), {560, 3}, {0, 0}, platform::Color(0.45f, 0.8f, 1.0f, 1));

    info->AwakeEventArea = Area("AwakeEventArea", r, {560, 150}, {20, -332});
    platform::Transform* awake = info->AwakeEventArea->transform();
    Picture("BG", awake, {560, 150}, {0, 0}, AreaInk);
    info->AwakeEventTitle = Text("AwakeEventTitle", awake, 20, {540, 26}, {10, -6});
    // Lies exactly over AwakeEventTitle; FillAwakeEventArea shows one of the two and hides the
    // other.
    info->AwakeEventTitle2 = Text("AwakeEventTitle2", awake, 20, {540, 26}, {10, -6});
    info->AwakeEventIcon = Picture("AwakeEventIcon", awake, {40, 40}, {10, -36});
    info->AwakeEventName = Text("AwakeEventName", awake, 20, {480, 26}, {60, -40});
    info->AwakeEventDesc = Text("AwakeEventDesc", awake, 17, {540, 50}, {10, -80});
    info->AwakeEventTips = Text("AwakeEventTips", awake, 15, {540, 20}, {10, -128});
    info->AwakeEventTips->SetColor(platform::Color(0.7f, 0.7f, 0.7f, 1));

    // Three entries (56 high, 4 apart) show whole before the list scrolls.
    info->StructureListArea = Area("StructureListArea", r, {560, 218}, {20, -488});
    platform::Transform* list = info->StructureListArea->transform();
    info->StructureTypeDropDown = platform::UIFactory::CreateDropdown("StructureTypeDropDown", list, {}, {260, 34});
    if (auto* face = info->StructureTypeDropDown->gameObject()->GetComponent<platform::Image>())
        face->SetColor(AreaInk);
    if (auto* caption = info->StructureTypeDropDown->gameObject()->GetComponentInChildren<platform::Label>(true))
        caption->SetColor(platform::Color::white());
    {
        auto* rect = platform::RectTransform::Of(info->StructureTypeDropDown->gameObject());
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({0, 0});
    }
    // The drop-down takes the first 34 units and a gap of 8 follows, so the scroll view starts at
    // 42 and its 176 units end at the area's full 218.
    info->StructureScroll = platform::UIFactory::CreateScrollView("StructureScroll", list, {560, 176});
    {
        auto* rect = platform::RectTransform::Of(info->StructureScroll->gameObject());
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({0, -42});
    }
    info->StructureContent = info->StructureScroll->content();
    auto* column = info->StructureContent->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    column->SetSpacing(4);
    // Entries keep their own height; the content grows with them so the list scrolls.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandWidth(false);
    // Sizes the content to the sum of its entries; with a fixed height the scroll view could not
    // tell how far to scroll.
    info->StructureContent->gameObject()->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    info->GuideClickStructureIcon = Area("GuideClickStructureIcon", list, {40, 40}, {520, -42});
    Picture("Arrow", info->GuideClickStructureIcon->transform(), {40, 40}, {0, 0})->SetSprite("ui/guide_arrow.png");

    // Ends above the buttons along the bottom edge.
    info->StructureInfoArea = Area("StructureInfoArea", r, {560, 184}, {20, -708});
    info->StructureInfo = UIStructureInfo::Build(info->StructureInfoArea->transform());

    // The buttons along the bottom edge.
    auto* buttons = platform::UIFactory::CreateObject("Buttons", r);
    // Anchored to the bottom, unlike the areas above. In a panel 968 high the row's top edge is at
    // 968 - 76 = 892, just where StructureInfoArea ends (708 + 184); a lower parent would make the
    // two overlap.
    buttons->SetAnchors({0, 0}, {0, 0});
    buttons->SetPivot({0, 0});
    buttons->SetSizeDelta({560, 56});
    buttons->SetAnchoredPosition({20, 20});
    info->BtnBack = Button("BtnBack", buttons->transform(), {160, 56}, {0, 0});
    if (auto* label = info->BtnBack->gameObject()->GetComponentInChildren<platform::Label>(true)) {
        label->SetFontSize(24);
        label->SetColor(platform::Color::white());
    }
    info->BtnExplore = Button("BtnExplore", buttons->transform(), {300, 56}, {260, 0});
    // The button's own caption gives way to the two labels below, of which Refresh shows one
    // depending on whether the node is locked.
    if (auto* label = info->BtnExplore->gameObject()->GetComponentInChildren<platform::Label>(true)) label->gameObject()->SetActive(false);
    info->BtnExploreLabel = platform::UIFactory::CreateLabel("BtnExploreLabel", info->BtnExplore->transform(), "", 26,
                                                             {290, 50});
    info->BtnExploreInvalidLabel = platform::UIFactory::CreateLabel(
        "BtnExploreInvalidLabel", info->BtnExplore->transform(), "", 26, {290, 50});
    info->BtnExploreInvalidLabel->SetColor(platform::Color(0.6f, 0.6f, 0.6f, 1));
    for (platform::Label* l : {info->BtnExploreLabel, info->BtnExploreInvalidLabel}) {
        l->SetAlignment(platform::TextAlignment::Center);
        l->SetRaycastTarget(false);
    }
    // Centred over the explore button: the button spans 260 to 560, its middle is 410, and the 40
    // wide arrow runs from 390 to 430, floating 4 units above the top edge.
    info->GuideBtnExplore = Area("GuideBtnExplore", buttons->transform(), {40, 40}, {390, 44});
    Picture("Arrow", info->GuideBtnExplore->transform(), {40, 40}, {0, 0})->SetSprite("ui/guide_arrow.png");
    SetShown(info->GuideBtnExplore, false);
    SetShown(info->GuideClickStructureIcon, false);

    // The floating title of the node's miracle, left of the panel.
    auto* floating = platform::UIFactory::CreateObject("FloatInfo", r);
    // Anchored to the panel's left edge but with the pivot at its own right, so x = -20 leaves a
    // gap of 20 beside the panel. As a child of the panel it slides in and out with it.
    floating->SetAnchors({0, 1}, {0, 1});
    floating->SetPivot({1, 1});
    floating->SetSizeDelta({300, 120});
    floating->SetAnchoredPosition({-20, -60});
    info->FloatInfoCanvasGroup = floating->gameObject()->AddComponent<platform::CanvasGroup>();
    Picture("FloatInfoBG", floating->transform(), {300, 120}, {0, 0}, PanelInk);
    info->MiracleTitleImage = Picture("MiracleTitleImage", floating->transform(), {280, 60}, {10, -8});
    info->MiracleTitleText = Text("MiracleTitleText", floating->transform(), 20, {280, 44}, {10, -70});
    info->FloatInfoBoxLine = Area("FloatInfoBoxLine", floating->transform(), {300, 3}, {0, -120});
    Picture("Line", info->FloatInfoBoxLine->transform(), {300, 3}, {0, 0}, platform::Color(0.45f, 0.8f, 1.0f, 1));

    // Switching on and straight off again lets Awake run now that all widgets exist, so the
    // listeners are registered before the first node is chosen, while the panel stays hidden.
    root->gameObject()->SetActive(true);
    root->gameObject()->SetActive(false);
    return info;
}

// Wires the buttons, hover handlers and game events. The check on BtnExplore stops a run that
// comes before Build has filled the pointers, and m_isSubscribed stops a second run from
// registering everything twice, which would make one click act twice.
void UIStarNodeDetailedInfo::Awake() {
    BaseUI::Awake();
    if (m_isSubscribed || !BtnExplore) return;
    m_isSubscribed = true;
    BtnExplore->onClick.AddListener([this] { OnClickBtnExplore(); });
    BtnBack->onClick.AddListener([this] { OnClickBtnBack(); });
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_RefreshStructureList, this, &UIStarNodeDetailedInfo::OnRefreshStructureList);
    bus.AddListener(CommonValue::GameEvent_Strategy_ClickStrategyMask, this, &UIStarNodeDetailedInfo::OnClickMask);
    bus.AddListener(CommonValue::GameEvent_Strategy_HideStarNodePanel, this, &UIStarNodeDetailedInfo::OnClickMask);
    bus.AddListener(CommonValue::GameEvent_Strategy_StarNodeElectricPowerOff, this,
                    &UIStarNodeDetailedInfo::OnStarNodeElectricPowerRefresh);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfBuildStructure, this,
                    &UIStarNodeDetailedInfo::OnShowGuideBuildStructure);
    // Hover is handled through added components because the targets are child objects, not this
    // widget's own object.
    auto* power = ElectricPowerBG->gameObject()->AddComponent<UIPointerEnterExit>();
    power->EventOnPointerEnter.AddListener([this](platform::GameObject*, platform::PointerEventData*) {
        OnPointerEnterElectricPowerIcon();
    });
    power->EventOnPointerExit.AddListener([this](platform::GameObject*, platform::PointerEventData*) {
        OnPointerExitElectricPowerIcon();
    });
    auto* explore = BtnExplore->gameObject()->AddComponent<UIPointerEnterExit>();
    explore->EventOnPointerEnter.AddListener(
        [this](platform::GameObject* go, platform::PointerEventData*) { OnPointerEnterBtnExplore(go); });
    explore->EventOnPointerExit.AddListener(
        [this](platform::GameObject* go, platform::PointerEventData*) { OnPointerExitBtnExplore(go); });
    StructureTypeDropDown->onValueChanged.AddListener([this](int index) { OnDropDownValueChanged(index); });
}

// Takes back the same five event registrations that Awake made; a listener added there needs its
// counterpart here, or the dispatcher would keep calling a destroyed widget. If Awake never got as
// far as subscribing, there is nothing to remove.
void UIStarNodeDetailedInfo::OnDestroy() {
    if (m_isSubscribed) {
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_UI_RefreshStructureList, this,
                           &UIStarNodeDetailedInfo::OnRefreshStructureList);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_ClickStrategyMask, this, &UIStarNodeDetailedInfo::OnClickMask);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_HideStarNodePanel, this, &UIStarNodeDetailedInfo::OnClickMask);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_StarNodeElectricPowerOff, this,
                           &UIStarNodeDetailedInfo::OnStarNodeElectricPowerRefresh);
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowGuideOfBuildStructure, this,
                           &UIStarNodeDetailedInfo::OnShowGuideBuildStructure);
        m_isSubscribed = false;
    }
    BaseUI::OnDestroy();
}

// Clears the guide arrow when the widget goes inactive, so it doesn't reappear on the next node
// unless the guide event asks for it again.
void UIStarNodeDetailedInfo::OnDisable() {
    SetShown(GuideClickStructureIcon, false);
}

// Already false while the panel is still sliding out, although its object stays active until the
// slide ends.
bool UIStarNodeDetailedInfo::IsShown() const {
    return m_isVisible;
}

// Runs its body once, on the first node chosen. Entry 0 stands for all types and the rest follow
// the table's order without the "default" row; GetStructureTypeFromDropDown counts through the
// same table to turn an index back into an id, so change the two together.
void UIStarNodeDetailedInfo::FillStructureTypeDropDown() {
    if (m_isDropDownFilled) return;
    m_isDropDownFilled = true;
    std::vector<std::string> options{Key("Strategy|All_Types_Of_Structures")};
    if (auto* types = TableOf<ConfigStructureType>())
        for (const auto& [id, row] : types->GetAllItems())
            if (row && id != "default") options.push_back(TextOf(row->Name));
    StructureTypeDropDown->ClearOptions();
    StructureTypeDropDown->AddOptions(options);
    // Setting the value with notification would call OnDropDownValueChanged and rebuild the
    // structure list before Init has stored the new node.
    StructureTypeDropDown->SetValueWithoutNotify(0);
}

// The list is a separate widget that may not exist, in which case nothing happens.
void UIStarNodeDetailedInfo::ShowAwakeEventList(bool isShow) {
    if (UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get()) ExtendFunc::TrySetActive(list->gameObject(), isShow);
}

void UIStarNodeDetailedInfo::Init(StarNode* node) {
    // The texts and tables are there once a node can be chosen; the interface is built before them.
    FillStructureTypeDropDown();
    // Must come before Show, which reads the node for the camera target, the model and the
    // miracle's title. Calling Init again while the panel is open switches it to another node.
    Node = node;
    Show();
    Refresh();
}

// Opens the panel, or moves an open one to the new Node. In the second case the cancel action, the
// hidden layers and the panel's position are still in place from the first opening, so the model,
// the camera and the nebula setting are all that is touched.
void UIStarNodeDetailedInfo::Show() {
    const float time = FocusTime();
    if (m_isVisible) {
        // Clear before create: CreateStarNodeModel overwrites MiracleModel, and the previous
        // node's model would stay in the scene with nothing pointing to it.
        ClearStarNodeModel();
        CreateStarNodeModel();
        OptionManager::Instance().SetStrategyFocusNodeNebulaStarCount();
        if (StrategyCamera* camera = Camera()) camera->FocusStarNode(Node, time);
        return;
    }
    m_isVisible = true;
    gameObject()->SetActive(true);
    // Lets the cancel key close the panel. Hide removes the action by building one with the same
    // owner and the name "Hide", so keep the two calls alike.
    CancelKeyManager::Instance().AddCancelAction(CancelAction(this, "Hide", [this] { Hide(); }));
    const bool focus = IsFocusNode();
    if (focus)
        if (StrategyCamera* camera = Camera()) camera->FocusStarNode(Node, time);
    // Stops a fade left from an earlier opening, which would otherwise compete for the alpha.
    platform::Tween::Kill(FloatInfoCanvasGroup);
    FloatInfoCanvasGroup->SetAlpha(0);
    // Waits for one focus time and then fades for another, so the title appears once the camera
    // and panel have arrived. With a focus time of 0.5 seconds it starts at 0.5 and is fully
    // visible at 1.0.
    platform::Tween::Fade(FloatInfoCanvasGroup, 1.0f, time).SetDelay(time).SetTarget(FloatInfoCanvasGroup);
    SetShown(FloatInfoBoxLine, focus);
    // Hidden for centre nodes as well; Hide brings the layers back under no condition either.
    StrategyManager::Instance().HideAllStarNodeLayers();
    if (focus) {
        CreateStarNodeModel();
        OptionManager::Instance().SetStrategyFocusNodeNebulaStarCount();
    }
    auto* rect = platform::RectTransform::Of(gameObject());
    // If the panel is reopened while still sliding out, the old slide must stop or it would pull
    // the panel away again.
    platform::Tween::Kill(rect);
    // Starts beyond the right edge. On a screen 1920 wide the panel's right side is at x = 1920
    // and its left at 1320, and even the floating title, 320 further left, is out of sight. It
    // comes to rest 96 units short of the edge.
    rect->SetAnchoredPosition({static_cast<float>(platform::Screen::width()), 0});
    platform::Tween::AnchorPos(rect, {-kCornerButtonsWidth, 0}, time).SetEase(platform::Ease::OutQuad);
    // Hidden for an explored node only; Hide shows the list again whatever the node's status.
    if (Node && Node->Status == EStarNodeStatus::Explored) ShowAwakeEventList(false);
    auto miracle = Node ? Node->ConfigMiracle : nullptr;
    // A node without a miracle yields empty strings here, which clear whatever title the previous
    // node left in the widgets.
    const std::string title = miracle ? SpriteOf(miracle->MiracleTitleImage) : std::string();
    const std::string titleText = miracle ? TextOf(miracle->MiracleTitleDesc) : std::string();
    starmap_ui::SetSprite(MiracleTitleImage, title);
    ExtendFunc::SetText(MiracleTitleText, titleText, true);
    // A miracle with no title shows no empty box.
    if (platform::Transform* box = FloatInfoCanvasGroup->transform()->Find("FloatInfoBG"))
        box->gameObject()->SetActive(!title.empty() || !titleText.empty());
    // The interface is built before the texts are read; the fixed labels are written on showing.
    if (auto* label = BtnBack->gameObject()->GetComponentInChildren<platform::Label>(true)) label->SetText(Key("Menu|Back"));
    BtnExploreInvalidLabel->SetText(Key("Strategy|Locked_Star_Node"));
}

// Closes the panel and reverses Show: cancel action, camera, layers, model and nebula stars. Node
// is kept, since the steps below and the text of a closing panel still refer to it.
void UIStarNodeDetailedInfo::Hide() {
    if (!m_isVisible) return;
    // Set before anything else, so that a listener which calls Hide again in answer to the event
    // dispatched below returns at once.
    m_isVisible = false;
    const float time = FocusTime();
    CancelKeyManager::Instance().RemoveCancelAction(CancelAction(this, "Hide", [this] { Hide(); }));
    // The description boxes are opened through UIManager and closed through pointers held here.
    // Closing them now doesn't depend on the pointer leaving the icon or button first.
    OnPointerExitElectricPowerIcon();
    OnPointerExitBtnExplore(nullptr);
    // Has to give the same answer as in Show, so that the camera and nebula settings are restored
    // for nodes that changed them and left alone for centre nodes.
    const bool focus = IsFocusNode();
    if (focus)
        if (StrategyCamera* camera = Camera()) camera->Restore(time, true);
    StrategyManager::Instance().ShowAllStarNodeLayers();
    if (focus) {
        ClearStarNodeModel();
        OptionManager::Instance().RestoreNebulaStarCount();
    }
    auto* rect = platform::RectTransform::Of(gameObject());
    platform::Tween::Kill(rect);
    // The widget slides out before it goes.
    platform::GameObject* go = gameObject();
    platform::Tween::AnchorPos(rect, {static_cast<float>(platform::Screen::width()), 0}, time)
        .SetEase(platform::Ease::InQuad)
        .OnComplete([this, go] {
            // The panel may have been reopened during the slide; switching the object off then
            // would hide a panel that counts as shown.
            if (!m_isVisible) go->SetActive(false);
        });
    ShowAwakeEventList(true);
    FloatInfoCanvasGroup->SetAlpha(0);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_HideStarNodeDetail);
    // Counterpart of the enter state that RefreshNodeInfo sets for an unexplored battle node.
    // Explored nodes and event nodes never set it there, so they skip this.
    if (Node && Node->Status == EStarNodeStatus::Exposed && Node->IsHaveBattle()) {
        auto* stages = TableOf<ConfigStage>();
        auto row = stages ? stages->GetItem(Node->StageIDs.front()) : nullptr;
        if (row) SetAudioStateOfList(row->ExitOrbitalViewAudioState);
    }
}

// Fills the panel from Node's current state. Texts and buttons depend on three things: explored or
// exposed, locked or not, and whether there is an awake event or opportunity. Show isn't needed
// for it, so it can run again while the panel is open.
void UIStarNodeDetailedInfo::Refresh() {
    if (!Node) return;
    RefreshNodeInfo();
    // Uses the drop-down's present value, so a filter picked on one node still applies when the
    // next one is chosen.
    RefreshStructureList(GetStructureTypeFromDropDown(StructureTypeDropDown->value()));
    const bool exposed = Node->Status == EStarNodeStatus::Exposed;
    SetShown(BtnExplore, exposed);
    // An exposed but locked node keeps its button in view, disabled and with the "locked" label,
    // so the player can still hover it to read why.
    BtnExplore->SetInteractable(!Node->IsLocked);
    SetShown(BtnExploreLabel, !Node->IsLocked);
    SetShown(BtnExploreInvalidLabel, Node->IsLocked);
    // The guide's arrow belongs to the first node of the guide galaxy, and only while that node is
    // still to be explored.
    SetShown(GuideBtnExplore, exposed && StarNodeManager::Instance().IsInGuideGalaxy && Node->Index == 0);
    // An awake event takes precedence, as both use the same area. When there is none, the first
    // call hides the area and returns false, and the second shows it again if the node has an
    // opportunity.
    if (!RefreshAwakeEvent()) RefreshOpportunity();
    // The structure areas and divider lines are for explored nodes; on an exposed node the awake
    // event area and the description stand alone.
    const bool explored = Node->Status == EStarNodeStatus::Explored;
    for (platform::RectTransform* area : {StructureListArea, StructureInfoArea, HeadInfoArea, StageInfoArea})
        SetShown(area, explored);
}

// Writes the description, the explore button's text and the power display. There are three cases:
// explored, unexplored with an event, and unexplored with an enemy. It also switches the audio
// state in the last case, so it is more than a text update.
void UIStarNodeDetailedInfo::RefreshNodeInfo() {
    if (!Node) return;
    // A buffer shared across the program, borrowed to build the text. Nothing called between here
    // and SetText may write to it, or its content would end up in the description.
    std::string& sb = CommonValue::SB;
    sb.clear();
    auto line = [&](const std::string& text) {
        sb += text;
        sb += '\n';
    };
    auto miracle = Node->ConfigMiracle;
    line(TranslatedString::Get("Menu|Star_Node_Name_Is_X")->ToStringFormat(miracle ? TextOf(miracle->Name) : std::string()));
    std::string exploreKey;
    if (Node->Status == EStarNodeStatus::Explored) {
        line(Key("Strategy|Explored"));
        line("");
        line(Key("Menu|Star_Node_Size_Title"));
        line(Key("Menu|Star_Node_Size_Normal"));
        line("");
        line(Key("Menu|Star_Node_Age_Title"));
        line(Key("Menu|Star_Node_Age_Normal"));
        line("");
        line(Key("Menu|Star_Node_Value_Title"));
        line(Key("Menu|Star_Node_Value_Normal"));
        exploreKey = "Strategy|Awake_Event_Explore_Finish";
    } else if (Node->IsHaveEvent()) {
        line(Key("Strategy|Unexplored"));
        line("");
        line(Key("Menu|Find_Random_Event"));
        auto* events = TableOf<ConfigEvent>();
        // With no row for the event the type stays empty, and the general event text is used.
        auto row = events ? events->GetItem(Node->EventID) : nullptr;
        const std::string type = row ? MyString::ToText(row->Type) : std::string();
        if (type == "Clue")
            line(Key(row && !row->StartStage.empty() ? "Strategy|Clue_Battle_Star_Node" : "Strategy|Clue_Star_Node"));
        else if (type == "AncientStructure")
            line(Key("Strategy|Ancient_Structure_Star_Node"));
        else
            line(Key("Strategy|Event_Star_Node"));
        exploreKey = "Strategy|Start_Exploring";
    } else {
        auto* stages = TableOf<ConfigStage>();
        auto stage = stages && !Node->StageIDs.empty() ? stages->GetItem(Node->StageIDs.front()) : nullptr;
        auto settings = ConfigGlobalSetting::GetConfig();
        std::string enemy;
        // Several stages get the common hybrid name, a single stage the name of its first opponent
        // profession, and a stage without professions, or no stage at all, the "unknown" text.
        // With two stages the first one's profession is therefore not shown.
        if (Node->StageIDs.size() > 1) {
            enemy = settings ? TextOf(settings->HybridStageName) : std::string();
        } else if (stage && !stage->OpponentProfessions.empty()) {
            auto* professions = TableOf<ConfigProfession>();
            auto row = professions ? professions->GetItem(MyString::ToText(stage->OpponentProfessions.front())) : nullptr;
            enemy = row ? TextOf(row->Name) : std::string();
        } else {
            enemy = Key("Stage|Stage_Unknown");
        }
        std::string danger = ConfigStage::GetNodeDifficultyName(*Node);
        if (danger.empty()) danger = Key("Strategy|Unknown_Danger");
        line(Key("Strategy|Unexplored"));
        line("");
        line(Key("Menu|Find_Enemy_Force"));
        line(Util::ColoredString(Util::ColorToHex(settings ? settings->ColorRed : platform::Color::red()), enemy));
        line("");
        line(Key("Menu|Find_Enemy_Danger"));
        line(danger);
        exploreKey = "Strategy|Start_Explore";
        // Uses the first stage even when there are several, as Hide does for the exit state, so
        // that enter and exit come from the same row.
        if (stage) SetAudioStateOfList(stage->EnterOrbitalViewAudioState);
    }
    ExtendFunc::SetText(StarNodeDesc, sb, true);
    sb.clear();
    BtnExploreLabel->SetText(Key(exploreKey));
    RefreshElectricPower();
}

// Icon and number follow separate rules: the icon turns grey at 0 or below, the number yellow when
// the node's power is off. A node with power 3 that is switched off shows a white icon and a
// yellow "3" followed by the shortage text.
void UIStarNodeDetailedInfo::RefreshElectricPower() {
    if (!Node) return;
    auto settings = ConfigGlobalSetting::GetConfig();
    starmap_ui::SetSprite(ElectricPowerIcon, settings ? SpriteOf(settings->ElectricPowerIcon) : std::string());
    const int power = Node->GetElectricPower();
    ElectricPowerIcon->SetColor(power <= 0 ? platform::Color(0.5f, 0.5f, 0.5f, 1) : platform::Color::white());
    std::string text = std::to_string(power);
    if (Node->IsElectricPowerOff) {
        text += Key("Punctuation|Blank") + Key("Strategy|Not_Enough_Electric_Power");
        ElectricPowerCount->SetColor(platform::Color(1, 0.922f, 0.016f, 1));
    } else {
        ElectricPowerCount->SetColor(platform::Color::white());
    }
    ElectricPowerCount->SetText(text);
}

bool UIStarNodeDetailedInfo::RefreshAwakeEvent() {
    return FillAwakeEventArea(Node ? Node->AwakeEventTechID : std::string(), true);
}

bool UIStarNodeDetailedInfo::RefreshOpportunity() {
    return FillAwakeEventArea(Node ? Node->OpportunityTechID : std::string(), false);
}

// Fills the area shared by awake events and opportunities, and returns whether there was an id to
// show, which is how callers decide to try the other kind. An id without a table row still counts:
// the area appears with empty name and description, and true is returned.
bool UIStarNodeDetailedInfo::FillAwakeEventArea(const std::string& id, bool isAwakeEvent) {
    SetShown(AwakeEventArea, !id.empty());
    SetShown(AwakeEventTitle, isAwakeEvent);
    SetShown(AwakeEventTitle2, !isAwakeEvent);
    SetShown(AwakeEventTips, isAwakeEvent);
    // Returns after the switches above, so the area is hidden when there is no id instead of
    // showing the previous node's tech.
    if (id.empty()) return false;
    auto* techs = TableOf<ConfigTech>();
    auto row = techs ? techs->GetItem(id) : nullptr;
    starmap_ui::SetSprite(AwakeEventIcon, row ? SpriteOf(row->Icon) : std::string());
    ExtendFunc::SetText(AwakeEventName, row ? TextOf(row->Name) : std::string(), true);
    ExtendFunc::SetText(AwakeEventDesc, row ? TextOf(row->Desc) : std::string(), true);
    if (isAwakeEvent) {
        AwakeEventTitle->SetText(Key("Strategy|Awake_Event_Discovered"));
        AwakeEventTips->SetText(Key("Strategy|Expore_This_Star_Node_To_Solve_Awake_Event"));
    } else {
        AwakeEventTitle2->SetText(Key("Strategy|Opportunity_Discovered"));
    }
    // Set on each fill because one label serves both kinds and would keep the colour of the last
    // one.
    AwakeEventName->SetColor(isAwakeEvent ? AwakeEventTextColor : OpportunityColor);
    return true;
}

void UIStarNodeDetailedInfo::RefreshAwakeEventAndOpportunityArea() {
    if (!RefreshAwakeEvent()) RefreshOpportunity();
}

// Rebuilds the structure entries for Node: collects the candidates, sorts them, creates one item
// for each and describes the first. No filter is turned into an empty type list, which is what the
// "all types" option passes on.
void UIStarNodeDetailedInfo::RefreshStructureList(const std::optional<std::vector<std::string>>& types) {
    ClearStructureList();
    if (!Node) return;
    auto* table = TableOf<ConfigStructure>();
    auto& strategy = StrategyManager::Instance();
    std::vector<StructureSortSet> entries;
    auto standing = Node->Structure ? Node->Structure->ConfigLine : nullptr;
    // A structure that can't be demolished blocks the site, so it is the sole entry, marked as not
    // buildable, and the type filter is ignored.
    if (standing && MyBool::IsTrue(standing->IsCannotDemolish)) {
        entries.emplace_back(false, 0, standing);
    } else if (!strategy.IsInGuideGalaxy()) {
        int priority = 0;
        // The running number records the order in which the structures were returned and serves as
        // the last tie-break in the sort.
        for (const auto& row : ConfigStructure::GetBuildableStructures(types.value_or(std::vector<std::string>{})))
            entries.emplace_back(strategy.CanBuildStructureOnStarNode(row->ID, Node), priority++, row);
    } else if (StarNode* second = StarNodeManager::Instance().GetNode(1);
               second && second->Status == EStarNodeStatus::Explored) {
        auto settings = ConfigGlobalSetting::GetConfig();
        std::string id = settings ? MyString::ToText(settings->StrategyGuideNode1Structure) : std::string();
        // The guide offers one structure at a time: the first until at least one of it stands,
        // then the second. Nothing is offered before the node with index 1 is explored.
        if (strategy.GetStructureCount(id) > 0 && settings) id = MyString::ToText(settings->StrategyGuideNode2Structure);
        if (auto row = table ? table->GetItem(id) : nullptr)
            entries.emplace_back(strategy.CanBuildStructureOnStarNode(id, Node), 0, row);
    }
    const std::string miracle = Node->Miracle ? MyString::ToText(Node->Miracle->Str) : std::string();
    if (entries.size() > 1)
        std::stable_sort(entries.begin(), entries.end(), [&](const StructureSortSet& a, const StructureSortSet& b) {
            const bool builtA = Node->IsStructureBuilt(a.ConfigLine->ID), builtB = Node->IsStructureBuilt(b.ConfigLine->ID);
            if (builtA != builtB) return builtA;
            if (a.CanBeBuilt != b.CanBeBuilt) return a.CanBeBuilt > b.CanBeBuilt;
            const bool fitA = MyBool::IsTrue(a.ConfigLine->IsCorrectMiracle(miracle));
            const bool fitB = MyBool::IsTrue(b.ConfigLine->IsCorrectMiracle(miracle));
            if (fitA != fitB) return fitA;
            const int tierA = ValueOr(a.ConfigLine->Tier), tierB = ValueOr(b.ConfigLine->Tier);
            if (tierA != tierB) return tierA < tierB;
            return a.Priority < b.Priority;
        });
    for (const StructureSortSet& entry : entries) {
        platform::Transform* t = Factory::Instance().Create("ItemStructure", platform::Vector3::zero(),
                                                            platform::Quaternion::identity(), StructureContent->transform());
        // Skips an entry whose item could not be created or lacks the UIItemStructure component;
        // the others are still set up.
        if (auto* item = t ? t->gameObject()->GetComponent<UIItemStructure>() : nullptr)
            item->Init(entry.ConfigLine->ID, entry.CanBeBuilt == 1, Node->IsStructureBuilt(entry.ConfigLine->ID), Node);
    }
    // Applies the new entries' layout at once, so that the scroll to the top below works with the
    // current content height and not the previous list's.
    UIManager::Instance().ForceRebuildLayoutImmediate(StructureContent->transform());
    // After sorting, the front entry is the structure standing here if it is among the candidates,
    // so its description is the one shown at first.
    if (!entries.empty())
        StructureInfo->Refresh(entries.front().ConfigLine->ID);
    else
        StructureInfo->OnHideStructureDescription();
    StructureScroll->ScrollToTop();
}

// Entries go back through Factory, which created them. It is safe on an empty list or before the
// content exists.
void UIStarNodeDetailedInfo::ClearStructureList() {
    if (StructureContent && StructureContent->transform()->childCount() > 0)
        Factory::Instance().DestroyChildren(StructureContent->transform());
}

// Places the miracle's model at the node and sets the "node" audio state. Without a miracle
// neither happens. Call ClearStarNodeModel first if a model may still be there.
void UIStarNodeDetailedInfo::CreateStarNodeModel() {
    auto miracle = Node ? Node->ConfigMiracle : nullptr;
    if (!miracle) return;
    const std::string state = MyString::ToText(miracle->AudioState);
    AudioManager::Instance().SetState("node", state.empty() ? "none" : state);
    const std::string prefab = MyString::ToText(miracle->PrefabName);
    MainScene* scene = MainScene::Instance();
    platform::Transform* layer = scene && scene->StrategyVFXLayer ? scene->StrategyVFXLayer->transform() : nullptr;
    // Creates one enlarged copy for display. The Unit component is switched off, so the model is
    // there to be looked at and doesn't act as a unit. Gives null for an empty prefab name or a
    // prefab without a Unit.
    auto spawn = [&](platform::Vector3 at) -> Unit* {
        platform::Transform* t = prefab.empty() ? nullptr : Factory::Instance().Create(prefab, layer);
        Unit* unit = t ? t->gameObject()->GetComponent<Unit>() : nullptr;
        if (!unit) return nullptr;
        unit->SetEnabled(false);
        t->SetPosition(at);
        t->SetLocalScale(platform::Vector3::one() * 200.0f);
        return unit;
    };
    const platform::Vector3 at = Node->transform()->position();
    MiracleModel = spawn(at);
    // rfind with position 0 tests for a prefix, so "AsteroidBelt2" passes and "BigAsteroidBelt"
    // doesn't. Other prefabs stop at a single model.
    if (!MiracleModel || prefab.rfind("AsteroidBelt", 0) != 0) return;
    // Asteroid belts are repeated around the map's origin: each copy is the node's position turned
    // about the vertical axis, so it keeps the same distance from the origin. A half turn takes
    // (10, 0, 0) to (-10, 0, 0).
    for (float angle : AsteroidAngles)
        if (Unit* copy = spawn(Util::RotateAround(at, platform::Vector3::zero(), platform::Vector3::up(), angle)))
            OtherMiracleModels.push_back(copy);
}

// Removes the main model and its copies. Checking MiracleModel alone is enough, because copies are
// added only after the main model exists and both are cleared together here.
void UIStarNodeDetailedInfo::ClearStarNodeModel() {
    if (!MiracleModel) return;
    AudioManager::Instance().SetState("node", "none");
    std::vector<Unit*> models{MiracleModel};
    models.insert(models.end(), OtherMiracleModels.begin(), OtherMiracleModels.end());
    for (Unit* unit : models) {
        // Undoes the changes made in spawn before the unit goes back to Factory; one handed out
        // again would otherwise be disabled and 200 times its size.
        unit->SetEnabled(true);
        unit->transform()->SetLocalScale(platform::Vector3::one());
        Factory::Instance().Destroy(unit->transform());
    }
    MiracleModel = nullptr;
    OtherMiracleModels.clear();
}

// True for nodes outside the centre area, and for all nodes when there is no centre list. These
// get the camera focus and, if they have a miracle, its model; centre nodes open the panel without
// moving the view.
bool UIStarNodeDetailedInfo::IsFocusNode() const {
    auto centre = StarNodeManager::Instance().GetCenterAreaNodes();
    return !centre || std::find(centre->begin(), centre->end(), Node) == centre->end();
}

// Turns a drop-down index into a one-element type filter; nullopt means no filter. With ids "a",
// "default", "b" in the table, index 1 gives "a" and index 2 gives "b", as "default" is passed
// over without being counted. An index of 0 or below, or past the end, gives nullopt.
std::optional<std::vector<std::string>> UIStarNodeDetailedInfo::GetStructureTypeFromDropDown(int index) const {
    if (index <= 0) return std::nullopt;
    auto* types = TableOf<ConfigStructureType>();
    if (!types) return std::nullopt;
    int at = 0;
    for (const auto& [id, row] : types->GetAllItems()) {
        if (id == "default") continue;
        if (++at == index) return std::vector<std::string>{id};
    }
    return std::nullopt;
}

// Any status other than explored gets the exposed position, and without a node a default vector is
// returned. GetBtnBoxInPos chooses in the same way.
platform::Vector3 UIStarNodeDetailedInfo::GetBtnBoxOutPos() const {
    if (!Node) return {};
    return Node->Status == EStarNodeStatus::Explored ? BtnBoxOutPosExplored : BtnBoxOutPosExposed;
}

platform::Vector3 UIStarNodeDetailedInfo::GetBtnBoxInPos() const {
    if (!Node) return {};
    return Node->Status == EStarNodeStatus::Explored ? BtnBoxInPosExplored : BtnBoxInPosExposed;
}

// Starts exploring, but asks first when awake events exist on other nodes and not on this one,
// since the player may want to deal with those before. The status check ignores a click on a node
// that is no longer exposed.
void UIStarNodeDetailedInfo::OnClickBtnExplore() {
    if (!Node || Node->Status != EStarNodeStatus::Exposed) return;
    auto withAwake = StarNodeManager::Instance().GetNodes([](StarNode* n) { return n->IsHaveAwakeEvent(); });
    if (!withAwake || withAwake->empty() || Node->IsHaveAwakeEvent()) {
        EnterBattleOrEvent();
        return;
    }
    // The answer comes later, so EnterBattleOrEvent checks Node again and acts on the node held at
    // that time.
    UIManager::Instance().PopQuestion("", Key("Menu|There_Are_Awake_Events"), "", Key("Menu|Go_Go_Go"),
                                      [this] { EnterBattleOrEvent(); });
}

// The two paths close the panel differently: an event hides it right after the dispatch, while a
// battle passes Hide along for StrategyManager to call.
void UIStarNodeDetailedInfo::EnterBattleOrEvent() {
    if (!Node) return;
    if (Node->IsHaveEvent()) {
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, Node);
        Hide();
        return;
    }
    StrategyManager::Instance().StartStarNodeStage(Node, [this] { Hide(); });
}

// The event goes out for any node, so those not on display are ignored. The flag it carries is
// unused: the redraw reads IsElectricPowerOff from the node, which must be up to date before the
// event is sent.
void UIStarNodeDetailedInfo::OnStarNodeElectricPowerRefresh(StarNode* node, bool) {
    if (node && node == Node) RefreshElectricPower();
}

void UIStarNodeDetailedInfo::OnShowGuideBuildStructure(bool isShow) {
    SetShown(GuideClickStructureIcon, isShow);
}

void UIStarNodeDetailedInfo::OnPointerEnterElectricPowerIcon() {
    // Closes a box that is still open, so that the pointer below is never overwritten while its
    // box is on screen.
    OnPointerExitElectricPowerIcon();
    auto* rect = ElectricPowerBG->rectTransform();
    ElectricPowerDescBox = UIManager::Instance().PopDescBoxAtPos(
        rect->transform()->position(), {0, rect->rect().height, 0}, ElectricPowerIcon->sprite(),
        Key("Money|Electric_Power"), Key("Money|Electric_Power_Desc"), "", 0, 0);
}

void UIStarNodeDetailedInfo::OnPointerExitElectricPowerIcon() {
    if (!ElectricPowerDescBox) return;
    UIManager::Instance().HideDescBox(ElectricPowerDescBox);
    ElectricPowerDescBox = nullptr;
}

// Explains the explore button: a locked node says that no link leads to it, and otherwise a battle
// node names its difficulty. An unlocked node without a battle has no text and opens no box. If a
// box is already open, it stays as it is.
void UIStarNodeDetailedInfo::OnPointerEnterBtnExplore(platform::GameObject* button) {
    if (DescBox || !Node || !button) return;
    std::string text;
    if (Node->IsLocked)
        text = Key("Strategy|No_Available_Link");
    else if (Node->IsHaveBattle())
        text = ConfigStage::GetNodeDifficultyName(*Node);
    if (text.empty()) return;
    auto* rect = platform::RectTransform::Of(button);
    const platform::Vector2 half = rect->rect().size() * 0.5f;
    DescBox = UIManager::Instance().PopDescBoxAtPos(button->transform()->position(), {half.x, half.y, 0}, "", "", text,
                                                    "", 0, 0);
}

// The argument is unused, which lets Hide call this with null to close the box.
void UIStarNodeDetailedInfo::OnPointerExitBtnExplore(platform::GameObject*) {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

// A change of type rebuilds the list alone; the node's texts and buttons don't depend on the
// filter.
void UIStarNodeDetailedInfo::OnDropDownValueChanged(int index) {
    RefreshStructureList(GetStructureTypeFromDropDown(index));
}
