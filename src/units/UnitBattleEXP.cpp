// Battle experience: gains with their hand-over to the caller, the rank-up chain, sharing along links,
// direct promotion and the rank description.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "battle/Player.h"
#include "core/CommonValue.h"
#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/TranslatedString.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/text/Format.h"
#include "presentation/AudioManager.h"
#include "save/AchievementManager.h"
#include "units/BattleEXPContainer.h"
#include "units/PropertyBar.h"
#include "units/Unit.h"

namespace {
using Step = std::function<void()>;
using RankPtr = std::shared_ptr<ItemConfigBattleEXP>;

// Callbacks are optional throughout, and an empty std::function would throw if called.
void Run(const Step& call) {
    if (call) call();
}

// A missing rank counts as threshold 0, which any experience of 0 or more satisfies.
int Threshold(const RankPtr& rank) { return rank ? ValueOr(rank->EXPThreshold) : 0; }

std::string Text(const TranslatedStringPtr& text) { return text ? text->ToString() : std::string(); }

std::string Text(std::string_view key) { return Text(TranslatedString::Get(key)); }

// Wraps around, so a short list can serve a longer one: with two selectors and three effects,
// effect 2 uses selector 0. An empty list gives an empty text.
std::string At(const std::vector<MyStringPtr>& list, std::size_t i) {
    return list.empty() ? std::string() : MyString::ToText(list[i % list.size()]);
}

// Does nothing when the unit's bar is absent or of another type. A unit without a container is
// shown with 0 experience.
void RefreshEXPBar(Unit& unit) {
    if (auto* bar = dynamic_cast<PropertyBar*>(unit.UIPropertyBar))
        bar->RefreshEXP(unit.EXPContainer ? unit.EXPContainer->GetValue() : 0, unit.CurrentEXPConfig,
                        unit.NextEXPConfig);
}

// Every living unit of the copied list gets the call; the callback runs once all have completed.
void ForEachLiving(const std::vector<Unit::UnitHandle>& links, const std::function<void(Unit*, Step)>& give,
                   Step callback) {
    // Without entries nothing would ever count down, so the callback has to run here.
    if (links.empty()) return Run(callback);
    // The argument refers to the unit's own link list, which effects started by a gain could
    // change during the loop.
    std::vector<Unit::UnitHandle> copy = links;
    // Starts at the full size, and dead or vanished links are counted off at once. With three
    // links and one dead, the callback waits for the two living ones.
    auto left = std::make_shared<std::size_t>(copy.size());
    auto counted = [left, callback] {
        if (--*left == 0) Run(callback);
    };
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        Unit* unit = *it ? (*it)->Target : nullptr;
        if (!unit || unit->IsDead())
            counted();
        else
            give(unit, counted);
    }
}
}  // namespace

// ---- gains ----

void Unit::AddBattleEXP(int delta, std::function<void()> callback) {
    // A dead or dying unit gains nothing and shares nothing, but its caller still continues.
    if (IsDead() || IsProcessingDeath || !EXPContainer) return Run(callback);
    // The continuation waits on the stack until the rank-up chain this gain starts has ended.
    GainEXPCallbackList.push_back([this, delta, callback] {
        auto children = [this, delta, callback] {
            if (!MyBool::IsTrue(ConfigLine->ShareBattleEXPWithChildUnits)) return Run(callback);
            ShareBattleEXPToChildren(delta, callback);
        };
        // Fathers come before children, and the caller's callback comes last. Each flag is tested
        // on its own, so a unit may share in both directions, one or neither.
        if (!MyBool::IsTrue(ConfigLine->ShareBattleEXPWithFatherUnits)) return children();
        ShareBattleEXPToFathers(delta, children);
    });
    // Must follow the push: the report that pops the continuation may arrive inside this call.
    EXPContainer->AddValue(delta);
}

// A shared gain pushes the plain callback and is not shared further. Otherwise a father and child
// that both share would pass the same gain back and forth without end.
void Unit::AddBattleEXPFromChild(int delta, std::function<void()> callback) {
    if (!EXPContainer) return Run(callback);
    GainEXPCallbackList.push_back(std::move(callback));
    EXPContainer->AddValue(delta);
}

// Mirrors the gain from a child: it stops at this unit and goes no further down the links.
void Unit::AddBattleEXPFromFather(int delta, std::function<void()> callback) {
    if (!EXPContainer) return Run(callback);
    GainEXPCallbackList.push_back(std::move(callback));
    EXPContainer->AddValue(delta);
}

// Every living father receives the full amount, not a portion: a gain of 10 with two fathers gives
// 10 to each.
void Unit::ShareBattleEXPToFathers(int delta, std::function<void()> callback) {
    ForEachLiving(
        FatherUnitList, [delta](Unit* father, Step counted) { father->AddBattleEXPFromChild(delta, counted); },
        std::move(callback));
}

void Unit::ShareBattleEXPToChildren(int delta, std::function<void()> callback) {
    ForEachLiving(
        ChildUnitList, [delta](Unit* child, Step counted) { child->AddBattleEXPFromFather(delta, counted); },
        std::move(callback));
}

void Unit::PopEXPGainNumberBar(int) {}

// ---- rank-up chain ----

void Unit::PopGainContinuation() {
    if (GainEXPCallbackList.empty()) return;
    // Takes the newest entry, so a gain started inside another one is completed first. The entry
    // is removed before it runs, because it may itself start gains that push and pop.
    Step next = std::move(GainEXPCallbackList.back());
    GainEXPCallbackList.pop_back();
    Run(next);
}

void Unit::OnLevelsUp(BattleEXPContainer*, std::vector<std::shared_ptr<ItemConfigBattleEXP>> reached,
                      std::shared_ptr<ItemConfigBattleEXP> next) {
    // Each way out of this method leads to exactly one pop, here, below or at the end of
    // RunRankUps. A path without it would leave the gain's caller waiting.
    if (IsDead() || IsProcessingDeath) return PopGainContinuation();
    if (reached.empty()) {
        RefreshEXPBar(*this);
        return PopGainContinuation();
    }
    // One gain can pass several ranks. The unit takes the last of them at once, while RunRankUps
    // still works through each rank in order.
    CurrentEXPConfig = reached.back();
    NextEXPConfig = std::move(next);
    RefreshEXPBar(*this);
    AudioManager::Instance().SetSwitch("shiplevel", MyString::ToText(CurrentEXPConfig->AudioRTPC), gameObject());
    if (Owner && Owner->IsMainPlayer())
        for (const auto& rank : reached)
            AchievementManager::Instance().CheckAchievements(EAchievement::UpgradeUnitToEXP,
                                                             {std::any(std::string(rank->ID))});
    // The list is shared because effects may complete after this method has returned, and the
    // later steps still need it.
    RunRankUps(std::make_shared<std::vector<std::shared_ptr<ItemConfigBattleEXP>>>(std::move(reached)), 0);
}

void Unit::RunRankUps(std::shared_ptr<std::vector<std::shared_ptr<ItemConfigBattleEXP>>> reached,
                      std::size_t index) {
    if (index >= reached->size()) return PopGainContinuation();
    const RankPtr& rank = (*reached)[index];
    auto nextRank = [this, reached, index] { RunRankUps(reached, index + 1); };
    // A rank without effects goes straight to the next one, without raising OnUnitPromote.
    if (!rank || rank->Effects.empty()) return nextRank();
    UnitHandle me = Pointer;
    auto promoted = [this, me, nextRank] {
        // The rank's effects may have killed the unit. Its events are then skipped, but the chain
        // still advances so that the waiting continuation is popped.
        if (IsDead()) return nextRank();
        auto buffs = [this, nextRank] { TriggerBuff(ToString(EBuffEventsName::OnUnitPromote), nextRank); };
        if (!Owner) return buffs();
        Owner->TriggerWorldEnhancement(EBuffEventsName::OnUnitPromote, buffs, {me, std::any()});
    };
    EffectManager::Ids selectors, filters, effects;
    // Builds three lists of equal length, one entry per effect, with At filling up selectors and
    // filters where the row has fewer.
    for (std::size_t i = 0; i < rank->Effects.size(); ++i) {
        selectors.push_back(At(rank->Selectors, i));
        filters.push_back(At(rank->Filters, i));
        effects.push_back(MyString::ToText(rank->Effects[i]));
    }
    EffectManager::Instance().CreateEffectsToSelf(selectors, filters, me, me, Owner, effects, nullptr, nullptr, 1,
                                                  nullptr, [promoted](const auto&) { promoted(); });
}

// ---- promotion and queries ----

void Unit::PromoteMilitaryRank(int delta, std::function<void()> callback) {
    if (delta <= 0 || !ConfigLine || ConfigLine->BattleEXP.empty() || !EXPContainer) return Run(callback);
    const auto& ids = ConfigLine->BattleEXP;
    int count = static_cast<int>(ids.size());
    int position = 0;
    // Without a current rank the unit counts as standing on the first one. An ID that is not in
    // the list gives a position equal to the count, which makes the number of ranks above negative
    // and ends the call.
    if (CurrentEXPConfig) {
        auto it = std::find_if(ids.begin(), ids.end(),
                               [this](const MyStringPtr& id) { return MyString::ToText(id) == CurrentEXPConfig->ID; });
        position = static_cast<int>(it - ids.begin());
    }
    int above = count - 1 - position;
    if (above <= 0) return Run(callback);
    // Limits the step to the last rank: with four ranks and position 1, two are above, so a delta
    // of 5 leads to index 3.
    auto target = BattleEXPContainer::Rank(MyString::ToText(ids[static_cast<std::size_t>(position + std::min(delta, above))]));
    // Adds just the missing experience, for example 180 when the target needs 300 and the unit has
    // 120. Going through AddBattleEXP means the rank-up chain and sharing apply as for any gain.
    AddBattleEXP(Threshold(target) - EXPContainer->GetValue(), std::move(callback));
}

bool Unit::IsMaxMilitaryRank() const {
    // A unit that has no ranks counts as being at the top, so callers never look for a next one.
    if (!ConfigLine || ConfigLine->BattleEXP.empty()) return true;
    int exp = EXPContainer ? EXPContainer->GetValue() : 0;
    return exp >= Threshold(BattleEXPContainer::Rank(MyString::ToText(ConfigLine->BattleEXP.back())));
}

int Unit::GetEXPNeededToPromote() const {
    // The value -1 means that there is no rank left to reach. It is tested first because
    // NextEXPConfig need not describe one then.
    if (IsMaxMilitaryRank()) return -1;
    int exp = EXPContainer ? EXPContainer->GetValue() : 0;
    return Threshold(NextEXPConfig) - exp;
}

std::string Unit::GetMilitaryRankDesc() const {
    if (!ConfigLine || ConfigLine->BattleEXP.empty()) return {};
    // This buffer is shared through CommonValue, so nothing called before the text is moved out
    // may write to it.
    std::string& sb = CommonValue::SB;
    sb.clear();
    if (IsMaxMilitaryRank())
        sb += Text("BattleEXP|Max_Military_Rank_Reached");
    else if (auto key = TranslatedString::Get("BattleEXP|Need_X_EXP_To_Promote_To_Y"))
        sb += key->ToStringFormat(GetEXPNeededToPromote(), Text(NextEXPConfig ? NextEXPConfig->Name : nullptr));
    sb += "\n\n";
    int exp = EXPContainer ? EXPContainer->GetValue() : 0;
    std::string colon = Text(TranslatedString::Punctuation("Colon"));
    for (const auto& id : ConfigLine->BattleEXP) {
        auto rank = BattleEXPContainer::Rank(MyString::ToText(id));
        // Ranks that need no experience, such as a starting rank with threshold 0, are left out of
        // the list.
        if (!rank || Threshold(rank) <= 0) continue;
        std::string line = fmt::format("{0}{1}{2}", Text(rank->Name), colon, Text(rank->Desc));
        sb += Util::GetEmojiText(MyString::ToText(rank->Emoji));
        sb += Util::ColoredString(exp >= Threshold(rank) ? rank->ReachedTextColor : rank->NotReachedTextColor, line);
        sb += "\n";
    }
    sb += "\n";
    sb += Text("BattleEXP|How_To_Require_Battle_EXP");
    std::string text = std::move(sb);
    // A moved-from string has an unspecified value, so the shared buffer is cleared for its next
    // user.
    sb.clear();
    return text;
}
