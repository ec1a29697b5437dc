// The panel manager's entry points for description pop-ups, side messages and billboards.
#include <unordered_set>

#include "platform/text/Format.h"

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/StarNode.h"
#include "ui/BillboardManager.h"
#include "ui/UIIconText.h"
#include "ui/UIIconTipsContent.h"
#include "ui/UIManager.h"
#include "ui/UIPopDescBox.h"
#include "ui/UISideMessageContent.h"

namespace {
// Looks the panel up by name on each call, so no panel pointer is held here between calls. A name
// without a panel gives null; some callers pass that null on as a parent, others stop on it.
platform::Transform* PanelTransformOf(const UIManager& ui, std::string_view name) {
    platform::UIView* view = ui.GetPanel(name);
    return view ? view->transform() : nullptr;
}

// Hosts the box by game state: under PanelPopDescBox while a stage is running, otherwise under
// PanelPopDescBoxStrategy. The pivot is set before the box is returned, so it is in place when the
// caller fills in the message. Null comes back when the factory creates nothing or when the object
// carries no UIPopDescBox, so the result has to be tested.
UIPopDescBox* TakeBox(const UIManager& ui, float pivotX, float pivotY) {
    platform::Transform* host = PanelTransformOf(
        ui, StageManager::Instance().IsInStage ? "PanelPopDescBox" : "PanelPopDescBoxStrategy");
    platform::Transform* t = Factory::Instance().Create("PopDescBox", host);
    if (!t) return nullptr;
    if (auto* rect = platform::RectTransform::Of(t)) rect->SetPivot({pivotX, pivotY});
    return t->gameObject()->GetComponent<UIPopDescBox>();
}

// An empty string covers both a missing path object and a path that yields no sprite, so optional
// table cells can be passed straight in.
std::string SpritePathOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

// The local static binds once to the set that WorldState hands out, so later calls reach the same
// set without asking again.
std::unordered_set<std::string>& WarnedSideMessageIDs() {
    static auto& ids = platform::WorldState::Static<std::unordered_set<std::string>>();
    return ids;
}
}  // namespace

// Four empty strings give null and no box is created; one filled string, a cardID alone for
// example, is enough to show it. HideDescBox is the counterpart that takes the returned box down.
UIPopDescBox* UIManager::PopDescBoxAtPos(platform::Vector3 pos, platform::Vector3 offset,
                                         const std::string& icon, const std::string& name,
                                         const std::string& desc, const std::string& cardID, float pivotX,
                                         float pivotY, platform::Color iconColor) {
    if (icon.empty() && name.empty() && desc.empty() && cardID.empty()) return nullptr;
    UIPopDescBox* box = TakeBox(*this, pivotX, pivotY);
    if (box) box->SetMessage(pos, offset, icon, name, desc, cardID, iconColor);
    return box;
}

// Has no test for empty texts, unlike PopDescBoxAtPos, so a box also appears when the radar chart
// is its sole content.
UIPopDescBox* UIManager::PopDescBoxAtPosWithRadarMap(platform::Vector3 pos, platform::Vector3 offset,
                                                     const std::string& icon, const std::string& name,
                                                     const std::string& desc, int cornerCount,
                                                     int circleLineCount,
                                                     const std::vector<std::string>& titleTextList,
                                                     const std::vector<float>& progressList,
                                                     const std::string& cardID, float pivotX, float pivotY) {
    UIPopDescBox* box = TakeBox(*this, pivotX, pivotY);
    if (box)
        box->SetMessageWithRadarMap(pos, offset, icon, name, desc, cornerCount, circleLineCount,
                                    titleTextList, progressList, cardID);
    return box;
}

// An awake tech takes precedence: with both IDs set, the row of AwakeEventTechID supplies the name
// and description. A node with neither ID gives null before anything is created.
UIPopDescBox* UIManager::PopDescBoxAtPosForStarNode(StarNode* node) {
    if (!node) return nullptr;
    bool awake = !node->AwakeEventTechID.empty();
    if (!awake && node->OpportunityTechID.empty()) return nullptr;
    platform::Vector3 pos = WorldPosToUICameraWorldPos(node->transform()->position(), {});
    // Goes under PanelStarNodePop and not through TakeBox, so the stage state has no say in where
    // this box is hosted.
    platform::Transform* t =
        Factory::Instance().Create("PopDescBox", PanelTransformOf(*this, "PanelStarNodePop"));
    auto* box = t ? t->gameObject()->GetComponent<UIPopDescBox>() : nullptr;
    if (!box) return nullptr;
    if (auto* rect = platform::RectTransform::Of(t)) rect->SetPivot({0, 0});
    auto* techs = ConfigManager::Instance().GetConfig<ConfigTech>();
    // A missing row does not stop the box: name and text stay empty, and for an awake tech the
    // hint added below is then the whole text.
    auto row = techs->GetItem(awake ? node->AwakeEventTechID : node->OpportunityTechID);
    std::string name = row ? TextOf(row->Name) : std::string();
    std::string text = row ? TextOf(row->Desc) : std::string();
    std::string card;
    // The small grey, right-aligned hint and the bound card belong to the awake case; an
    // opportunity tech shows its name and description without them.
    if (awake) {
        text +=
            fmt::format("\n\n<size=0.8em><align=right><color=#808080FF>{0}</color>",
                        TextOf(TranslatedString::Get("Strategy|Expore_This_Star_Node_To_Solve_Awake_Event")));
        if (row && row->DescCard) card = row->DescCard->Value();
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    // Without a settings row the box gets a zero offset. The table value has two axes, so z is
    // filled with 0 when it is passed on.
    platform::Vector2 offset = setting ? setting->StarNodeDetailedInfoPanelOffset : platform::Vector2{};
    box->SetMessage(pos, {offset.x, offset.y, 0}, "", name, text, card, {0, 0, 0, 0});
    return box;
}

// OnHide runs first, while the object still exists. Callers must drop their pointer after this
// call; a null box is ignored.
void UIManager::HideDescBox(UIPopDescBox* popDescBox) {
    if (!popDescBox) return;
    popDescBox->OnHide();
    Factory::Instance().Destroy(popDescBox->transform());
}

// The order of icon and text is chosen by picking one of two templates, not by rearranging
// children afterwards.
UIIconText* UIManager::PopIconTextAtPos(bool isIconAtTheFront, platform::Vector3 uiPos,
                                        platform::Quaternion rotation, const std::string& sprite,
                                        const std::string& text, platform::Transform* parent) {
    platform::Transform* t = Factory::Instance().Create(isIconAtTheFront ? "ItemIconText" : "ItemTextIcon",
                                                        platform::Vector3::zero(), rotation, parent);
    if (!t) return nullptr;
    auto* element = t->gameObject()->GetComponent<UIIconText>();
    if (element) element->Set(sprite, text);
    // The object is created at zero and put in its real place here, once it has its parent and
    // content.
    t->SetPosition(uiPos);
    return element;
}

// The three overloads form a chain: an ID is resolved to a row, the row is flattened to plain
// strings, and the strings go to the stack on the panel.
void UIManager::ShowSideMessage(const std::string& sideMsgConfigID) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigSideMessage>();
    auto row = table->GetItem(sideMsgConfigID);
    if (!row) {
        // The second member of the insert result is true when the ID is new to the set, so a
        // missing row that is requested again and again logs one warning instead of a stream of
        // them.
        if (WarnedSideMessageIDs().insert(sideMsgConfigID).second)
            platform::Log::Warning("ConfigSideMessage has no row \"" + sideMsgConfigID +
                                   "\" and no default row: no side message");
        return;
    }
    ShowSideMessage(*row);
}

void UIManager::ShowSideMessage(const ItemConfigSideMessage& config) {
    std::string text = TextOf(config.Desc);
    // With the flag on, a participant named "P1" and the text "Ready" give "P1", a line break and
    // "Ready". Without a round or participant the break is still added, so the message starts with
    // an empty line.
    if (config.ShowActivePlayerNameAtFirstLine && config.ShowActivePlayerNameAtFirstLine->Value()) {
        Round* round = TurnManager::Instance().CurrentRound;
        Player* side = round ? round->GetCurrentParticipant() : nullptr;
        text = (side ? side->PlayerName : std::string()) + "\n" + text;
    }
    // Optional cells are turned into empty strings here, which spares the string overload from
    // handling nulls.
    ShowSideMessage(SpritePathOf(config.Icon), text, config.IsShowPopDescBoxWhenPointerHover,
                    SpritePathOf(config.PopIcon), TextOf(config.PopName), TextOf(config.PopDesc),
                    config.BindCard ? config.BindCard->Value() : std::string());
}

void UIManager::ShowSideMessage(const std::string& icon, const std::string& msg,
                                bool isShowDescBoxWhenMouseHover, const std::string& hoverIcon,
                                const std::string& hoverName, const std::string& hoverDesc,
                                const std::string& hoverCard) {
    platform::Transform* panel = PanelTransformOf(*this, "PanelSideMessage");
    platform::Transform* content = panel ? panel->Find("Content") : nullptr;
    auto* stack = content ? content->gameObject()->GetComponent<UISideMessageContent>() : nullptr;
    // Covers three cases at once: no panel, no Content child, or no stack component on it. The
    // message is then dropped with a warning and not kept for later.
    if (!stack) {
        platform::Log::Warning("UIManager: no side-message stack \"PanelSideMessage/Content\"");
        return;
    }
    stack->ShowSideMessage(icon, msg, isShowDescBoxWhenMouseHover, hoverIcon, hoverName, hoverDesc,
                           hoverCard);
}

// Takes the same route to the stack as ShowSideMessage but stays silent when it is missing, since
// there is then nothing to clear.
void UIManager::ClearSideMessages() {
    platform::Transform* panel = PanelTransformOf(*this, "PanelSideMessage");
    platform::Transform* content = panel ? panel->Find("Content") : nullptr;
    if (auto* stack = content ? content->gameObject()->GetComponent<UISideMessageContent>() : nullptr)
        stack->ClearSideMessage();
}

UIBillboard* UIManager::CreateBillboard(const std::string& name, const std::string& desc,
                                        const std::string& icon, platform::Transform* followTarget,
                                        EBillboardSide side, float fadeInTime) {
    // The added {0, 0} selects the overload that takes an offset; without it the call would
    // resolve to this same method and recurse.
    return CreateBillboard(name, desc, icon, followTarget, side, {0, 0}, fadeInTime);
}

UIBillboard* UIManager::CreateBillboard(const std::string& name, const std::string& desc,
                                        const std::string& icon, platform::Transform* followTarget,
                                        EBillboardSide side, platform::Vector2 offset, float fadeInTime) {
    return BillboardManager::Instance().CreateBillboard(name, desc, icon, followTarget, side, offset,
                                                        fadeInTime);
}

// Removes by the followed transform, whereas ClearAllPredictBillboards passes the billboard
// itself.
void UIManager::RemoveBillboard(platform::Transform* target) {
    BillboardManager::Instance().RemoveBillboard(target);
}

void UIManager::ClearAllPredictBillboards() {
    // The list is taken over and emptied before the first removal, so code reached through the
    // removal can touch PredictBillboardList without upsetting the loop. The explicit clear is
    // needed because a moved-from container is promised to be valid but not empty.
    auto billboards = std::move(PredictBillboardList);
    PredictBillboardList.clear();
    for (UIBillboard* billboard : billboards)
        if (billboard) BillboardManager::Instance().RemoveBillboard(billboard);
}

// Null can mean that no tips container exists at the moment, so callers must test the result.
UIItemIconTips* UIManager::ShowItemIconTips(const std::string& id) {
    UIIconTipsContent* content = UIIconTipsContent::Instance();
    return content ? content->ShowTips(id) : nullptr;
}

void UIManager::ClearItemIconTips() {
    if (UIIconTipsContent* content = UIIconTipsContent::Instance()) content->ClearTips();
}
