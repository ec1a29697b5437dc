/*
 * Shows one structure of a star node and carries out building and demolishing there. Init stores
 * the table row, the state flags and the node, and Refresh draws them. Hovering or clicking the
 * button only sends out the structure's ID for a description and makes this item NowSelect.
 * Changes to the node go through BuildOrDemolish, which picks between a question, a direct
 * demolition and a refusal message. An item that is despawned or destroyed gives up NowSelect, and
 * one that is disabled or despawned closes its description box.
 */
#include "starmap/UIItemStructure.h"

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/UserData.h"
#include "starmap/StarMapUIText.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeStructure.h"
#include "ui/UIManager.h"
#include "ui/UIPointerEnterExit.h"
#include "ui/UIPopDescBox.h"

using starmap_ui::Key;
using starmap_ui::ImageAt;
using starmap_ui::SpriteOf;
using starmap_ui::TextOf;

namespace {
// A null node and a node without a miracle both give an empty text, so Refresh needs no tests of
// its own.
std::string MiracleOf(const StarNode* node) {
    return node && node->Miracle ? MyString::ToText(node->Miracle->Str) : std::string();
}
}  // namespace

void UIItemStructure::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({540, 56});
    auto* layout = go.AddComponent<platform::LayoutElement>();
    layout->SetPreferredHeight(56);
    layout->SetPreferredWidth(540);
    auto* item = go.AddComponent<UIItemStructure>();
    platform::Transform* root = go.transform();
    item->Btn = platform::UIFactory::CreateButton("Btn", root, "", {540, 56});
    if (auto* face = item->Btn->gameObject()->GetComponent<platform::Image>())
        face->SetColor(platform::Color(0.13f, 0.17f, 0.26f, 1));
    // A caption child that comes with the button is switched off, since the Name label below takes
    // its place.
    if (auto* text = item->Btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
    platform::Transform* b = item->Btn->transform();
    auto* border = platform::UIFactory::CreateImage("CorrectMiracleBorder", b, {540, 56},
                                                    platform::Color(0.35f, 0.85f, 0.55f, 0.35f));
    // The border covers the whole button, so it lets the pointer through to the button beneath.
    border->SetRaycastTarget(false);
    item->CorrectMiracleBorder = border->rectTransform();
    item->BuiltBG = ImageAt("BuiltBG", b, {536, 52}, {0, 0}, platform::Color(0.2f, 0.45f, 0.9f, 0.45f))->gameObject();
    item->Icon = ImageAt("Icon", b, {44, 44}, {-238, 0});
    item->TypeIcon = ImageAt("TypeIcon", b, {24, 24}, {240, 0});
    // Under the name, which it only dims.
    item->LockBG = ImageAt("LockBG", b, {540, 56}, {0, 0}, platform::Color(0, 0, 0, 0.35f))->gameObject();
    item->Name = platform::UIFactory::CreateLabel("Name", b, "", 22, {400, 40});
    platform::RectTransform::Of(item->Name->gameObject())->SetAnchoredPosition({-10, 0});
    item->Name->SetAlignment(platform::TextAlignment::Left);
    item->Name->SetRaycastTarget(false);

}

void UIItemStructure::Awake() {
    BaseUI::Awake();
    if (!Btn) return;
    Btn->onClick.AddListener([this] { OnClick(); });
    auto* relay = Btn->gameObject()->AddComponent<UIPointerEnterExit>();
    // Hover and click share one handler, so clicking an item already under the pointer sends the
    // same description event a second time.
    relay->EventOnPointerEnter.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnClick(); });
    relay->EventOnPointerExit.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { HideRemoveDescBox(); });
}

void UIItemStructure::OnDisable() {
    // An item switched off under the pointer may get no exit event, so its box is closed here as
    // well.
    HideRemoveDescBox();
}

void UIItemStructure::OnDestroy() {
    // Tested against this item so that another item's selection survives; left uncleared, the
    // pointer would lead to a destroyed object.
    if (NowSelect == this) NowSelect = nullptr;
    BaseUI::OnDestroy();
}

void UIItemStructure::OnDespawned() {
    // A despawned item need not be destroyed, so the release cannot wait for OnDestroy.
    HideRemoveDescBox();
    if (NowSelect == this) NowSelect = nullptr;
    BaseUI::OnDespawned();
}

void UIItemStructure::Init(const std::string& id, bool canBeBuilt, bool isBuilt, StarNode* node) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigStructure>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    CanBeBuilt = canBeBuilt;
    IsBuilt = isBuilt;
    Node = node;
    // Refresh draws from its arguments and does not store them; calling it alone changes the look
    // but leaves the flags that OnPointerClick uses.
    Refresh(canBeBuilt, isBuilt);
}

void UIItemStructure::Refresh(bool canBeBuilt, bool isBuilt) {
    if (!ConfigLine) return;
    starmap_ui::SetSprite(Icon, SpriteOf(ConfigLine->Icon));
    ExtendFunc::SetText(Name, TextOf(ConfigLine->Name), true);
    ExtendFunc::TrySetActive(BuiltBG, isBuilt);
    // Locked means neither buildable nor built: a standing structure with canBeBuilt false still
    // gets a white name and the built background, without the dimming.
    const bool locked = !canBeBuilt && !isBuilt;
    ExtendFunc::TrySetActive(LockBG, locked);
    Name->SetColor(locked ? platform::Color(0.62f, 0.64f, 0.7f, 1) : platform::Color::white());
    // The row decides whether it matches the node's miracle; a node without one is asked about
    // with an empty text.
    ExtendFunc::TrySetActive(CorrectMiracleBorder->gameObject(),
                             MyBool::IsTrue(ConfigLine->IsCorrectMiracle(MiracleOf(Node))));
    auto* types = ConfigManager::Instance().GetConfig<ConfigStructureType>();
    const std::string type = MyString::ToText(ConfigLine->Type);
    // An empty type skips the lookup, and the type icon is then given an empty sprite name instead
    // of keeping the last one.
    auto typeRow = types && !type.empty() ? types->GetItem(type) : nullptr;
    starmap_ui::SetSprite(TypeIcon, typeRow ? SpriteOf(typeRow->Icon) : std::string());
}

void UIItemStructure::OnClick() {
    if (!ConfigLine) return;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ShowStructureDescription, ConfigLine->ID);
    NowSelect = this;
}

void UIItemStructure::OnPointerClick() {
    // The stored flags may be older than the map, but they only choose the branch; Build asks the
    // rules afresh before it builds.
    BuildOrDemolish(ConfigLine, CanBeBuilt, IsBuilt, Node);
}

void UIItemStructure::DemolishStructure() {
    Demolish(Node);
}

void UIItemStructure::Demolish(StarNode* node) {
    if (node) node->RemoveStructure(false, false);
    // Sent with or without a node, so the list is told to refresh in either case.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_RefreshStructureList);
}

namespace {
// The first of status, prerequisites and money that refuses the structure, as a short message.
void ExplainRefusal(const std::string& id, StarNode* node) {
    // The order decides which reason is named: with the node's status wrong and the money short,
    // only the status message appears. When status, prerequisites and money all pass, the cause
    // lies elsewhere and the general cannot-build message is used.
    auto& rules = StrategyManager::Instance();
    auto& ui = UIManager::Instance();
    if (!rules.IsStarNodeStatusOKForStructure(id, node))
        ui.ShowMessageNeedToExploreStarNode();
    else if (!rules.IsStructurePrerequisitesOnStarNodeOK(id, node))
        ui.ShowMessageNotMeetPrerequisites();
    else if (rules.IsMoneyEnoughToBuildStructure(id))
        ui.ShowMessageCannotBuild();
    else
        ui.ShowMessageNotEnoughResources();
}

void Build(const std::string& id, StarNode* node) {
    // The answer may come after the money or the map changed: the rules are asked once more.
    if (!StrategyManager::Instance().CanBuildStructureOnStarNode(id, node)) {
        ExplainRefusal(id, node);
        return;
    }
    node->BuildStructure(id, true, true, false);
    // Sent only after a build; a refusal returns earlier and sends no request to hide the panel.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_HideStarNodePanel);
}
}  // namespace

void UIItemStructure::BuildOrDemolish(const std::shared_ptr<ItemConfigStructure>& row, bool canBeBuilt, bool isBuilt,
                                      StarNode* node) {
    if (!row || !node) return;
    // Copied because the build answer comes later: the callback then depends neither on the row
    // nor on the item that was clicked.
    const std::string id = row->ID;
    auto& ui = UIManager::Instance();
    // Buildable and not built leads to a question, built leads to demolition, and the remaining
    // case, neither buildable nor built, falls through to the refusal message at the end.
    if (canBeBuilt && !isBuilt) {
        const bool neverRemind = UserData::Data && UserData::Data->IsNeverRemindYouDemolishPreviousStructure;
        auto build = [id, node] { Build(id, node); };
        // The plain question serves when nothing would be replaced, when this same structure
        // stands there, or when the reminder is switched off. With structure A standing and B
        // chosen, the other question warns that A will be demolished.
        if (neverRemind || !node->IsStructureBuilt() || node->IsStructureBuilt(id)) {
            ui.PopQuestion("", TranslatedString::Get("Strategy|Build_Structure_Question_X")->ToStringFormat(TextOf(row->Name)), "", Key("Menu|Sure"), build);
        } else {
            ui.PopQuestion("", Key("Strategy|Are_You_Sure_To_Demolish_Current_Structure"), "", Key("Menu|Sure"), build,
                           Key("Menu|Never_Remind_Again"), false, [](bool isOn) {
                               if (!UserData::Data) return;
                               // The state is stored as it comes, so an isOn of false brings the
                               // warning back.
                               UserData::Data->IsNeverRemindYouDemolishPreviousStructure = isOn;
                               UserData::Save();
                           });
        }
        return;
    }
    if (isBuilt) {
        // A true IsCannotDemolish does not rule demolition out here: it puts a question in front,
        // while other structures go at once.
        if (!MyBool::IsTrue(row->IsCannotDemolish)) {
            Demolish(node);
            return;
        }
        ui.PopQuestion("", Key("Strategy|Are_You_Sure_To_Demolish_Relic_Structure"), SpriteOf(row->Icon),
                       Key("Menu|Sure"), [node] { Demolish(node); });
        return;
    }
    ExplainRefusal(id, node);
}

void UIItemStructure::ShowPrerequistDescBox() {
    // RemoveDescBox holds a single box, so the former one is hidden before the pointer is
    // overwritten; otherwise nothing here could close it.
    HideRemoveDescBox();
    if (!ConfigLine || ConfigLine->Prerequisites.empty()) return;
    auto settings = ConfigGlobalSetting::GetConfig();
    // Without settings the offset is zero, and of a configured one only x is used.
    const platform::Vector2 offset = settings ? settings->UIBindToMouseOffset : platform::Vector2{};
    RemoveDescBox = UIManager::Instance().PopDescBoxAtPos(platform::Vector3::zero(), {offset.x, 0, 0}, "", "",
                                                          ConfigLine->GetPrerequisiteDesc(Node), "", 0, 0);
    // The box is opened at the origin because its place comes from the mouse once it is bound.
    if (RemoveDescBox) RemoveDescBox->BindToMouse(true);
}

void UIItemStructure::ShowRemoveDescBox() {
    // This box shares its pointer with the prerequisite box, so opening either closes the other.
    HideRemoveDescBox();
    auto settings = ConfigGlobalSetting::GetConfig();
    const platform::Vector2 offset = settings ? settings->UIBindToMouseOffset : platform::Vector2{};
    RemoveDescBox = UIManager::Instance().PopDescBoxAtPos(platform::Vector3::zero(), {offset.x, 0, 0}, "",
                                                          Key("Strategy|Click_To_Demolish"), "", "", 0, 0);
    if (RemoveDescBox) RemoveDescBox->BindToMouse(true);
}

void UIItemStructure::HideRemoveDescBox() {
    if (!RemoveDescBox) return;
    UIManager::Instance().HideDescBox(RemoveDescBox);
    // Set to null so that repeated calls, such as a pointer exit followed by OnDisable, hide the
    // box only once.
    RemoveDescBox = nullptr;
}
