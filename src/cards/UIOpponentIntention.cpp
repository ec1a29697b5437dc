/*
 * Builds the panel that shows what the opponent intends and keeps its row of widgets in order.
 * Build creates the nodes and stores them on the singleton, so it must run before widgets can
 * appear; until then spawning yields nothing. No separate list of widgets is kept: the children of
 * the content node are the list, and queries, ordering and counting read them afresh. Widgets come
 * from and return to the main pool through Spawn and Despawn. A host component on the panel drives
 * the per-frame work and forwards the guide and end-turn events to the singleton.
 */
#include "cards/UIOpponentIntention.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/UIItemIntention.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/MyBool.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/FixedWidthContainer.h"
#include "ui/UIPanelBase.h"
#include "ui/UIPieces.h"

namespace {
constexpr const char* kItemTemplate = "UIItemIntention";

// Ties the list to its panel's life and frames, and hears the guide and end-turn events for it.
class IntentionListHost : public platform::Component {
protected:
    // Both subscriptions are tied to this component's address, so each one needs its matching
    // removal in OnDestroy.
    void Awake() override {
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfIntention, this, &IntentionListHost::OnGuide);
        bus.AddListener(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn, this, &IntentionListHost::OnEndTurn);
    }
    void OnDestroy() override {
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowGuideOfIntention, this, &IntentionListHost::OnGuide);
        bus.RemoveListener(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn, this, &IntentionListHost::OnEndTurn);
        // CenterNode is a plain pointer, unlike the weak handles beside it, so it has to be
        // cleared by hand when the panel goes. GetIntentionPosition then falls back to the zero
        // vector instead of reading a dead node.
        if (UIOpponentIntention::HasInstance()) UIOpponentIntention::Instance().CenterNode = nullptr;
    }
    void Update() override {
        UIOpponentIntention::Instance().Update();
        FitRowToTheScreen();
    }

private:
    // The stage's objectives stand at the top right, kObjectiveInset from the screen's right edge to
    // their left: the centred row keeps as far from both edges, and packs its cards closer on a
    // narrower screen rather than run over the objective's words.
    static constexpr float kObjectiveInset = 416;
    static constexpr float kRowWidth = 900;
    // Takes the inset off both sides and clamps the rest: a panel 1920 wide leaves 1088 and gets
    // the full 900, one 1440 wide gets 608, and one 900 wide would leave 68 and gets the minimum
    // of 120.
    void FitRowToTheScreen() {
        auto* content = UIOpponentIntention::Instance().IntentionContent.Get();
        // The host sits on the list's root, so its parent is the panel that gives the screen
        // width. Putting another node between them would change what is measured.
        platform::Transform* panel = transform()->parent();
        auto* screen = panel ? platform::RectTransform::Of(panel->gameObject()) : nullptr;
        // A width of zero gives nothing to fit to, so the row keeps its size until a later frame.
        if (!content || !screen || screen->rect().width <= 0) return;
        const float width = std::clamp(screen->rect().width - 2 * kObjectiveInset, 120.0f, kRowWidth);
        // This runs each frame, so the size is written only when the width really differs; the
        // height is kept.
        if (content->sizeDelta().x != width) content->SetSizeDelta({width, content->sizeDelta().y});
    }
    void OnGuide(bool isShow) { UIOpponentIntention::Instance().OnShowGuideOfIntention(isShow); }
    void OnEndTurn() { UIOpponentIntention::Instance().OnClickBtnEndTurn(); }
};

platform::RectTransform* Node(const char* name, platform::Transform* parent, platform::Vector2 pos) {
    auto* rect = platform::UIFactory::CreateObject(name, parent);
    rect->SetAnchoredPosition(pos);
    return rect;
}
}  // namespace

void UIOpponentIntention::Build(platform::Transform* layer) {
    auto& pools = platform::PoolManager::Get();
    // The pool outlives a single panel build, so the template is registered only if an earlier
    // build has not done it.
    if (!pools.HasTemplate(kItemTemplate))
        pools.RegisterTemplate(std::string(kItemTemplate), platform::PoolFiller(UIItemIntention::BuildTemplate));
    auto* view = platform::UIView::Create("Panel", "PanelPlayerOpponentHand", layer, false);
    view->gameObject()->AddComponent<UIPanelBaseCore>();
    // The opponent's hand shows as its intentions whenever the battle's layers do.
    view->ResetTo(platform::ViewState::Visible);
    auto* panel = view->transform();
    // The opponent's card objects wait here, out of sight behind the list.
    auto* hand = Node("HandContainer", panel, {0, 760});
    hand->SetSizeDelta({600, 200});
    auto* handFit = hand->gameObject()->AddComponent<FixedWidthContainer>();
    handFit->Group = hand->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    auto& list = Instance();
    auto* root = Node("UIOpponentIntention", panel, {0, 320});
    root->gameObject()->AddComponent<IntentionListHost>();
    list.CenterNode = Node("CenterNode", root->transform(), {0, 0});
    auto* title = UIPieces::AddImage(root->transform(), "IntentionTitleBG", {400, 40});
    title->SetSprite("ui/intention_title_bg.png");
    platform::RectTransform::Of(title->gameObject())->SetAnchoredPosition({0, 90});
    // Starts hidden; Update turns it on once the row has a widget.
    title->gameObject()->SetActive(false);
    list.IntentionTitleBG = title->gameObject();
    auto* content = Node("IntentionContent", root->transform(), {0, 0});
    content->SetSizeDelta({900, 120});
    auto* row = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    auto* fit = content->gameObject()->AddComponent<FixedWidthContainer>();
    // The container adjusts this same layout group, so the width set by FitRowToTheScreen and the
    // spacing work on one row.
    fit->Group = row;
    fit->MinSpacing = 12;
    list.IntentionContent = content;
    list.IntentionIconContainer = Node("IntentionIconContainer", root->transform(), {0, 0});
    auto* guide = Node("GuideIntention", root->transform(), {0, -90});
    guide->gameObject()->SetActive(false);
    list.GuideIntention = guide->gameObject();
}

// Returns a widget that is not yet initialised: both AddIntention overloads call Init on it
// straight away. The result is null when the content node is gone or the pool gives no object.
UIItemIntention* UIOpponentIntention::Spawn() {
    auto* content = IntentionContent.Get();
    if (!content) return nullptr;
    platform::Transform* t = Factory::Instance().Create(Factory::MainPool, kItemTemplate, content->transform()->position(),
                                                        platform::Quaternion::identity(), content->transform());
    return t ? t->gameObject()->GetComponent<UIItemIntention>() : nullptr;
}

void UIOpponentIntention::Despawn(UIItemIntention* item) {
    if (item) Factory::Instance().Destroy(Factory::MainPool, item->transform());
}

// Collects the active children in sibling order, which is the display order. The result is a
// separate vector, so callers can despawn widgets while walking it without upsetting the child
// indices.
std::vector<UIItemIntention*> UIOpponentIntention::GetIntentions() const {
    std::vector<UIItemIntention*> items;
    auto* content = IntentionContent.Get();
    if (!content) return items;
    platform::Transform* parent = content->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        platform::Transform* child = parent->GetChild(i);
        // An inactive child does not count as a shown intention, so it is left out of the order,
        // the count and the title's visibility.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* item = child->gameObject()->GetComponent<UIItemIntention>()) items.push_back(item);
    }
    return items;
}

void UIOpponentIntention::AddIntention(Card* card) {
    if (!card || !IntentionContent.Get()) return;
    // A card without a config row still gets a widget; only a row that says so suppresses it.
    if (card->ConfigLine && MyBool::ToBool(card->ConfigLine->IsNotCreateIntention)) return;
    // Taken before Spawn, so the new widget is not compared with itself.
    std::vector<UIItemIntention*> others = GetIntentions();
    UIItemIntention* item = Spawn();
    if (!item) return;
    item->Init(card);
    // Last place is the default, kept when no other widget has a higher priority. Equal priorities
    // do not move it, which preserves the order of arrival.
    item->transform()->SetAsLastSibling();
    const int priority = item->GetPriority();
    for (UIItemIntention* other : others)
        if (other->GetPriority() > priority) {
            // Takes the place of the first widget with a higher priority. With priorities 1, 3, 3
            // in the row, a new 2 goes to the place of the first 3. The sibling index is asked of
            // that widget because skipped children make it differ from the position in the vector.
            item->transform()->SetSiblingIndex(other->transform()->GetSiblingIndex());
            break;
        }
}

void UIOpponentIntention::AddIntention(const platform::Sprite* icon, const std::string& text,
                                       const std::string& customInfo) {
    // Uses no priority, so the widget simply stays at the end of the row as it is now. A missing
    // icon becomes an empty image path.
    UIItemIntention* item = Spawn();
    if (!item) return;
    item->Init(icon ? icon->imagePath : std::string(), text, customInfo);
    item->transform()->SetAsLastSibling();
}

// A null card, or one that has no widget, changes nothing.
void UIOpponentIntention::RemoveIntention(Card* card) {
    if (UIItemIntention* item = card ? GetCardIntention(card) : nullptr) Despawn(item);
}

void UIOpponentIntention::ClearAllNullIntention() {
    std::vector<UIItemIntention*> items = GetIntentions();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (!(*it)->Owner.Get()) Despawn(*it);
}

UIItemIntention* UIOpponentIntention::GetCardIntention(Card* card) const {
    // The check for a null card matters: widgets without a card have a null Owner too and would
    // otherwise match it.
    for (UIItemIntention* item : GetIntentions())
        if (card && item->Owner.Get() == card) return item;
    return nullptr;
}

// Falls back from the widget to the centre node, and without a panel to the zero vector, so
// callers always get a position.
platform::Vector3 UIOpponentIntention::GetIntentionPosition(const UIItemIntention* intention) const {
    if (intention) return intention->transform()->position();
    return CenterNode ? CenterNode->transform()->position() : platform::Vector3();
}

int UIOpponentIntention::GetIntentionCount() const {
    return static_cast<int>(GetIntentions().size());
}

void UIOpponentIntention::ClearIntention() {
    for (UIItemIntention* item : GetIntentions()) Despawn(item);
}

void UIOpponentIntention::OnShowGuideOfIntention(bool isShow) {
    if (auto* guide = GuideIntention.Get()) guide->SetActive(isShow);
}

void UIOpponentIntention::OnClickBtnEndTurn() {
    OnShowGuideOfIntention(false);
}

// The host calls this each frame, so code that adds or removes widgets does not have to keep the
// title in step.
void UIOpponentIntention::Update() {
    if (auto* title = IntentionTitleBG.Get()) title->SetActive(GetIntentionCount() > 0);
}
