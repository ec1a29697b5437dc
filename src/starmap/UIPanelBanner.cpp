/*
 * Builds the banner's widgets in code, then keeps them current by two routes. The events for
 * entering the star map and for changed player information run RefreshStrategy, which copies the
 * run record into the widgets, while Update decides what is visible from the layer the banner lies
 * in. The portrait image is a sibling of the body, so hiding the body does not reach it and Update
 * has to switch it separately. ShowNode and HideNode move the body instead of deactivating it, and
 * Update reads that position to decide whether the portrait may show.
 */
#include "starmap/UIPanelBanner.h"

#include "battle/UIItemWeaponIconBox.h"
#include "campaign/UIMoneyContent.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "frontend/UIPanelESC.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIBtnCheckBoughtTeches.h"
#include "starmap/UIBtnCheckGalaxy.h"
#include "starmap/UIBtnCheckItems.h"
#include "starmap/UIBtnOpenBlackMarket.h"
#include "starmap/UIGlobalSkillInStrategy.h"
#include "starmap/UIPlayerHealthBox.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/UIPointerClick.h"

namespace {
// The body's size on the 1920 x 1080 canvas; it fits the 1440 units a 4:3 screen is wide.
constexpr platform::Vector2 kNodeSize{1350, 112};
// Where the money strip stands, and how far it moves aside in the guide galaxy.
constexpr float kResourceX = 852;
// Applied as the strip's anchored position, so in the guide galaxy it starts at 852 - 83 = 769.
constexpr platform::Vector2 kGuideResourceShift{-83, 0};
const platform::Vector2 kPortraitAt{24, -18};
constexpr float kPortraitSize = 80;

// Pins anchor and pivot to the upper left corner, so `at` is the offset from the parent's corner
// to the child's: {12, -8} means 12 units in and 8 down. The rect is returned so that a widget can
// be made and placed in one expression.
platform::RectTransform* TopLeft(platform::RectTransform* rect, platform::Vector2 size, platform::Vector2 at) {
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

platform::Label* Text(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                      platform::TextAlignment alignment) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

// A chrono weapon's box: its slot title above, the weapon's icon and its name below.
UIItemWeaponIconBox* WeaponBox(const char* name, platform::Transform* parent, float x, bool isPrimary) {
    auto* frame = platform::UIFactory::CreateImage(name, parent, {150, 88}, platform::Color(0.12f, 0.16f, 0.24f, 1));
    TopLeft(frame->rectTransform(), {150, 88}, {x, 0});
    platform::GameObject* go = frame->gameObject();
    // The box component is added and given its fields while the object is inactive, so nothing
    // that runs on activation sees it half filled.
    go->SetActive(false);
    platform::Transform* t = go->transform();
    auto* title = Text("Title", t, 15, {146, 22}, platform::TextAlignment::Center);
    title->SetColor(platform::Color(0.7f, 0.78f, 0.9f, 1));
    platform::RectTransform::Of(title->gameObject())->SetAnchoredPosition({0, 31});
    auto* icon = platform::UIFactory::CreateImage("Icon", t, {40, 40});
    icon->SetRaycastTarget(false);
    platform::RectTransform::Of(icon->gameObject())->SetAnchoredPosition({0, 2});
    auto* weapon = Text("Name", t, 16, {146, 22}, platform::TextAlignment::Center);
    platform::RectTransform::Of(weapon->gameObject())->SetAnchoredPosition({0, -31});
    auto* box = go->AddComponent<UIItemWeaponIconBox>();
    box->Title = title;
    box->Icon = icon;
    box->Name = weapon;
    box->IsPrimary = isPrimary;
    go->SetActive(true);
    return box;
}
}  // namespace

// The listeners at the end use BtnPortrait, Primary and Secondary, so BuildPortraitAndName and
// BuildWeapons have to run before them.
void UIPanelBanner::BuildUI() {
    Node = TopLeft(platform::UIFactory::CreateObject("Node", transform()), kNodeSize, {0, 0});
    platform::Transform* node = Node->transform();
    auto* bg = platform::UIFactory::CreateImage("BG", node, {1128, 100}, platform::Color(0.05f, 0.07f, 0.12f, 0.88f));
    TopLeft(bg->rectTransform(), {1128, 100}, {12, -8});
    BuildPortraitAndName(node);
    HPNow = TopLeft(platform::UIFactory::CreateObject("HPNow", node), {260, 36}, {118, -62});
    HealthBox = UIPlayerHealthBox::Build(HPNow->transform());
    BuildWeapons(node);
    BuildButtons(node);
    BuildResources(node);
    GlobalSkill = UIGlobalSkill::Build<UIGlobalSkillInStrategy>(node);
    // The box ends at 1150 + 190 = 1340, just inside the body's width of 1350.
    TopLeft(platform::RectTransform::Of(GlobalSkill->gameObject()), {190, 100}, {1150, -8});

    // Over the portrait button, outside the body (see `Portrait`); clicks go through to the button.
    auto* portrait = platform::UIFactory::CreateImage("Portrait", transform(), {kPortraitSize, kPortraitSize});
    TopLeft(portrait->rectTransform(), {kPortraitSize, kPortraitSize}, kPortraitAt);
    portrait->SetRaycastTarget(false);
    // Starts disabled because it has no sprite yet; Update enables it once RefreshStrategy has set
    // one.
    portrait->SetEnabled(false);
    Portrait = portrait->rectTransform();

    auto& bus = GameEventDispatcher::Instance();
    // Both events lead to the same full redraw, so there is no partial refresh to keep in step
    // with it.
    bus.AddListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &UIPanelBanner::RefreshStrategy);
    bus.AddListener(CommonValue::GameEvent_Strategy_RefreshPlayerInfo, this, &UIPanelBanner::RefreshStrategy);
    BtnPortrait->onClick.AddListener([this] { OnClickBtnPortrait(); });
    UIPointerClick::Get(Primary->gameObject())->EventOnPointerClick.AddListener([this](auto*, auto*) { OnClickPrimary(); });
    UIPointerClick::Get(Secondary->gameObject())
        ->EventOnPointerClick.AddListener([this](auto*, auto*) { OnClickSecondary(); });
}

void UIPanelBanner::BuildPortraitAndName(platform::Transform* node) {
    BtnPortrait = platform::UIViewButton::Create("Strategy", "BtnPortrait", node, "", {88, 88});
    // The button is 88 units wide against the portrait's 80, so moving it 4 left and 4 up leaves
    // an even rim of 4 around the picture.
    TopLeft(platform::RectTransform::Of(BtnPortrait->gameObject()), {88, 88}, {kPortraitAt.x - 4, kPortraitAt.y + 4});
    if (auto* frame = dynamic_cast<platform::Image*>(BtnPortrait->button()->targetGraphic()))
        frame->SetColor(platform::Color(0.16f, 0.24f, 0.38f, 1));
    // Wide enough for a name with a long title on one line, short of the buttons to its right.
    constexpr platform::Vector2 nameSize{420, 30};
    NameText = Text("NameText", node, 20, nameSize, platform::TextAlignment::Left);
    TopLeft(platform::RectTransform::Of(NameText->gameObject()), nameSize, {118, -20});
}

void UIPanelBanner::BuildWeapons(platform::Transform* node) {
    // Two boxes of 150 at x 0 and 160 fill the area's 310 units with a gap of 10.
    WeaponArea = TopLeft(platform::UIFactory::CreateObject("WeaponArea", node), {310, 88}, {388, -14});
    Primary = WeaponBox("Primary", WeaponArea->transform(), 0, true);
    Secondary = WeaponBox("Secondary", WeaponArea->transform(), 160, false);
    // Filled from the run record when the star map is entered.
    Primary->gameObject()->SetActive(false);
    Secondary->gameObject()->SetActive(false);
}

void UIPanelBanner::BuildButtons(platform::Transform* node) {
    // A row, so that the buttons hidden in the guide galaxy leave no gap.
    auto* row = TopLeft(platform::UIFactory::CreateObject("Buttons", node), {132, 44}, {708, -36});
    auto* layout = row->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    // With size control and expansion off, the row only places the buttons and each keeps its own
    // size.
    layout->SetSpacing(0);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    platform::Transform* r = row->transform();
    BtnCheckBoughtTeches = UIBtnCheckBoughtTeches::Build(r, "BtnCheckBoughtTeches", "ui/banner_teches.png");
    BtnCheckItems = UIBtnCheckItems::Build(r, "BtnCheckItems", "ui/banner_items.png");
    BtnCheckGalaxy = UIBtnCheckGalaxy::Build(r, "BtnCheckGalaxy", "ui/starnode_circle.png");
    // It answers no click yet: a player would press it for nothing.
    BtnCheckGalaxy->gameObject()->SetActive(false);
    BtnOpenBlackMarket = UIBtnOpenBlackMarket::Build(r);
}

void UIPanelBanner::BuildResources(platform::Transform* node) {
    ResourceArea = platform::UIFactory::CreateObject("ResourceArea", node);
    // Anchoring at 852 / 1350, about 0.63 of the body's width, makes {0, 0} the normal place.
    // RefreshStrategy can then assign either zero or the guide shift without knowing the strip's
    // x.
    ResourceArea->SetAnchors({kResourceX / kNodeSize.x, 1}, {kResourceX / kNodeSize.x, 1});
    ResourceArea->SetPivot({0, 1});
    ResourceArea->SetSizeDelta({280, 96});
    ResourceArea->SetAnchoredPosition({0, 0});
    MoneyContent = UIMoneyContent::Build(ResourceArea->transform());
    auto* money = platform::RectTransform::Of(MoneyContent->gameObject());
    TopLeft(money, {276, 40}, {4, -12});
    Strangelet = UIStrangelet::Build(ResourceArea->transform());
    auto* strangelet = platform::RectTransform::Of(Strangelet->gameObject());
    // Anchor and pivot are both the lower left corner, so the row stays 8 units above the strip's
    // bottom edge whatever its height.
    strangelet->SetAnchors({0, 0}, {0, 0});
    strangelet->SetPivot({0, 0});
    strangelet->SetAnchoredPosition({4, 8});
}

// Position zero is also a signal: Update compares against it exactly, so any other resting place
// would keep the portrait hidden.
void UIPanelBanner::ShowNode() {
    if (UIPanelBanner* banner = Get(); banner && banner->Node) banner->Node->SetAnchoredPosition({0, 0});
}

// The active flag belongs to Update, which would undo a SetActive(false) made here while the star
// map is up; hence the body is moved away.
void UIPanelBanner::HideNode() {
    if (UIPanelBanner* banner = Get(); banner && banner->Node) {
        banner->Node->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
    }
}

// Keeps no copy of the record, so it can be called any number of times. Without a run the widgets
// stay as they are.
void UIPanelBanner::RefreshStrategy() {
    const SaveDataStruct* run = SaveData::Data.get();
    if (!run) return;
    if (platform::RectTransform* rect = Portrait.Get())
        if (auto* image = rect->gameObject()->GetComponent<platform::Image>()) {
            // A run without a chosen portrait shows none and needs no portrait table.
            const platform::Sprite* sprite =
                run->RolePortrait.empty() ? nullptr : ConfigRolePortrait::GetPortraitSprite(run->RolePortrait);
            // A missing sprite is passed on as an empty path, which replaces the path of an
            // earlier portrait.
            image->SetSprite(sprite ? sprite->imagePath : std::string{});
        }
    // Latin names want a space before the bracketed title; Chinese ones read without it.
    if (NameText)
        NameText->SetText(TranslatedString::Get("Strategy|Role_Name_And_Title")->ToStringFormat(run->RoleName, run->RoleTitle));
    // Goes out as an event instead of to HealthBox directly, so listeners hear of the health on
    // each refresh, whether it changed or not.
    RefreshHealthBar(run->PlayerHealth, run->PlayerMaxHealth);
    const std::vector<std::string>& weapons = run->ChronoWeapons;
    if (Primary) {
        // Weapons are taken by position: entry 0 is the primary and entry 1 the secondary. One
        // weapon shows only the first box, none hides both, and entries past the second are not
        // shown.
        Primary->gameObject()->SetActive(!weapons.empty());
        if (!weapons.empty()) Primary->InitWithWeapon(weapons[0], true);
    }
    if (Secondary) {
        Secondary->gameObject()->SetActive(weapons.size() >= 2);
        if (weapons.size() >= 2) Secondary->InitWithWeapon(weapons[1], false);
    }
    if (ResourceArea)
        ResourceArea->SetAnchoredPosition(StarNodeManager::Instance().IsInGuideGalaxy ? kGuideResourceShift
                                                                                       : platform::Vector2{0, 0});
}

void UIPanelBanner::RefreshHealthBar(int now, int max) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHealthChanged, now, max);
}

void UIPanelBanner::OnClickBtnPortrait() {
    // While Blocks is not zero the click does nothing, and the pending cancel actions are left
    // untouched.
    if (UIPanelESC::Blocks != 0) return;
    // Runs the pending cancel actions first, so that none of them is still waiting when the pause
    // panel opens.
    CancelKeyManager::Instance().ExecuteAndClearCancelActions();
    if (UIPanelESC* pause = UIPanelESC::Get()) pause->TryShow();
}

// Opens the codex on the item the box holds at the time of the click; without a box or a codex
// panel the click has no effect.
void UIPanelBanner::OpenCodexOn(const UIItemWeaponIconBox* box) {
    if (!box) return;
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem("", box->GetItemID(), true);
}

void UIPanelBanner::OnClickPrimary() {
    OpenCodexOn(Primary);
}

void UIPanelBanner::OnClickSecondary() {
    OpenCodexOn(Secondary);
}

void UIPanelBanner::Update() {
    platform::Transform* layer = transform()->parent();
    // The layer is recognised by its object name, so renaming StrategyLayer would hide both body
    // and portrait. A banner without a parent counts as off the star map.
    const bool onStarMap = layer && layer->gameObject()->name() == "StrategyLayer";
    // The state is compared first, so SetActive runs only on a change.
    if (Node && Node->gameObject()->activeSelf() != onStarMap) Node->gameObject()->SetActive(onStarMap);
    if (platform::RectTransform* rect = Portrait.Get()) {
        auto* image = rect->gameObject()->GetComponent<platform::Image>();
        // The portrait leaves with the body when the guide puts the body away.
        const bool nodeShown = Node && Node->anchoredPosition() == platform::Vector2{0, 0};
        // A run without a portrait has no sprite and so shows only the button's frame.
        const bool show = onStarMap && nodeShown && image && image->hasSprite();
        if (image && image->enabled() != show) image->SetEnabled(show);
    }
}
