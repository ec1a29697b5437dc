// The unit's buffs, its property counters and the buff information shown beside it.
#include <algorithm>
#include <memory>
#include <utility>

#include "battle/Player.h"
#include "battle/UIUnitInfoContent.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "effects/BuffContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "ui/UIManager.h"
#include "units/Unit.h"

namespace {
// Puts the side back into the state it left, then runs the caller's callback. Every buff step
// makes one, so its block is reused.
struct BackToState : platform::SmallBlockNew<BackToState> {
    Player* owner;
    std::string remembered;
    std::function<void()> callback;
    // The state is restored before the callback runs, so the caller's next step finds the side as
    // it was before the wait and may change it again.
    void operator()() const {
        owner->ChangePlayerState(remembered);
        if (callback) callback();
    }
};

// Holds the side in the wait state while an asynchronous buff step runs.
std::function<void()> HoldSide(Player* owner, std::function<void()> callback) {
    // A unit without a side has no state to hold, so the callback passes through unchanged.
    if (!owner) return callback;
    std::string remembered = owner->EnterWaitBracket();
    // The empty braces initialise the SmallBlockNew base, and the other values follow in field
    // order.
    return BackToState{{}, owner, std::move(remembered), std::move(callback)};
}

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}
}  // namespace

// ---- buffs ----

void Unit::TriggerBuff(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args) {
    // When nothing can be triggered, the side's state is not touched and the callback runs at
    // once.
    if (IsDead() || !BuffContainer) return Run(callback);
    BuffContainer->TryTrigger(eventName, HoldSide(Owner, std::move(callback)), std::move(args));
}

void Unit::AddBuff(Player* giver, const std::string& id, int stack, std::function<void()> callback) {
    // Every refusal still runs the callback, so callers cannot tell from it whether the buff was
    // added.
    if (IsDead() || !IsReadyToAddBuff || !IsCanAddSpecificBuff(id) || stack == 0 || !BuffContainer)
        return Run(callback);
    // A negative amount turns into a removal: -2 removes two stacks. The two methods cannot call
    // each other endlessly, since the sign is positive after the first hand-over.
    if (stack < 0) return ReduceBuff(giver, id, -stack, std::move(callback));
    BuffContainer->AddBuff(giver, id, stack, HoldSide(Owner, std::move(callback)));
}

void Unit::ReduceBuff(Player* giver, const std::string& id, int stack, std::function<void()> callback) {
    if (IsDead() || stack == 0 || !BuffContainer) return Run(callback);
    // A negative removal is an addition and so has to pass AddBuff's readiness and immunity
    // checks, which a plain removal skips.
    if (stack < 0) return AddBuff(giver, id, -stack, std::move(callback));
    BuffContainer->RemoveBuff(giver, id, stack, HoldSide(Owner, std::move(callback)));
}

void Unit::DispelAllSpecificBuffs(Player* giver, std::function<bool(const Buff&)> check,
                                  std::function<void()> callback) {
    // IDs and stack counts are collected first, because removing buffs would change the list being
    // walked.
    std::vector<std::pair<std::string, int>> records;
    if (BuffContainer) {
        const auto& buffs = BuffContainer->BuffList;
        for (auto it = buffs.rbegin(); it != buffs.rend(); ++it)
            if (*it && (*it)->ConfigLine && (!check || check(**it)))
                records.emplace_back((*it)->ConfigLine->ID, (*it)->StackCount.GetValue());
    }
    if (records.empty()) return Run(callback);
    // Counts one completion per removed buff: with three records, the callback runs after the
    // third ReduceBuff reports back.
    auto left = std::make_shared<std::size_t>(records.size());
    auto counted = [left, callback = std::move(callback)] {
        if (--*left == 0) Run(callback);
    };
    for (const auto& [id, stacks] : records) ReduceBuff(giver, id, stacks, counted);
}

int Unit::GetBuffStacks(const std::string& id) const {
    if (IsDead() || !BuffContainer) return 0;
    return BuffContainer->GetBuffStacks(id);
}

bool Unit::IsCanAddSpecificBuff(const std::string& id) const {
    auto row = ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id);
    std::optional<bool> isDebuff = row && row->IsDebuff ? row->IsDebuff->TBool() : std::nullopt;
    // The flag has three states. A buff with no row or no clear answer is neither buff nor debuff,
    // so neither immunity blocks it.
    if (!isDebuff) return true;
    return *isDebuff ? IsCanAddDebuff() : IsCanAddBuff();
}

bool Unit::IsCanAddBuff() const {
    return !IsPropertyExist(CommonValue::IsCannotAddBuff);
}

bool Unit::IsCanAddDebuff() const {
    return !IsPropertyExist(CommonValue::IsCannotAddDebuff);
}

std::vector<std::shared_ptr<Buff>> Unit::GetBuffsContainAllTags(const std::vector<std::string>& tags,
                                                                Unit* target) {
    std::vector<std::shared_ptr<Buff>> found;
    if (!BuffContainer) return found;
    for (const auto& buff : BuffContainer->BuffList) {
        const auto& row = buff ? buff->ConfigLine : nullptr;
        // Buffs without a valid name and description are left out, even if their tags match.
        if (!row || !Util::IsValid(row->Name) || !Util::IsValid(row->Desc)) continue;
        std::vector<std::string> own = row->GetTags(this, target);
        if (own.empty()) continue;
        // An empty request is met by every buff that reaches this point, that is, by those with at
        // least one tag of their own.
        bool hasAll = std::ranges::all_of(tags, [&](const std::string& tag) {
            return std::ranges::find(own, tag) != own.end();
        });
        if (hasAll) found.push_back(buff);
    }
    return found;
}

// ---- properties ----

void Unit::AddProperty(const std::string& name, bool isAdd) {
    if (isAdd)
        AddProperties(name, 1);
    else
        RemoveProperty(name);
}

void Unit::RemoveProperty(const std::string& name) {
    RemoveProperties(name, 1);
}

// Properties are counted, not switched, so several sources can hold the same one. After two
// additions and one removal the count is 1 and the property still exists.
void Unit::AddProperties(const std::string& name, int count) {
    PropertiesDict[name] += count;
}

// The count may fall below zero, and a later addition must then make up for it: from -1, adding
// one gives 0, which does not count as existing.
void Unit::RemoveProperties(const std::string& name, int count) {
    PropertiesDict[name] -= count;
}

int Unit::RemoveAllSpecificProperties(const std::string& name) {
    int& count = PropertiesDict[name];
    // Returns the old count while setting it to 0, so a caller can put the same amount back later.
    return std::exchange(count, 0);
}

bool Unit::IsPropertyExist(const std::string& name) const {
    return PropertiesDict[name] > 0;
}

void Unit::ClearProperties() {
    PropertiesDict.Clear();
}

std::string Unit::GetPropertyStartWith(const std::string& prefix) const {
    // Removed properties stay in the dictionary with a count of 0, so the count has to be tested
    // as well as the prefix. The first match in the dictionary's order wins.
    for (const auto& [name, count] : PropertiesDict)
        if (count > 0 && name.starts_with(prefix)) return name;
    return {};
}

// ---- buff information beside the unit ----

void Unit::HideBuffInfoAsideUnit() {
    // A value at or below -100 means that no countdown is running, so hiding also cancels a
    // display that is still pending.
    UnitInfoContentTimer = -999;
    if (!UnitInfoContent) return;
    // The member is cleared before the content is torn down, so nothing reached from there finds
    // it still set.
    UIUnitInfoContent* shown = std::exchange(UnitInfoContent, nullptr);
    shown->Clear();
    Factory::Instance().Destroy(shown->transform());
}

void Unit::ShowBuffInfoAsideUnit() {}

void Unit::ShowBuffInfoAsideUnitInstantly() {
    // Removes the earlier content first, so the unit has at most one, and refreshes the list if it
    // was already shown.
    HideBuffInfoAsideUnit();
    std::vector<std::string> ids;
    if (BuffContainer) {
        const auto& buffs = BuffContainer->BuffList;
        for (auto it = buffs.rbegin(); it != buffs.rend(); ++it)
            if (*it && (*it)->ConfigLine && Util::IsValid((*it)->ConfigLine->Name))
                ids.push_back((*it)->ConfigLine->ID);
    }
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelKeyword");
    platform::Transform* t = Factory::Instance().Create("UnitInfoContent", panel ? panel->transform() : nullptr);
    auto* content = t ? t->gameObject()->GetComponent<UIUnitInfoContent>() : nullptr;
    if (!content) return;
    content->ShowBuffs(ids, this);
    auto settings = ConfigGlobalSetting::GetConfig();
    // Without settings the content is placed at the unit's position with no offset.
    platform::Vector2 offset = settings ? settings->UnitBuffInfoContentUIOffset : platform::Vector2{};
    content->Init(transform()->position(), {offset.x, offset.y, 0});
    UnitInfoContent = content;
}

void Unit::UpdateBuffInfoCountdown(float deltaTime) {
    // Above 0 the timer only counts down; the display follows on a later call. Starting at 0.3
    // with steps of 0.2, it goes to 0.1, then -0.1, and the third call shows the content.
    if (UnitInfoContentTimer > 0) {
        UnitInfoContentTimer -= deltaTime;
    } else if (UnitInfoContentTimer > -100) {
        // Reset before showing, so the display is triggered once per countdown.
        UnitInfoContentTimer = -999;
        ShowBuffInfoAsideUnitInstantly();
    }
}
