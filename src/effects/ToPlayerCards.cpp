/*
 * Carries out the row fields that add, draw, steal, discard, fetch or re-rank cards. Most actions
 * read their field, call done at once if there is nothing to do, and otherwise work on the player
 * in c.Side. Adds go through one of two paths: cards for the hand are awaited through a callback,
 * while cards for the deck or a pile are placed by AddToPiles and the step goes on directly.
 * Fields with several settings run them in order through EachSetting. Callbacks that may run later
 * capture plain values and the Player pointer, not the context reference.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "core/ExtendFunc.h"
#include "core/StepsInOrder.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/cells/AddCardSetting.h"
#include "data/cells/AddProfessionCardSetting.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"

namespace ToPlayerActions {

namespace {
using EffectActions::ActionContext;
using EffectActions::EfficiencyOf;
using EffectActions::LogBadField;
using Done = std::function<void()>;
using Records = std::vector<std::shared_ptr<OneCard>>;

std::string RowID(const ActionContext& c) { return c.Row ? c.Row->ID : std::string(); }

// An empty result keeps unreadable text apart from a real 0, and each caller decides what that
// means: a weight falls back to 0, a steal is refused.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    if (!CellConvert::TryReadInt(text, value)) return std::nullopt;
    return value;
}

std::shared_ptr<ItemConfigCard> CardRow(const std::string& id) {
    return ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
}

bool IsObtainable(const std::string& id, bool isIncludeCannotObtain) {
    auto row = CardRow(id);
    // A row counts only if it carries the requested ID itself. The flag lifts the IsCannotGet test
    // but not the need for a row.
    return row && row->ID == id && (isIncludeCannotObtain || !row->IsCannotGet());
}

// A card id with no card row costs the cards of that setting, with one error line.
Records NewCards(const std::string& id, int count, const std::string& rowID) {
    Records cards;
    // The count is tested before the id, so a setting that adds no cards logs no error even if its
    // id is wrong.
    if (count <= 0) return cards;
    if (!IsObtainable(id, true)) {
        platform::Log::Error(fmt::format("Effect \"{}\": AddCardsTo names card \"{}\", which has no row in ConfigCard; "
                                         "it is left out",
                                         rowID, id));
        return cards;
    }
    // Each copy is a OneCard record of its own, so the cards can lie in different places in a
    // pile.
    for (int i = 0; i < count; ++i) cards.push_back(OneCard::Create(id, false));
    return cards;
}

// Discard and exhaust pile adds are silent: each card lands anywhere from the top to the bottom.
void InsertAtRandom(Player& side, Player::OneCardList& pile, std::shared_ptr<OneCard> card) {
    // The upper bound is exclusive. With three cards in the pile it is 4, so the position runs
    // from 0 to 3, where 3 appends; an empty pile gives 0.
    const int at = platform::Random::Range(0, static_cast<int>(pile.size()) + 1);
    pile.insert(pile.begin() + at, std::move(card));
    // The pile is recognised by its address. The discard pile has a separate count that must
    // follow each insert; the exhaust pile needs no such call here.
    if (&pile == &side.DiscardPile) side.SetDiscardPileCount(static_cast<int>(side.DiscardPile.size()));
}

// Null means the name is not one of these two piles, which AddToPiles takes as an unknown
// destination.
Player::OneCardList* SilentPile(Player& side, const std::string& to) {
    if (to == "DiscardPile") return &side.DiscardPile;
    if (to == "ExhaustPile") return &side.ExhaustPile;
    return nullptr;
}

void ChangeCastCardRankAction(const ActionContext& c, Done done) {
    const auto& field = c.Row->ChangeCastCardRank;
    // The rank is changed on the card that started the execution, so an effect without a source
    // card has nothing to change.
    Card* source = c.Exe ? c.Exe->SourceCard : nullptr;
    if (field.empty() || !source) return done();
    std::vector<std::pair<std::string, int>> weights;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const std::string weight = field[i] ? MyString::ToText(field[i]->Str) : std::string();
        // Entries are labelled with their index, not their content, so the draw leads back to one
        // entry. Weights 1 and 3 become ("0", 1) and ("1", 3), and drawing "1" selects field[1]. A
        // missing or unreadable weight counts as 0 but keeps its place, so the indexes still
        // match.
        weights.emplace_back(std::to_string(i), ParseInt(weight).value_or(0));
    }
    // If the draw gives no readable index, entry 0 is taken; it exists because an empty field has
    // already returned. A second draw then picks one rank from that entry's Array.
    const auto& ranks = field[static_cast<std::size_t>(ParseInt(Util::GetRandomWithWeights(weights)).value_or(0))];
    if (ranks && !ranks->Array.empty())
        source->ChangeCardRank(MyString::ToText(ExtendFunc::GetRandom(ranks->Array)));
    done();
}

void DiscardAllHandAction(const ActionContext& c, Done done) {
    if (!MyBool::IsTrue(c.Row->DiscardAllHand)) return done();
    c.Side->DiscardAllHand(true, std::move(done));
}

// The destinations other than the hand take their cards at once; an unknown one takes nothing.
void AddToPiles(Player& side, const std::string& to, Records cards, bool isPlayAnim) {
    // With no cards left, for instance after an unknown id, the deck and draw pile calls are
    // skipped altogether.
    if (cards.empty()) return;
    if (to == "Deck")
        side.AddCardsToDeck(std::move(cards), true, true, isPlayAnim);
    else if (to == "DrawPile")
        side.AddCardsToDrawPile(std::move(cards), true, isPlayAnim);
    else if (Player::OneCardList* pile = SilentPile(side, to))
        for (auto& card : cards) InsertAtRandom(side, *pile, std::move(card));
}

// The settings one after the other; `each` calls its `next` once that setting's cards are placed.
template <class Setting>
void EachSetting(const std::vector<std::shared_ptr<Setting>>& settings, Done done,
                 std::function<void(const std::shared_ptr<Setting>&, Done)> each) {
    // A step can run after this function has returned, so the step lambda owns a copy of the
    // settings and the moved callback.
    RunStepsInOrder(
        settings.size(),
        [settings, each = std::move(each)](std::size_t i, Done next) {
            // A null setting is passed over, but next must still be called or the settings after
            // it would not run.
            if (!settings[i]) return next();
            each(settings[i], std::move(next));
        },
        std::move(done));
}

void AddCardsToAction(const ActionContext& c, Done done) {
    Player* side = c.Side;
    const float eff = EfficiencyOf(c);
    const std::string rowID = RowID(c);
    // The setting type is spelled out because the compiler cannot deduce it from a lambda passed
    // as a std::function. Efficiency is read once, before the first setting, so all settings scale
    // by the same value.
    EachSetting<AddCardSetting>(c.Row->AddCardsTo, std::move(done),
                                [side, eff, rowID](const std::shared_ptr<AddCardSetting>& setting, Done next) {
                                    const std::string to = MyString::ToText(setting->To);
                                    // Only the hand is waited for.
                                    if (to == "Hand") return side->AddCardsToHand(setting, eff, std::move(next));
                                    const bool isPlayAnim = MyBool::IsTrue(setting->IsPlayAnim);
                                    // GetCount applies the efficiency to the setting's count; a
                                    // result of zero or less produces no cards.
                                    AddToPiles(*side, to, NewCards(MyString::ToText(setting->ID), setting->GetCount(eff), rowID),
                                               isPlayAnim);
                                    next();
                                });
}

// The obtainable card ids of a type, in table order.
std::vector<std::string> CardsOfType(const std::string& type, bool isIncludeCannotObtain) {
    std::vector<std::string> ids;
    // Walks the whole card table and skips null rows, so its cost grows with the table and not
    // with the matches.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCard>()->GetAllItems())
        if (row && MyString::ToText(row->Type) == type && (isIncludeCannotObtain || !row->IsCannotGet()))
            ids.push_back(row->ID);
    return ids;
}

void AddRandomCardsOfTypeToAction(const ActionContext& c, Done done) {
    const auto setting = c.Row->AddRandomCardsOfTypeTo;
    if (!setting) return done();
    const int count = setting->GetCount(EfficiencyOf(c));
    // In this setting ID holds a card type, matched against the Type column, and not the id of a
    // single card.
    const auto candidates = CardsOfType(MyString::ToText(setting->ID), MyBool::IsTrue(setting->IsIncludeCannotObtainCards));
    // Random picks need at least one candidate, so an unmatched type ends the step here.
    if (count <= 0 || candidates.empty()) return done();
    Player* side = c.Side;
    const std::string to = MyString::ToText(setting->To);
    // Each card is picked afresh; to the hand each one is waited for before the next.
    RunStepsInOrder(
        static_cast<std::size_t>(count),
        [side, candidates, to](std::size_t, Done next) {
            // Picks are made with replacement: a count of 3 may give the same card twice, even
            // when other candidates remain.
            auto card = OneCard::Create(ExtendFunc::GetRandom(candidates), false);
            // The hand receives one card per step here, while the profession variant below hands
            // over all its cards in one call.
            if (to == "Hand") return side->AddCardToHand(std::move(card), std::move(next));
            // This setting's animation flag is not consulted; piles are filled with the animation
            // argument set.
            AddToPiles(*side, to, {std::move(card)}, true);
            next();
        },
        std::move(done));
}

void AddRandomCardsWithinProfessionsToAction(const ActionContext& c, Done done) {
    Player* side = c.Side;
    const float eff = EfficiencyOf(c);
    EachSetting<AddProfessionCardSetting>(
        c.Row->AddRandomCardsWithinProfessionsTo, std::move(done),
        [side, eff](const std::shared_ptr<AddProfessionCardSetting>& setting, Done next) {
            const int count = setting->GetCount(eff);
            const bool isIncludeCannotObtain = MyBool::IsTrue(setting->IsIncludeCannotObtainCards);
            std::vector<std::string> candidates;
            auto profession = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(
                MyString::ToText(setting->ProfessionID));
            // An unknown profession leaves the candidates empty, and the setting is then skipped.
            // Ids without a card row are dropped, and an id listed twice in the set stays twice,
            // which doubles its chance.
            if (profession)
                for (const auto& id : profession->PrimaryCardSet)
                    if (IsObtainable(MyString::ToText(id), isIncludeCannotObtain))
                        candidates.push_back(MyString::ToText(id));
            if (count <= 0 || candidates.empty()) return next();
            Records cards;
            for (int n = 0; n < count; ++n) cards.push_back(OneCard::Create(ExtendFunc::GetRandom(candidates), false));
            const std::string to = MyString::ToText(setting->To);
            // The whole batch goes to the hand together, and the next setting starts after the
            // hand reports back.
            if (to == "Hand") return side->AddCardsToHand(std::move(cards), std::move(next));
            AddToPiles(*side, to, std::move(cards), true);
            next();
        });
}

void DrawCardFromDrawPileDirectlyAction(const ActionContext& c, Done done) {
    const std::string id = MyString::ToText(c.Row->DrawCardFromDrawPileDirectly);
    if (id.empty()) return done();
    // The draw takes over done, so the step lasts until the player has finished it.
    c.Side->DrawCardDirectlyIgnoringBandwidth(id, std::move(done));
}

void StealCardFromPlayerAction(const ActionContext& c, Done done) {
    const auto& field = c.Row->StealCardFromPlayer;
    if (field.empty()) return done();
    std::optional<int> count;
    // The count is read only from a complete list of four. A shorter list and an unreadable count
    // both leave it empty and share the error below.
    if (field.size() >= 4) count = ParseInt(MyString::ToText(field[1]));
    if (!count) {
        platform::Log::Error(fmt::format("Effect \"{}\": StealCardFromPlayer needs [from, count, rule, is multiplied by "
                                         "efficiency] with a whole count; nothing is stolen",
                                         RowID(c)));
        return done();
    }
    bool isMultiplied = false;
    // The count is scaled only when the flag reads as true; an unreadable flag leaves it as
    // written. The product is truncated: 3 cards at efficiency 1.5 give 4.5 and so 4.
    if (CellConvert::TryReadBool(MyString::ToText(field[3]), isMultiplied) && isMultiplied)
        *count = ExtendFunc::ToInt(EfficiencyOf(c) * static_cast<float>(*count));
    // The test comes after scaling because a small efficiency can bring the count below one: 1
    // card at 0.5 becomes 0. The caster is needed because the steal is called on it, with the side
    // as the other player.
    if (*count < 1 || !c.Caster) return done();
    // A steal of several cards may call back more than once; the step goes on at the first.
    auto called = std::make_shared<bool>(false);
    c.Caster->StealCardFromPlayer(c.Side, MyString::ToText(field[0]), *count, MyString::ToText(field[2]),
                                  [called, done = std::move(done)](Card*) {
                                      // exchange returns the old value, so the first call sees
                                      // false and goes on, and later calls return. The flag is
                                      // behind a shared_ptr so that copies of the callback share
                                      // it.
                                      if (std::exchange(*called, true)) return;
                                      done();
                                  });
}

// The chosen card, if any, is drawn for free; the step waits for that draw.
void SelectOneCardWithRankAction(const ActionContext& c, Done done) {
    const std::string rank = MyString::ToText(c.Row->SelectOneCardFromDrawPileWithRank);
    if (rank.empty()) return done();
    Player* side = c.Side;
    // done is copied into the callback, which either calls it when no card was chosen or passes it
    // to the draw. The rank goes along to the draw as well.
    side->SelectOneCardFromDrawPileWithRank(
        rank,
        [side, rank, done](std::shared_ptr<OneCard> card) {
            if (!card) return done();
            side->DrawCardDirectlyIgnoringBandwidth(std::move(card), rank, done);
        },
        c.Row->SelectOneCardWillIgnoreProfessions, c.Row->SelectOneCardWillIgnoreCertainCards);
}

void SelectOneCardAction(const ActionContext& c, Done done) {
    // Either value of the three-state field opens the selection.
    if (!c.Row->SelectOneCardFromDrawPile || !c.Row->SelectOneCardFromDrawPile->TBool()) return done();
    Player* side = c.Side;
    // The same flow as the selection by rank, but neither the selection nor the draw is given a
    // rank.
    side->SelectOneCardFromDrawPile(
        [side, done](std::shared_ptr<OneCard> card) {
            if (!card) return done();
            side->DrawCardDirectlyIgnoringBandwidth(std::move(card), done);
        },
        c.Row->SelectOneCardWillIgnoreProfessions, c.Row->SelectOneCardWillIgnoreCertainCards);
}

void FetchCardsFromExhaustPileAction(const ActionContext& c, Done done) {
    const int count = MyInt::ToIntOrZero(c.Row->FetchCardsFromExhaustPile);
    // Zero, negative and absent counts all finish the step without touching the pile.
    if (count <= 0) return done();
    c.Side->FetchCardsFromExhaustPile(count, std::move(done));
}

}  // namespace

using EffectActions::Reads;
using Row = ItemConfigEffect;

// Each factory below binds one row field to its action; the member pointer given to Reads must
// name the field that the action itself reads.
Actions ChangeCastCardRank() { return {Reads(&Row::ChangeCastCardRank, ChangeCastCardRankAction)}; }
Actions DiscardAllHand() { return {Reads(&Row::DiscardAllHand, DiscardAllHandAction)}; }
Actions AddCardsTo() { return {Reads(&Row::AddCardsTo, AddCardsToAction)}; }
Actions AddRandomCardsOfTypeTo() { return {Reads(&Row::AddRandomCardsOfTypeTo, AddRandomCardsOfTypeToAction)}; }
Actions AddRandomCardsWithinProfessionsTo() {
    return {Reads(&Row::AddRandomCardsWithinProfessionsTo, AddRandomCardsWithinProfessionsToAction)};
}
Actions DrawCardFromDrawPileDirectly() {
    return {Reads(&Row::DrawCardFromDrawPileDirectly, DrawCardFromDrawPileDirectlyAction)};
}
Actions StealCardFromPlayer() { return {Reads(&Row::StealCardFromPlayer, StealCardFromPlayerAction)}; }
Actions SelectOneCardFromDrawPile() {
    // The selection by rank stands first, so a row that fills both fields gets it before the plain
    // selection.
    return {Reads(&Row::SelectOneCardFromDrawPileWithRank, SelectOneCardWithRankAction),
            Reads(&Row::SelectOneCardFromDrawPile, SelectOneCardAction)};
}
Actions FetchCardsFromExhaustPile() { return {Reads(&Row::FetchCardsFromExhaustPile, FetchCardsFromExhaustPileAction)}; }

}  // namespace ToPlayerActions
