/*
 * Keeps a screen icon pinned over a star node, passes clicks and hovers on to that node, and
 * builds the strangelet counter. BuildTemplate creates the widgets and stores them in the
 * component's pointers; Init then ties the icon to its Owner, and while Owner is null the parts
 * that need the node are skipped. Update moves the icon every frame and looks for a place for its
 * name clear of the lanes. The Set and Show methods turn ids and flags into sprites, texts and
 * visibility. UIStrangelet stands apart: an event refreshes its count, and it keeps at most one
 * description box open.
 */
#include "starmap/UIStarNodeIcon.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SegmentClip.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "core/ExtendFunc.h"
#include "save/UserData.h"
#include "starmap/StarMapUIText.h"
#include "starmap/StarLink.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

using starmap_ui::ImageAt;
using starmap_ui::SpriteOf;
using starmap_ui::TextOf;

namespace {
platform::Label* LabelAt(const char* name, platform::Transform* parent, float fontSize, platform::Vector2 size,
                         platform::Vector2 at) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", fontSize, size);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(at);
    // With raycasts off, a label lying over the click surface does not take the pointer away from
    // it.
    label->SetRaycastTarget(false);
    return label;
}

// A label strip (icon and name side by side) above the node.
platform::RectTransform* Strip(const char* name, platform::Transform* parent, platform::Vector2 at,
                               platform::RectTransform*& content) {
    auto* area = platform::UIFactory::CreateObject(name, parent);
    area->SetSizeDelta({220, 30});
    area->SetAnchoredPosition(at);
    // The content goes back through the reference for the caller to fill, while the returned area
    // is what gets shown or hidden as a whole.
    content = platform::UIFactory::CreateObject(std::string(name) + "Content", area->transform());
    content->SetSizeDelta({220, 30});
    auto* row = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(4);
    row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    // BG hangs under the area and not under the content, so the row layout gives it no slot. It is
    // made after the content, hence the move to first sibling: otherwise it would be drawn over
    // the icon and the name.
    ImageAt("BG", area->transform(), {220, 30}, {0, 0}, platform::Color(0.05f, 0.07f, 0.12f, 0.8f))
        ->transform()
        ->SetAsFirstSibling();
    return area;
}

// A null component is skipped, so callers can toggle a widget without testing it first.
void Show(platform::Component* c, bool on) {
    if (c) ExtendFunc::TrySetActive(c->gameObject(), on);
}
}  // namespace

void UIStarNodeIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({80, 80});
    auto* icon = go.AddComponent<UIStarNodeIcon>();
    platform::Transform* root = go.transform();
    icon->Circle = ImageAt("Circle", root, {96, 96}, {0, 0}, platform::Color(0.55f, 0.85f, 1.0f, 0.9f));
    icon->Circle->SetSprite("ui/starnode_circle.png");
    icon->CircleConverge = ImageAt("CircleConverge", root, {120, 120}, {0, 0});
    icon->CircleConverge->SetSprite("ui/starnode_circle.png");
    icon->IconBG = ImageAt("IconBG", root, {56, 56}, {0, 0});
    icon->IconBG->SetSprite("ui/structure_icon_bg.png");
    icon->Icon = ImageAt("Icon", root, {44, 44}, {0, 0});
    icon->CorrectMiracleIcon = ImageAt("CorrectMiracleIcon", root, {20, 20}, {-30, -24});
    icon->CorrectMiracleIcon->SetSprite("ui/miracle_correct.png");
    icon->NotCorrectMiracleIcon = ImageAt("NotCorrectMiracleIcon", root, {20, 20}, {-30, -24});
    icon->NotCorrectMiracleIcon->SetSprite("ui/miracle_not_correct.png");
    icon->ElectricPowerOff = ImageAt("ElectricPowerOff", root, {26, 26}, {30, -24});
    // The stage mark, its background and the vital mark share this holder, so switching
    // StageIconBG off takes all three with it.
    auto* stage = platform::UIFactory::CreateObject("StageIconBG", root);
    stage->SetSizeDelta({44, 44});
    stage->SetAnchoredPosition({0, 48});
    icon->StageIconBG = stage;
    icon->VitalStageIconBG = ImageAt("VitalStageIconBG", stage->transform(), {48, 48}, {0, 0});
    icon->VitalStageIconBG->SetSprite("ui/stage_icon_bg.png");
    icon->StageIcon = ImageAt("StageIcon", stage->transform(), {36, 36}, {0, 0});
    icon->VitalStageIcon = ImageAt("VitalStageIcon", stage->transform(), {18, 18}, {20, 20});
    icon->VitalStageIcon->SetSprite("ui/vital_stage.png");
    icon->MiracleName = LabelAt("MiracleName", root, 18, {200, 24}, {0, -32});
    // Centred under the star, whatever the length of the name.
    icon->MiracleName->SetAlignment(platform::TextAlignment::Center);
    icon->AwakeEventArea = Strip("AwakeEventArea", root, {0, 88}, icon->AwakeEventContent);
    icon->DangerIcon = ImageAt("DangerIcon", icon->AwakeEventContent->transform(), {22, 22}, {0, 0});
    icon->AwakeEventName = LabelAt("AwakeEventName", icon->AwakeEventContent->transform(), 16, {180, 26}, {0, 0});
    icon->AwakeEventName->SetColor(platform::Color(1.0f, 0.45f, 0.4f, 1));
    icon->OpportunityArea = Strip("OpportunityArea", root, {0, -86}, icon->OpportunityContent);
    icon->OpportunityIcon = ImageAt("OpportunityIcon", icon->OpportunityContent->transform(), {22, 22}, {0, 0});
    icon->OpportunityName =
        LabelAt("OpportunityName", icon->OpportunityContent->transform(), 16, {180, 26}, {0, 0});
    icon->OpportunityName->SetColor(platform::Color(0.45f, 0.9f, 1.0f, 1));
    // The click surface over the star and the stage mark above it; clear, but it takes the pointer.
    // It stops short of the awake-event strip.
    icon->Btn = platform::UIFactory::CreateButton("Btn", root, "", {80, 112});
    // Centred at 16 and 112 high, the surface spans y -40 to 72. The awake-event strip, centred at
    // 88 and 30 high, begins at 73, so changing either size or position can make them overlap.
    platform::RectTransform::Of(icon->Btn->gameObject())->SetAnchoredPosition({0, 16});
    if (auto* face = icon->Btn->gameObject()->GetComponent<platform::Image>()) face->SetColor({1, 1, 1, 0});
    if (auto* text = icon->Btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
    // These parts start hidden and wait for the call that shows them. The structure badge and the
    // two miracle marks are not among them, so their first state has to come from SetStructure.
    Show(icon->Circle, false);
    Show(icon->CircleConverge, false);
    Show(icon->AwakeEventArea, false);
    Show(icon->OpportunityArea, false);
    Show(icon->ElectricPowerOff, false);
    Show(icon->StageIconBG, false);
}

void UIStarNodeIcon::Awake() {
    BaseUI::Awake();
    // BuildTemplate adds the component before it creates the button, so Btn has to be tested here.
    if (Btn) Btn->onClick.AddListener([this] { OnBtnClick(); });
}

void UIStarNodeIcon::Start() {
    BaseUI::Start();
    // The colour is taken once, before any hover has faded the circle. Taking it again later could
    // catch a half-transparent value, and each following hover would then fade in to that instead
    // of the full colour.
    if (Circle && !m_hasOriginalColor) {
        CircleOriginalColor = Circle->color();
        m_hasOriginalColor = true;
    }
}

void UIStarNodeIcon::Update() {
    BaseUI::Update();
    RefreshPos();
}

// Disabling counts as the pointer leaving. The owner is told even when the pointer was never over
// the icon, so StarNode::OnPointerExit has to cope with a call that no enter came before.
void UIStarNodeIcon::OnDisable() {
    if (Owner) Owner->OnPointerExit();
    Show(Circle, false);
}

void UIStarNodeIcon::OnDespawned() {
    // From here on RefreshPos and the pointer handlers return without touching the node, so a
    // pooled icon does not act for the star it stood for last.
    Owner = nullptr;
    BaseUI::OnDespawned();
}

void UIStarNodeIcon::Init(StarNode* node) {
    Owner = node;
    auto settings = ConfigGlobalSetting::GetConfig();
    starmap_ui::SetSprite(DangerIcon, settings ? SpriteOf(settings->AwakeEventDangerIcon) : std::string());
    Show(AwakeEventArea, false);
    Show(Circle, false);
    // Places the icon at once; otherwise it would stay at its previous position until the next
    // Update.
    RefreshPos();
}

void UIStarNodeIcon::RefreshPos() {
    if (!Owner || !Owner->transform()) return;
    // The icon has to be moved before the name is placed, because PlaceMiracleName converts the
    // lanes into the icon's local space and would otherwise measure them from the old position.
    transform()->SetPosition(UIManager::Instance().WorldPosToUICameraWorldPos(Owner->transform()->position(), {}));
    PlaceMiracleName();
}

namespace {
// A link counts only if the player could see it: active, with both ends and a config row, more
// than 0.05 opaque and wider than 0. An invisible link must not push a name aside.
bool IsDrawn(const StarLink* link) {
    if (!link || !link->IsActive || !link->Source || !link->Target || !link->ConfigLine) return false;
    return link->ConfigLine->Color.a > 0.05f && ValueOr(link->ConfigLine->Width) > 0;
}
}  // namespace

// Tries a few fixed spots around the star and takes the one whose box the fewest lanes cross. It
// runs every frame through RefreshPos and walks the links of every node, so a hidden name returns
// before any of that work.
void UIStarNodeIcon::PlaceMiracleName() {
    if (!MiracleName || !Owner || !MiracleName->gameObject()->activeInHierarchy()) return;
    // The lanes drawn on the map, in this icon's own units.
    std::vector<std::pair<platform::Vector2, platform::Vector2>> lanes;
    auto& ui = UIManager::Instance();
    auto local = [&](const StarNode* node) {
        const platform::Vector3 p =
            transform()->InverseTransformPoint(ui.WorldPosToUICameraWorldPos(node->transform()->position(), {}));
        return platform::Vector2{p.x, p.y};
    };
    // A link is taken only from its source node, so one that both ends list is not counted twice.
    StarNodeManager::Instance().Foreach([&](StarNode* node) {
        for (StarLink* link : node->Links)
            if (link && link->Source == node && IsDrawn(link)) lanes.emplace_back(local(link->Source), local(link->Target));
    });
    // The box is as wide as the text, capped at the label's 200 units, plus 8 so that a lane does
    // not graze the letters. A text 92 wide gives a box of 100.
    const float width = std::min(MiracleName->preferredWidth(), 200.0f) + 8;
    const float height = 24;
    // Close under the star (or under its structure's badge) first, then beside it, then above it
    // (above the stage mark when that shows and no awake label is there).
    auto shown = [](platform::Component* c) { return c && c->gameObject()->activeSelf(); };
    // This is the distance kept from the star's centre. With the badge shown and a box 100 wide,
    // the spots are (0, -42) below, (82, 0) to the right and (-82, 0) to the left; without the
    // badge the lower one is (0, -32), the same as in the template.
    const float around = shown(IconBG) ? 30 : 20;
    std::vector<platform::Vector2> spots = {
        {0, -around - height / 2}, {around + 2 + width / 2, 0}, {-around - 2 - width / 2, 0}};
    // Above the star the name needs free room. At 84 its box starts at y 72, just where the
    // 48-high stage background centred at 48 ends. The awake-event strip covers that height, so
    // with both showing only the three other spots remain.
    if (!shown(StageIconBG))
        spots.push_back({0, around + 4 + height / 2});
    else if (!shown(AwakeEventArea))
        spots.push_back({0, 84});
    platform::Vector2 best = spots.front();
    // The -1 means that no spot has been tried, so the first one is accepted whatever its count.
    // The strict comparison keeps the earlier spot on a tie: with 2, 1 and 1 crossings the right
    // side wins. A spot with no crossing ends the search.
    int fewest = -1;
    for (const platform::Vector2& at : spots) {
        const platform::Rect box{at.x - width / 2, at.y - height / 2, width, height};
        const int crossed = static_cast<int>(std::count_if(lanes.begin(), lanes.end(), [&](const auto& lane) {
            return platform::SegmentCrossesRect(lane.first, lane.second, box);
        }));
        if (fewest < 0 || crossed < fewest) {
            fewest = crossed;
            best = at;
        }
        if (crossed == 0) break;
    }
    auto* rect = platform::RectTransform::Of(MiracleName->gameObject());
    // An unchanged spot is not written again, which spares the rect a needless change on every
    // frame.
    if (rect->anchoredPosition().x != best.x || rect->anchoredPosition().y != best.y) rect->SetAnchoredPosition(best);
}

// Only the awake-event strip goes; the icon, its button and the opportunity strip stay as they
// are.
void UIStarNodeIcon::Hide() {
    Show(AwakeEventArea, false);
}

namespace {
std::shared_ptr<ItemConfigTech> TechRow(const std::string& id) {
    auto* techs = ConfigManager::Instance().GetConfig<ConfigTech>();
    return techs ? techs->GetItem(id) : nullptr;
}
}  // namespace

// An empty id hides the strip. An id without a tech row still shows it, with an empty name.
void UIStarNodeIcon::SetAwakeEvent(const std::string& id) {
    Show(AwakeEventArea, !id.empty());
    if (id.empty()) return;
    auto row = TechRow(id);
    ExtendFunc::SetText(AwakeEventName, row ? TextOf(row->Name) : std::string(), true);
    // The new text changes the width of the row, so the layout is rebuilt now to keep the danger
    // icon and the name from standing at their old places for a moment.
    UIManager::Instance().ForceRebuildLayoutImmediate(AwakeEventContent->transform());
}

void UIStarNodeIcon::SetOpportunity(const std::string& id) {
    Show(OpportunityArea, !id.empty());
    if (id.empty()) return;
    auto row = TechRow(id);
    ExtendFunc::SetText(OpportunityName, row ? TextOf(row->Name) : std::string(), true);
    const std::string sprite = row ? SpriteOf(row->Icon) : std::string();
    // Without a sprite the icon is switched off, so no blank square takes up room in the row
    // beside the name.
    Show(OpportunityIcon, !sprite.empty());
    if (!sprite.empty()) OpportunityIcon->SetSprite(sprite);
    UIManager::Instance().ForceRebuildLayoutImmediate(OpportunityContent->transform());
}

// Exactly one of the two miracle marks shows while there is a structure, and neither without one.
void UIStarNodeIcon::SetStructure(const std::string& id, bool isCorrect) {
    if (!id.empty()) {
        auto* table = ConfigManager::Instance().GetConfig<ConfigStructure>();
        ConfigLine = table ? table->GetItem(id) : nullptr;
        starmap_ui::SetSprite(Icon, ConfigLine ? SpriteOf(ConfigLine->Icon) : std::string());
        // Undoes the transparent colour that a call with an empty id leaves on the icon.
        Icon->SetColor(platform::Color::white());
        Show(IconBG, true);
        Show(CorrectMiracleIcon, isCorrect);
        Show(NotCorrectMiracleIcon, !isCorrect);
        return;
    }
    ConfigLine.reset();
    Show(CorrectMiracleIcon, false);
    Show(NotCorrectMiracleIcon, false);
    Show(IconBG, false);
    Icon->SetColor({1, 1, 1, 0});
}

void UIStarNodeIcon::SetIcon(const std::string& sprite) {
    starmap_ui::SetSprite(Icon, sprite);
}

void UIStarNodeIcon::SetMiracleName(const std::string& name) {
    ExtendFunc::SetText(MiracleName, name, true);
}

// One endless turn. The angle is reset to 0 first, so that each restart after 360 degrees falls on
// the same picture and the loop shows no jump. FastBeyond360 keeps the full turn, which a
// shortest-way rotation would reduce to none.
void UIStarNodeIcon::InitCircle(bool isClockwise, float rotateDuration) {
    platform::Transform* t = Circle->transform();
    platform::Tween::Kill(t);
    t->SetLocalEulerAngles({0, 0, 0});
    platform::Tween::LocalRotate(t, {0, 0, isClockwise ? -360.0f : 360.0f}, rotateDuration,
                                 platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}

void UIStarNodeIcon::ShowElectricPowerOff(bool isShow, const std::string& sprite, bool isBlink, float blinkPeriod) {
    if (isShow) starmap_ui::SetSprite(ElectricPowerOff, sprite);
    Show(ElectricPowerOff, isShow);
    // The old blink is stopped before the colour is reset; the other way round it could still
    // write a faded alpha over the white.
    platform::Tween::Kill(ElectricPowerOff);
    ElectricPowerOff->SetColor(platform::Color::white());
    // Yoyo plays the fade down and then back, so each leg gets half the period: a blinkPeriod of 1
    // means 0.5 seconds down to alpha 0.34 and 0.5 seconds up. SetTarget is what lets the Kill
    // above find this tween.
    if (isShow && isBlink)
        platform::Tween::Fade(ElectricPowerOff, 0.34f, blinkPeriod * 0.5f)
            .SetTarget(ElectricPowerOff)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Yoyo);
}

void UIStarNodeIcon::ShowStageIcon(bool isShow) {
    Show(StageIconBG, isShow);
    if (isShow && Owner) {
        std::string sprite;
        // An event takes precedence over stages, and of several stages only the first gives the
        // icon. A node with neither passes an empty sprite on.
        if (!Owner->EventID.empty()) {
            auto* events = ConfigManager::Instance().GetConfig<ConfigEvent>();
            auto row = events ? events->GetItem(Owner->EventID) : nullptr;
            sprite = row ? SpriteOf(row->Icon) : std::string();
        } else if (!Owner->StageIDs.empty()) {
            auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>();
            auto row = stages ? stages->GetItem(Owner->StageIDs.front()) : nullptr;
            sprite = row ? SpriteOf(row->Icon) : std::string();
        }
        SetStageIcon(sprite);
    }
    Show(VitalStageIconBG, isShow);
    // The vital mark is cleared first and returns only for a king or boss node that still reports
    // a battle.
    Show(VitalStageIcon, false);
    if (isShow && Owner && Owner->IsHaveBattle() && (Owner->IsKingStarNode() || Owner->IsBossStarNode()))
        Show(VitalStageIcon, true);
}

void UIStarNodeIcon::SetStageIcon(const std::string& sprite) {
    starmap_ui::SetSprite(StageIcon, sprite);
    platform::Color color = platform::Color::white();
    bool vital = false;
    // Only a stage icon is tinted by difficulty; an event icon stays white. A stage row can opt
    // out with its flag, while a missing row counts as not opting out.
    if (Owner && Owner->EventID.empty() && !Owner->StageIDs.empty()) {
        auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>();
        auto row = stages ? stages->GetItem(Owner->StageIDs.front()) : nullptr;
        if (!(row && MyBool::IsTrue(row->IsNotSetIconColorToDifficultyColor)))
            color = ConfigStage::GetNodeDifficultyColor(*Owner);
    }
    if (Owner) vital = Owner->IsBossStarNode() || Owner->IsKingStarNode();
    StageIcon->SetColor(color);
    auto settings = ConfigGlobalSetting::GetConfig();
    // The scale is written in both cases, so an icon that was enlarged for a king or boss goes
    // back to normal size for an ordinary node.
    const platform::Vector3 scale = vital && settings ? settings->KingBossStageIconScale : platform::Vector3::one();
    StageIcon->transform()->SetLocalScale(scale);
}

void UIStarNodeIcon::ShowConvergeAnim(bool) {
    Show(CircleConverge, false);
}

void UIStarNodeIcon::OnBtnClick() {
    if (Owner) Owner->OnPointerClick();
}

void UIStarNodeIcon::OnPointerEnter() {
    if (!Owner) return;
    Owner->OnPointerEnter();
    // The node hears of the hover in any case, but the circle appears only where no structure
    // stands.
    if (Owner->IsStructureBuilt()) return;
    Show(Circle, true);
    platform::Transform* t = Circle->transform();
    // The turning tween of the circle stays; only the appear tweens restart.
    platform::Tween::Kill(Circle);
    t->SetLocalScale(platform::Vector3::one() * 2.0f);
    Circle->SetColor(CircleOriginalColor.WithAlpha(0));
    platform::Tween::GraphicColor(Circle, CircleOriginalColor, 0.2f);
    // The circle shrinks from double size to normal while it fades in. This tween works through
    // lambdas, so it needs SetTarget for the Kill above to stop it when the pointer returns
    // quickly.
    platform::Tween::To([t] { return t->localScale(); }, [t](platform::Vector3 s) { t->SetLocalScale(s); },
                        platform::Vector3::one(), 0.2f)
        .SetTarget(Circle);
}

void UIStarNodeIcon::OnPointerExit() {
    if (Owner) Owner->OnPointerExit();
    Show(Circle, false);
}

// ---- the strangelet counter ----

UIStrangelet* UIStrangelet::Build(platform::Transform* parent) {
    auto* content = platform::UIFactory::CreateObject("Strangelet", parent);
    content->SetSizeDelta({220, 36});
    auto* counter = content->gameObject()->AddComponent<UIStrangelet>();
    counter->Content = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    counter->Content->SetSpacing(6);
    counter->Content->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    counter->Icon = platform::UIFactory::CreateImage("Icon", content->transform(), {30, 30});
    counter->Count = platform::UIFactory::CreateLabel("Count", content->transform(), "", 22, {180, 30});
    counter->Count->SetAlignment(platform::TextAlignment::Left);
    // The hover area is the whole strip.
    auto* bg = platform::UIFactory::CreateImage("BG", content->transform(), {220, 36}, {0, 0, 0, 0});
    bg->transform()->SetAsFirstSibling();
    // Without this the row would treat BG as its first entry and push the icon and the count to
    // the right by its width.
    bg->gameObject()->AddComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    bg->rectTransform()->StretchToParent();
    return counter;
}

void UIStrangelet::Awake() {
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_StrangeletChanged, this,
                                                &UIStrangelet::OnStrangeletChanged);
}

void UIStrangelet::Start() {
    auto settings = ConfigGlobalSetting::GetConfig();
    starmap_ui::SetSprite(Icon, settings ? SpriteOf(settings->StrangeletIcon) : std::string());
    // The event only reports changes, so the first count has to be filled in here.
    OnStrangeletChanged();
}

void UIStrangelet::OnStrangeletChanged() {
    // With no profile loaded the counter shows 0.
    const int count = UserData::Data ? UserData::Data->Strangelet : 0;
    if (Count) Count->SetText(TranslatedString::Get("Menu|How_Many_Strangelet_X")->ToStringFormat(count));
}

void UIStrangelet::OnPointerEnter(platform::PointerEventData&) {
    // A box that is already open is kept, since opening a second would lose the pointer needed to
    // hide the first.
    if (DescBox || !Content) return;
    auto* rect = platform::RectTransform::Of(Content->gameObject());
    // The offset is half the strip's width, 110 for the 220 set in Build.
    DescBox = UIManager::Instance().PopDescBoxAtPos(rect->transform()->position(),
                                                   {rect->rect().width * 0.5f, 0, 0}, "",
                                                   starmap_ui::Key("Money|Strangelet"),
                                                   starmap_ui::Key("Money|Strangelet_Desc"), "", 0, 0);
}

void UIStrangelet::OnPointerExit(platform::PointerEventData&) {
    HideBox();
}

void UIStrangelet::OnDisable() {
    HideBox();
}

// Both the pointer leaving and the counter being disabled end here, in either order. Clearing the
// pointer makes the second call harmless and lets the next hover open a new box.
void UIStrangelet::HideBox() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}
