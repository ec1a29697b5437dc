// Unlocking items: the rows an event unlocks, one acquisition with its set items, sound and
// notices, and the items every profile or every guide player gets.
#include <sstream>

#include "battle/StageManager.h"
#include "campaign/EUnlockItem.h"
#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelMainMenu.h"
#include "rewards/UIPanelItems.h"
#include "save/UserData.h"
#include "ui/UIManager.h"

namespace {

// The rows of the item table in table order, without the fallback row.
template <class F>
void ForEachRow(F&& visit) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!table) return;
    // The visitor runs inside the walk of the table. It may change the profile, as AcquireItem
    // does, but it must not add or remove table rows.
    for (const auto& [id, row] : table->GetAllItems())
        if (row && id != "default") visit(row);
}

// Splits a set's target text at '&' and drops empty pieces: "a&&b" gives a and b, and empty text
// gives no parts.
std::vector<std::string> SplitSet(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '&');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

void PlayUnlockSound(const ItemConfigItem& row) {
    if (row.UnlockSFX) row.UnlockSFX->Play(nullptr);
}

bool IsCodexVisible() {
    // A panel that does not exist counts as not visible.
    UIPanelItems* codex = UIPanelItems::Get();
    return codex && codex->IsVisible();
}

}  // namespace

void ItemManager::UnlockItem(const std::string& unlock, const std::string& param) {
    ForEachRow([&](const std::shared_ptr<ItemConfigItem>& row) {
        const std::string prerequisite = MyString::ToText(row->Prerequisite);
        const std::string target = MyString::ToText(row->PrerequisiteTarget);
        // An empty target accepts whatever param the event brings. A row with BuildStructure and
        // target "x" is granted when structure "x" is built and not for another id. A row without
        // prerequisite text is not matched here, even if unlock is empty.
        if (!prerequisite.empty() && prerequisite == unlock && (target.empty() || target == param))
            AcquireItem(row->ID, true, true);
    });
}

void ItemManager::AcquireItem(const std::string& id, bool isNewGet, bool isPlayUnlockSFX) {
    // Logged before any test, so requests that are turned down below are recorded as well.
    AcquiredItems.push_back({id, isNewGet, isPlayUnlockSFX});
    if (!UserData::Data) return;
    // An owned item leaves here without a save, a sound or an event, which makes repeated unlocks
    // of the same item harmless to its EXP.
    if (IsHaveItem(id)) {
        auto& strategy = StrategyManager::Instance();
        if ((StageManager::Instance().IsInStage || strategy.IsInStrategy()) && strategy.IsInGuideGalaxy())
            ShowItemIconTips(id);
        return;
    }
    auto row = ActiveRow(id);
    if (!row) return;
    // The record must be in the profile before AddSetItems runs, because that tests ownership and
    // this item may be the last part of a set.
    UserData::Data->AddItem(std::make_shared<ItemData>(0, id));
    if (isNewGet) UserData::Data->NewUnlockItems.push_back(id);
    AddSetItems(isPlayUnlockSFX);
    // One save covers the item, its place on the new list and the sets it completed. It comes
    // before the notices, so listeners run with the profile already written.
    UserData::Save();
    if (isPlayUnlockSFX) PlayUnlockSound(*row);
    ShowItemIconTips(id);
    SendNewUnlockItemEvent();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ItemAcquired, id);
}

// Adds the set items whose parts are all owned. With target "a&b" and a already owned, acquiring b
// grants the set. They go straight into the profile, without an entry in AcquiredItems, a new
// mark, a notice or an event of their own. The caller must have checked that a profile exists and
// must save afterwards.
void ItemManager::AddSetItems(bool isPlayUnlockSFX) {
    // Ownership is tested as the walk goes: a set completed earlier in it counts for a later one.
    ForEachRow([&](const std::shared_ptr<ItemConfigItem>& row) {
        if (!MyBool::IsTrue(row->IsActive) ||
            MyString::ToText(row->Prerequisite) != NameOf(EUnlockItem::Suit) || IsHaveItem(row->ID))
            return;
        const std::vector<std::string> parts = SplitSet(MyString::ToText(row->PrerequisiteTarget));
        // Without this test a set with no parts would pass the loop below and be granted at once.
        if (parts.empty()) return;
        for (const std::string& part : parts)
            if (!IsHaveItem(part)) return;
        UserData::Data->AddItem(std::make_shared<ItemData>(0, row->ID));
        if (isPlayUnlockSFX) PlayUnlockSound(*row);
    });
}

void ItemManager::ShowItemIconTips(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!table || !table->IsIDExist(id)) return;
    const std::string prerequisite = MyString::ToText(table->GetItem(id)->Prerequisite);
    // Rows without prerequisite text, such as starting items, are acquired without a notice.
    if (prerequisite.empty()) return;
    const bool isEndOfRun = prerequisite == NameOf(EUnlockItem::FinishGameWithProfession) ||
                            prerequisite == NameOf(EUnlockItem::FinishGuide);
    // While the item panel is visible, neither kind of notice is shown.
    if (IsCodexVisible()) return;
    if (!isEndOfRun) {
        // The small tip is held back while the main menu is open; the end-of-run strip below needs
        // the menu to exist and is dropped otherwise.
        if (!UIPanelMainMenu::IsPanelMainMenuOpen()) UIManager::Instance().ShowItemIconTips(id);
    } else if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) {
        menu->ShowNewUnlockItem(id);
    }
}

void ItemManager::AcquireInitItems() {
    // A new profile gets them all in one go: one write, not one per item.
    UserData::SaveOnceAfter([&] {
        // Passes isNewGet as false, so starting items stay off the new list, though their sounds
        // are still asked for. Items already owned are turned away by AcquireItem, so a second
        // call adds just the missing ones.
        ForEachRow([&](const std::shared_ptr<ItemConfigItem>& row) {
            if (!Util::IsValid(row->Prerequisite)) AcquireItem(row->ID, false, true);
        });
    });
}

void ItemManager::AcquireGuideItems() {
    // Selects by type and ignores the prerequisite, so guide items are granted whatever would
    // normally unlock them.
    ForEachRow([&](const std::shared_ptr<ItemConfigItem>& row) {
        if (MyString::ToText(row->Type) == "Guide") AcquireItem(row->ID, true, true);
    });
}
