/*
 * Holds the star map's enhancement counts as plain entries and mirrors them with icons where a
 * grid exists. Changes come in as signed amounts through AddWorldEnhancementStacks, which updates
 * the entry first and then the icon with the same id and side. The grid's children serve as the
 * list of icons, and an icon that reaches 0 puts itself back into the pool. Entries need no grid,
 * so counts can be kept before Build runs.
 */
#include "effects/WorldEnhancementBarStrategy.h"

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

namespace {

// An unset flag reads as false.
std::string Path(const std::shared_ptr<ImagePath>& path) { return path ? path->RelativePath : std::string(); }
}  // namespace

// ---- icon ----

void WorldEnhancementIconStrategy::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({48, 48});
    auto* icon = go.AddComponent<WorldEnhancementIconStrategy>();
    icon->IconFrame = platform::UIFactory::CreateImage("IconFrame", go.transform(), {48, 48});
    icon->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {40, 40});
    icon->Stacks = platform::UIFactory::CreateLabel("Stacks", go.transform(), "", 18, {48, 20});
}

void WorldEnhancementIconStrategy::Init(std::shared_ptr<ItemConfigWorldEnhancement> config, int stacks,
                                        bool isBelongToPlayer) {
    // Row and side come first because the frame is chosen from them. SetStacks comes last: a count
    // of 0 sends the icon to the pool, and nothing may touch it after that.
    ConfigLine = std::move(config);
    IsBelongToPlayer = isBelongToPlayer;
    SetIconFrame();
    SetStacks(stacks);
}

void WorldEnhancementIconStrategy::Init(const std::string& id, int stacks, bool isBelongToPlayer) {
    Init(ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem(id), stacks, isBelongToPlayer);
}

void WorldEnhancementIconStrategy::SetIconFrame() {
    if (IconFrame && ConfigLine)
        IconFrame->SetSprite(Path(IsBelongToPlayer ? ConfigLine->PlayerIconFrame : ConfigLine->OpponentIconFrame));
}

void WorldEnhancementIconStrategy::SetStacks(int count) {
    if (Stacks) Stacks->SetText(std::to_string(count));
    // Stored before the check for 0, so AddWorldEnhancementStacks can work out the next count from
    // it.
    StacksCount = count;
    if (count == 0) {
        Factory::Instance().Destroy(Factory::MainPool, transform());
        // The icon has been handed back, so colour and picture are left alone.
        return;
    }
    if (!ConfigLine) return;
    SetStacksColor(count < 0 ? ConfigLine->NegativeSracksTextColor : ConfigLine->PositiveStacksTextColor);
    // The sign picks the look: -1 shows MinusIcon in the negative colour, 1 shows the normal icon
    // in the positive colour.
    SetIcon(Path(count < 0 ? ConfigLine->MinusIcon : ConfigLine->Icon));
}

void WorldEnhancementIconStrategy::SetStacksColor(platform::Color colour) {
    if (Stacks) Stacks->SetColor(colour);
}

void WorldEnhancementIconStrategy::SetIcon(const std::string& picture) {
    if (Icon) Icon->SetSprite(picture);
}

void WorldEnhancementIconStrategy::OnPointerEnter(platform::PointerEventData&) {
    // Nothing opens while a box is already held, or before Init has supplied a row to describe.
    if (DescBox || !ConfigLine) return;
    const std::string desc = ConfigLine->Desc ? ConfigLine->Desc->ToStringWithObject(this) : "";
    const std::string name = ConfigLine->Name ? ConfigLine->Name->ToString() : "";
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the icon's size is passed along with its position: a 48 by 48 icon gives 24 and 24.
    // Without a rect the offset is zero.
    platform::Vector2 half = rect ? rect->sizeDelta() * 0.5f : platform::Vector2{};
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0},
                                                   Path(ConfigLine->Icon), name, desc, "", 0, 1);
}

void WorldEnhancementIconStrategy::OnPointerExit(platform::PointerEventData&) {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    // Forgetting the box lets the next pointer entry open a new one; OnPointerEnter does nothing
    // while this is set.
    DescBox = nullptr;
}

// Both lookups answer 0 for every id, so they never read the bar's entries.
int WorldEnhancementIconStrategy::GetAnotherBuffStacks(const std::string&) const { return 0; }
int WorldEnhancementIconStrategy::GetWorldEnhancementStacks(const std::string&) const { return 0; }

// ---- bar ----

void WorldEnhancementBarStrategy::Build(platform::Transform* parent) {
    auto& pools = platform::PoolManager::Get();
    // Registered under PrefabName, the name AddNewWorldEnhancement asks the factory for. The check
    // keeps a second Build from registering it again.
    if (!pools.HasTemplate(PrefabName))
        pools.RegisterTemplate(PrefabName, platform::PoolFiller(WorldEnhancementIconStrategy::BuildTemplate));
    auto* go = platform::GameObject::Create("WorldEnhancementBarStrategy", parent);
    platform::RectTransform::GetOrAdd(go);
    Content = go->AddComponent<platform::GridLayoutGroup>();
    Content->SetCellSize({48, 48});
    Content->SetSpacing({4, 4});
}

// Reads the grid's children afresh, so icons that have left it are not listed. Without a grid the
// list is empty.
std::vector<WorldEnhancementIconStrategy*> WorldEnhancementBarStrategy::Icons() const {
    std::vector<WorldEnhancementIconStrategy*> icons;
    if (!Content) return icons;
    platform::Transform* t = Content->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* icon = t->GetChild(i)->gameObject()->GetComponent<WorldEnhancementIconStrategy>())
            icons.push_back(icon);
    return icons;
}

// Returns a pointer into AllWorldEnhancements, or null when the pair is absent. Adding an entry or
// clearing the list can invalidate it, so use it at once and do not store it.
const WorldEnhancementInStrategy* WorldEnhancementBarStrategy::GetWorldEnhancement(const std::string& id,
                                                                                   bool isBelongToPlayer) const {
    for (const auto& e : AllWorldEnhancements)
        if (e.ID == id && e.IsBelongToPlayer == isBelongToPlayer) return &e;
    return nullptr;
}

// A missing entry and an entry at 0 both read as 0.
int WorldEnhancementBarStrategy::GetWorldEnhancementStacks(const std::string& id, bool isBelongToPlayer) const {
    const auto* e = GetWorldEnhancement(id, isBelongToPlayer);
    return e ? e->Stacks : 0;
}

void WorldEnhancementBarStrategy::AddWorldEnhancementStacks(const std::string& id, int stacks, bool isBelongToPlayer) {
    // The lookup is const, but this method is not and the list itself is not const, so writing
    // through the pointer is allowed. Updating in place keeps one entry per id and side.
    if (auto* e = const_cast<WorldEnhancementInStrategy*>(GetWorldEnhancement(id, isBelongToPlayer)))
        e->Stacks += stacks;
    else
        AllWorldEnhancements.push_back({id, stacks, isBelongToPlayer});
    // The icon gets the same signed amount as the entry: 3 with -1 shows 2, and 3 with -3 gives 0,
    // which sends the icon to the pool.
    if (auto* icon = GetIcon(id, isBelongToPlayer))
        icon->SetStacks(icon->StacksCount + stacks);
    else
        AddNewWorldEnhancement(id, stacks, isBelongToPlayer);
}

// Takes the amount as a positive number and adds its negative. Removing 2 of an id that has no
// entry therefore creates one with -2.
void WorldEnhancementBarStrategy::RemoveWorldEnhancementStack(const std::string& id, int stacks,
                                                              bool isBelongToPlayer) {
    AddWorldEnhancementStacks(id, -stacks, isBelongToPlayer);
}

// Makes the icon alone and does not touch the entries; AddWorldEnhancementStacks has already
// recorded the amount.
void WorldEnhancementBarStrategy::AddNewWorldEnhancement(const std::string& id, int stacks, bool isBelongToPlayer) {
    auto row = ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem(id);
    // Without a grid, or for a row that hides its icon, the entry goes on counting with nothing
    // shown.
    if (!Content || !row || MyBool::IsTrue(row->IsHideIcon)) return;
    platform::Transform* t = Factory::Instance().Create(Factory::MainPool, PrefabName, platform::Vector3{},
                                                        platform::Quaternion::identity(), Content->transform());
    if (auto* icon = t ? t->gameObject()->GetComponent<WorldEnhancementIconStrategy>() : nullptr)
        icon->Init(row, stacks, isBelongToPlayer);
    UIManager::Instance().ForceRebuildLayoutImmediate(Content->transform());
}

WorldEnhancementIconStrategy* WorldEnhancementBarStrategy::GetIcon(const std::string& id,
                                                                   bool isBelongToPlayer) const {
    auto icons = Icons();
    // Searches from the last icon to the first, so the newest child wins if two fit. Icons without
    // a row are passed over.
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        if ((*it)->ConfigLine && (*it)->ConfigLine->ID == id && (*it)->IsBelongToPlayer == isBelongToPlayer)
            return *it;
    return nullptr;
}

// Takes away just the icon; the entry and its stacks remain and still count in
// GetWorldEnhancementStacks.
void WorldEnhancementBarStrategy::RemoveWorldEnhancementIcon(const std::string& id, bool isBelongToPlayer) {
    if (auto* icon = GetIcon(id, isBelongToPlayer)) Factory::Instance().Destroy(Factory::MainPool, icon->transform());
}

void WorldEnhancementBarStrategy::Clear() {
    // Icons() is a separate list, so icons leaving the grid do not disturb the loop. Without a
    // grid it is empty and just the entries go.
    for (auto* icon : Icons()) Factory::Instance().Destroy(Factory::MainPool, icon->transform());
    AllWorldEnhancements.clear();
}
