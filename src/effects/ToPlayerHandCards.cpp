/*
 * Turns the hand and exhaust columns of an effect row into actions on one side's cards. An action
 * receives a context and a `done` callback, and either calls `done` itself or hands it to the
 * cards it waits for. Columns that name positions are resolved to cards through one hand offset
 * cached in the context. Columns that name a card type or rank share one matcher, used on the draw
 * pile, the discard pile and the hand.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/FinishCounter.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"

namespace ToPlayerActions {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;
using Positions = std::vector<MyIntPtr>;

// Positions count from the source card: the cards before it in the side's hand, or the whole hand
// when it is not there. Taken once, so later fields still see the hand as it was.
int HandOffset(const ActionContext& c) {
    if (c.HandOffset) return *c.HandOffset;
    const std::vector<Card*>& hand = c.Side->Hand;
    int offset = 0;
    // No source card leaves the offset at 0. A source at index 2 of a five-card hand gives 2; a
    // source that has left that hand makes `find` return the end, which gives 5.
    if (Card* source = c.Exe ? c.Exe->SourceCard : nullptr)
        offset = static_cast<int>(std::find(hand.begin(), hand.end(), source) - hand.begin());
    c.HandOffset = offset;
    return offset;
}

std::vector<Card*> Selected(const ActionContext& c, const Positions& positions) {
    return Util::GetCardsInPlayerHandByIndexes(c.Side, positions, HandOffset(c));
}

void ExhaustCardsInHandAction(const ActionContext& c, Done done) {
    if (c.Row->ExhaustCardsInHand.empty()) return done();
    const std::vector<Card*> cards = Selected(c, c.Row->ExhaustCardsInHand);
    if (cards.empty()) return done();
    // The cards share one counter made for their number. With no cards nothing would hold it, so
    // the empty selection has to end the step before this point.
    auto each = MakeFinishCounter(cards.size(), std::move(done));
    for (Card* card : cards) c.Side->MoveCardToCenterOfScreenThenExhaust(card, each, true);
}

// One keyword counter of the selected cards moves by `delta`; each card redraws from its row.
EffectActions::Action CounterAction(Positions ItemConfigEffect::*field, int Card::*counter, int delta) {
    return EffectActions::Reads(field, [field, counter, delta](const ActionContext& c, Done done) {
        const Positions& positions = (*c.Row).*field;
        if (!positions.empty())
            for (Card* card : Selected(c, positions)) {
                // No bounds apply here, so counts stack: a card raised twice goes 0, 1, 2 and
                // needs two removals to return to 0. The change precedes the redraw so that the
                // redraw can work from the new count.
                card->*counter += delta;
                card->SetCardInfo(card->ConfigLine, true);
            }
        done();
    });
}

std::string MaterialName(const std::string& name) {
    const platform::Material* mat = MainScene::Instance() ? MainScene::Instance()->GetCustomMaterial(name) : nullptr;
    return mat ? mat->name() : std::string();
}

void ChangeMaterialsAction(const ActionContext& c, Done done) {
    const auto& pairs = c.Row->ChangeMaterialsOfCardsInHand;
    if (pairs.empty()) return done();
    const int offset = HandOffset(c);
    const auto& first = pairs.front();
    // Only the first pair can ask for the whole hand: a number of 999 or more there gives its
    // material to every card and skips the remaining pairs. In a later pair, 999 is an ordinary
    // position.
    if (first && MyInt::ToIntOrZero(first->Int) >= 999) {
        const std::string mat = MaterialName(MyString::ToText(first->Str));
        for (Card* card : c.Side->Hand) card->ChangeCardBGMaterial(mat);
        return done();
    }
    // Null pairs and positions that yield no card are passed over; the others still apply, in list
    // order.
    for (const auto& pair : pairs)
        if (pair)
            if (Card* card = Util::GetCardsInPlayerHandByIndex(c.Side, MyInt::ToIntOrZero(pair->Int), offset))
                card->ChangeCardBGMaterial(MaterialName(MyString::ToText(pair->Str)));
    done();
}

void RestoreMaterialsAction(const ActionContext& c, Done done) {
    if (!c.Row->RestoreMaterialsOfCardsInHand.empty())
        for (Card* card : Selected(c, c.Row->RestoreMaterialsOfCardsInHand)) card->RestoreCardBGMaterial();
    done();
}

// ---- every card of a type or rank ----

struct Kind {
    // Chooses what `id` is compared with: the card type when true, the rank when false.
    bool isType;
    std::string id;
    bool Matches(const std::shared_ptr<OneCard>& card) const {
        if (!card) return false;
        if (!isType) return card->RankID() == id;
        // A pile card's type is looked up in the card table by its ID, and an ID without a row
        // matches nothing. The hand overload reads the row the card already carries.
        auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(card->ID);
        return row && MyString::ToText(row->Type) == id;
    }
    bool Matches(const Card* card) const {
        if (!card || !card->ThisOneCard) return false;
        if (!isType) return card->ThisOneCard->RankID() == id;
        return card->ConfigLine && MyString::ToText(card->ConfigLine->Type) == id;
    }
};

// Only the hand is waited for: its cards run their exhaust effects.
void ExhaustIn(Player& side, const std::string& where, const Kind& kind, Done done) {
    if (where == "DrawPile") {
        side.RemoveCardsInDrawPileWithCheckFunc([kind](const std::shared_ptr<OneCard>& c) { return kind.Matches(c); });
    } else if (where == "DiscardPile") {
        side.RemoveCardsInDiscardPileWithCheckFunc(
            [kind](const std::shared_ptr<OneCard>& c) { return kind.Matches(c); });
    } else if (where == "Hand") {
        // The callback moves into the removal, so this branch must return: falling through would
        // call a moved-from function.
        side.RemoveCardsInHandWithCheckFunc([kind](Card* c) { return kind.Matches(c); }, std::move(done), true);
        return;
    }
    // Reached for the two piles, and also for an unknown place name, which removes nothing but
    // still lets the step go on.
    done();
}

// `name` is kept as a bare pointer for the log message, so it must outlive the action; the callers
// here pass string literals.
EffectActions::Action ExhaustAllInAction(std::vector<MyStringPtr> ItemConfigEffect::*field, bool isType,
                                         const char* name) {
    return EffectActions::Reads(field, [field, isType, name](const ActionContext& c, Done done) {
        const auto& list = (*c.Row).*field;
        if (list.empty()) return done();
        if (list.size() < 2) {
            platform::Log::Error(fmt::format("Effect \"{}\": {} needs [where, {}]; nothing is exhausted", c.Row->ID,
                                             name, isType ? "card type" : "card rank"));
            return done();
        }
        ExhaustIn(*c.Side, MyString::ToText(list[0]), Kind{isType, MyString::ToText(list[1])}, std::move(done));
    });
}

EffectActions::Action ExhaustAllInDeckAction(MyStringPtr ItemConfigEffect::*field, bool isType) {
    return EffectActions::Reads(field, [field, isType](const ActionContext& c, Done done) {
        const std::string id = MyString::ToText((*c.Row).*field);
        if (id.empty()) return done();
        const Kind kind{isType, id};
        // The piles get empty callbacks and the hand gets the real one, so `done` is not reported
        // three times. The hand goes last because its removal is the one that is waited for.
        ExhaustIn(*c.Side, "DrawPile", kind, [] {});
        ExhaustIn(*c.Side, "DiscardPile", kind, [] {});
        ExhaustIn(*c.Side, "Hand", kind, std::move(done));
    });
}

}  // namespace

Actions HandCardMarks() {
    using R = ItemConfigEffect;
    return {
        EffectActions::Reads(&R::ExhaustCardsInHand, ExhaustCardsInHandAction),
        CounterAction(&R::MakeCardsInHandExhaust, &Card::ExhaustCounter, 1),
        CounterAction(&R::MakeCardsInHandNotExhaust, &Card::ExhaustCounter, -1),
        CounterAction(&R::MakeCardsInHandNihility, &Card::NihilityCounter, 1),
        CounterAction(&R::MakeCardsInHandNotNihility, &Card::NihilityCounter, -1),
        CounterAction(&R::MakeCardsInHandAnnihilation, &Card::AnnihilationCounter, 1),
        CounterAction(&R::MakeCardsInHandNotAnnihilation, &Card::AnnihilationCounter, -1),
        EffectActions::Reads(&R::ChangeMaterialsOfCardsInHand, ChangeMaterialsAction),
        EffectActions::Reads(&R::RestoreMaterialsOfCardsInHand, RestoreMaterialsAction),
    };
}

Actions ExhaustAllCardsOfKind() {
    using R = ItemConfigEffect;
    // The flag must agree with the column: true compares types, false ranks. The first two columns
    // name one place; the last two cover both piles and the hand.
    return {
        ExhaustAllInAction(&R::ExhaustAllCardsOfTypeIn, true, "ExhaustAllCardsOfTypeIn"),
        ExhaustAllInAction(&R::ExhaustAllCardsOfRankIn, false, "ExhaustAllCardsOfRankIn"),
        ExhaustAllInDeckAction(&R::ExhaustAllCardsOfTypeInDeck, true),
        ExhaustAllInDeckAction(&R::ExhaustAllCardsOfRankInDeck, false),
    };
}

}  // namespace ToPlayerActions
