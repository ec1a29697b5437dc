/*
 * Keeps the battle screen's icons in step with the world enhancements held by the sides. Build
 * makes two icon grids and registers the pooled icon; later calls take an instance, find its icon
 * by row, side and shown count, and change or remove that icon. No list of icons is stored: the
 * children of the grids are read anew for each search. An icon shares ownership of its instance
 * and listens to its trigger event from Init until it is despawned or given another instance.
 */
#include "effects/WorldEnhancementBar.h"

#include "battle/Player.h"
#include "core/Factory.h"
#include "data/ImagePath.h"
#include "data/tables/CardTables.h"
#include "effects/WorldEnhancement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIView.h"
#include "ui/UIBuffDescBox.h"
#include "ui/UIManager.h"

namespace {

std::string Path(const std::shared_ptr<ImagePath>& path) { return path ? path->RelativePath : std::string(); }

// Reads the grid's children in order and skips those without the icon component. A grid that is
// not built yet gives an empty list.
std::vector<WorldEnhancementIcon*> IconsOf(const platform::GridLayoutGroup* group) {
    std::vector<WorldEnhancementIcon*> icons;
    if (!group) return icons;
    platform::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* icon = t->GetChild(i)->gameObject()->GetComponent<WorldEnhancementIcon>()) icons.push_back(icon);
    return icons;
}

// A row of icons whose top-left corner sits at `at` from the top-left of the screen.
platform::GridLayoutGroup* Group(const char* name, platform::Transform* parent, platform::Vector2 at) {
    auto* go = platform::GameObject::Create(name, parent);
    auto* rect = platform::RectTransform::GetOrAdd(go);
    // Anchor and pivot are both the top-left corner, so a negative y in `at` moves the row down
    // from the top edge.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({400, 52});
    rect->SetAnchoredPosition(at);
    auto* grid = go->AddComponent<platform::GridLayoutGroup>();
    grid->SetCellSize({48, 48});
    grid->SetSpacing({4, 4});
    return grid;
}

}  // namespace

// ---- icon ----

void WorldEnhancementIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({48, 48});
    auto* icon = go.AddComponent<WorldEnhancementIcon>();
    icon->IconFrame = platform::UIFactory::CreateImage("IconFrame", go.transform(), {48, 48});
    icon->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {40, 40});
    icon->Stacks = platform::UIFactory::CreateLabel("Stacks", go.transform(), "", 18, {48, 20});
}

void WorldEnhancementIcon::Init(WorldEnhancement* worldEnhancement) {
    // Must run while Owner is still the previous instance; otherwise that instance would keep a
    // listener that points at this icon.
    StopListeningToOwner();
    // shared_from_this needs an instance already owned by a shared_ptr. The icon then keeps the
    // instance alive until it is despawned or set up again.
    Owner = worldEnhancement ? worldEnhancement->shared_from_this() : nullptr;
    if (!Owner) return;
    // The unit buff icon's pulse plays each time the instance reacts.
    Owner->EventOnWorldEnhancementTrigger.AddListener(
        {GameEventListenerKey::Of(this, &BuffIcon::OnBuffTrigger), [this] { BuffIcon::OnBuffTrigger(); }, {}, false});
    // Master and the row have to be in place before SetIconFrame, which picks the frame from both.
    Master = Owner->Owner;
    Init(Owner->ConfigLine, Owner->StackCount.GetValue());
    SetIconFrame();
}

void WorldEnhancementIcon::Init(std::shared_ptr<ItemConfigWorldEnhancement> config, int stacks) {
    ConfigLine = std::move(config);
    // The base class has its own ConfigLine, hidden by the one here, so both are set; base code
    // would otherwise still see the row of an earlier use.
    BuffIcon::ConfigLine = ConfigLine;
    SetStacks(stacks);
}

void WorldEnhancementIcon::SetIconFrame() {
    if (!IconFrame || !ConfigLine) return;
    // An icon without a side gets the opponent's frame, the same choice GetContent makes for a
    // missing player.
    const bool human = Master && Master->PlayerOwnership == EPlayerOwnership::Player;
    IconFrame->SetSprite(Path(human ? ConfigLine->PlayerIconFrame : ConfigLine->OpponentIconFrame));
}

void WorldEnhancementIcon::SetStacks(int count) {
    // The count is stored even when there is no label or row, because Match compares it with the
    // instance's counter.
    StacksCount = count;
    if (Stacks) Stacks->SetText(std::to_string(count));
    if (!ConfigLine) return;
    // Zero counts as positive: -2 takes the negative colour and MinusIcon, while 0 and 2 take the
    // positive colour and the normal icon.
    SetStacksColor(count < 0 ? ConfigLine->NegativeSracksTextColor : ConfigLine->PositiveStacksTextColor);
    // No mini icon on the side bar: the picture is set directly.
    if (Icon) Icon->SetSprite(Path(count < 0 ? ConfigLine->MinusIcon : ConfigLine->Icon));
}

void WorldEnhancementIcon::OnPointerEnter(platform::PointerEventData&) {
    // One box per icon: while one is held, entering again opens no second.
    if (DescBox) return;
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelBuffDesc");
    platform::Transform* t = Factory::Instance().Create(Factory::MainPool, DescBoxPrefabName, transform()->position(),
                                                        platform::Quaternion::identity(),
                                                        panel ? panel->transform() : nullptr);
    DescBox = t ? t->gameObject()->GetComponent<UIBuffDescBox>() : nullptr;
    if (DescBox) DescBox->Init(this, Master);
}

int WorldEnhancementIcon::GetAnotherBuffStacks(const std::string&) const { return 0; }

// Asks the side rather than reading this icon's own count; an icon without a side answers 0.
int WorldEnhancementIcon::GetWorldEnhancementStacks(const std::string& id) const {
    return Master ? Master->GetWorldEnhancementStacks(id) : 0;
}

void WorldEnhancementIcon::StopListeningToOwner() {
    // The key has to be built from the same object and method as in Init, since it is what
    // identifies the listener to remove.
    if (Owner) Owner->EventOnWorldEnhancementTrigger.RemoveListener(GameEventListenerKey::Of(this, &BuffIcon::OnBuffTrigger));
}

void WorldEnhancementIcon::OnDespawned() {
    // Needs Owner, so it comes before the reset. Dropping Owner afterwards keeps an icon waiting
    // in the pool from holding an ended instance alive.
    StopListeningToOwner();
    Owner = nullptr;
    BuffIcon::OnDespawned();
}

// ---- bar ----

WorldEnhancementBar* WorldEnhancementBar::Build(platform::Transform* parent) {
    auto& pools = platform::PoolManager::Get();
    // The template is registered once, however often a bar is built. AddNewWorldEnhancement
    // creates icons by PrefabName, whose default is this same text, so the two must stay equal.
    if (!pools.HasTemplate("WorldEnhancementIcon"))
        pools.RegisterTemplate(std::string("WorldEnhancementIcon"), platform::PoolFiller(WorldEnhancementIcon::BuildTemplate));
    auto* go = platform::GameObject::Create("WorldEnhancementBar", parent);
    auto* rect = platform::RectTransform::GetOrAdd(go);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* bar = go->AddComponent<WorldEnhancementBar>();
    // The human side's icons under the opponent's, both along the top-left edge.
    bar->OpponentContent = Group("OpponentContent", go->transform(), {16, -16});
    // The upper row starts 16 below the top and is 52 high, so it ends at 68; starting at 72
    // leaves a gap of 4.
    bar->PlayerContent = Group("PlayerContent", go->transform(), {16, -72});
    Instance = bar;
    return bar;
}

void WorldEnhancementBar::OnDestroy() {
    // Another bar may have been built before this one is destroyed; the check keeps its pointer in
    // place.
    if (Instance == this) Instance = nullptr;
}

platform::GridLayoutGroup* WorldEnhancementBar::GetContent(const Player* player) const {
    return player && player->PlayerOwnership == EPlayerOwnership::Player ? PlayerContent : OpponentContent;
}

void WorldEnhancementBar::AddNewWorldEnhancement(WorldEnhancement* worldEnhancement) {
    platform::GridLayoutGroup* group = worldEnhancement ? GetContent(worldEnhancement->Owner) : nullptr;
    if (!group) return;
    platform::Transform* t = Factory::Instance().Create(Factory::MainPool, PrefabName, platform::Vector3{},
                                                        platform::Quaternion::identity(), group->transform());
    if (auto* icon = t ? t->gameObject()->GetComponent<WorldEnhancementIcon>() : nullptr) icon->Init(worldEnhancement);
    UIManager::Instance().ForceRebuildLayoutImmediate(group->transform());
}

// Finds the icon whose row, side and shown count equal the instance's. With two instances of one
// row on one side holding 3 and 5, the count is what picks the right icon. If several icons fit,
// the last one in the group wins.
WorldEnhancementIcon* WorldEnhancementBar::Match(const WorldEnhancement* we) const {
    WorldEnhancementIcon* found = nullptr;
    if (!we || !we->ConfigLine) return nullptr;
    InverseForeach([&](WorldEnhancementIcon* icon) {
        // InverseForeach cannot be stopped early, so `!found` keeps the first hit and ignores
        // later ones.
        if (!found && icon->ConfigLine && icon->ConfigLine->ID == we->ConfigLine->ID && icon->Master == we->Owner &&
            icon->StacksCount == we->StackCount.GetValue())
            found = icon;
    });
    return found;
}

// Call it while the instance's counter still has its old value. With 3 stacks and n = 2, the icon
// showing 3 goes to 5; had the counter already moved to 5, no icon showing 3 would match.
void WorldEnhancementBar::AddWorldEnhancementStacks(WorldEnhancement* worldEnhancement, int n) {
    if (auto* icon = Match(worldEnhancement)) icon->SetStacks(icon->StacksCount + n);
}

// `n` is the amount taken, given as a positive number. An icon that reaches 0 stays on the bar
// until RemoveWorldEnhancementIcon is called.
void WorldEnhancementBar::RemoveWorldEnhancementStack(WorldEnhancement* worldEnhancement, int n) {
    if (auto* icon = Match(worldEnhancement)) icon->SetStacks(icon->StacksCount - n);
}

void WorldEnhancementBar::RemoveWorldEnhancementIcon(WorldEnhancement* worldEnhancement) {
    if (auto* icon = Match(worldEnhancement)) Factory::Instance().Destroy(Factory::MainPool, icon->transform());
}

void WorldEnhancementBar::Clear() {
    // Walks a separate list, so icons leaving the grids do not disturb the loop.
    for (auto* icon : GetAllIconList()) Factory::Instance().Destroy(Factory::MainPool, icon->transform());
}

void WorldEnhancementBar::InverseForeach(const std::function<void(WorldEnhancementIcon*)>& call) const {
    for (const auto* group : {OpponentContent, PlayerContent}) {
        // The group's icons are copied before the calls start, so `call` may take the current icon
        // out of the grid without shifting the rest.
        auto icons = IconsOf(group);
        for (auto it = icons.rbegin(); it != icons.rend(); ++it) call(*it);
    }
}

std::vector<WorldEnhancementIcon*> WorldEnhancementBar::GetAllIconList() const {
    std::vector<WorldEnhancementIcon*> icons;
    InverseForeach([&](WorldEnhancementIcon* icon) { icons.push_back(icon); });
    return icons;
}

// Unlike Match, this ignores the count, so with several instances of one row on a side it returns
// the last icon in the group.
WorldEnhancementIcon* WorldEnhancementBar::GetIcon(const std::string& id, const Player* owner) const {
    WorldEnhancementIcon* found = nullptr;
    InverseForeach([&](WorldEnhancementIcon* icon) {
        if (!found && icon->ConfigLine && icon->ConfigLine->ID == id && icon->Master == owner) found = icon;
    });
    return found;
}
