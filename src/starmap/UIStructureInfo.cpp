/*
 * Builds the structure information area in code and keeps it in step with the structure being
 * pointed at. Awake subscribes to the show and hide events; both lead to Refresh, with an id or an
 * empty string, which stores the table row in ConfigLine and fills the labels, cost and buttons
 * from it. The click handlers depend on the row left by the last Refresh but look up the selected
 * node afresh. The building and demolishing itself is handed to UIItemStructure::BuildOrDemolish.
 */
#include "starmap/UIStructureInfo.h"

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "starmap/StarMapUIText.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIItemStructure.h"
#include "starmap/UIStructureCost.h"
#include "ui/UIBtn.h"

using starmap_ui::Key;
using starmap_ui::SpriteOf;
using starmap_ui::PlaceTopLeft;
using starmap_ui::TextOf;
using starmap_ui::TextTopLeft;

namespace {

UIBtn* Button(const char* name, platform::Transform* parent, platform::Vector2 topLeft, const std::string& text) {
    auto* button = platform::UIViewButton::Create("General", name, parent, text, {160, 50});
    PlaceTopLeft(button, topLeft);
    if (auto* face = button->gameObject()->GetComponent<platform::Image>()) face->SetSprite("ui/button_panel.png");
    if (platform::Label* label = button->label()) {
        label->SetColor(platform::Color::white());
        label->SetFontSize(24);
    }
    return button->gameObject()->AddComponent<UIBtn>();
}

// Null while SaveData::Data is null. Callers must allow for that: Refresh then counts the
// structure as not standing, and the click handlers return without acting.
StarNode* SelectedNode() {
    return SaveData::Data ? StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected) : nullptr;
}
}  // namespace

UIStructureInfo* UIStructureInfo::Build(platform::Transform* parent) {
    auto* area = platform::UIFactory::CreateObject("StructureInfo", parent);
    // Anchors and pivot sit at the top left, so y offsets are negative going down. The rows follow
    // from their heights: Name fills 10 to 42, Desc 44 to 100, PrerequisiteDesc 102 to 124, Limit
    // 126 to 148, and the cost starts at 150.
    area->SetAnchors({0, 1}, {0, 1});
    area->SetPivot({0, 1});
    area->SetSizeDelta({560, 184});
    area->SetAnchoredPosition({0, 0});
    auto* info = area->gameObject()->AddComponent<UIStructureInfo>();
    platform::Transform* r = area->transform();
    auto* bg = platform::UIFactory::CreateImage("BG", r, {560, 184}, platform::Color(0.10f, 0.13f, 0.20f, 1));
    bg->rectTransform()->StretchToParent();
    info->IconBox = PlaceTopLeft(platform::UIFactory::CreateObject("IconBox", r), {10, -10});
    info->IconBox->SetSizeDelta({72, 72});
    info->Icon = platform::UIFactory::CreateImage("Icon", info->IconBox->transform(), {64, 64});
    info->Name = TextTopLeft("Name", r, 24, {460, 32}, {92, -10});
    info->Desc = TextTopLeft("Desc", r, 17, {460, 56}, {92, -44});
    info->PrerequisiteDesc = TextTopLeft("PrerequisiteDesc", r, 16, {540, 22}, {10, -102});
    info->PrerequisiteDesc->SetColor(platform::Color(1, 0.6f, 0.4f, 1));
    info->Limit = TextTopLeft("Limit", r, 16, {370, 22}, {10, -126});
    info->Cost = PlaceTopLeft(UIStructureCost::Build(r), {10, -150});
    // Both buttons take the same spot, since Refresh shows at most one of them. At 160 by 50 they
    // end at 550 and 180, inside the 560 by 184 area, and Limit stops at 380, short of their left
    // edge.
    info->BtnBuild = Button("BtnBuild", r, {390, -130}, "");
    info->BtnDemolish = Button("BtnDemolish", r, {390, -130}, "");
    return info;
}

void UIStructureInfo::Awake() {
    BaseUI::Awake();
    // A wake before Build has assigned the buttons must not subscribe, as the lines below
    // dereference them. The flag prevents a second set of listeners and tells OnDestroy whether
    // there is anything to remove.
    if (m_isSubscribed || !BtnBuild) return;
    m_isSubscribed = true;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_ShowStructureDescription, this,
                    &UIStructureInfo::OnShowStructureDescription);
    bus.AddListener(CommonValue::GameEvent_UI_HideStructureDescription, this,
                    &UIStructureInfo::OnHideStructureDescription);
    BtnDemolish->EventOnClick.AddListener([this] { OnClickBtnDemolish(); });
    BtnBuild->EventOnClick.AddListener([this] { OnClickBtnBuild(); });
}

void UIStructureInfo::OnDestroy() {
    // The bus was given this pointer, so listeners left behind could be called on a destroyed
    // object.
    if (m_isSubscribed) {
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_UI_ShowStructureDescription, this,
                           &UIStructureInfo::OnShowStructureDescription);
        bus.RemoveListener(CommonValue::GameEvent_UI_HideStructureDescription, this,
                           &UIStructureInfo::OnHideStructureDescription);
        m_isSubscribed = false;
    }
    BaseUI::OnDestroy();
}

void UIStructureInfo::Refresh(const std::string& id) {
    ExtendFunc::TrySetActive(Limit->gameObject(), false);
    Limit->SetColor(platform::Color(1, 0.922f, 0.016f, 1));
    const bool shown = !id.empty();
    // Icon is a child of IconBox and is hidden with it. PrerequisiteDesc is not in this list; its
    // text is emptied below instead.
    for (platform::Component* c : std::initializer_list<platform::Component*>{IconBox, Name, Desc})
        ExtendFunc::TrySetActive(c->gameObject(), shown);
    Cost->Show(shown);
    ExtendFunc::TrySetActive(BtnDemolish->gameObject(), false);
    ExtendFunc::TrySetActive(BtnBuild->gameObject(), false);
    BtnBuild->SetText(Key("Menu|Build"));
    BtnDemolish->SetText(Key("Menu|Demolish"));
    if (!shown) {
        ConfigLine.reset();
        PrerequisiteDesc->SetText("");
        return;
    }
    auto* table = ConfigManager::Instance().GetConfig<ConfigStructure>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    // An id without a row ends here with ConfigLine null and both buttons hidden; the click
    // handlers test for that null.
    if (!ConfigLine) return;
    starmap_ui::SetSprite(Icon, SpriteOf(ConfigLine->Icon));
    ExtendFunc::SetText(Name, TextOf(ConfigLine->Name), true);
    StarNode* node = SelectedNode();
    const bool standing = node && node->IsStructureBuilt(id);
    ExtendFunc::TrySetActive(BtnDemolish->gameObject(), standing);
    ExtendFunc::TrySetActive(BtnBuild->gameObject(), !standing);
    auto& rules = StrategyManager::Instance();
    PrerequisiteDesc->SetText(rules.IsStructurePrerequisitesOnStarNodeOK(id, node) ? std::string()
                                                                                   : ConfigLine->GetPrerequisiteDesc(node));
    ExtendFunc::SetText(Desc, TextOf(ConfigLine->Desc), true);
    Cost->Refresh(ConfigLine);
    std::string limit;
    // Only the first failing rule is reported, so the order decides: a node with a wrong status
    // that has also reached the maximum count shows just the status text. Prerequisites have their
    // own label and can appear beside a limit.
    if (!rules.IsStarNodeStatusOKForStructure(id, node)) {
        limit = Key("Strategy|Star_Node_Status_Is_Not_OK");
    } else if (!rules.IsNotReachMaxBuildCount(id, node)) {
        limit = TranslatedString::Get("Strategy|Reach_Limit_Of_Build_Count_X")->ToStringFormat(ValueOr(ConfigLine->MaxCount));
    } else if (!rules.IsHaveAppropriateMiracleOfStructureOnNode(id, node)) {
        auto* units = ConfigManager::Instance().GetConfig<ConfigUnit>();
        std::string names;
        for (const auto& miracle : ConfigLine->MustBuildOnMiracles) {
            // The separator goes before each name but the first, so two miracles read as first
            // name, Or text, second name. A miracle without a unit row appears under its raw id.
            if (!names.empty()) names += Key("Common|Or");
            auto row = units ? units->GetItem(MyString::ToText(miracle)) : nullptr;
            names += row ? TextOf(row->Name) : MyString::ToText(miracle);
        }
        limit = TranslatedString::Get("Strategy|Must_Build_On_Miracle_X")->ToStringFormat(names);
    } else if (!rules.IsNotConflict(id, node)) {
        limit = Key("Strategy|Is_Conflict");
    }
    if (!limit.empty()) {
        ExtendFunc::TrySetActive(Limit->gameObject(), true);
        ExtendFunc::SetText(Limit, limit, true);
    }
}

// The buttons act on the structure on show and the selected node, judged now: an entry pointed
// at earlier may belong to another node or an older fill of the list. A relic is only torn down
// after the same question its entry asks.
void UIStructureInfo::OnClickBtnDemolish() {
    StarNode* node = SelectedNode();
    if (!ConfigLine || !node || !node->IsStructureBuilt(ConfigLine->ID)) return;
    // The two flags are the build permission and whether the structure stands, in the order
    // OnClickBtnBuild passes them; the check above has just settled the second.
    UIItemStructure::BuildOrDemolish(ConfigLine, false, true, node);
}

void UIStructureInfo::OnClickBtnBuild() {
    StarNode* node = SelectedNode();
    if (!ConfigLine || !node) return;
    const std::string& id = ConfigLine->ID;
    // A refusal by the rules does not return early here: the answer travels on as an argument.
    UIItemStructure::BuildOrDemolish(ConfigLine, StrategyManager::Instance().CanBuildStructureOnStarNode(id, node),
                                     node->IsStructureBuilt(id), node);
}
