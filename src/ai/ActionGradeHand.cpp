/*
 * Turns the hand into a list of cards sorted by value and stores it on the behavior tree, where
 * ActionFlipOneCard reads it. A card starts from its configured priority and gains from tags
 * counted over the hand, the battlefield and the side's situation, then from the profile's tag
 * bonuses and a random part. That score is split over the card's preferences, each part is scaled
 * by the profile's factor for it, and the sum replaces the score. The stages must keep this order,
 * since the split works on the finished raw score. Pauses between them spread the work over
 * frames.
 */
#include "ai/ActionGradeHand.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ai/AIProfile.h"
#include "ai/CanDrawCard.h"
#include "battle/Player.h"
#include "cards/Card.h"
#include "core/Logger.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringFloatPair.h"
#include "data/StringIntPair.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/TranslatedString.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "platform/text/Format.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
// The part of a card's score that belongs to one of its preferences.
struct Share {
    std::string Preference;
    float Value = 0;
};

std::string StrOf(const std::shared_ptr<MyString>& text) {
    return text ? text->Value() : std::string();
}

void CountTags(const std::vector<std::shared_ptr<MyString>>& tags, std::map<std::string, int>& count, int weight = 1) {
    for (const auto& tag : tags)
        if (tag) count[tag->Value()] += weight;
}

// The first rule whose threshold reaches the count adds its tag once.
void ApplyRule(const std::vector<std::shared_ptr<StringIntPair>>& rule, int count, std::map<std::string, int>& tags) {
    // The order of the entries matters: with thresholds 2 and 5, a count of 3 skips the first and
    // takes the second, while a count of 1 stops at the first. A count above all thresholds adds
    // nothing.
    for (const auto& entry : rule) {
        if (!entry || ValueOr(entry->Int, 0) < count) continue;
        tags[StrOf(entry->Str)] += 1;
        return;
    }
}
}  // namespace

void ActionGradeHand::DeclareParameters(platform::bt::ParameterSet& params) {
    params.Add("IsSkip", IsSkip);
}

// Units are counted without regard to side. A unit's own tags count once each, a buff's tags once
// per stack, so a buff with 3 stacks adds 3 to each of its tags.
void ActionGradeHand::CountBattlefieldTags(TagCount& tags) {
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit) continue;
        if (unit->ConfigLine) CountTags(unit->ConfigLine->Tags, tags);
        if (!unit->BuffContainer) continue;
        // A copy: reading tags must not see the list change under it.
        const auto buffs = unit->BuffContainer->BuffList;
        for (const auto& buff : buffs)
            if (buff && buff->ConfigLine)
                for (const auto& tag : buff->ConfigLine->GetTags(unit, nullptr)) tags[tag] += buff->StackCount.GetValue();
    }
}

// Each rule list adds at most one tag, on top of the hand and battlefield counts already gathered.
void ActionGradeHand::CountSituationTags(Player* side, const ItemConfigAI& profile, TagCount& tags) {
    auto& units = UnitManager::Instance();
    ApplyRule(profile.AddTagsIfHandBelow, static_cast<int>(side->Hand.size()), tags);
    ApplyRule(profile.AddTagsIfSelfHasXUnits, static_cast<int>(units.GetMyUnits(side).size()), tags);
    ApplyRule(profile.AddTagsIfOpponentHasXUnits, static_cast<int>(units.GetOpponentUnits(side, false).size()), tags);
    // Measured against the draw-cost cap, not the draw pile's size.
    ApplyRule(profile.AddTagsIfDrawPileBelow, CanDrawCard::GetMaxBandwidthCostAtNowBandwidthCount(side, profile), tags);
    ApplyRule(profile.AddTagsIfDiscardPileBelow, static_cast<int>(side->DiscardPile.size()), tags);
    ApplyRule(profile.AddTagsIfExhaustPileBelow, static_cast<int>(side->ExhaustPile.size()), tags);
    ApplyRule(profile.AddTagsIfBandwidthBelow, side->GetAllBandwidth(), tags);
    ApplyRule(profile.AddTagsIfDeckBelow, static_cast<int>(side->Deck().size()), tags);
}

platform::Routine ActionGradeHand::Co_Thinking() {
    Player* side = Side();
    const std::shared_ptr<ItemConfigAI> profile = Profile();
    // Skipping succeeds and leaves an earlier stored grade in place; an empty hand leaves it too
    // but fails.
    if (IsSkip.Get(Owner())) {
        Status = TaskStatus::Success;
        co_await platform::NextFrame{};
        co_return;
    }
    if (side->Hand.empty()) {
        Status = TaskStatus::Failure;
        co_await platform::NextFrame{};
        co_return;
    }
    // The global qualifier is needed because the class has a member of the same name, the key
    // under which the grade is stored.
    auto scores = std::make_shared<::HandGrade>();
    TagCount tags;
    for (Card* card : side->Hand) {
        const auto& row = card->ConfigLine;
        scores->push_back({card, row ? static_cast<float>(ValueOr(row->AIPriority, 0)) : 0.0f});
        if (row) CountTags(row->Tags, tags);
    }
    co_await platform::NextFrame{};
    CountBattlefieldTags(tags);
    co_await platform::NextFrame{};
    CountSituationTags(side, *profile, tags);
    co_await platform::NextFrame{};

    // A card gains for every occurrence of a listed tag except its own.
    for (CardScore& score : *scores) {
        // Two cards in hand carry a tag and each has a bonus of 3 for it: the count of 2 gives
        // each card 6, and taking off its own occurrence leaves 3.
        if (const auto& row = score.Card->ConfigLine) {
            for (const auto& [tag, n] : tags)
                for (const auto& bonus : row->AddAIPriorityIfTagsExists)
                    if (bonus && StrOf(bonus->Str) == tag) score.Score += static_cast<float>(ValueOr(bonus->Int, 0) * n);
            for (const auto& own : row->Tags)
                for (const auto& bonus : row->AddAIPriorityIfTagsExists)
                    if (own && bonus && StrOf(bonus->Str) == own->Value())
                        score.Score -= static_cast<float>(ValueOr(bonus->Int, 0));
        }
        co_await platform::NextFrame{};
    }
    for (CardScore& score : *scores) {
        const auto& row = score.Card->ConfigLine;
        if (!row) continue;
        // Looks at the tags the card itself carries, unlike the bonuses above, which depend on
        // what else is in play.
        for (const auto& bonus : profile->AddCardPriorityIfHasTags)
            for (const auto& own : row->Tags)
                if (bonus && own && StrOf(bonus->Str) == own->Value())
                    score.Score += static_cast<float>(ValueOr(bonus->Int, 0));
    }
    if (profile->RandomPriority)
        for (CardScore& score : *scores) score.Score += profile->RandomPriority->GetValue();
    co_await platform::NextFrame{};

    // Entry i belongs to card i of the scores, so the scores must not be sorted before the totals
    // are written back.
    std::vector<std::vector<Share>> shares;
    for (CardScore& score : *scores) {
        std::vector<Share> list;
        if (const auto& row = score.Card->ConfigLine) {
            // The weights are divided by the sum of their absolute values, so a negative one keeps
            // its sign: weights 3 and -1 with a score of 8 give shares of 6 and -2. If the sum is
            // 0, the shares are 0, which avoids a division by zero.
            float sum = 0;
            for (const auto& w : row->PreferWeights)
                if (w) sum += std::abs(ValueOr(w->Float, 0.0f));
            for (const auto& w : row->PreferWeights)
                if (w) list.push_back({StrOf(w->Str), sum == 0 ? 0.0f : ValueOr(w->Float, 0.0f) / sum * score.Score});
        }
        shares.push_back(std::move(list));
        co_await platform::NextFrame{};
    }
    for (std::size_t i = 0; i < scores->size(); ++i) {
        for (Share& share : shares[i]) {
            const auto factor = std::find_if(profile->PrefersFactor.begin(), profile->PrefersFactor.end(),
                                             [&](const auto& f) { return f && StrOf(f->Str) == share.Preference; });
            // Shares of 6 and -2 with factors 1.5 and 0.5 become 9 and -1, a total of 8. A
            // preference the profile does not list is logged and scaled by the fallback factor, or
            // by 0 if that is not set.
            if (factor != profile->PrefersFactor.end()) {
                share.Value *= ValueOr((*factor)->Float, 0.0f);
                continue;
            }
            const auto& row = (*scores)[i].Card->ConfigLine;
            Logger::LogGreen("没有在AI【" + profile->ID + "】中找到卡牌【" + (row ? row->ID : std::string()) +
                             "】设置的倾向【" + share.Preference + "】");
            share.Value *= ValueOr(profile->UnknownPrefersFactor, 0.0f);
        }
    }
    co_await platform::NextFrame{};

    for (std::size_t i = 0; i < scores->size(); ++i) {
        // A card without a row or without preference weights has no shares and ends at 0, whatever
        // it had gained before.
        float total = 0;
        for (const Share& share : shares[i]) total += share.Value;
        (*scores)[i].Score = total;
    }
    // Best first, with equal cards kept in hand order; ActionFlipOneCard depends on this when it
    // walks from the back.
    std::stable_sort(scores->begin(), scores->end(),
                     [](const CardScore& a, const CardScore& b) { return a.Score > b.Score; });
    co_await platform::NextFrame{};

    for (const CardScore& score : *scores) {
        const auto& row = score.Card->ConfigLine;
        Logger::LogGreen("【" + (row && row->Name ? row->Name->ToString() : std::string()) + "】最终得分【" +
                         fmt::format("{}", score.Score) + "】");
    }
    // Stored once the list is complete and sorted, so no reader sees a half-finished grade during
    // the pauses.
    StoreTreeVariable<SharedHandGrade>(Owner(), HandGrade, scores);
    co_await platform::NextFrame{};
    Status = TaskStatus::Success;
    co_await platform::NextFrame{};
}
